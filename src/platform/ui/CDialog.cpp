/*
 * Runs a QDialog through the class library's life cycle: Create or DoModal prepares the controls,
 * then calls OnInitDialog, and modalRun_ decides whether an ending goes through done or hide. The
 * OK and Cancel buttons, Escape and the close box end in OnOK, OnCancel and OnClose under
 * RunGuarded, which turns a std::exception into an error box. UpdateData moves bound members to
 * and from controls found by object name. ApplyHouseStyle sets the look once, and an event filter
 * keeps it up afterwards. DestroyWindow runs OnDestroy at most once and leaves the object alive.
 */
#include "platform/ui/CDialog.h"

#include "platform/interaction/DialogClosedEvent.h"
#include "platform/interaction/MessageBoxService.h"
#include "platform/ui/DialogPlacement.h"
#include "platform/ui/cdxCRotBevelLine.h"
#include "text/ExceptionMessage.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVariant>

CDialog::CDialog(int closeCode) : QDialog(nullptr), closeCode_(closeCode)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

CDialog::~CDialog() = default;

// Returns what OnInitDialog returned, and false also when it threw. In either case the dialog is
// neither shown nor destroyed here.
bool CDialog::Create(QWidget* owner)
{
    // The flags are passed again because setParent without them clears the window type, which
    // would embed the dialog in its owner as a plain child widget.
    setParent(owner, windowFlags() | Qt::Dialog);
    setModal(false);
    modalRun_ = false;
    PrepareTemplate();
    bool ok = false;
    RunGuarded([&] { ok = OnInitDialog(); });
    return ok;
}

// A result of -1 means that OnInitDialog returned false or threw; the event loop is then not
// entered and OnDestroy does not run.
int CDialog::DoModal()
{
    modalRun_ = true;
    PrepareTemplate();
    bool ok = false;
    RunGuarded([&] { ok = OnInitDialog(); });
    if (!ok)
        return -1;
    const int result = exec();
    // exec has already ended, so this call is mainly for OnDestroy. The result is fixed by now and
    // OnDestroy cannot change it.
    DestroyWindow();
    return result;
}

void CDialog::EndDialog(int result)
{
    // done ends the exec loop inside DoModal and hands it the result. A modeless dialog has no
    // such loop, so it records the result and hides, without OnDestroy and without an event to the
    // owner.
    if (modalRun_) {
        done(result);
        return;
    }
    setResult(result);
    hide();
}

// The object name is the only link between an ID and its widget, so a control renamed in the
// template is no longer found, and the compiler does not notice.
QString CDialog::ControlName(int id)
{
    switch (id) {
    case IDOK:
        return QStringLiteral("idOK");
    case IDCANCEL:
        return QStringLiteral("idCancel");
    default:
        return QStringLiteral("id%1").arg(id);
    }
}

QWidget* CDialog::GetDlgItem(int id) const
{
    // The search covers the whole child tree, so a control nested in a group box is found as well.
    // The result is null when no child has the name.
    return findChild<QWidget*>(ControlName(id));
}

void CDialog::MissingControl(int id) const
{
    // qFatal ends the program, which is why callers use the control afterwards without another
    // check. A missing name and, through Control, a widget of another class both end up here.
    qFatal("%s: the template has no control %s of the expected kind", metaObject()->className(),
           qPrintable(ControlName(id)));
}

void CDialog::SetDlgItemText(int id, const QString& text)
{
    QWidget* control = GetDlgItem(id);
    if (!control)
        MissingControl(id);
    // The property decides, not the class: an edit or button has "text", a group box has "title".
    // The lookup comes first because setProperty with an undeclared name would only add a dynamic
    // property and show nothing.
    if (control->metaObject()->indexOfProperty("text") >= 0)
        control->setProperty("text", text);
    else if (control->metaObject()->indexOfProperty("title") >= 0)
        control->setProperty("title", text);
}

QString CDialog::GetDlgItemText(int id) const
{
    QWidget* control = GetDlgItem(id);
    if (!control)
        MissingControl(id);
    if (control->metaObject()->indexOfProperty("text") >= 0)
        return control->property("text").toString();
    // A control with neither property yields an invalid QVariant, which reads as an empty string.
    return control->property("title").toString();
}

