/*
 * Follows reports from table rows to PDF files, printed pages and the preview. A test writes rows
 * with the table writers, opens a ReportDocument on a report file and the same database, and
 * renders its pages; pdftotext then reads the PDF back, so the checks see the text that is really
 * on the page. The writers take no path and find the database through an override, which the
 * fixture sets before each test and takes back after it. Rows must therefore be written before the
 * document is opened.
 */
#include "platform/db/ReportDatabase.h"
#include "platform/os/ModuleDirectory.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportFile.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPreview.h"
#include "reports/output/ReportTableWriters.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDirs.h"
#include "text/UiText.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace platform;

QString SourceReport(const QString& language, const QString& name)
{
    return SourceDir() + QStringLiteral("/resources/report/%1/%2").arg(language, name);
}

// A text without its blanks: pdftotext guesses the blanks between words
// from the glyph positions, and not always alike for every font.
QString Squeezed(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// The text of a PDF, page by page, as pdftotext reads it.
QStringList PdfPages(const QString& path)
{
    QProcess process;
    // The option -layout keeps the cells of a table row on one line, and the last dash sends the
    // text to standard output.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // The checks are EXPECT because ASSERT can only be used in functions that return nothing. If
    // pdftotext is missing, the failure is recorded and the list comes back empty.
    EXPECT_TRUE(process.waitForFinished(30000)) << "pdftotext (poppler-utils) must be installed";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    // Each page ends with a form feed, so the split leaves an empty piece behind the last one.
    // Just one piece is dropped, and a blank last page still counts as a page.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Makes rows that can be told apart in the rendered text by their number and name. The time moves
// on by a minute per row and by a day after 60 rows: row 0 is 2024-03-01 08:00:00 and row 61 is
// 2024-03-02 08:01:00. March has days for 1860 rows. The department alternates between Korean and
// Latin script, so both are rendered.
std::vector<WorkLogRow> LogRows(int count)
{
    std::vector<WorkLogRow> rows;
    for (int i = 0; i < count; ++i) {
        WorkLogRow row;
        row.time = QStringLiteral("2024-03-%1 08:%2:00")
                       .arg(1 + i / 60, 2, 10, QLatin1Char('0'))
                       .arg(i % 60, 2, 10, QLatin1Char('0'));
        row.userNumber = 1000 + i;
        row.userName = QStringLiteral("User %1").arg(i);
        row.deptName = i % 2 ? QStringLiteral("Sales") : QStringLiteral("영업부");
        row.terminalName = QStringLiteral("Gate %1").arg(i % 3);
        row.eventText = QStringLiteral("Check-in");
        row.keyText = QStringLiteral("F%1").arg(1 + i % 6);
        rows.push_back(row);
    }
    return rows;
}

// Gives each test a database path in a folder of its own, so that no test sees the rows of
// another. The same dbPath_ goes to the writers through the override and to ReportDocument::Open
// as an argument; the two must agree, or a report would miss the rows just written.
class ReportRuntime : public ::testing::Test {
protected:
    void SetUp() override
    {
        dbPath_ = folder_.FilePath(QStringLiteral("tessara_work.db"));
        SetReportDatabasePathOverride(dbPath_);
    }
    // Runs before the members are destroyed, so the override is taken back while the folder it
    // points into still exists.
    void TearDown() override { SetReportDatabasePathOverride(QString()); }

    // Writes the text as UTF-8 to the one file test.rpt and gives its path. A second call in the
    // same test replaces the first report.
    QString WriteReport(const QString& text) const { return folder_.Write("test.rpt", text.toUtf8()); }

    TempFolder folder_;
    QString dbPath_;
    ScriptedMessageBox boxes_;
};

TEST_F(ReportRuntime, TheShippedReportFilesParse)
{
    for (const QString& language : {QStringLiteral("eng"), QStringLiteral("kor")}) {
        ReportFileError error;
        const auto layout = LoadReportFile(SourceReport(language, "work_log.rpt"), &error);
        // Must stop the test on failure, as the lines below reach into the layout.
        ASSERT_TRUE(layout) << error.description.toStdString();
        EXPECT_EQ(layout->table, "work_log");
        EXPECT_TRUE(layout->landscape);
        EXPECT_EQ(layout->Fields(), (QStringList{"time", "user_id", "user_name", "depart_name", "device_name",
                                                 "event", "key"}));
        EXPECT_EQ(layout->columns.at(0).align, ReportAlign::Center);
        ASSERT_NE(layout->Font("title"), nullptr);
        EXPECT_TRUE(layout->Font("title")->bold);
        EXPECT_EQ(layout->Font("title")->size, 14);
    }
}

TEST_F(ReportRuntime, EveryShippedReportFileReadsColumnsOfItsTableAlikeInBothLanguages)
{
    const QStringList names = QDir(SourceDir() + QStringLiteral("/resources/report/eng"))
                                  .entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name);
    // Compares the file names of both folders first. The loop below goes through the English names
    // alone and would miss a report that exists only in Korean.
    EXPECT_EQ(names, QDir(SourceDir() + QStringLiteral("/resources/report/kor"))
                         .entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name));
    for (const QString& name : names) {
        std::optional<QStringList> englishFields;
        for (const QString& language : {QStringLiteral("eng"), QStringLiteral("kor")}) {
            ReportFileError error;
            const auto layout = LoadReportFile(SourceReport(language, name), &error);
            ASSERT_TRUE(layout) << error.description.toStdString();
            // Stays null when no table has the name the report gives, which the check after the
            // loop turns into a failure naming both the file and the table.
            const ReportTableSpec* table = nullptr;
            for (const ReportTableSpec* spec : ReportTables()) {
                if (layout->table == QLatin1String(spec->name))
                    table = spec;
            }
            ASSERT_NE(table, nullptr) << name.toStdString() << ": no table " << layout->table.toStdString();
            QStringList columns;
            for (const auto& column : table->columns)
                columns << QLatin1String(column.name);
            for (const QString& field : layout->Fields()) {
                // These names are filled in by the report itself, as {page} and {count} are in its
                // texts, so they are not looked for among the columns.
                if (field != "page" && field != "pages" && field != "date" && field != "count") {
                    EXPECT_TRUE(columns.contains(field)) << name.toStdString() << ": " << field.toStdString();
                }
            }
            // The English file is read first and sets the fields; the Korean one must then have
            // the same fields in the same order.
            if (!englishFields)
                englishFields = layout->Fields();
            else
                EXPECT_EQ(layout->Fields(), *englishFields) << name.toStdString();
        }
    }
}

