/*
 * Opens fixture workbooks of the xlsx and xls formats and compares cell texts, kinds of error and
 * limits with what is expected. ExpectCells reads a list of cells, and ErrorOf turns a thrown
 * SpreadsheetError into a value to compare. A reader holds one workbook at a time: opening another
 * replaces it, and a failed opening leaves none, so the order of the OpenWorkbook calls matters
 * within a test.
 */
#include "platform/excel/CXLEzAutomation.h"
#include "support/TestDirs.h"
#include "text/TextConversion.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <stdexcept>

using platform::SpreadsheetError;
using Kind = platform::SpreadsheetError::Kind;

namespace {

QString Fixture(const char* name)
{
    return SourceDir() + QStringLiteral("/tests/data/excel/") + QString::fromUtf8(name);
}

// One cell and the text it must read as. The column comes first, as in ReadCell, so {2, 1, ...} is
// cell B1.
struct Expected {
    int column;
    int row;
    const char* text;
};

void ExpectCells(const CXLEzAutomation& excel, std::initializer_list<Expected> cells)
{
    for (const Expected& c : cells) {
        // Adds the cell to a failure message, since the source line is the same for every cell of
        // the list.
        SCOPED_TRACE(testing::Message() << "column " << c.column << ", row " << c.row);
        EXPECT_EQ(excel.ReadCell(c.column, c.row), QString::fromUtf8(c.text));
    }
}

// The error a call throws, or nothing.
template <typename F> std::optional<Kind> ErrorOf(F&& call, std::string* what = nullptr)
{
    // Exceptions of other types, such as the out_of_range of a bad cell index, are not caught and
    // reach the caller. The text in what is written only when an error is caught; after a call
    // that succeeds it still holds what it held before.
    try {
        call();
    } catch (const SpreadsheetError& e) {
        if (what)
            *what = e.what();
        return e.kind();
    }
    return std::nullopt;
}

} // namespace

TEST(CXLEzAutomation, ReadsTheFirstWorksheetOfAnXlsxAsASpreadsheetShowsIt)
{
    CXLEzAutomation excel(false);
    excel.OpenWorkbook(Fixture("values.xlsx"));
    // Cells without data read as empty and are no error, even far outside: {16384, 1048576} is the
    // last cell an xlsx sheet can have, and column 20000 lies beyond that. Blanks are kept, as in
    // A19 and at the start of B5.
    ExpectCells(excel, {
                           {1, 1, "번호"},
                           {2, 1, "이름"},
                           {1, 2, "12"},
                           {2, 2, "홍길동"},
                           {1, 3, "12"}, // written as 12.0
                           {1, 4, "20240001234"},
                           {1, 5, "00123"}, // a number stored as text keeps its zeros
                           {2, 5, " 앞 공백"},
                           {1, 6, "3.14159"},
                           {2, 6, "0.3"},
                           {1, 7, "1E+20"},
                           {2, 7, "-5"},
                           {1, 8, "1E-12"},
                           {2, 8, "1.23456789012346E+17"},
                           {1, 9, "TRUE"},
                           {2, 9, "FALSE"},
                           {1, 10, "2024-03-15"},
                           {2, 10, "2024-03-15 8:30:05"},
                           {1, 11, "2024-03-05"}, // built-in short date
                           {2, 11, "8:30 PM"},
                           {1, 12, "2024년 3월 5일"},
                           {2, 12, "5-Mar-24"},
                           {1, 13, "Tuesday, March 5, 2024"},
                           {2, 13, "13:05:09"},
                           {1, 14, "1.5"},  // other number formats read as General
                           {2, 14, "1234"}, // no thousands separator to spoil an ID
                           {1, 15, "30:15:00"},
                           {2, 15, "0.5"},
                           {1, 16, "2025-01-01 00:00:00"},
                           {2, 16, "04:05.3"},
                           {1, 17, ""},
                           {2, 17, "빈 번호"},
                           {2, 18, "수식"},
                           {1, 19, "  "},
                           {2, 19, "12abc"},
                           {3, 2, ""},
                           {1, 5000, ""},
                           {16384, 1048576, ""},
                           {20000, 1, ""},
                       });
    // A formula saved without its result is an error, never an empty cell.
    std::string what;
    // The fault belongs to the one cell: the workbook opened, and B18 beside it gave its text
    // above.
    EXPECT_EQ(ErrorOf([&] { excel.ReadCell(1, 18); }, &what), Kind::Uncalculated);
    EXPECT_NE(what.find("A18"), std::string::npos) << what;
}

