#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// Answers the modal windows a test expects (dialogs, message boxes, popup
// menus), in order, from inside the event loop each one runs, and never
// lets a window hang the test:
//
//   ModalAnswers modals;
//   modals.Next<CDlgSystem>([](CDlgSystem& settings) { settings.close(); });
//   dlg.Control<QPushButton>(kServerSetupButton)->click(); // runs the modal loop
//   EXPECT_TRUE(modals.AllAnswered());
//
// The test fails, naming the window's class and title, and the window is
// closed (a dialog ends with Rejected) when:
// - a modal window comes while no answer is queued, or of another class
//   than the next answer expects;
// - a window is still open `timeout` after its answer ran;
// - the expected window has not come `timeout` after Next (the answer is dropped).
// The destructor fails the test for answers never used.
class ModalAnswers {
public:
    explicit ModalAnswers(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    ~ModalAnswers();
    ModalAnswers(const ModalAnswers&) = delete;
    ModalAnswers& operator=(const ModalAnswers&) = delete;

    // Answers the next modal window, which must be a `Window`, with `act`.
    template <class Window> ModalAnswers& Next(std::function<void(Window&)> act)
    {
        Queue(
            Window::staticMetaObject.className(),
            [](QWidget* w) { return dynamic_cast<Window*>(w) != nullptr; },
            [act = std::move(act)](QWidget* w) { act(*dynamic_cast<Window*>(w)); });
        return *this;
    }
    // Answers the next message box by pressing one of its buttons.
    ModalAnswers& NextBox(QMessageBox::StandardButton button);

    bool AllAnswered() const { return steps_.empty(); }

private:
    struct Step {
        std::string className;
        std::function<bool(QWidget*)> matches;
        std::function<void(QWidget*)> act;
        QElapsedTimer queued;
    };
    struct Answered {
        QPointer<QWidget> window;
        QElapsedTimer since;
    };

    void Queue(const char* className, std::function<bool(QWidget*)> matches,
               std::function<void(QWidget*)> act);
    void Poll();
    bool IsKnown(QWidget* window) const;
    static void CloseWindow(QWidget* window);
    static std::string Describe(QWidget* window);

    std::chrono::milliseconds timeout_;
    QTimer timer_;
    std::deque<Step> steps_;
    std::vector<Answered> answered_;
    std::vector<QPointer<QWidget>> present_; // open before this object: left alone
};