TEST_F(ReportRuntime, MalformedReportFilesAreRefusedWithTheLineAndTheFault)
{
    const QString head = QStringLiteral("report table=work_log\n");
    const QString column = QStringLiteral("column field=time width=30\n");
    struct Case {
        QString text;
        // Only the start of the message is compared, so the message may go on after this text.
        const char* fault;
    };
    // Faults within a statement come with their line. Those that show only when the whole text is
    // known, such as no column, a font that is not defined or a total without its column, come
    // without one.
    const Case cases[] = {
        {column, "no report statement names the table"},
        {head, "the report has no column"},
        {head + column + "colum field=x width=3\n", "line 3: unknown statement 'colum'"},
        {head + "column field=time widht=30\n", "line 2: column needs width="},
        {head + "column field=time width=30 widht=2\n", "line 2: column has no attribute 'widht'"},
        {head + "column field=time width=abc\n", "line 2: width=abc is not a number"},
        {head + "column field=time width=30 width=40\n", "line 2: 'width' is given twice"},
        {head + "column field=\"time width=30\n", "line 2: the quoted value of 'field' is not closed"},
        {head + "column field=ti-me width=30\n", "line 2: 'ti-me' is no column name"},
        {head + "column field=time width=30 align=middle\n",
         "line 2: align=middle is not one of center, left, right"},
        {head + column + "title text=\"{page\"\n", "line 3: a '{' without its '}'"},
        {head + column + "title text=\"x\" font=huge\n", "no font is named 'huge'"},
        {head + column + "total field=user_id function=sum\n", "the total of 'user_id' has no column"},
        {head + column + "total field=time function=avg\n",
         "line 3: function=avg is not one of count, sum, sumtime"},
        {head + column + "group field=a\ngroup field=b\n", "line 4: a report has at most one group"},
        {head + head + column, "line 2: a second report statement"},
        {head + "font name=body size=2\n" + column, "line 2: size=2 is not a number from 4 to 72"},
    };
    for (const Case& c : cases) {
        ReportFileError error;
        EXPECT_FALSE(ParseReportFile(c.text, "x.rpt", &error)) << c.fault;
        EXPECT_TRUE(error.description.startsWith(QString::fromUtf8(c.fault)))
            << "expected: " << c.fault << "\n got: " << error.description.toStdString();
        // The parser gets the text itself; x.rpt is no file here but the name that errors are to
        // carry.
        EXPECT_EQ(error.source, "x.rpt");
    }
    // Comments, blank lines, CR LF, a byte-order mark and escapes are fine.
    ReportFileError error;
    const auto layout =
        ParseReportFile(QStringLiteral("\uFEFF# head\r\n\r\nreport table=work_log # tail\r\n"
                                       "column field=time width=30 heading=\"say \\\"hi\\\" \\\\\"\r\n"),
                        "x.rpt", &error);
    ASSERT_TRUE(layout) << error.description.toStdString();
    // Without the C++ escapes the heading in the text is "say \"hi\" \\": a backslash lets a quote
    // or another backslash stand in a quoted value.
    EXPECT_EQ(layout->columns.at(0).heading, "say \"hi\" \\");
}

