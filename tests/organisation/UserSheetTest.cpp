/*
 * Reads a fixture workbook through the row reader and the row checker and compares the complete
 * list of problems, then has a hand-made list of problems described as text to see where that text
 * is cut off.
 */
#include "organisation/UserSheet.h"

#include "platform/excel/CXLEzAutomation.h"
#include "support/TestDirs.h"

#include <QStringList>

#include <gtest/gtest.h>

using Kind = UserRowProblem::Kind;

namespace {

QString Fixture(const char* name)
{
    return SourceDir() + QStringLiteral("/tests/data/excel/") + QString::fromUtf8(name);
}

UserRowProblem Problem(int row, Kind kind, const QString& text = {}, long long count = 0, int otherRow = 0)
{
    return {row, kind, text, count, otherRow};
}

} // namespace

TEST(UserSheet, ChecksEveryRowBeforeSending)
{
    CXLEzAutomation excel(false);
    excel.OpenWorkbook(Fixture("users_bad.xlsx"));
    const UserBatch batch =
        CheckUserRows(ReadUserSheetRows([&](int column, int row) { return excel.ReadCell(column, row); }));
    // Row 2 is reported for no problem of its own, yet no user comes out: the faults of other rows
    // hold back the good ones too.
    EXPECT_TRUE(batch.users.empty());
    // Order and gaps are part of the comparison: row 12 must not appear, and row 9 has to point
    // back to row 2.
    EXPECT_EQ(batch.problems, (std::vector<UserRowProblem>{
                                  Problem(3, Kind::BadNumber, "12a"),
                                  Problem(4, Kind::BadNumber, "3.5"),
                                  Problem(5, Kind::BadNumber, "-4"),
                                  Problem(6, Kind::BadNumber, "3000000000"),
                                  Problem(7, Kind::NoNumber),
                                  Problem(8, Kind::NoName),
                                  Problem(9, Kind::DuplicateNumber, {}, 1, 2),
                                  Problem(10, Kind::NameTooLong, {}, 65),
                                  Problem(11, Kind::NameNotCp949, QString::fromUtf8("\U0001F600")),
                                  Problem(13, Kind::BadNumber, "0"),
                                  Problem(14, Kind::NameTooLong, {}, 66),
                              }));
}

TEST(UserSheet, ListsTwentyProblemsAndCountsTheRest)
{
    std::vector<UserRowProblem> problems;
    // Rows 2 to 26 make 25 problems, five more than are listed.
    for (int row = 2; row < 27; ++row)
        problems.push_back(Problem(row, Kind::NoName));
    const QStringList lines = DescribeUserRowProblems(problems).split('\n');
    // Index 0 is no row line, rows 2 to 21 take indexes 1 to 20, and index 21 counts the other 25
    // - 20 = 5.
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[20], "Row 21: the name (column B) is empty.");
    EXPECT_EQ(lines[21], "... and 5 more problems.");
}
