/*
 * Runs the main window: it builds the menu and toolbar from the command tables, keeps at most one
 * modeless dialog per command and shows a progress window for busy threads. A triggered action
 * reaches OnCommand, which creates the dialog through its factory and stores it in slots_; the
 * dialog's DialogClosedEvent comes back through event() and gets it deleted. SetBusy records busy
 * periods, and PumpBusyWindows turns them into windows. BuildMenu has to run before BuildToolBar
 * and UpdateCommandUI, because both look up the actions it puts in actions_.
 */
#include "app/CMainFrame.h"

#include "app/AppIcons.h"
#include "app/CAboutDlg.h"
#include "app/CDlgProgress.h"
#include "app/CTessaraWorkApp.h"
#include "app/LockIndicators.h"
#include "app/MenuCommands.h"
#include "platform/interaction/DialogClosedEvent.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/UiWait.h"
#include "protocol/CBaseController.h"
#include "text/UiText.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace {

CMainFrame* g_frame = nullptr;

} // namespace

std::function<void()> CMainFrame::DefaultCloseNotice()
{
    // Work data may have changed (20099 with flag 1).
    return [] { CBaseController().NotifyWorkDataChange(1); };
}

CMainFrame::CMainFrame(DialogFactories dialogs, std::function<void()> notifyClose)
    : factories_(std::move(dialogs)), notifyClose_(std::move(notifyClose))
{
    setObjectName(QStringLiteral("CMainFrame"));
    setWindowTitle(QStringLiteral("TessaraWork"));
    setWindowIcon(ProgramIcon());
    client_ = new QMdiArea(this);
    setCentralWidget(client_);
    BuildMenu();
    BuildToolBar();
    BuildStatusBar();
    UpdateCommandUI();

    busy_.SetReceiver(this);
    // While a request waits on this thread, the busy windows come up and move.
    streamWait_ = std::make_unique<UiWait>([this] { PumpBusyWindows(); });
    // Only the interval is set here; SetBusy starts the timer and PumpBusyWindows stops it when no
    // period is left.
    busyTimer_.setInterval(15);
    connect(&busyTimer_, &QTimer::timeout, this, &CMainFrame::PumpBusyWindows);
    if (const QScreen* screen = this->screen())
        setGeometry(screen->availableGeometry()); // also where no window manager maximises
    g_frame = this;
}

CMainFrame::~CMainFrame()
{
    if (g_frame == this)
        g_frame = nullptr;
    // The wait's callback walks busyWindows_ and the receiver is this frame, so both are detached
    // before the dialogs and windows are deleted.
    streamWait_.reset();
    busy_.SetReceiver(nullptr);
    busy_.SetBusy(100);
    for (const MenuCommand& command : MenuCommands())
        DeleteDialog(command.id);
    for (BusyWindow& w : busyWindows_)
        delete w.window;
}

CMainFrame* CMainFrame::Instance()
{
    return g_frame;
}

void CMainFrame::BuildMenu()
{
    for (int popup = 0; popup < kMenuPopupCount; ++popup) {
        QMenu* menu = menuBar()->addMenu(LoadUiText(MenuPopupTitleKey(popup)));
        menu->setObjectName(QStringLiteral("menu%1").arg(popup));
        // The enabled states are worked out again at each opening, so they follow the current
        // authority.
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
        // Keyed by position, which therefore has to be unique within a popup: a second command at
        // the same place would replace the first, and actions_.at() in UpdateCommandUI would throw
        // for the one left without an action.
        std::map<int, const MenuCommand*> items;
        for (const MenuCommand& command : MenuCommands()) {
            if (command.popup == popup)
                items[command.position] = &command;
        }
        // A gap in the positions becomes a separator: commands at 0, 1 and 3 give two items, a
        // separator and a third item. A popup without commands gets -1, so the loop does not run.
        const int last = items.empty() ? -1 : items.rbegin()->first;
        for (int position = 0; position <= last; ++position) {
            const auto it = items.find(position);
            if (it == items.end()) {
                menu->addSeparator();
                continue;
            }
            const MenuCommand& command = *it->second;
            QAction* action = menu->addAction(LoadUiText(command.titleKey));
            action->setObjectName(QStringLiteral("id%1").arg(command.id));
            action->setData(command.id);
            if (const char* tipKey = ToolbarTipKey(command.id)) {
                // A newline parts the status tip from the tooltip: "Edits the users\nUsers" gives
                // the first part to the status bar and "Users" to the tooltip. Without a newline
                // the one text serves as both.
                const QStringList parts = LoadUiText(tipKey).split(QLatin1Char('\n'));
                action->setStatusTip(parts.value(0));
                action->setToolTip(parts.value(1, parts.value(0)));
            }
            connect(action, &QAction::triggered, this, [this, id = command.id] { OnCommand(id); });
            actions_[command.id] = action;
        }
    }
}