TEST_F(ReportRuntime, MissingOrUnreadableFilesAreErrorsAndTheLanguagePicksTheFolder)
{
    ReportFileError error;
    EXPECT_FALSE(LoadReportFile(folder_.FilePath("none.rpt"), &error));
    EXPECT_EQ(error.description, "the report file does not exist");
    EXPECT_EQ(error.source, folder_.FilePath("none.rpt"));
    // In Latin-1 the byte E9 is a letter. In UTF-8 it starts a longer sequence, which the line
    // feed after it breaks off.
    EXPECT_FALSE(LoadReportFile(folder_.Write("latin.rpt", "report table=caf\xE9\n"), &error));
    EXPECT_EQ(error.description, "the report file is not UTF-8 text");

    SetModuleDirectoryOverride(QStringLiteral("/opt/tw/"));
    EXPECT_EQ(ReportFilePath("work_log.rpt", 1), "/opt/tw/report/kor/work_log.rpt");
    EXPECT_EQ(ReportFilePath("work_log.rpt", 0), "/opt/tw/report/eng/work_log.rpt");
    // Language 1 picks the Korean folder; 2, like 0, gives the English one.
    EXPECT_EQ(ReportFilePath("work_log.rpt", 2), "/opt/tw/report/eng/work_log.rpt");
    // Has to come before the checks below, which look in the real program folder and not in
    // /opt/tw.
    SetModuleDirectoryOverride(QString());
    // The build copies the report files beside the programs.
    EXPECT_TRUE(QFile::exists(ReportFilePath("work_log.rpt", 0)));
    EXPECT_TRUE(QFile::exists(ReportFilePath("work_log.rpt", 1)));
}

TEST_F(ReportRuntime, AReportNamingWhatTheDatabaseLacksIsRefused)
{
    ReportDocument document;
    ReportError error;
    // Open itself compares the report with the database, so a wrong name is reported before there
    // is any page.
    EXPECT_FALSE(
        document.Open(WriteReport("report table=nothing\ncolumn field=time width=30\n"), dbPath_, &error));
    EXPECT_EQ(error.description, "the database has no table 'nothing'");
    // The fault counts as one of the report file, although it takes the database to find it.
    EXPECT_EQ(error.kind, ReportError::Kind::ReportFile);
    EXPECT_FALSE(
        document.Open(WriteReport("report table=work_log\ncolumn field=tiem width=30\n"), dbPath_, &error));
    // Nothing has been written to the database in this test, yet the report gets as far as its
    // column: the table work_log is known without any rows.
    EXPECT_EQ(error.description, "the table 'work_log' has no column 'tiem'");
    EXPECT_FALSE(document.Open(folder_.FilePath("none.rpt"), dbPath_, &error));
    EXPECT_EQ(error.description, "the report file does not exist");
}

