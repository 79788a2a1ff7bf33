#pragma once

#include "platform/report/ReportDocument.h"

class QPrinter;

namespace platform {

// Prints the pages the printer's range names (all when it names none),
// painting one page at a time. False when the printer cannot be used.
bool PrintReport(const ReportDocument& document, QPrinter& printer, ReportError* error);

// Writes the whole report as a PDF file through a QSaveFile: the file
// appears complete or not at all.
bool ExportReportPdf(const ReportDocument& document, const QString& path, ReportError* error);

// Prepares a printer for the report's paper: full page, the report's size and orientation.
void SetUpPrinter(const ReportDocument& document, QPrinter& printer);

} // namespace platform