TEST(CXLEzAutomation, ReadsWhatASpreadsheetProgramSaves)
{
    // Shared strings with rich text and phonetic runs, prefixed elements,
    // cached formula results, and a first sheet that is not sheet1.xml.
    CXLEzAutomation excel(false);
    excel.OpenWorkbook(Fixture("saved.xlsx"));
    // An error value reads as its text, as #DIV/0! in D3. B4 has to end in the characters _x0041_
    // and not in the letter A, and its line break is a single CR.
    ExpectCells(excel, {
                           {1, 1, "번호"},       {2, 1, "이름"},
                           {1, 2, "101"},        {2, 2, "김영 희"},
                           {3, 2, "202"},        {4, 2, "김영 희!"},
                           {1, 3, "00102"},      {2, 3, "田中"},
                           {3, 3, "TRUE"},       {4, 3, "#DIV/0!"},
                           {1, 4, "2024/03/15"}, {2, 4, "line\rbreak & _x0041_"},
                           {3, 4, "2024-03-15"}, {4, 4, "2024년 03월 15일"},
                           {1, 5, "박민수"},     {2, 5, "   "},
                           {1, 6, "6"}, // a row and cells without references
                           {2, 6, "r 없는 행"},  {1, 9, "0.001"},
                           {2, 9, "2500"},
                       });
    // A9 and B9 of the same row have just been read, so again one cell without a result does not
    // spoil its neighbours.
    EXPECT_EQ(ErrorOf([&] { excel.ReadCell(3, 9); }), Kind::Uncalculated);
}

TEST(CXLEzAutomation, MergedRangesHoldTheirValueInTheTopLeftCell)
{
    CXLEzAutomation excel(false);
    excel.OpenWorkbook(Fixture("merged.xlsx"));
    // B2 has the text, while C2, B3 and C3 around it read as empty and do not repeat it. A3 and B4
    // keep values of their own, which shows that the merge shifts no cell.
    ExpectCells(excel, {{1, 2, "7"},
                        {2, 2, "병합된 이름"},
                        {3, 2, ""},
                        {2, 3, ""},
                        {3, 3, ""},
                        {1, 3, "8"},
                        {1, 4, "9"},
                        {1, 5, ""},
                        {2, 4, "아래"}});
}

TEST(CXLEzAutomation, DatesOfThe1904SystemAndPathsInKorean)
{
    TempFolder dir;
    const QString copy = dir.FilePath(QStringLiteral("사용자 명단.xlsx"));
    ASSERT_TRUE(QFile::copy(Fixture("date1904.xlsx"), copy));
    CXLEzAutomation excel(false);
    excel.OpenWorkbook(copy);
    // The same day has a serial 1462 lower in the 1904 system than in the 1900 system. If the
    // workbook's setting were ignored, this cell would read 2020-03-14.
    ExpectCells(excel, {{1, 1, "2024-03-15"}});

    const QString xls = dir.FilePath(QStringLiteral("사용자.xls"));
    ASSERT_TRUE(QFile::copy(Fixture("values.xls"), xls));
    // The same reader goes on from an xlsx to an xls, whose Korean path has to come through as
    // well.
    excel.OpenWorkbook(xls);
    ExpectCells(excel, {{2, 2, "홍길동"}});
}

