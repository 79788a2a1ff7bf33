/*
 * Sends a report to a printer or into a PDF file. Both ways get their target ready first, then
 * hand it to one shared loop that has the document paint page after page at the device's
 * resolution. That loop knows neither printer name nor file path, so its callers complete the
 * error's source. Pages count from 0 here, while QPrinter's range counts from 1.
 */
#include "platform/report/ReportOutput.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace platform {
namespace {

constexpr double kUnitsPerInch = 720;

bool PaintPages(const ReportDocument& document, QPagedPaintDevice& device, int resolution, int first,
                int last, ReportError* error)
{
    QPainter painter;
    if (!painter.begin(&device)) {
        if (error)
            *error = {ReportError::Kind::ReportFile, QStringLiteral("the output device cannot be painted on"),
                      QString()};
        return false;
    }
    // Device dots per layout unit: at 600 dpi this is 600 / 720 = 0.833.
    const double scale = resolution / kUnitsPerInch;
    for (int page = first; page <= last; ++page) {
        // The device already stands on a fresh page after begin(), so the first page must not ask
        // for another or the output would open with a blank one.
        if (page > first && !device.newPage()) {
            if (error)
                *error = {ReportError::Kind::ReportFile, QStringLiteral("no new page could be started"),
                          QString()};
            painter.end();
            return false;
        }
        if (!document.PaintPage(page, painter, scale, error)) {
            painter.end();
            return false;
        }
    }
    return painter.end();
}

} // namespace

void SetUpPrinter(const ReportDocument& document, QPrinter& printer)
{
    printer.setFullPage(true);
    printer.setPageLayout(document.PageLayout());
    printer.setFromTo(1, std::max(1, document.PageCount()));
    printer.setPrintRange(QPrinter::AllPages);
}

bool PrintReport(const ReportDocument& document, QPrinter& printer, ReportError* error)
{
    if (!printer.isValid()) {
        if (error)
            *error = {ReportError::Kind::ReportFile, QStringLiteral("no printer is available"),
                      printer.printerName()};
        return false;
    }
    int first = 0, last = document.PageCount() - 1;
    // A chosen range of 3 to 5 becomes first = 2 and last = 4. The end is cut to the report's last
    // page; a range wholly beyond it prints nothing and counts as success.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(0, printer.fromPage() - 1);
        last = std::min(last, printer.toPage() > 0 ? printer.toPage() - 1 : last);
    }
    if (first > last)
        return true;
    const bool printed = PaintPages(document, printer, printer.resolution(), first, last, error);
    if (!printed && error && error->source.isEmpty())
        error->source = printer.printerName();
    return printed;
}

bool ExportReportPdf(const ReportDocument& document, const QString& path, ReportError* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = {ReportError::Kind::ReportFile, file.errorString(), path};
        return false;
    }
    bool painted = false;
    {
        // The writer has its own block so that it is gone before the file under it is committed or
        // cancelled.
        QPdfWriter writer(&file);
        writer.setPageLayout(document.PageLayout());
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Tessara Work"));
        painted = PaintPages(document, writer, writer.resolution(), 0, document.PageCount() - 1, error);
    }
    if (!painted) {
        file.cancelWriting();
        if (error)
            error->source = path;
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = {ReportError::Kind::ReportFile, file.errorString(), path};
        return false;
    }
    return true;
}

} // namespace platform
