#include "organisation/UserImport.h"

#include "app/CMainFrame.h"
#include "organisation/ServiceRestart.h"
#include "organisation/UserSheet.h"
#include "platform/excel/CXLEzAutomation.h"
#include "platform/interaction/MessageBoxService.h"
#include "protocol/CBaseController.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include <QMetaObject>
#include <QThread>

#include <stdexcept>

namespace {

// The caption of the import's own boxes.
const QString kCaption = QStringLiteral("TessaraWork");

void ShowImportBox(const char* key)
{
    ShowMessageBox(LoadUiText(key), kCaption, MessageIcon::None);
}

} // namespace

UserImport::UserImport(Options options) : options_(std::move(options))
{
    if (!options_.exchange)
        throw std::invalid_argument("a user import needs the exchange of its dialog");
}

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
    std::vector<UserRowProblem> problems;
    const bool saved = options_.exchange([&] {
        CXLEzAutomation excel(false);
        excel.OpenWorkbook(path);
        UserBatch batch = CheckUserRows(
            ReadUserSheetRows([&](int column, int row) { return excel.ReadCell(column, row); }));
        excel.QuitExcel();
        problems = std::move(batch.problems);
        return problems.empty() && CBaseController().SaveUserBatch(batch.users);
    });
    if (!problems.empty())
        ShowErrorBox(DescribeUserRowProblems(problems));
    if (!saved)
        return Outcome::NotSent;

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