TEST(CXLEzAutomation, ReadsTheFirstWorksheetOfAnXls)
{
    CXLEzAutomation excel(false);
    excel.OpenWorkbook(Fixture("values.xls"));
    // The rows differ from those of values.xlsx: the date is in A9 here and in A10 there, and the
    // last text is in B12. The row cap test further down depends on that last row.
    ExpectCells(excel, {
                           {1, 1, "번호"},    {2, 1, "이름"},        {1, 2, "12"},    {2, 2, "홍길동"},
                           {1, 3, "12"},      {1, 4, "20240001234"}, {1, 5, "00123"}, {2, 5, " 앞 공백"},
                           {1, 6, "3.14159"}, {2, 6, "0.3"},         {1, 7, "1E+20"}, {2, 7, "-5"},
                           {1, 8, "1"}, // FreeXL gives booleans as integers
                           {2, 8, "0"},       {1, 9, "2024-03-15"},  {1, 10, "7"},    {2, 10, "병합"},
                           {3, 10, ""},       {2, 11, ""},           {2, 12, "끝"},   {1, 13, ""},
                       });
}

TEST(CXLEzAutomation, EveryBadWorkbookGivesItsMessage)
{
    TempFolder dir;
    // Besides damaged files there are two paths that cannot be opened at all: a file that does not
    // exist, and the folder itself.
    const struct {
        QString path;
        Kind kind;
    } cases[] = {
        {Fixture("corrupt.xlsx"), Kind::NotAWorkbook},
        {Fixture("truncated.xlsx"), Kind::NotAWorkbook},
        {Fixture("not_a_workbook.xlsx"), Kind::NotAWorkbook},
        {Fixture("missing_sheet.xlsx"), Kind::NotAWorkbook},
        {Fixture("text.xlsx"), Kind::NotAWorkbook},
        {Fixture("empty.xlsx"), Kind::NotAWorkbook},
        {Fixture("truncated.xls"), Kind::NotAWorkbook},
        {Fixture("damaged.xls"), Kind::NotAWorkbook}, // FreeXL itself reads past its buffers on it
        {Fixture("zip_bomb.xlsx"), Kind::TooLarge},
        {Fixture("million_rows.xlsx"), Kind::TooManyRows},
        {Fixture("encrypted.xlsx"), Kind::Encrypted},
        {dir.FilePath("absent.xlsx"), Kind::CannotOpen},
        {dir.Path(), Kind::CannotOpen},
    };
    CXLEzAutomation excel(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // A good workbook is opened before each bad one. Otherwise the checks after the failure
        // would pass merely because nothing had been open.
        excel.OpenWorkbook(Fixture("values.xlsx"));
        std::string what;
        EXPECT_EQ(ErrorOf([&] { excel.OpenWorkbook(c.path); }, &what), c.kind);
        EXPECT_FALSE(what.empty());
        // The workbook read before is gone: no cell of it reads as if from this file.
        EXPECT_FALSE(excel.IsWorkbookOpen());
        EXPECT_EQ(ErrorOf([&] { excel.ReadCell(1, 1); }), Kind::NoWorkbook);
    }
}

TEST(CXLEzAutomation, MessagesAreTheUiTextsWithTheirCaps)
{
    // Builds the expected message from the UI text of the key with the number put in, narrowed
    // because what() gives a narrow string.
    const auto text = [](const char* key, const UiFormatArg& arg) {
        return ToNarrowLossy(FormatUiText(LoadUiText(key), {arg}));
    };
    CXLEzAutomation excel(false);
    std::string what;
    ErrorOf([&] { excel.OpenWorkbook(Fixture("zip_bomb.xlsx")); }, &what);
    // This reader was given no limits, so the messages name its default caps: 64 for the size and
    // 100000 for the rows.
    EXPECT_EQ(what, text("IDS_S_EXCEL_TOO_LARGE", 64));
    ErrorOf([&] { excel.OpenWorkbook(Fixture("million_rows.xlsx")); }, &what);
    EXPECT_EQ(what, text("IDS_S_EXCEL_TOO_MANY_ROWS", 100000));
    ErrorOf([&] { excel.OpenWorkbook(Fixture("encrypted.xlsx")); }, &what);
    EXPECT_EQ(what, LoadUiTextNarrow("IDS_S_EXCEL_ENCRYPTED"));
    EXPECT_FALSE(what.empty());
}

