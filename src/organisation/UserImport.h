#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>

// The import of users from a workbook behind the spreadsheet button of the
// user registration dialog:
//
//   void CDlgUser::OnReadExcel()
//   {
//       UpdateData(true);
//       UserImport({.exchange = [this](const UserImport::Work& work) { return Exchange(work); }})
//           .OnReadExcel();
//   }
//
// It asks for the workbook, reads column A (user number) and B (name) of its
// first worksheet from row 2 on, checks every row, sends all users in one
// batch (request 20131), tells the administrator with two boxes, restarts
// the local service by the command of the settings (ServiceRestart.h) and
// then closes the program: the close of the main window is queued, so it
// runs after the dialog's handler has returned. A workbook that cannot be
// read, a bad row or a refused batch shows its box and stops there: nothing
// sent, nothing restarted, nothing closed. A restart that fails is shown and
// the program stays open.
class UserImport {
public:
    using Work = std::function<bool()>;

    struct Options {
        // The dialog's server exchange (CDialog::Exchange): it runs reading
        // and sending inside the busy indicator and shows what they throw.
        std::function<bool(const Work&)> exchange;
        // The window closed after an import; null: the main frame.
        QPointer<QWidget> mainWindow = nullptr;
        // The pause between the two boxes before the restart.
        std::chrono::milliseconds pauseBeforeRestart{2000};
        // How long each step of the restart command may run.
        std::chrono::milliseconds restartTimeLimit{120'000};
    };

    enum class Outcome {
        Cancelled,     // no workbook chosen
        NotSent,       // unreadable workbook, bad rows or a refused batch: a box said why
        RestartFailed, // saved, but the restart failed: the program stays open
        Imported,      // saved and restarted; the close of the program is queued
    };

    explicit UserImport(Options options);

    // The whole handler, from the file dialog on.
    Outcome OnReadExcel();
    // From the chosen workbook on.
    Outcome ImportWorkbook(const QString& path);

private:
    void CloseProgram() const;

    Options options_;
};