void CDialog::SetDlgItemTexts(std::initializer_list<std::pair<int, const char*>> idAndKey)
{
    for (const auto& [id, key] : idAndKey)
        SetDlgItemText(id, LoadUiText(key));
}

void CDialog::BindText(int id, QString* value)
{
    // Only the pointer is stored, so the variable has to outlive every later UpdateData. Exactly
    // one of the two pointers is set per binding, and UpdateData tells text from number by that.
    bindings_.push_back({id, value, nullptr});
}

void CDialog::BindNumber(int id, int* value)
{
    bindings_.push_back({id, nullptr, value});
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    // A number that does not read ends the loop halfway: bindings before it have already been
    // stored, while it and those after it keep their old values.
    for (const Binding& binding : bindings_) {
        if (!saveAndValidate) {
            SetDlgItemText(binding.id, binding.text ? *binding.text : QString::number(*binding.number));
            continue;
        }
        const QString text = GetDlgItemText(binding.id);
        if (binding.text) {
            *binding.text = text;
            continue;
        }
        bool ok = false;
        // toInt fails on a blank field and on a value beyond the range of int, so neither is
        // stored as 0. Spaces around the number are accepted: " 42 " gives 42.
        const int number = text.trimmed().toInt(&ok);
        if (!ok) {
            ShowMessageBox(LoadUiText("IDS_S_ENTER_INTEGER"), LoadUiText("IDS_S_APP_WINDOW_TITLE"),
                           MessageIcon::Warning);
            // The pointer cannot be null here, as GetDlgItemText has just found the same control.
            GetDlgItem(binding.id)->setFocus();
            return false;
        }
        *binding.number = number;
    }
    return true;
}

namespace {

bool IsToggledByLabel(const QWidget* buddy)
{
    return qobject_cast<const QCheckBox*>(buddy) || qobject_cast<const QRadioButton*>(buddy);
}

// A text that is not null wins over the numbers, so an empty but present string still counts as
// the argument. Of the numbers at most two are used: 5, 10, 15 would format with 5 and 10.
QString FormErrorText(const FormError& error)
{
    const QString format = LoadUiText(error.key);
    if (!error.text.isNull())
        return FormatUiText(format, {error.text});
    const auto& n = error.numbers;
    switch (n.size()) {
    case 0:
        return format;
    case 1:
        return FormatUiText(format, {n[0]});
    default:
        return FormatUiText(format, {n[0], n[1]});
    }
}

} // namespace

void CDialog::ShowError(const QString& text, ErrorBox box)
{
    const QString program = QStringLiteral("Tessara Work");
    switch (box) {
    case ErrorBox::Standard:
        ShowErrorBox(text);
        break;
    case ErrorBox::Program:
        ShowMessageBox(text, program, MessageIcon::Error);
        break;
    case ErrorBox::ProgramWarning:
        ShowMessageBox(text, program, MessageIcon::Warning);
        break;
    }
}

void CDialog::ShowFormError(const FormError& error, ErrorBox box)
{
    ShowError(FormErrorText(error), box);
    // A focus of 0 means that no control is named. An ID without a control is passed over here,
    // whereas SetDlgItemText would end the program.
    if (error.focus != 0)
        if (QWidget* control = GetDlgItem(error.focus))
            control->setFocus();
}

void CDialog::SetDigitsOnly(int id)
{
    auto* edit = Control<QLineEdit>(id);
    // The pattern also matches an empty text, so the edit may be left blank. The edit is the
    // validator's parent and deletes it.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}

void CDialog::CenterWindow()
{
    // The texts are set after this call; the size they give is known at the first show.
    centreOnShow_ = true;
    MoveToCentre();
}

void CDialog::MoveToCentre()
{
    // The whole window around the parent counts, so a dialog opened from an inner widget is
    // centred on that window and not on the widget.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QRect area;
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (const QScreen* s = screen())
        area = s->availableGeometry();
    else
        return;
    // The size has to be settled first, because the place depends on it. For an area centred at
    // (960, 540) and a dialog of 400 by 300, rect().center() is (199, 149) and the top left corner
    // goes to (761, 391).
    adjustSize();
    QPoint place = area.center() - rect().center();
    // Only the direct parent is asked, and only for a modeless dialog. It receives the centred
    // rectangle as a proposal and returns the place that is used.
    if (auto* placement = dynamic_cast<DialogPlacement*>(parentWidget()); placement && !modalRun_)
        place = placement->PlaceDialog(this, QRect(place, size()));
    move(place);
}

void CDialog::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. They must not move the dialog or its focus.
    if (!event->spontaneous()) {
        const bool first = !shownOnce_;
        shownOnce_ = true;
        // An owner that places its dialogs places every one, centred or not.
        const bool placed = first && !modalRun_ && dynamic_cast<DialogPlacement*>(parentWidget());
        if (centreOnShow_ || placed) {
            // Cleared so that a dialog hidden and shown again stays where the person left it,
            // until CenterWindow is called again.
            centreOnShow_ = false;
            MoveToCentre();
        }
        if (first)
            SetFirstFocus();
    }
    QDialog::showEvent(event);
}