TEST(CXLEzAutomation, CapsAreTheLimitsGiven)
{
    // The row cap counts the last row with a value: row 19 of values.xlsx.
    CXLEzAutomation nineteen(false, {64u << 20, 19});
    // The limits are the bytes first and the rows second. The cap itself is still allowed: 19 rows
    // fit into 19 and not into 18.
    nineteen.OpenWorkbook(Fixture("values.xlsx"));
    CXLEzAutomation eighteen(false, {64u << 20, 18});
    EXPECT_EQ(ErrorOf([&] { eighteen.OpenWorkbook(Fixture("values.xlsx")); }), Kind::TooManyRows);
    // The last value of values.xls is in row 12, so a cap of 18 lets it through and the cap of 11
    // below does not.
    EXPECT_EQ(ErrorOf([&] { eighteen.OpenWorkbook(Fixture("values.xls")); }, nullptr), std::nullopt);
    CXLEzAutomation few(false, {64u << 20, 11});
    EXPECT_EQ(ErrorOf([&] { few.OpenWorkbook(Fixture("values.xls")); }), Kind::TooManyRows);

    // A part whose entry claims 50 bytes is held to the bytes it inflates to:
    // the parts before the sheet take 2499 bytes, the sheet itself about 1100.
    CXLEzAutomation lied(false, {2700, 100'000});
    // By the claimed size the workbook would fit, 2499 + 50 = 2549 against a cap of 2700. By the
    // inflated size, about 2499 + 1100 = 3599, it does not.
    EXPECT_EQ(ErrorOf([&] { lied.OpenWorkbook(Fixture("lying_size.xlsx")); }), Kind::TooLarge);
    CXLEzAutomation roomy(false);
    roomy.OpenWorkbook(Fixture("lying_size.xlsx"));
    // The false size alone is no reason to refuse the file: with the default caps it opens and
    // reads normally.
    EXPECT_EQ(roomy.ReadCell(2, 2), "김영 희");

    CXLEzAutomation small(false, {4096, 100'000});
    EXPECT_EQ(ErrorOf([&] { small.OpenWorkbook(Fixture("values.xlsx")); }), Kind::TooLarge);
    // The byte cap holds for the xls format too.
    EXPECT_EQ(ErrorOf([&] { small.OpenWorkbook(Fixture("values.xls")); }), Kind::TooLarge);
}

TEST(CXLEzAutomation, ReadsOnlyWhileAWorkbookIsOpen)
{
    CXLEzAutomation excel(false);
    EXPECT_FALSE(excel.IsVisible());
    EXPECT_EQ(ErrorOf([&] { excel.ReadCell(1, 1); }), Kind::NoWorkbook);
    excel.OpenWorkbook(Fixture("values.xlsx"));
    // Columns and rows count from 1. An index of 0 is the caller's mistake and throws
    // out_of_range, unlike an index past the end of the sheet, which reads as empty.
    EXPECT_THROW(excel.ReadCell(0, 1), std::out_of_range);
    EXPECT_THROW(excel.ReadCell(1, 0), std::out_of_range);
    // A second workbook replaces the first.
    excel.OpenWorkbook(Fixture("merged.xlsx"));
    EXPECT_EQ(excel.ReadCell(2, 2), "병합된 이름");
    excel.QuitExcel();
    // Quitting again with no workbook open must do nothing.
    excel.QuitExcel();
    EXPECT_EQ(ErrorOf([&] { excel.ReadCell(1, 1); }), Kind::NoWorkbook);
}