TEST_F(ReportRuntime, TheTerminalLogRendersToAPdfWhoseTextReadsBack)
{
    ASSERT_TRUE(WriteWorkLogTable(LogRows(150)));
    for (const QString& language : {QStringLiteral("eng"), QStringLiteral("kor")}) {
        ReportDocument document;
        // A fixed time gives the printed-at line a text that can be checked.
        document.SetPrintTime(QDateTime(QDate(2024, 4, 2), QTime(9, 30)));
        ReportError error;
        ASSERT_TRUE(document.Open(SourceReport(language, "work_log.rpt"), dbPath_, &error))
            << error.description.toStdString();
        EXPECT_EQ(document.RowCount(), 150);
        const int pageCount = document.PageCount();
        // With three pages or more, the page at index 1 is neither the first nor the last, so the
        // headings there are truly repeated and the total is not expected on it.
        ASSERT_GE(pageCount, 3);
        const QString pdf = folder_.FilePath(language + ".pdf");
        ASSERT_TRUE(ExportReportPdf(document, pdf, &error)) << error.description.toStdString();

        QStringList pages = PdfPages(pdf);
        // Must stop the test on a difference, as the checks below index the pages by this count.
        ASSERT_EQ(pages.size(), pageCount);
        for (QString& page : pages)
            page = Squeezed(page);
        const bool english = language == u"eng";
        // Checks one page for a text, both without blanks. The index counts from 0, while the page
        // numbers printed on the paper count from 1.
        const auto has = [&](int page, const QString& text) {
            EXPECT_TRUE(pages[page].contains(Squeezed(text)))
                << "page " << page << ": " << text.toStdString();
        };
        has(0, english ? "T/A Log" : "근태 로그 현황");
        has(0, english ? "Printed 2024-04-02 09:30" : "출력 일시 2024-04-02 09:30");
        has(0, english ? "Function Key" : "기능 키");
        has(0, "2024-03-01 08:00:00 1000 User 0 영업부 Gate 0 Check-in F1");
        has(1, english ? QStringLiteral("Page 2 of %1").arg(pageCount)
                       : QStringLiteral("2 / %1 페이지").arg(pageCount));
        has(1, english ? "Function Key" : "기능 키"); // the headings on every page
        has(pageCount - 1, english ? "Events: 150" : "합계: 150건");
        // The total comes after the last row, so it must not be on the first page.
        EXPECT_FALSE(pages[0].contains(Squeezed(english ? "Events:" : "합계:")));
        // Every row appears once, in order, across the pages.
        const QString all = pages.join(QString());
        EXPECT_FALSE(all.contains(QChar(1))) << "a blank that does not read back as a blank";
        qsizetype at = 0;
        for (int i = 0; i < 150; ++i) {
            // The department behind the number closes the name: User1Sales is not found in
            // User10영업부, whereas User1 alone would be.
            const QString row = QStringLiteral("User%1%2").arg(i).arg(i % 2 ? "Sales" : "영업부");
            // The search goes on from the previous hit, so a row that comes out of order is not
            // found.
            const qsizetype found = all.indexOf(row, at);
            ASSERT_GE(found, 0) << "row " << i;
            // A row painted again on the other side of a page break would be counted twice.
            EXPECT_EQ(all.count(row), 1) << "row " << i;
            at = found;
        }
    }
}

