#include "organisation/UserImport.h"

#include "app/CMainFrame.h"
#include "organisation/ServiceRestart.h"
#include "organisation/UserSheet.h"
#include "platform/excel/CXLEzAutomation.h"
#include "platform/ui/ExceptionMessage.h"
#include "platform/ui/MessageBoxService.h"
#include "protocol/CBaseController.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include <QMetaObject>
#include <QThread>

namespace {

// The caption of the import's own boxes.
const QString kCaption = QStringLiteral("TessaraWork");

void ShowImportBox(const char* key)
{
    ShowMessageBox(LoadUiText(key), kCaption, MessageIcon::None);
}

} // namespace

UserImport::Outcome UserImport::OnReadExcel()
{
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.filter = LoadUiText("IDS_S_EXCEL_FILE_FILTER");
    const QString path = Messages().AskFilePath(request);
    if (path.isEmpty())
        return Outcome::Cancelled;
    return ImportWorkbook(path);
}

UserImport::Outcome UserImport::ImportWorkbook(const QString& path)
{
    try {
        return SendAndRestart(path);
    } catch (const platform::SpreadsheetError& e) {
        ShowErrorBox(ExceptionMessage(e));
        return Outcome::NotRead;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e));
        return Outcome::NotSaved;
    }
}

UserImport::Outcome UserImport::SendAndRestart(const QString& path)
{
    CXLEzAutomation excel(false);
    excel.OpenWorkbook(path);
    {
        ScopedBusy busy(options_.busy);
        const UserBatch batch = CheckUserRows(
            ReadUserSheetRows([&](int column, int row) { return excel.ReadCell(column, row); }));
        if (!batch.problems.empty()) {
            busy.Stop();
            ShowErrorBox(DescribeUserRowProblems(batch.problems));
            return Outcome::RowsRefused;
        }
        if (!CBaseController().SaveUserBatch(batch.users))
            return Outcome::NotSaved;
    }
    excel.QuitExcel();

    ShowImportBox("IDS_S_IMPORT_DONE");
    QThread::msleep(static_cast<unsigned long>(options_.pauseBeforeRestart.count()));
    ShowImportBox("IDS_S_IMPORT_RESTART_SERVICE");
    if (const auto failure = RunServiceRestart(ServiceRestartSetting(), options_.restartTimeLimit)) {
        ShowErrorBox(FormatUiText(LoadUiText("IDS_S_SERVICE_RESTART_FAILED"), {*failure}));
        return Outcome::RestartFailed;
    }
    CloseProgram();
    return Outcome::Imported;
}

void UserImport::CloseProgram() const
{
    // Queued: the main window's close closes and deletes the open dialogs,
    // the one whose handler runs this among them.
    QPointer<QWidget> window = options_.mainWindow;
    if (!window)
        window = CMainFrame::Instance();
    if (window)
        QMetaObject::invokeMethod(
            window,
            [window] {
                if (window)
                    window->close();
            },
            Qt::QueuedConnection);
}
