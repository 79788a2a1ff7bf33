#pragma once

#include "platform/ui/BusyIndicator.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>

// The import of users from a workbook behind the spreadsheet button of the
// user registration dialog:
//
//   void CDlgUser::OnReadExcel()
//   {
//       UpdateData(true);
//       UserImport({.busy = BusyOwner()}).OnReadExcel();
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
    struct Options {
        // The indicator around reading and sending (the dialog's BusyOwner()).
        BusyIndicator* busy = nullptr;
        // The window closed after an import; null: the main frame.
        QPointer<QWidget> mainWindow = nullptr;
        // The pause between the two boxes before the restart.
        std::chrono::milliseconds pauseBeforeRestart{2000};
        // How long each step of the restart command may run.
        std::chrono::milliseconds restartTimeLimit{120'000};
    };

    enum class Outcome {
        Cancelled,     // no workbook chosen
        NotRead,       // the workbook could not be read
        RowsRefused,   // bad rows: the box lists them
        NotSaved,      // the batch was refused or failed
        RestartFailed, // saved, but the restart failed: the program stays open
        Imported,      // saved and restarted; the close of the program is queued
    };

    explicit UserImport(Options options) : options_(std::move(options)) {}

    // The whole handler, from the file dialog on.
    Outcome OnReadExcel();
    // From the chosen workbook on.
    Outcome ImportWorkbook(const QString& path);

private:
    Outcome SendAndRestart(const QString& path);
    void CloseProgram() const;

    Options options_;
};
