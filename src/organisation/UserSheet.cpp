/*
 * Turns two columns of a worksheet into user records and words the faults for the user.
 * ReadUserSheetRows pulls the cells through a callback and keeps the rows with content,
 * CheckUserRows converts them into either records or problems, and DescribeUserRowProblems makes
 * one text of the problems. No state is shared between these steps; the sheet row number travels
 * with each row, so a message can still name it at the end.
 */
#include "organisation/UserSheet.h"

#include "text/TextConversion.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include <QStringList>

#include <map>
#include <optional>

using kov_protocol::wkUser;
using Kind = UserRowProblem::Kind;

namespace {

bool IsBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// A user number is written in decimal digits only: no sign, no fraction, no
// exponent ("12" from a number cell, "00123" from a text cell).
std::optional<std::int32_t> UserNumberOf(const QString& cell)
{
    const QString text = cell.trimmed();
    // The largest user number has ten digits, so the limit also keeps the sum below well inside 64
    // bits. Leading zeros count towards the ten.
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    std::int64_t value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        // "00123" runs through 0, 0, 1, 12 and 123.
        value = value * 10 + (c.unicode() - '0');
    }
    if (value < 1 || value > kLargestUserNumber)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// The first character of the text that has no CP949 form.
QString FirstUnconvertible(const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is tried as one character, since neither half can be converted alone.
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, n);
        if (!TryToNarrow(character))
            return character;
        i += n;
    }
    return text;
}

QString ProblemText(const UserRowProblem& p)
{
    switch (p.kind) {
    case Kind::NoNumber:
        return FormatUiText(LoadUiText("IDS_S_IMPORT_ROW_NO_NUMBER"), {p.row});
    case Kind::BadNumber:
        return FormatUiText(LoadUiText("IDS_S_IMPORT_ROW_BAD_NUMBER"),
                            {p.row, p.text, static_cast<long long>(kLargestUserNumber)});
    case Kind::NoName:
        return FormatUiText(LoadUiText("IDS_S_IMPORT_ROW_NO_NAME"), {p.row});
    case Kind::NameNotCp949:
        return FormatUiText(LoadUiText("IDS_S_IMPORT_ROW_NAME_NOT_CP949"), {p.row, p.text});
    case Kind::NameTooLong:
        return FormatUiText(LoadUiText("IDS_S_IMPORT_ROW_NAME_TOO_LONG"),
                            {p.row, p.count, static_cast<unsigned long>(kUserNameBytes)});
    case Kind::DuplicateNumber:
        return FormatUiText(LoadUiText("IDS_S_IMPORT_ROW_DUPLICATE"), {p.row, p.count, p.otherRow});
    }
    return {};
}

} // namespace

std::vector<UserSheetRow> ReadUserSheetRows(const SheetCellReader& readCell)
{
    std::vector<UserSheetRow> rows;
    int blankRun = 0;
    // The count starts again at each row with content. With rows 2 to 12 blank, reading stops
    // after row 12 and the result is empty.
    for (int row = 2; blankRun < kUserSheetBlankRowsAtEnd; ++row) {
        UserSheetRow r{row, readCell(1, row), readCell(2, row)};
        if (IsBlank(r.number) && IsBlank(r.name)) {
            ++blankRun;
            continue;
        }
        blankRun = 0;
        rows.push_back(std::move(r));
    }
    return rows;
}

UserBatch CheckUserRows(const std::vector<UserSheetRow>& rows)
{
    UserBatch batch;
    // Each number with the first row that holds it. A number is entered even if the row's name is
    // bad, so later repeats are still found.
    std::map<std::int32_t, int> rowOfNumber;
    for (const UserSheetRow& r : rows) {
        const auto problem = [&](Kind kind, QString text = {}, long long count = 0, int otherRow = 0) {
            batch.problems.push_back({r.row, kind, std::move(text), count, otherRow});
        };
        const std::optional<std::int32_t> number = UserNumberOf(r.number);
        // UserNumberOf gives nothing for a blank cell as well as for a bad one, so blank is tested
        // first to tell the two apart.
        if (IsBlank(r.number)) {
            problem(Kind::NoNumber);
        } else if (!number) {
            problem(Kind::BadNumber, r.number.trimmed());
        } else if (const auto [it, first] = rowOfNumber.emplace(*number, r.row); !first) {
            problem(Kind::DuplicateNumber, {}, *number, it->second);
        }

        std::optional<std::string> name;
        if (IsBlank(r.name)) {
            problem(Kind::NoName);
        } else if (name = TryToNarrow(r.name); !name) {
            problem(Kind::NameNotCp949, FirstUnconvertible(r.name));
        } else if (name->size() > kUserNameBytes) {
            problem(Kind::NameTooLong, {}, static_cast<long long>(name->size()));
            name.reset();
        }

        // After the first problem no more records are built, but the loop goes on so that the user
        // sees the faults of every row at once.
        if (!batch.problems.empty() || !number || !name)
            continue;
        wkUser user;
        user.user_number = *number;
        user.name = *name;
        batch.users.push_back(std::move(user));
    }
    // Drops the records built from good rows that came before the first bad one.
    if (!batch.problems.empty())
        batch.users.clear();
    return batch;
}

QString DescribeUserRowProblems(const std::vector<UserRowProblem>& problems, std::size_t shown)
{
    QStringList lines;
    for (std::size_t i = 0; i < problems.size() && i < shown; ++i)
        lines << ProblemText(problems[i]);
    // With 25 problems and 20 shown, the last line reports 5 more.
    if (problems.size() > shown)
        lines << FormatUiText(LoadUiText("IDS_S_IMPORT_MORE_BAD_ROWS"),
                              {static_cast<unsigned long>(problems.size() - shown)});
    return FormatUiText(LoadUiText("IDS_S_IMPORT_BAD_ROWS"), {lines.join(QLatin1Char('\n'))});
}
