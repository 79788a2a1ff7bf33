/*
 * Sets up the world a schedule dialog test runs in and offers shortcuts for driving the dialog and
 * reading it back. The fixture's constructor loads time codes, departments and users into the
 * store inherited from DialogFixture, so a test starts with them in place. Tests then act through
 * control ids on the dialog, wait for a save to end, and compare the commands the server received,
 * in order, with what they expect.
 */
#pragma once

#include "ScheduleFixtures.h"

#include "organisation/DialogFixture.h"
#include "platform/os/Clock.h"
#include "platform/ui/CListCtrlEx.h"
#include "platform/ui/XListCtrl.h"
#include "protocol/ByteCodec.h"
#include "schedules/ScheduleRecords.h"
#include "support/ModalAnswers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QTest>

#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// People count as active unless the last argument says otherwise; only Choi below is given "Y".
inline kov_protocol::wkUser EditorUser(int number, const std::string& name, const std::string& dept,
                                       const std::string& retired = "N")
{
    kov_protocol::wkUser u;
    u.user_number = number;
    u.name = name;
    u.dept_code = dept;
    u.retired = retired;
    return u;
}

inline kov_protocol::wkDepartment EditorDepartment(const std::string& code, int level,
                                                   const std::string& parent, const std::string& name)
{
    kov_protocol::wkDepartment d;
    d.dept_code = code;
    d.level = level;
    d.parent_code = parent;
    d.dept_name = name;
    return d;
}

// Writes the flag as four bytes, highest first: 258 gives 0, 0, 1, 2. The cast to unsigned keeps
// the shifts well defined for a negative flag, so -1 gives four bytes of 255.
inline std::vector<std::uint8_t> NoticePayload(int flag)
{
    const auto u = static_cast<std::uint32_t>(flag);
    return {static_cast<std::uint8_t>(u >> 24), static_cast<std::uint8_t>(u >> 16),
            static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u)};
}

// A schedule editor against the test server, on 15 February 2024: the
// sample codes, departments D (D1 below it) and X, and users 7 Lee (D),
// 8 Kim (D1), 9 Park (X), 10 Choi (D, retired) and 11 Han (no department).
template <class Dialog> class EditorFixture : public DialogFixture<Dialog> {
public:
    EditorFixture() : clock(QDateTime(QDate(2024, 2, 15), QTime(9, 30)))
    {
        for (const auto& code : catalogue.Records())
            this->store.AddTimeCode(code);
        this->store.AddDepartment(EditorDepartment("D", 0, "", "Sales"));
        this->store.AddDepartment(EditorDepartment("D1", 1, "D", "Sales East"));
        this->store.AddDepartment(EditorDepartment("X", 0, "", "Works"));
        this->store.AddUser(EditorUser(7, "Lee", "D"));
        this->store.AddUser(EditorUser(8, "Kim", "D1"));
        this->store.AddUser(EditorUser(9, "Park", "X"));
        this->store.AddUser(EditorUser(10, "Choi", "D", "Y"));
        this->store.AddUser(EditorUser(11, "Han", ""));
    }

    // The base class depends on Dialog, so its members are found only through this->, and Item
    // needs the template keyword to parse.
    XListCtrl* Grid() const { return this->template Item<XListCtrl>(1045); }
    CListCtrlEx* Users() const { return this->template Item<CListCtrlEx>(1044); }
    // Compares the decimal text of column 0 and returns the first match, or -1 when the user is
    // not listed.
    int UserRow(int number) const
    {
        for (int row = 0; row < Users()->GetItemCount(); ++row)
            if (Users()->GetItemText(row, 0) == QString::number(number))
                return row;
        return -1;
    }
    QStringList GridColumn(int column) const
    {
        QStringList texts;
        for (int row = 0; row < Grid()->GetItemCount(); ++row)
            texts << Grid()->GetItemText(row, column);
        return texts;
    }
    // The two dates change one after the other, so handlers of the first change still see the old
    // end date.
    void SetPeriod(const QDate& first, const QDate& last) const
    {
        this->template Item<QDateEdit>(1013)->setDate(first);
        this->template Item<QDateEdit>(1014)->setDate(last);
    }
    // Waits until the save's thread has ended and its end was reported.
    bool SaveEnded() const
    {
        // A missing dialog counts as ended and is tested first, so IsSaving is not called through
        // null. The wait keeps processing events; false means ten seconds passed.
        return QTest::qWaitFor([this] { return !this->dlg || !this->dlg->IsSaving(); }, 10000);
    }
    std::vector<std::uint32_t> Commands() const
    {
        std::vector<std::uint32_t> commands;
        for (const auto& r : this->server.Received())
            commands.push_back(r.command);
        return commands;
    }
    template <class Record> static std::vector<std::uint8_t> Bytes(const Record& record)
    {
        std::vector<std::uint8_t> bytes;
        wire::ByteWriter w(bytes);
        record.Encode(w);
        return bytes;
    }

    // Members are built after the DialogFixture part and in this order, so the constructor body
    // can already read the catalogue.
    platform::ScopedFixedClock clock;
    WorkCodeCatalogue catalogue = SampleCatalogue();
    ModalAnswers modals;
};
