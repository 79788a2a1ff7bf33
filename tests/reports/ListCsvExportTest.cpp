/*
 * Checks the list export byte for byte, along with the boxes it shows. The writer gets its cells
 * through a callback by row and column, so the tests feed it fixed cells, write into a temporary
 * folder and compare the whole file. Two tests call WriteListCsv directly, one for each cell form;
 * the last goes through SaveListAsCsv, with scripted boxes giving the user's answers.
 */
#include "reports/output/ListCsvExport.h"

#include "support/ScriptedMessageBox.h"
#include "support/TestDirs.h"
#include "text/UiText.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray Utf16Le(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        // Low byte first for each 16-bit unit of the string: K, U+004B, becomes 4B 00.
        bytes += static_cast<char>(c.unicode() & 0xFF);
        bytes += static_cast<char>(c.unicode() >> 8);
    }
    return bytes;
}

// The -1 sits in a column outside freeTextCells, so it must come out unchanged, while -Lee in a
// free text column gets an apostrophe.
const std::vector<QStringList> kCells = {
    {"2024-03-01 08:00:00", "7", "Kim\tSr.", "=SUM(A1)", "--:--", "line\r\nbreak"},
    {"2024-03-01 09:00:00", "-1", "-Lee", "@home", "00:00", "say \"hi\" 100%"},
};

ListCellText Cells()
{
    return [](int row, int column) { return kCells.at(row).at(column); };
}

TEST(ListCsvExport, WritesTheBytesOfThePlainForm)
{
    TempFolder folder;
    ListCsvFormat format;
    format.title = QStringLiteral("Time\tID\tName\tDept\tGap\tEvent");
    format.cellsPerLine = 6;
    format.emptiedTexts = {QStringLiteral("--:--"), QStringLiteral("00:00")};
    format.freeTextCells = {2, 3, 5};
    ASSERT_TRUE(WriteListCsv(folder.FilePath("log.csv"), format, 2, Cells()));

    // A tab, CR or LF inside a cell becomes one space each, so CR LF leaves two; kept as they are,
    // they would split the cell or the row.
    const QByteArray expected =
        QByteArray("\xFF\xFE", 2) + Utf16Le("Time\tID\tName\tDept\tGap\tEvent\r\n"
                                            "2024-03-01 08:00:00\t7\tKim Sr.\t'=SUM(A1)\t\tline  break\r\n"
                                            "2024-03-01 09:00:00\t-1\t'-Lee\t'@home\t\tsay \"hi\" 100%\r\n");
    EXPECT_EQ(folder.Read("log.csv"), expected);
}

TEST(ListCsvExport, WritesTheEqualsQuotedForm)
{
    TempFolder folder;
    ListCsvFormat format;
    format.title = QStringLiteral("Per user");
    format.cellsPerLine = 6;
    format.emptiedTexts = {QStringLiteral("--:--")};
    format.freeTextCells = {2, 3};
    format.form = ListCsvFormat::CellForm::EqualsQuoted;
    // In this form =x gets no apostrophe although its column is free text, an empty cell gets no
    // quotes, an inner quote is doubled, and 00:00 survives because this format empties --:--
    // alone.
    const std::vector<QStringList> cells = {{"2024-03-01", "", "=x", "a\"b", "--:--", "00:00"}};
    ASSERT_TRUE(WriteListCsv(folder.FilePath("user.csv"), format, 1,
                             [&](int row, int column) { return cells.at(row).at(column); }));
    EXPECT_EQ(folder.Read("user.csv"),
              QByteArray("\xFF\xFE", 2) +
                  Utf16Le("Per user\r\n=\"2024-03-01\"\t\t=\"=x\"\t=\"a\"\"b\"\t\t=\"00:00\"\r\n"));
}

TEST(ListCsvExport, TheCommandRefusesAnEmptyListAndReportsAnUnwritableFile)
{
    TempFolder folder;
    ScriptedMessageBox boxes;
    ListCsvFormat format;
    format.cellsPerLine = 6;

    EXPECT_FALSE(SaveListAsCsv(format, 0, Cells()));
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{LoadUiText("IDS_S_SEARCH_DATA")});
    EXPECT_TRUE(boxes.FileDialogs().empty());
    boxes.Clear();

    boxes.QueueFilePath(QString()); // cancelled
    EXPECT_FALSE(SaveListAsCsv(format, 2, Cells()));
    EXPECT_TRUE(boxes.Texts().empty());

    boxes.QueueFilePath(folder.FilePath("missing-folder/log.csv"));
    EXPECT_FALSE(SaveListAsCsv(format, 2, Cells()));
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{LoadUiText("IDS_S_FAIL_CREATE_FILE")});
    EXPECT_FALSE(QFile::exists(folder.FilePath("missing-folder/log.csv")));
    boxes.Clear();

    // An existing file is replaced by the whole new one.
    folder.Write("log.csv", QByteArray(100000, 'z'));
    boxes.QueueFilePath(folder.FilePath("log.csv"));
    EXPECT_TRUE(SaveListAsCsv(format, 2, Cells()));
    EXPECT_TRUE(boxes.Texts().empty());
    const QByteArray written = folder.Read("log.csv");
    EXPECT_TRUE(written.startsWith("\xFF\xFE\r\0\n\0"));
    // No exported cell holds a z, so one found here would be a remnant of the longer old file.
    EXPECT_FALSE(written.contains('z'));
    EXPECT_EQ(boxes.FileDialogs().at(0).mode, FileDialogRequest::Mode::Save);
}

} // namespace