void CDialog::DestroyWindow()
{
    if (destroyed_)
        return;
    // Set before OnDestroy runs, so a call from there back into DestroyWindow or CloseModeless
    // returns at once.
    destroyed_ = true;
    hide();
    RunGuarded([this] { OnDestroy(); });
}

void CDialog::OnOK()
{
    // A refused number leaves the dialog open, with the focus on the field that UpdateData stopped
    // at.
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    // With a close code of 0 there is no event to post, so such a modeless dialog ends through
    // EndDialog like a modal one.
    if (!modalRun_ && closeCode_ != 0)
        CloseModeless();
    else
        EndDialog(IDCANCEL);
}

void CDialog::CloseModeless()
{
    // Without this check a second close would post a second event carrying a dialog that its owner
    // may have deleted after the first.
    if (destroyed_)
        return;
    // The event is posted, not sent, so the owner gets it only after control is back in the event
    // loop and can delete the dialog with none of its handlers on the stack. The event queue owns
    // the event.
    if (QWidget* owner = parentWidget())
        QCoreApplication::postEvent(owner, new DialogClosedEvent(closeCode_, this));
    DestroyWindow();
}

void CDialog::OnCommand(int id, std::function<void()> handler)
{
    // Control ends the program when the ID is not a button, so a wrong ID shows up at wiring. A
    // second call for the same ID adds a handler and does not replace the first.
    connect(Control<QAbstractButton>(id), &QAbstractButton::clicked, this,
            [handler = std::move(handler)] { RunGuarded(handler); });
}

void CDialog::RunGuarded(const std::function<void()>& handler)
{
    // Qt does not support exceptions travelling through its signal and event delivery, so handlers
    // called from there are stopped here.
    try {
        handler();
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e));
    }
}

bool CDialog::RunExchange(const std::function<bool()>& work, ExchangeStyle style)
{
    // Declared outside the inner block because the exception object is gone by the time the box is
    // shown.
    QString failure;
    {
        ScopedBusy busy(style.busy ? BusyOwner() : nullptr);
        try {
            return work();
        } catch (const std::exception& e) {
            failure = ExceptionMessage(e);
        }
    } // the indicator stops before the box
    ShowError(failure, style.box);
    return false;
}

BusyIndicator* CDialog::BusyOwner() const
{
    // The walk starts at the parent and crosses window borders, since the parent of a dialog is
    // its owner. Without an indicator the result is null, the value RunExchange also uses when
    // busy is off.
    for (QWidget* owner = parentWidget(); owner; owner = owner->parentWidget()) {
        if (auto* indicator = dynamic_cast<BusyIndicator*>(owner))
            return indicator;
    }
    return nullptr;
}

void CDialog::accept()
{
    // The base accept is not called: it would finish the dialog without reading and checking the
    // data.
    RunGuarded([this] { OnOK(); });
}

void CDialog::reject()
{
    // QDialog calls reject on Escape. The base version would close at once, so it is left out and
    // OnCancel decides.
    RunGuarded([this] { OnCancel(); });
}

void CDialog::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps Qt from closing the window itself, so an OnClose override can leave
    // the dialog open.
    event->ignore();
    RunGuarded([this] { OnClose(); });
}

void CDialog::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the number pad carries KeypadModifier, which is therefore masked out. Enter with
    // Ctrl, Shift or Alt goes to QDialog, and so does Escape, which comes back as reject.
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    // As in the class library: Enter on a push button presses it, anywhere
    // else it sends IDOK unless the OK button is there and disabled.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
        if (button->isEnabled())
            button->click();
        return;
    }
    // Another default button takes Enter over completely: when it is missing or disabled nothing
    // happens, and OnOK is not tried instead.
    if (defId_ != IDOK) {
        if (auto* button = qobject_cast<QPushButton*>(GetDlgItem(defId_)); button && button->isEnabled())
            button->click();
        return;
    }
    const QWidget* ok = GetDlgItem(IDOK);
    if (ok && !ok->isEnabled())
        return;
    accept();
}

