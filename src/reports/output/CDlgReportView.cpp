/*
 * Shows one report in a maximised dialog. The file name must be set before the dialog runs,
 * because OnInitDialog opens the document from it and then builds the preview over that document.
 * When the name is missing or the document fails to open, an error box is shown and initialisation
 * returns false.
 */
#include "reports/output/CDlgReportView.h"

#include "platform/db/ReportDatabase.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportFile.h"
#include "platform/report/ReportPreview.h"
#include "text/UiText.h"

#include "ui_Template173.h"

#include <QLayout>

CDlgReportView::CDlgReportView() : ui_(std::make_unique<Ui::Template173>())
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
}

// Qt deletes child widgets in the base class destructor, after this class's members are gone, so
// the preview has to be deleted by hand while document_ still exists.
CDlgReportView::~CDlgReportView()
{
    delete preview_; // before the document it shows
}

bool CDlgReportView::OnInitDialog()
{
    CenterWindow();
    setWindowTitle(LoadUiText("IDS_S_REPORT_VIEW"));
    if (reportFileName_.isEmpty()) {
        ShowErrorBox(LoadUiText("IDS_S_WRONG_REPORT_TYPE"));
        return false;
    }
    // Held locally until it has opened, so Document() stays null after a failure.
    auto document = std::make_unique<platform::ReportDocument>();
    platform::ReportError error;
    if (!document->Open(platform::ReportFilePath(reportFileName_, UiTextLanguage()),
                        platform::ReportDatabasePath(), &error)) {
        const char* key = error.kind == platform::ReportError::Kind::Database ? "IDS_S_FAIL_READ_REPORT_DB"
                                                                              : "IDS_S_REPORT_FILE_ERROR";
        ShowErrorBox(
            QStringLiteral("%1\n\n%2\n\n%3\n").arg(LoadUiText(key), error.description, error.source));
        return false;
    }
    document_ = std::move(document);
    preview_ = new platform::ReportPreview(document_.get(), this);
    layout()->addWidget(preview_);
    preview_->setFocus();
    setWindowState(windowState() | Qt::WindowMaximized);
    return true;
}