TEST_F(ReportRuntime, GroupsRunTogetherAndCarryTheirTotalsAcrossPageBreaks)
{
    // Written with the groups interleaved (every ninth row a store's), as a
    // server's order may leave them.
    std::vector<OutReturnRow> rows;
    for (int i = 0; i < 90; ++i) {
        OutReturnRow row;
        // Rows 0, 9, 18 and so on to 81 belong to the store, which makes 10 store rows and 80
        // plant rows.
        const bool store = i % 9 == 0;
        row.recordTime = QStringLiteral("2024-03-01 10:%1:00").arg(i % 60, 2, 10, QLatin1Char('0'));
        row.userNumber = i;
        row.deptName = store ? QStringLiteral("Store") : QStringLiteral("Plant");
        row.duration = store ? QStringLiteral("00:15") : QStringLiteral("01:30");
        rows.push_back(row);
    }
    ASSERT_TRUE(WriteOutInTable(rows));
    // The group works on depart_name, which is no column of the report. The two totals use
    // different functions: sumtime adds up hours and minutes, and count gives the number of rows
    // and not a sum of the user numbers.
    const QString report = WriteReport(R"(report table=work_out_in
page size=A4 orientation=portrait margin=15
column field=time heading="Time" width=60
column field=user_id heading="ID" width=30 align=right
column field=gap_time heading="Gap" width=30 align=right
group field=depart_name header="Dept {depart_name}" footer="{depart_name}: {count} outings"
total field=gap_time function=sumtime
total field=user_id function=count
summary text="All: {count}"
footer text="p{page}/{pages}"
)");
    ReportDocument document;
    ReportError error;
    ASSERT_TRUE(document.Open(report, dbPath_, &error)) << error.description.toStdString();
    // With a single page the groups would cross no page break and the test would show nothing
    // about it.
    ASSERT_GE(document.PageCount(), 2);
    const QString pdf = folder_.FilePath("groups.pdf");
    ASSERT_TRUE(ExportReportPdf(document, pdf, &error));
    const QString text = PdfPages(pdf).join(u'\f');
    // One heading per group proves the grouping: in written order the department changes every few
    // rows and the headings would repeat.
    EXPECT_EQ(text.count("Dept Plant"), 1);
    EXPECT_EQ(text.count("Dept Store"), 1);
    // The footer text and the totals stand on one line, the count below ID and the sum below Gap.
    // 80 outings of 1:30 are 7200 minutes or 120:00, and the store's 10 of 0:15 are 150 minutes or
    // 2:30.
    EXPECT_TRUE(text.contains(QRegularExpression("Plant: 80 outings\\s+80\\s+120:00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Store: 10 outings\\s+10\\s+2:30"))) << text.toStdString();
    // The totals of the whole report are 80 + 10 = 90 rows and 120:00 + 2:30 = 122:30.
    EXPECT_TRUE(text.contains(QRegularExpression("\\s90\\s+122:30\\s+All: 90")));
    // The first row written is a store's, yet the plant comes first, so the groups do not follow
    // the written order.
    EXPECT_LT(text.indexOf("Plant: 80"), text.indexOf("Dept Store"));
    // Inside a group the rows keep their written order: the store's first row is user 0.
    EXPECT_TRUE(text.contains(QRegularExpression("Dept Store\\s+2024-03-01 10:00:00\\s+0\\s")))
        << text.toStdString();
}

TEST_F(ReportRuntime, AnEmptyTableIsOnePageAndAnUnwritablePdfIsRefused)
{
    ASSERT_TRUE(WriteWorkLogTable({}));
    ReportDocument document;
    ReportError error;
    ASSERT_TRUE(document.Open(SourceReport("eng", "work_log.rpt"), dbPath_, &error));
    // Without rows there is still one page, which carries the total of 0 checked below.
    EXPECT_EQ(document.PageCount(), 1);
    EXPECT_FALSE(ExportReportPdf(document, folder_.FilePath("no/such/folder/x.pdf"), &error));
    // A refused export must leave neither a file nor a newly made folder path behind.
    EXPECT_FALSE(QFile::exists(folder_.FilePath("no/such/folder/x.pdf")));
    const QString pdf = folder_.FilePath("empty.pdf");
    ASSERT_TRUE(ExportReportPdf(document, pdf, &error));
    // Reading with value(0) gives an empty string if there is no page, so the check fails without
    // reaching outside the list.
    EXPECT_TRUE(PdfPages(pdf).value(0).contains("Events: 0"));
}