// Has an effect on the drawn default only after PrepareTemplate, which marks the OK button itself,
// so the place to call it is OnInitDialog or later.
void CDialog::SetDefID(int id)
{
    defId_ = id;
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setDefault(ControlName(id) == button->objectName());
}

void CDialog::PrepareTemplate()
{
    // The controls must exist by the first run, which is why setupUi belongs in the constructor. A
    // second pass would connect OK and Cancel twice, and one click would then run their handlers
    // twice.
    if (prepared_)
        return;
    prepared_ = true;
    for (QPushButton* button : findChildren<QPushButton*>()) {
        // Push buttons in a dialog are auto-default by themselves. Left so, the default mark would
        // follow the focus and no longer show the button that defId_ names.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    if (auto* ok = qobject_cast<QPushButton*>(GetDlgItem(IDOK))) {
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &CDialog::accept);
    }
    if (auto* cancel = qobject_cast<QAbstractButton*>(GetDlgItem(IDCANCEL)))
        connect(cancel, &QAbstractButton::clicked, this, &CDialog::reject);
    // A check box or radio whose text is a label of its own toggles when that text is clicked.
    for (QLabel* label : findChildren<QLabel*>()) {
        // Buddies are read at this moment, so a label created or given its buddy in OnInitDialog
        // gets no filter.
        if (IsToggledByLabel(label->buddy()))
            label->installEventFilter(this);
    }
    ApplyHouseStyle();
}

namespace {

// The property that marks a field whose palette the base set for its read-only look.
constexpr char kReadOnlyLook[] = "taReadOnlyLook";

bool IsReadOnly(const QWidget* w)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return spin->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(w))
        return text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return plain->isReadOnly();
    return false;
}

bool IsTextField(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

// A read-only field shows on the window's colour, as a text to read, not to type in.
void ApplyReadOnlyLook(QWidget* field)
{
    const bool readOnly = IsReadOnly(field);
    if (readOnly) {
        // Only the Base brush changes, in all three groups, so the text colour stays and the look
        // is the same when the window is inactive or the field disabled.
        QPalette palette = field->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setBrush(group, QPalette::Base, palette.brush(group, QPalette::Window));
        field->setPalette(palette);
        // The mark limits the reset below to fields changed here, so a palette that the dialog
        // gave an editable field is left alone.
        field->setProperty(kReadOnlyLook, true);
    } else if (field->property(kReadOnlyLook).toBool()) {
        field->setPalette(QPalette()); // back to the inherited colours
        field->setProperty(kReadOnlyLook, false);
    }
}

} // namespace

int CDialog::LabelSpacing(const QWidget* dialog)
{
    // Twice the style's own spacing: a label stays apart from its field in
    // any language (Korean labels run up to their last glyph's edge).
    const int spacing = dialog->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, dialog);
    // A style may answer -1 when its spacing varies by control, so the value has a floor: -1 gives
    // 12, while 9 gives 18.
    return 2 * std::max(spacing, 6);
}

