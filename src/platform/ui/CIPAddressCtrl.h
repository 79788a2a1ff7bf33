#pragma once

#include <QWidget>

#include <array>
#include <cstdint>

class QLineEdit;

// An IPv4 address in four fields of 0 to 255. Typing a dot or a third digit
// moves to the next field; a number above 255 becomes 255.
class CIPAddressCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CIPAddressCtrl(QWidget* parent = nullptr);

    void SetAddress(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);
    // The address, most significant field first; empty fields count as 0.
    std::uint32_t GetAddress() const;
    // Returns the number of fields that are not blank.
    int GetAddress(std::uint8_t& a, std::uint8_t& b, std::uint8_t& c, std::uint8_t& d) const;
    void ClearAddress();
    bool IsBlank() const;
    // The address as a.b.c.d (empty fields as 0).
    QString AddressText() const;

    QLineEdit* Field(int index) const { return fields_[index]; }

private:
    void OnFieldEdited(int index);
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::array<QLineEdit*, 4> fields_{};
};
