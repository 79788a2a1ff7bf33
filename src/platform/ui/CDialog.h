#pragma once

// Dialog base in the class library's shape, so a dialog's file reads as the
// steps of its behaviour.
//
// The pattern every dialog follows:
//   - Its template is resources/dialogs/Template<N>.ui (N = the template
//     number); every control is named after its control ID: "id1021",
//     "idOK" (1), "idCancel" (2). Labels are buddies of their controls and
//     the .ui's tab order follows the form. Texts in the template are
//     placeholders; the real ones come from UI text keys at initialisation.
//   - Its control IDs have names, in <Dialog>Ids.h beside it (widget-free,
//     so its form checks and its tests use the same names):
//         namespace CDlgThingIds { enum : int { kNameEdit = 1012, kSaveButton = 1011 }; }
//     The dialog reaches a control by name only: Control<QLineEdit>(kNameEdit).
//   - The dialog owns `std::unique_ptr<Ui::Template<N>> ui_` (ui_Template<N>.h
//     is included by the .cpp only) and calls ui_->setupUi(this) in its
//     constructor; the base is told the close code it posts when it closes
//     modeless (0: none), `static constexpr int kCloseCode` of the dialog.
//   - OnInitDialog fills combos and lists, binds edit texts with BindText /
//     BindNumber (in member order), sets texts (SetDlgItemTexts) and calls
//     UpdateData(false). Buttons are wired with OnCommand(id, handler).
//   - Modeless (from the main frame): dlg->Create(frame); dlg->show(). On
//     IDCANCEL (button, Escape) or the close box it posts DialogClosedEvent
//     with its close code to the owner and hides ("destroys") itself; the
//     owner deletes it when the event arrives, never inside the handler.
//   - Modal: CDlgX dlg; dlg.DoModal() returns the code given to EndDialog.
//   - Enter sends IDOK (OnOK), or the command of the button made default
//     with SetDefID; Escape IDCANCEL (OnCancel), the close box OnClose
//     (which by default is IDCANCEL).
//   - Every server exchange goes through Exchange, and the handler goes on
//     only when it returns true:
//         if (!Exchange([&] { return CBaseController().SetThing(record); }))
//             return; // a box was shown; the form stays as it was
//     A request that shows its own box on a refusal returns false from the
//     lambda; Exchange adds no box of its own then.
//
// What every dialog gets from the base, without a line of its own (see
// ApplyHouseStyle): group boxes drawn as a caption with an etched rule (the
// look of cdxCRotBevelLine), one spacing between a label and its field,
// read-only fields drawn on the window's colour, the first focus on the
// first field a person edits (not on a read-only one, a button or a list),
// and, opened modeless by an owner that places its dialogs (the main
// frame), the owner's cascade instead of a window over the last one.

#include "platform/interaction/BusyIndicator.h"
#include "platform/interaction/FormError.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// How a dialog's error box looks; a dialog uses the one its behaviour names.
enum class ErrorBox {
    Standard,       // ShowErrorBox: the caption of "IDS_S_APP_WINDOW_TITLE", error icon
    Program,        // the literal caption "Tessara Work", error icon
    ProgramWarning, // the literal caption "Tessara Work", warning icon
};

// How one exchange runs: with the owner's busy indicator or without, and
// which box shows its failure.
struct ExchangeStyle {
    bool busy = true;
    ErrorBox box = ErrorBox::Standard;
};

class CDialog : public QDialog {
    Q_OBJECT
public:
    // `closeCode` is posted to the owner when the dialog closes modeless.
    explicit CDialog(int closeCode = 0);
    ~CDialog() override;

    // Modeless: the dialog becomes a window owned by `owner` (which receives
    // its DialogClosedEvent) and runs OnInitDialog; the caller shows it.
    bool Create(QWidget* owner);
    // Modal: runs OnInitDialog and the dialog until EndDialog; returns its code.
    int DoModal();
    void EndDialog(int result);
    bool IsModalRun() const { return modalRun_; }

    // The control with the given ID (objectName "id<ID>", "idOK", "idCancel").
    QWidget* GetDlgItem(int id) const;
    template <class T> T* Control(int id) const;
    static QString ControlName(int id);

    // Sets the text of a label, edit, button, group box or etched line.
    void SetDlgItemText(int id, const QString& text);
    QString GetDlgItemText(int id) const;
    // Sets each control's text to the UI text of its key.
    void SetDlgItemTexts(std::initializer_list<std::pair<int, const char*>> idAndKey);