void CMainFrame::BuildToolBar()
{
    QToolBar* bar = addToolBar(QStringLiteral("TessaraWork"));
    bar->setObjectName(QStringLiteral("toolbar128"));
    bar->setIconSize(QSize(32, 32));
    bar->setMovable(true);
    const std::vector<QIcon> icons = ToolbarIcons();
    // Counts commands only, since a separator uses up no image: for the IDs A, 0, B the icons are
    // 0 and 1. Commands beyond the last image stay without an icon.
    std::size_t image = 0;
    for (int id : ToolbarCommands()) {
        if (id == 0) {
            bar->addSeparator();
            continue;
        }
        // Shares the menu's action, so enabling and tips apply to both; at() throws for an ID that
        // has no menu item.
        QAction* action = actions_.at(id);
        if (image < icons.size())
            action->setIcon(icons[image]);
        ++image;
        bar->addAction(action);
    }
}

void CMainFrame::BuildStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("statusbar"));
    statusBar()->showMessage(QString());
    new LockIndicators(statusBar());
}

QAction* CMainFrame::CommandAction(int id) const
{
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void CMainFrame::UpdateCommandUI()
{
    const bool mayChange = GetAdminAuthority() == 1;
    for (const MenuCommand& command : MenuCommands()) {
        // About needs no factory because OnCommand opens it directly. Any authority other than 1,
        // including -1 before a login, disables the commands that need it.
        const bool built = command.id == ID_APP_ABOUT || factories_.count(command.id) > 0;
        actions_.at(command.id)->setEnabled(built && (!command.needsAuthority || mayChange));
    }
}

CDialog* CMainFrame::OpenDialog(int id) const
{
    const auto it = slots_.find(id);
    return it == slots_.end() ? nullptr : it->second;
}

void CMainFrame::OnCommand(int id)
{
    if (id == ID_APP_ABOUT) {
        OnAbout();
        return;
    }
    // OnCommand can also be called without going through an action, so the enabled state is
    // checked here as well.
    QAction* action = CommandAction(id);
    if (!action || !action->isEnabled())
        return;
    if (CDialog* open = OpenDialog(id)) {
        if (!open->IsWindowDestroyed()) {
            open->raise();
            open->activateWindow();
            // The control that had the focus gets it back, not the dialog itself.
            if (QWidget* last = open->focusWidget())
                last->setFocus();
            else
                open->setFocus();
            return;
        }
        DeleteDialog(id); // closed, its notice not yet here
    }
    const auto factory = factories_.find(id);
    if (factory == factories_.end())
        return;
    CDialog* dialog = factory->second.create();
    // The slot is filled before Create and show, so OpenDialog already finds the dialog while
    // these run.
    slots_[id] = dialog;
    dialog->Create(this);
    dialog->show();
}

QPoint CMainFrame::PlaceDialog(const QWidget* dialog, const QRect& centred)
{
    // Drops dialogs that are deleted or hidden, and the one being placed, so that a dialog placed
    // again does not take its step from itself.
    std::erase_if(cascade_, [dialog](const Placed& p) {
        return !p.dialog || p.dialog == dialog || !p.dialog->isVisible();
    });
    QPoint place = centred.topLeft();
    if (!cascade_.empty()) {
        // The window manager's frame of the last one: its title bar is the step.
        const QWidget* last = cascade_.back().dialog;
        const QRect outer = last->frameGeometry();
        const QRect inner = last->geometry();
        const int titleBar = inner.top() - outer.top();
        // The frame's title bar height is 0 where no frame surrounds the window, and then the
        // style's value decides: a style metric of 20 gives a step of 24, while a real title bar
        // of 30 gives 30.
        const int step = std::max(titleBar, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4);
        // The new dialog has no frame to measure here, so the borders of the last one are added to
        // its size.
        const QSize frame = centred.size() + (outer.size() - inner.size());
        const QRect area(client_->mapToGlobal(QPoint(0, 0)), client_->size());
        place = cascade_.back().place + QPoint(step, step);
        // The entire frame has to fit: in an area 1000 wide starting at 0, a frame 600 wide placed
        // at 480 would end at 1080, so it goes to the top left corner instead.
        if (!area.contains(QRect(place, frame)))
            place = area.topLeft();
    }
    cascade_.push_back({dialog, place});
    return place;
}

void CMainFrame::DeleteDialog(int id)
{
    const auto it = slots_.find(id);
    if (it == slots_.end())
        return;
    CDialog* dialog = it->second;
    // The slot is emptied before the window is destroyed, so a call made during the teardown no
    // longer finds this dialog. The pointer is taken first because erase invalidates the iterator.
    slots_.erase(it);
    dialog->DestroyWindow();
    delete dialog;
}

void CMainFrame::OnDialogClosed(int closeCode)
{
    // Maps the close code back to its command. Code 0 matches nothing, and a code whose slot is
    // already empty does no harm, as DeleteDialog then returns at once.
    for (const auto& [command, entry] : factories_) {
        if (closeCode != 0 && entry.closeCode == closeCode) {
            DeleteDialog(command);
            break;
        }
    }
    // The close runs from the event loop once this event has been handled, and closeEvent then
    // looks at all remaining dialogs again.
    if (closePending_)
        QTimer::singleShot(0, this, &QWidget::close);
}

void CMainFrame::OnAbout()
{
    CAboutDlg about;
    about.DoModal();
}

bool CMainFrame::event(QEvent* e)
{
    if (e->type() == DialogClosedEvent::kType) {
        OnDialogClosed(static_cast<DialogClosedEvent*>(e)->closeCode());
        return true;
    }
    if (e->type() == BusyEndedEvent::kType) {
        OnBusyEnded();
        return true;
    }
    return QMainWindow::event(e);
}

CMainFrame::DialogsClosing CMainFrame::CloseOpenDialogs()
{
    // Waiting is remembered while the loop goes on, but a refusal ends it: with one dialog closed,
    // the next still saving and a third refusing, the result is Refused. Dialogs already closed
    // stay closed.
    DialogsClosing state = DialogsClosing::Closed;
    for (const auto& [id, dialog] : slots_) {
        if (!dialog->IsWindowDestroyed())
            dialog->close();
        if (dialog->IsWindowDestroyed())
            continue;
        // A dialog that finishes its work first disables itself meanwhile;
        // one still enabled refused to close.
        if (dialog->isEnabled())
            return DialogsClosing::Refused;
        state = DialogsClosing::Waiting;
    }
    return state;
}

void CMainFrame::closeEvent(QCloseEvent* e)
{
    // Each open dialog closes first as its close box would; one that must
    // finish its work (a schedule save) stays until it has, and the frame
    // closes when that dialog reports its close.
    const DialogsClosing dialogs = CloseOpenDialogs();
    // Set only while waiting. A refusal clears it, so that closing some dialog later does not
    // close the frame as well.
    closePending_ = dialogs == DialogsClosing::Waiting;
    if (dialogs != DialogsClosing::Closed) {
        e->ignore();
        return;
    }
    closePending_ = false;
    try {
        if (notifyClose_)
            notifyClose_();
    } catch (...) {
        // The server may be gone; the program closes all the same.
    }
    // Close notices of these dialogs may still be queued; they find an empty slot and do nothing.
    for (const MenuCommand& command : MenuCommands())
        DeleteDialog(command.id);
    e->accept();
}

void CMainFrame::SetBusy(int state)
{
    // Only a start yields a period; for other values the pointer is null and just the shared state
    // changes. The window stays null until PumpBusyWindows sees that the thread wants one.
    if (auto period = busy_.SetBusy(state)) {
        ++busyThreads_;
        busyWindows_.push_back({std::move(period), nullptr});
        busyTimer_.start();
    }
}

void CMainFrame::PumpBusyWindows()
{
    for (auto it = busyWindows_.begin(); it != busyWindows_.end();) {
        // Tested before wantsWindow, so a period that ended early never gets a window. erase
        // returns the next element, hence no increment on this path.
        if (it->period->ended) {
            delete it->window;
            it = busyWindows_.erase(it);
            continue;
        }
        if (it->period->wantsWindow && !it->window) {
            it->window = new CDlgProgress();
            it->window->show();
        }
        if (it->window)
            it->window->SetPosition(it->period->position);
        ++it;
    }
    if (busyWindows_.empty())
        busyTimer_.stop();
}

std::vector<CDlgProgress*> CMainFrame::BusyWindows() const
{
    std::vector<CDlgProgress*> windows;
    for (const BusyWindow& w : busyWindows_) {
        if (w.window)
            windows.push_back(w.window);
    }
    return windows;
}

void CMainFrame::OnBusyEnded()
{
    if (busyThreads_ > 0)
        --busyThreads_;
    // Removes the ended thread's window now instead of at the next timer tick.
    PumpBusyWindows();
    // Back to the foreground, but a window of the program that has the focus keeps it.
    if (!QApplication::activeWindow()) {
        raise();
        activateWindow();
    }
}
