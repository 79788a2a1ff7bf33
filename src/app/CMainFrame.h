#pragma once

#include "app/BusyThreads.h"
#include "app/DialogRegistry.h"
#include "platform/interaction/BusyIndicator.h"
#include "platform/ui/DialogPlacement.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

class CDialog;
class CDlgProgress;
class QAction;
class QMdiArea;
class UiWait;

// The program's only top-level window: the five menu groups, the toolbar,
// the status bar, an empty client area, one slot per menu command for its
// modeless dialog, and the busy indicator.
class CMainFrame final : public QMainWindow, public BusyIndicator, public DialogPlacement {
    Q_OBJECT
public:
    // `notifyClose` tells the server at close that work data may have
    // changed; its failures are ignored.
    explicit CMainFrame(DialogFactories dialogs = BuiltInDialogs(),
                        std::function<void()> notifyClose = DefaultCloseNotice());
    ~CMainFrame() override;

    // Runs a menu command: opens its dialog, or focuses the one open.
    void OnCommand(int id);

    // The dialog open for a command, or null.
    CDialog* OpenDialog(int id) const;

    // Enables each command by the logged-in authority (changing commands
    // only for exactly 1) and whether its dialog is built.
    void UpdateCommandUI();
    QAction* CommandAction(int id) const;

    // Cascades the dialogs it opens: the first one (while no other is open)
    // centred, each next one a title bar's height right of and below the
    // last one opened, back to the client area's top left corner where it
    // would leave the client area.
    QPoint PlaceDialog(const QWidget* dialog, const QRect& centred) override;

    // 1 starts the busy indicator, 2 to 99 set its percentage, 100 stops it.
    void SetBusy(int state) override;
    bool HasBusyThread() const { return busyThreads_ > 0; }
    int BusyFlag() const { return busy_.Flag(); }
    int BusyPercentage() const { return busy_.Percentage(); }

    // Brings the busy windows up to date; called by the event loop's timer
    // and on each turn of a request's wait on this thread (UiWait).
    void PumpBusyWindows();
    std::vector<CDlgProgress*> BusyWindows() const;

    // The frame of the running program, or null.
    static CMainFrame* Instance();

    static std::function<void()> DefaultCloseNotice();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct BusyWindow {
        std::shared_ptr<BusyThreads::Period> period;
        CDlgProgress* window = nullptr;
    };

    void BuildMenu();
    void BuildToolBar();
    void BuildStatusBar();
    void OnDialogClosed(int closeCode);
    void OnBusyEnded();
    void OnAbout();
    void DeleteDialog(int id);
    enum class DialogsClosing { Closed, Waiting, Refused };
    // Closes every open dialog as its close box would.
    DialogsClosing CloseOpenDialogs();

    DialogFactories factories_;
    std::function<void()> notifyClose_;
    std::map<int, QAction*> actions_;
    std::map<int, CDialog*> slots_;
    QMdiArea* client_ = nullptr;
    BusyThreads busy_;
    int busyThreads_ = 0;
    std::vector<BusyWindow> busyWindows_;
    QTimer busyTimer_;
    std::unique_ptr<UiWait> streamWait_;
    bool closePending_ = false;
    struct Placed {
        QPointer<const QWidget> dialog;
        QPoint place;
    };
    std::vector<Placed> cascade_; // the open dialogs in the order they were placed
};
