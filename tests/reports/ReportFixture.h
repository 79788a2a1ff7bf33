#pragma once

// A report dialog against the test server with a small store: two
// departments (Sales 1000, its child East 1100), three users (Kim in Sales,
// "=Park" in East, Lee in none) and one terminal (T-01 "Gate"); the clock
// stands on Wednesday 2026-01-07, so last week runs from Sunday 2025-12-28
// to Saturday 2026-01-03.

#include "organisation/DialogFixture.h"
#include "platform/db/ReportDatabase.h"
#include "platform/os/Clock.h"
#include "platform/ui/CQuickList.h"
#include "reports/common/ReportFrameIds.h"

#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <vector>

inline const QDateTime kReportToday(QDate(2026, 1, 7), QTime(10, 0));

// Every row of a table of the report database, each value as its text.
inline std::vector<QStringList> ReadReportTable(const QString& path, const QString& table)
{
    std::vector<QStringList> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table)));
        while (query.next()) {
            QStringList row;
            for (int i = 0; i < query.record().count(); ++i)
                row << query.value(i).toString();
            rows.push_back(row);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    return rows;
}

inline QByteArray Utf16Bytes(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// A whole CSV file as the list export writes it: the byte order mark, then UTF-16LE.
inline QByteArray Utf16File(const QString& text)
{
    return QByteArray("\xFF\xFE", 2) + Utf16Bytes(text);
}

// The text of such a file, after its byte order mark.
inline QString Utf16FileText(const QByteArray& bytes)
{
    if (bytes.size() < 2)
        return {};
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                              (bytes.size() - 2) / 2);
}

template <class Dialog> class ReportFixture : public DialogFixture<Dialog> {
public:
    ReportFixture() : clock(kReportToday)
    {
        platform::SetReportDatabasePathOverride(this->profile.FilePath("tessara_work.db"));
        kov_protocol::wkDepartment sales;
        sales.dept_code = "1000";
        sales.dept_name = "Sales";
        this->store.AddDepartment(sales);
        kov_protocol::wkDepartment east;
        east.dept_code = "1100";
        east.parent_code = "1000";
        east.level = 1;
        east.dept_name = "East";
        this->store.AddDepartment(east);
        AddUser(7, "Kim", "1000", "Seoul");
        AddUser(8, "=Park", "1100", "Busan");
        AddUser(9, "Lee", "", "Seoul");
        kov_protocol::wkDevice gate;
        gate.terminal_id = "T-01";
        gate.terminal_name = "Gate";
        this->store.AddDevice(gate);
    }
    ~ReportFixture() override { platform::SetReportDatabasePathOverride(QString()); }

    void AddUser(int number, const char* name, const char* dept, const char* column1)
    {
        kov_protocol::wkUser user;
        user.user_number = number;
        user.name = name;
        user.dept_code = dept;
        user.column_1 = column1;
        user.retired = "N";
        this->store.AddUser(user);
    }
    CQuickList* List() const { return this->dlg->List(); }
    QString Cell(int row, int column) const { return List()->GetItemText(row, column); }
    QStringList Line(int row) const
    {
        QStringList cells;
        for (int column = 0; column < List()->GetColumnCount(); ++column)
            cells << Cell(row, column);
        return cells;
    }
    QString TotalText() const { return this->template Item<QLabel>(ReportFrameIds::kTotalLabel)->text(); }
    QDate Day(int id) const { return this->template Item<QDateEdit>(id)->date(); }
    void Choose(int radio) const { this->template Item<QRadioButton>(radio)->click(); }
    void Search()
    {
        this->boxes.Clear();
        this->owner.busy.clear();
        this->Click(ReportFrameIds::kSearchButton);
    }

    platform::ScopedFixedClock clock;
};