    // Exchanges the bound texts in binding order: true reads the controls
    // into the members, false writes the members into the controls. A number
    // that does not read stops the exchange there with a box and the focus
    // on its control, and returns false.
    bool UpdateData(bool saveAndValidate = true);

    // Shows the error box of a refused input and moves the focus where it says.
    void ShowFormError(const FormError& error, ErrorBox box = ErrorBox::Standard);
    // Shows a failure's text in the given box.
    static void ShowError(const QString& text, ErrorBox box = ErrorBox::Standard);

    // Lets the edit with the ID accept digits only.
    void SetDigitsOnly(int id);

    // Makes the push button with the ID the default one: Enter outside a
    // push button presses it (IDOK until this is called).
    void SetDefID(int id);

    // Moves the dialog over the centre of its owner (or of the screen), and
    // again when it is first shown, at the size its texts have by then. An
    // owner that places its dialogs (DialogPlacement) has the last word.
    void CenterWindow();

    // The space between a label and its field in every grid and form of a dialog.
    static int LabelSpacing(const QWidget* dialog);
    // Whether the widget is a field a person edits now: enabled, shown, a
    // tab stop, an edit that is not read-only, a combo, check box, radio
    // button, spin box or slider (not a push button, label or list).
    static bool IsEditableField(const QWidget* widget);
    // The first editable field in the tab order, or null.
    QWidget* FirstEditableField() const;

    // Hides the window and runs OnDestroy once; the object stays for its owner to delete.
    void DestroyWindow();
    bool IsWindowDestroyed() const { return destroyed_; }

    int CloseCode() const { return closeCode_; }

protected:
    virtual bool OnInitDialog() { return true; }
    // IDOK (button or Enter): reads the data and ends with IDOK.
    virtual void OnOK();
    // IDCANCEL (button or Escape): modeless with a close code, CloseModeless;
    // otherwise ends with IDCANCEL.
    virtual void OnCancel();
    // The window's close box; by default the same as IDCANCEL.
    virtual void OnClose() { OnCancel(); }
    // After the window was destroyed (closed, or a modal run ended).
    virtual void OnDestroy() {}

    // Posts DialogClosedEvent with the close code to the owner and destroys the window.
    void CloseModeless();

    void BindText(int id, QString* value);
    void BindNumber(int id, int* value);

    // Runs `handler` when the button (or check box) with the ID is clicked.
    // An exception that escapes a handler is shown in the error box.
    void OnCommand(int id, std::function<void()> handler);

    // Runs a handler with the same guard as OnCommand.
    static void RunGuarded(const std::function<void()>& handler);

    // One server exchange (or a run of them that stands or falls together).
    // While `work` runs, the owner's busy indicator is on (style.busy). When
    // `work` throws, the indicator stops first, then the exception's text is
    // shown in the style's box, and the result is false: the handler returns
    // and the dialog stays as it was. Otherwise the result is what `work`
    // returned (true for a `work` that returns nothing); a false from a
    // request function means it has shown its own box, so none is added.
    template <class Work> bool Exchange(Work&& work, ExchangeStyle style = {});

    // The busy indicator of the nearest owner that has one (the main frame,
    // also for a picker run from a dialog it owns).
    virtual BusyIndicator* BusyOwner() const;

    // QDialog's entry points, routed to the class library's handlers.
    void accept() override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        int id;
        QString* text;
        int* number;
    };

    bool RunExchange(const std::function<bool()>& work, ExchangeStyle style);
    void PrepareTemplate();
    void ApplyHouseStyle();
    void SetFirstFocus();
    [[noreturn]] void MissingControl(int id) const;
    void MoveToCentre();

    int closeCode_;
    int defId_ = IDOK;
    bool prepared_ = false;
    bool modalRun_ = false;
    bool destroyed_ = false;
    bool centreOnShow_ = false;
    bool shownOnce_ = false;
    std::vector<Binding> bindings_;
};

template <class T> T* CDialog::Control(int id) const
{
    T* control = qobject_cast<T*>(GetDlgItem(id));
    if (!control)
        MissingControl(id);
    return control;
}

template <class Work> bool CDialog::Exchange(Work&& work, ExchangeStyle style)
{
    return RunExchange(
        [&work]() -> bool {
            if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
                work();
                return true;
            } else {
                return static_cast<bool>(work());
            }
        },
        style);
}