TEST_F(ReportRuntime, PrintingPaintsThePagesOfThePrintersRange)
{
    ASSERT_TRUE(WriteWorkLogTable(LogRows(150)));
    ReportDocument document;
    ReportError error;
    ASSERT_TRUE(document.Open(SourceReport("eng", "work_log.rpt"), dbPath_, &error));
    QPrinter printer(QPrinter::HighResolution);
    // Printing to a PDF needs no printer on the machine, and the pages can be read back as text.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder_.FilePath("printed.pdf"));
    // Takes the orientation from the report, which is landscape, so it has to come before the
    // printing.
    SetUpPrinter(document, printer);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    printer.setPrintRange(QPrinter::PageRange);
    // Printer pages count from 1 and both ends are included, so this asks for two pages.
    printer.setFromTo(2, 3);
    ASSERT_TRUE(PrintReport(document, printer, &error)) << error.description.toStdString();
    const QStringList pages = PdfPages(folder_.FilePath("printed.pdf"));
    ASSERT_EQ(pages.size(), 2);
    // The pages keep their numbers in the whole report: the first printed page says 2, and the
    // count behind it is that of the document, not of the range.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Page 2 of %1").arg(document.PageCount())));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Page 3 of %1").arg(document.PageCount())));
}

TEST_F(ReportRuntime, ThePreviewPaintsThePageShownAndExports)
{
    ASSERT_TRUE(WriteWorkLogTable(LogRows(150)));
    ReportDocument document;
    ReportError error;
    ASSERT_TRUE(document.Open(SourceReport("eng", "work_log.rpt"), dbPath_, &error));
    ReportPreview preview(&document);
    preview.resize(1000, 700);
    preview.show();
    // The checks on the page image need a window that is really shown, so the test stops here if
    // it is not.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    ASSERT_FALSE(preview.PageImage().isNull());
    EXPECT_GT(preview.Scale(), 0);
    // Fit to width: the page image is about as wide as the view.
    EXPECT_GT(preview.PageImage().width() / preview.PageImage().devicePixelRatio(), 900);

    auto* pageBox = preview.findChild<QSpinBox*>();
    ASSERT_NE(pageBox, nullptr);
    EXPECT_EQ(pageBox->maximum(), document.PageCount());
    // Kept for comparison: QImage shares its data until one side changes it, so later painting in
    // the preview does not alter this copy.
    const QImage first = preview.PageImage();
    QTest::keyClick(&preview, Qt::Key_PageDown);
    // The preview counts its pages from 0 and the box from 1, so the second page is 1 here and 2
    // in the box.
    EXPECT_EQ(preview.CurrentPage(), 1);
    EXPECT_EQ(pageBox->value(), 2);
    EXPECT_NE(preview.PageImage(), first);
    QTest::keyClick(&preview, Qt::Key_End, Qt::ControlModifier);
    // The last page has the index PageCount() - 1.
    EXPECT_EQ(preview.CurrentPage(), document.PageCount() - 1);
    preview.SetZoom(0.5);
    EXPECT_LT(preview.PageImage().width(), first.width());

    // The path answers the file dialog of the export, so it must be queued before ExportPdf is
    // called.
    boxes_.QueueFilePath(folder_.FilePath("preview.pdf"));
    EXPECT_TRUE(preview.ExportPdf());
    EXPECT_EQ(PdfPages(folder_.FilePath("preview.pdf")).size(), document.PageCount());
    boxes_.QueueFilePath(folder_.FilePath("missing/preview.pdf"));
    EXPECT_FALSE(preview.ExportPdf());
    // Only the second export may show a message. Two of them would mean that the successful one
    // complained as well.
    ASSERT_EQ(boxes_.Texts().size(), 1u);
    EXPECT_TRUE(boxes_.Texts()[0].startsWith(LoadUiText("IDS_S_FAIL_CREATE_FILE")));
}

} // namespace
