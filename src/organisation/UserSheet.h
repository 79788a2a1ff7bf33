#pragma once

#include "protocol/records/wkUser.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <list>
#include <vector>

// The users of an imported worksheet: column A the user number, column B the
// name, from row 2 on (row 1 holds the headings). Every row is checked before
// anything is sent, so a workbook with one bad row imports nothing.

// One sheet row that holds something in column A or B, as the cells read.
struct UserSheetRow {
    int row = 0;
    QString number; // column A
    QString name;   // column B
};

// A cell's text by column and row (both from 1); may throw.
using SheetCellReader = std::function<QString(int column, int row)>;

// Blank rows in a row after which the sheet is taken to end: up to ten are
// skipped, the eleventh ends the reading.
inline constexpr int kUserSheetBlankRowsAtEnd = 11;

// Rows from row 2 on whose column A or B is not blank, in sheet order.
// Columns beyond B are never read.
std::vector<UserSheetRow> ReadUserSheetRows(const SheetCellReader& readCell);

// Why a row cannot be imported.
struct UserRowProblem {
    enum class Kind {
        NoNumber,        // column A blank
        BadNumber,       // not a whole number from 1 to the largest user number
        NoName,          // column B blank
        NameNotCp949,    // `text` is the first character without a CP949 form
        NameTooLong,     // `count` CP949 bytes
        DuplicateNumber, // `count` is the number, `otherRow` the row that has it first
    };
    int row = 0;
    Kind kind = Kind::NoNumber;
    QString text;
    long long count = 0;
    int otherRow = 0;

    friend bool operator==(const UserRowProblem&, const UserRowProblem&) = default;
};

inline constexpr std::int32_t kLargestUserNumber = 2147483647;
// The name field keeps its last byte for the terminator.
inline constexpr std::size_t kUserNameBytes = decltype(kov_protocol::wkUser::name)::kWidth - 1;

// The batch of a checked sheet: one record per row (user number and name,
// every other field at the record's initial values), or the problems found.
struct UserBatch {
    std::list<kov_protocol::wkUser> users;
    std::vector<UserRowProblem> problems; // when not empty, `users` is empty
};

UserBatch CheckUserRows(const std::vector<UserSheetRow>& rows);

// One line per problem, the first `shown` of them, then how many more.
QString DescribeUserRowProblems(const std::vector<UserRowProblem>& problems, std::size_t shown = 20);
