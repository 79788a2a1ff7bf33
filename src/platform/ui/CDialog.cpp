#include "platform/ui/CDialog.h"

#include "platform/interaction/DialogClosedEvent.h"
#include "platform/interaction/MessageBoxService.h"
#include "text/ExceptionMessage.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShowEvent>
#include <QVariant>

CDialog::CDialog(int closeCode) : QDialog(nullptr), closeCode_(closeCode)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

CDialog::~CDialog() = default;

bool CDialog::Create(QWidget* owner)
{
    setParent(owner, windowFlags() | Qt::Dialog);
    setModal(false);
    modalRun_ = false;
    PrepareTemplate();
    bool ok = false;
    RunGuarded([&] { ok = OnInitDialog(); });
    return ok;
}

int CDialog::DoModal()
{
    modalRun_ = true;
    PrepareTemplate();
    bool ok = false;
    RunGuarded([&] { ok = OnInitDialog(); });
    if (!ok)
        return -1;
    const int result = exec();
    DestroyWindow();
    return result;
}

void CDialog::EndDialog(int result)
{
    if (modalRun_) {
        done(result);
        return;
    }
    setResult(result);
    hide();
}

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
    return findChild<QWidget*>(ControlName(id));
}

void CDialog::MissingControl(int id) const
{
    qFatal("%s: the template has no control %s of the expected kind", metaObject()->className(),
           qPrintable(ControlName(id)));
}

void CDialog::SetDlgItemText(int id, const QString& text)
{
    QWidget* control = GetDlgItem(id);
    if (!control)
        MissingControl(id);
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
    return control->property("title").toString();
}

void CDialog::SetDlgItemTexts(std::initializer_list<std::pair<int, const char*>> idAndKey)
{
    for (const auto& [id, key] : idAndKey)
        SetDlgItemText(id, LoadUiText(key));
}

void CDialog::BindText(int id, QString* value)
{
    bindings_.push_back({id, value, nullptr});
}

void CDialog::BindNumber(int id, int* value)
{
    bindings_.push_back({id, nullptr, value});
}

bool CDialog::UpdateData(bool saveAndValidate)
{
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
        const int number = text.trimmed().toInt(&ok);
        if (!ok) {
            ShowMessageBox(LoadUiText("IDS_S_ENTER_INTEGER"), LoadUiText("IDS_S_APP_WINDOW_TITLE"),
                           MessageIcon::Warning);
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
    if (error.focus != 0)
        if (QWidget* control = GetDlgItem(error.focus))
            control->setFocus();
}

void CDialog::SetDigitsOnly(int id)
{
    auto* edit = Control<QLineEdit>(id);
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
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QRect area;
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (const QScreen* s = screen())
        area = s->availableGeometry();
    else
        return;
    adjustSize();
    move(area.center() - rect().center());
}

void CDialog::showEvent(QShowEvent* event)
{
    if (centreOnShow_ && !event->spontaneous()) {
        centreOnShow_ = false;
        MoveToCentre();
    }
    QDialog::showEvent(event);
}

void CDialog::DestroyWindow()
{
    if (destroyed_)
        return;
    destroyed_ = true;
    hide();
    RunGuarded([this] { OnDestroy(); });
}

void CDialog::OnOK()
{
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    if (!modalRun_ && closeCode_ != 0)
        CloseModeless();
    else
        EndDialog(IDCANCEL);
}

void CDialog::CloseModeless()
{
    if (destroyed_)
        return;
    if (QWidget* owner = parentWidget())
        QCoreApplication::postEvent(owner, new DialogClosedEvent(closeCode_, this));
    DestroyWindow();
}

void CDialog::OnCommand(int id, std::function<void()> handler)
{
    connect(Control<QAbstractButton>(id), &QAbstractButton::clicked, this,
            [handler = std::move(handler)] { RunGuarded(handler); });
}

void CDialog::RunGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e));
    }
}

bool CDialog::RunExchange(const std::function<bool()>& work, ExchangeStyle style)
{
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
    return dynamic_cast<BusyIndicator*>(parentWidget());
}

void CDialog::accept()
{
    RunGuarded([this] { OnOK(); });
}

void CDialog::reject()
{
    RunGuarded([this] { OnCancel(); });
}

void CDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
    RunGuarded([this] { OnClose(); });
}

void CDialog::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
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
    const QWidget* ok = GetDlgItem(IDOK);
    if (ok && !ok->isEnabled())
        return;
    accept();
}

void CDialog::PrepareTemplate()
{
    if (prepared_)
        return;
    prepared_ = true;
    for (QPushButton* button : findChildren<QPushButton*>()) {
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
        if (IsToggledByLabel(label->buddy()))
            label->installEventFilter(this);
    }
}

bool CDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* label = qobject_cast<QLabel*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* box = label && IsToggledByLabel(label->buddy()) ? qobject_cast<QAbstractButton*>(label->buddy())
                                                              : nullptr;
        if (box && box->isEnabled() && mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            box->setFocus(Qt::MouseFocusReason);
            box->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