void CDialog::ApplyHouseStyle()
{
    const int labelSpacing = LabelSpacing(this);
    // A layout without a spacing of its own takes its parent's, which a grid
    // no longer gives once its two directions differ: every layout keeps the
    // spacing it has first (a check box's text beside it, the rows of a form).
    const QList<QGridLayout*> grids = findChildren<QGridLayout*>();
    const QList<QFormLayout*> forms = findChildren<QFormLayout*>();
    const QList<QBoxLayout*> boxes = findChildren<QBoxLayout*>();
    // Every spacing is read before the first is written. Merging the loops would let the new value
    // of an outer grid leak into a nested layout read after it.
    std::vector<std::pair<int, int>> gridSpacing, formSpacing;
    std::vector<int> boxSpacing;
    for (const QGridLayout* grid : grids)
        gridSpacing.emplace_back(grid->horizontalSpacing(), grid->verticalSpacing());
    for (const QFormLayout* form : forms)
        formSpacing.emplace_back(form->horizontalSpacing(), form->verticalSpacing());
    for (const QBoxLayout* box : boxes)
        boxSpacing.push_back(box->spacing());
    for (qsizetype i = 0; i < boxes.size(); ++i)
        boxes[i]->setSpacing(boxSpacing[i]);
    for (qsizetype i = 0; i < grids.size(); ++i) {
        grids[i]->setVerticalSpacing(gridSpacing[i].second);
        // Spacing is raised but not lowered: with a label spacing of 12, a grid at 6 goes to 12
        // and one at 20 stays at 20.
        grids[i]->setHorizontalSpacing(std::max(gridSpacing[i].first, labelSpacing));
    }
    for (qsizetype i = 0; i < forms.size(); ++i) {
        forms[i]->setVerticalSpacing(formSpacing[i].second);
        forms[i]->setHorizontalSpacing(std::max(formSpacing[i].first, labelSpacing));
    }

    // One group style: a caption with an etched rule, its contents under
    // the caption without a frame or an indent.
    for (QGroupBox* group : findChildren<QGroupBox*>()) {
        // A checkable group keeps its native drawing, which includes its check box. The Paint
        // branch of eventFilter makes the same exception.
        if (group->isCheckable())
            continue;
        group->setFlat(true);
        group->installEventFilter(this);
        if (QLayout* contents = group->layout()) {
            const int gap = style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this);
            contents->setContentsMargins(0, std::max(gap, 4), 0, 0);
        }
    }

    for (QWidget* field : findChildren<QWidget*>()) {
        if (!IsTextField(field))
            continue;
        ApplyReadOnlyLook(field);
        // The filter applies the look again whenever the field is switched to or from read-only
        // later.
        field->installEventFilter(this);
    }
}

bool CDialog::IsEditableField(const QWidget* w)
{
    // isVisibleTo leaves out whether the window itself is on the screen, so the answer also holds
    // before the dialog is shown.
    if (!w || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(w->window()))
        return false;
    if (IsTextField(w))
        return !IsReadOnly(w);
    if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w))
        return false;
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QCheckBox*>(w) ||
           qobject_cast<const QRadioButton*>(w) || qobject_cast<const QAbstractSlider*>(w);
}

QWidget* CDialog::FirstEditableField() const
{
    QWidget* w = const_cast<CDialog*>(this);
    // The focus chain is a ring, so coming back to the dialog means that every widget has been
    // looked at. The cast above only gives the loop variable its type.
    while ((w = w->nextInFocusChain()) != this) {
        // The inner edit of a spin box or an editable combo stands for its owner.
        if (IsEditableField(w))
            return w;
    }
    return nullptr;
}

void CDialog::SetFirstFocus()
{
    // A focus the dialog chose in OnInitDialog stays, unless it is on a field nobody edits.
    QWidget* chosen = focusWidget();
    // focusWidget also reports a setFocus made while the window was still hidden, so the choice
    // from OnInitDialog is seen here.
    if (chosen && (!IsTextField(chosen) || !IsReadOnly(chosen)))
        return;
    if (QWidget* first = FirstEditableField())
        first->setFocus(Qt::TabFocusReason);
}

bool CDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Returning false lets the field handle the change itself as well. Setting the palette raises
    // no further ReadOnlyChange, so this does not recurse.
    if (event->type() == QEvent::ReadOnlyChange && watched->isWidgetType()) {
        ApplyReadOnlyLook(static_cast<QWidget*>(watched));
        return false;
    }
    if (event->type() == QEvent::Paint) {
        if (auto* group = qobject_cast<QGroupBox*>(watched); group && !group->isCheckable()) {
            QPainter painter(group);
            cdxCRotBevelLine::PaintCaption(painter, group, group->title());
            // True keeps the group box from painting its own frame and title over the caption. Its
            // children still paint, as they get events of their own.
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* label = qobject_cast<QLabel*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* box = label && IsToggledByLabel(label->buddy()) ? qobject_cast<QAbstractButton*>(label->buddy())
                                                              : nullptr;
        // The release must fall inside the label, so dragging off the text before letting go
        // cancels the click, as on the box itself.
        if (box && box->isEnabled() && mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            box->setFocus(Qt::MouseFocusReason);
            // click toggles the box and emits clicked, so a handler wired with OnCommand runs just
            // as for a click on the box.
            box->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
