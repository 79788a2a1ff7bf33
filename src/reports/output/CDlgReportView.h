#pragma once

#include "platform/ui/CDialog.h"

#include <QString>

#include <memory>

namespace Ui {
class Template173;
}
namespace platform {
class ReportDocument;
class ReportPreview;
} // namespace platform

// The modal report viewer of every print command: the report file of the
// UI language (ReportFilePath) over the rows its table holds in the local
// report database, in the report preview (pages, zoom, print, PDF), shown
// maximised. A viewer that cannot show its report (no file name, a report
// file missing or malformed, a table that cannot be read) closes after
// the error box.
class CDlgReportView : public CDialog {
    Q_OBJECT
public:
    CDlgReportView();
    ~CDlgReportView() override;

    // The report file's name without a folder ("work_log.rpt"); set before the run.
    void SetReportFileName(const QString& name) { reportFileName_ = name; }
    const QString& ReportFileName() const { return reportFileName_; }

    // While it runs (tests).
    const platform::ReportDocument* Document() const { return document_.get(); }
    platform::ReportPreview* Preview() const { return preview_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override {} // Enter belongs to the preview's page box

private:
    std::unique_ptr<Ui::Template173> ui_;
    QString reportFileName_;
    std::unique_ptr<platform::ReportDocument> document_;
    platform::ReportPreview* preview_ = nullptr;
};
