/*
 * Builds an IPv4 address from four line edits, fields_[0] being the most significant, and moves
 * the focus along while a person types. The validator admits at most three digits, and values up
 * to 999 that get past it are cut to 255 on editing and on reading. The dot key is caught in the
 * event filter before it reaches a field.
 */
#include "platform/ui/CIPAddressCtrl.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

CIPAddressCtrl::CIPAddressCtrl(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // One validator owned by the control serves all four fields. Its pattern also matches an empty
    // text, which IsBlank and the filled count rely on.
    const auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this);
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            layout->addWidget(new QLabel(QStringLiteral("."), this));
        auto* field = new QLineEdit(this);
        field->setValidator(digits);
        field->setAlignment(Qt::AlignCenter);
        field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        field->setAccessibleName(QStringLiteral("%1/4").arg(i + 1));
        field->installEventFilter(this);
        // textEdited is emitted for typing but not for setText, so SetAddress does not make the
        // focus jump.
        connect(field, &QLineEdit::textEdited, this, [this, i] { OnFieldEdited(i); });
        // This also covers the last field, which OnFieldEdited leaves alone: 300 typed there
        // becomes 255 on Enter or when the focus leaves.
        connect(field, &QLineEdit::editingFinished, this, [field] {
            if (field->text().toInt() > 255)
                field->setText(QStringLiteral("255"));
        });
        layout->addWidget(field);
        fields_[i] = field;
    }
    layout->addStretch();
    setFocusProxy(fields_[0]);
}

void CIPAddressCtrl::SetAddress(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d)
{
    const std::array<std::uint8_t, 4> parts{a, b, c, d};
    for (int i = 0; i < 4; ++i)
        fields_[i]->setText(QString::number(parts[i]));
}

int CIPAddressCtrl::GetAddress(std::uint8_t& a, std::uint8_t& b, std::uint8_t& c, std::uint8_t& d) const
{
    std::array<std::uint8_t*, 4> parts{&a, &b, &c, &d};
    int filled = 0;
    for (int i = 0; i < 4; ++i) {
        // A field still being edited may hold 999. The clamp reads it as 255, where a bare cast to
        // eight bits would give 231. An empty text converts to 0.
        const QString text = fields_[i]->text();
        filled += text.isEmpty() ? 0 : 1;
        *parts[i] = static_cast<std::uint8_t>(std::min(text.toInt(), 255));
    }
    return filled;
}

std::uint32_t CIPAddressCtrl::GetAddress() const
{
    std::uint8_t a = 0, b = 0, c = 0, d = 0;
    GetAddress(a, b, c, d);
    return (std::uint32_t{a} << 24) | (std::uint32_t{b} << 16) | (std::uint32_t{c} << 8) | d;
}

QString CIPAddressCtrl::AddressText() const
{
    const std::uint32_t address = GetAddress();
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xFF)
        .arg((address >> 8) & 0xFF)
        .arg(address & 0xFF);
}

void CIPAddressCtrl::ClearAddress()
{
    for (QLineEdit* field : fields_)
        field->clear();
}

bool CIPAddressCtrl::IsBlank() const
{
    for (const QLineEdit* field : fields_)
        if (!field->text().isEmpty())
            return false;
    return true;
}

void CIPAddressCtrl::OnFieldEdited(int index)
{
    QLineEdit* field = fields_[index];
    if (field->text().size() == 3 && index < 3) {
        if (field->text().toInt() > 255)
            field->setText(QStringLiteral("255"));
        fields_[index + 1]->setFocus();
        fields_[index + 1]->selectAll();
    }
}

bool CIPAddressCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        for (int i = 0; i < 3; ++i) {
            if (watched == fields_[i] && key->text() == QLatin1String(".")) {
                // After a third digit the focus has already moved on, so a dot typed out of habit
                // after 192 arrives in the next, still empty field. It is swallowed there and does
                // not skip that field.
                if (!fields_[i]->text().isEmpty()) {
                    fields_[i + 1]->setFocus();
                    fields_[i + 1]->selectAll();
                }
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
