/*
 * Drives the department dialog against a test server and store, checking the tree, the form and
 * the requests behind add, change and delete. The fixture stores a small hierarchy with one orphan
 * and a basic time code; Open then builds the tree from the department list (20044). Tests select
 * a node by its shown text, edit the form, click, and compare the payloads of the save (20042) and
 * delete (20043) requests. A successful save rebuilds the tree, so nodes are looked up by text
 * again after each step instead of being kept.
 */
#include "organisation/CDlgDepart.h"
#include "organisation/CDlgDepartIds.h"

#include "DialogFixture.h"
#include "platform/os/Clock.h"
#include "platform/ui/cdxCRotBevelLine.h"
#include "text/TextConversion.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using namespace CDlgDepartIds;
namespace kp = kov_protocol;

namespace {

// Used both to seed the store and, through Encoded, to build the payloads that requests are
// compared with, so a test states a department the same way on both sides.
kp::wkDepartment Department(const char* code, int level, const char* parent, const char* name)
{
    kp::wkDepartment r;
    r.dept_code = code;
    r.level = level;
    r.parent_code = parent;
    r.dept_name = name;
    return r;
}

class DlgDepartTest : public DialogFixture<CDlgDepart> {
public:
    DlgDepartTest()
    {
        // Listed by code, so children come before their parents.
        for (const kp::wkDepartment& d :
             {Department("A1", 1, "S0", "Seoul"), Department("A2", 2, "A1", "Team 1"),
              Department("A3", 3, "A2", "Unit 1"), Department("B1", 1, "S0", "Busan"),
              Department("S0", 0, "", "Sales"), Department("X1", 1, "QQ", "Orphan")})
            store.AddDepartment(d);
        // The time code from which a new department's schedules are made. The sign in front of a
        // time shifts the day: "-2300" is 23:00 on the day before and "+0600" is 06:00 on the day
        // after.
        kp::wkTimeCode basic;
        basic.code = "00000000";
        basic.name = "Basic";
        basic.kind = "10";
        basic.work_start = "0900";
        basic.work_end = "1800";
        basic.in_from = "-2300";
        basic.in_to = "1000";
        basic.out_from = "1700";
        basic.out_to = "+0600";
        store.AddTimeCode(basic);
    }
    QTreeWidget* Tree() const { return Item<QTreeWidget>(kDepartmentTree); }
    // Matches the whole text at any depth, so the code in brackets must be given too. Returns null
    // when there is no such node, which tests also use to check that a node exists.
    QTreeWidgetItem* ItemOf(const QString& text) const
    {
        const auto found = Tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    // Clears first, so that one node is selected even if the same one is chosen twice in a row. A
    // failed ASSERT leaves this helper only; the test that called it goes on.
    void Select(const QString& text) const
    {
        Tree()->clearSelection();
        QTreeWidgetItem* item = ItemOf(text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        item->setSelected(true);
    }
    // Flattens the tree from the top down, each parent ahead of its children, with two spaces for
    // each level: a node two levels below the top starts with four. One string list can then check
    // nesting and order together.
    QStringList Outline() const
    {
        QStringList lines;
        // A std::function, because the lambda has to call itself by name.
        std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int indent) {
            lines << QString(indent * 2, QLatin1Char(' ')) + item->text(0);
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i), indent + 1);
        };
        for (int i = 0; i < Tree()->topLevelItemCount(); ++i)
            walk(Tree()->topLevelItem(i), 0);
        return lines;
    }
    void Fill(const QString& code, const QString& name) const
    {
        Item<QLineEdit>(kCodeEdit)->setText(code);
        Item<QLineEdit>(kNameEdit)->setText(name);
    }
    QString Code() const { return Item<QLineEdit>(kCodeEdit)->text(); }
    QString Name() const { return Item<QLineEdit>(kNameEdit)->text(); }
    // Lists the codes in the order the server received them. Each payload starts with the code,
    // which is read up to its first zero byte.
    std::vector<std::string> DeletedCodes() const
    {
        std::vector<std::string> codes;
        for (const auto& r : server.ReceivedFor(20043))
            codes.emplace_back(reinterpret_cast<const char*>(r.payload.data()));
        return codes;
    }
    // The departments left on the server's side, whatever the tree shows.
    std::vector<std::string> StoredCodes() const
    {
        std::vector<std::string> codes;
        for (const auto& d : store.Departments())
            codes.push_back(d.dept_code.str());
        return codes;
    }
};

// Siblings are ordered by name and not by code: Busan [B1] stands ahead of Seoul [A1]. The orphan
// names a parent, QQ, that does not exist, so it is shown at the top beside the company.
const QStringList kShown = {"Company",           "  Sales [S0]",        "    Busan [B1]", "    Seoul [A1]",
                            "      Team 1 [A2]", "        Unit 1 [A3]", "Orphan [X1]"};

} // namespace

TEST_F(DlgDepartTest, ShowsEveryDepartmentUnderItsParentAndTheChosenOneInTheForm)
{
    Open();
    EXPECT_EQ(dlg->windowTitle(), Text("IDS_S_MENU_9"));
    EXPECT_EQ(Item<cdxCRotBevelLine>(kSetupLine)->text(), Text("IDS_S_DEPT_SETUP"));
    EXPECT_EQ(Outline(), kShown);
    EXPECT_FALSE(Tree()->topLevelItem(0)->icon(0).isNull());
    EXPECT_FALSE(ItemOf("Seoul [A1]")->icon(0).isNull());
    EXPECT_TRUE(ItemOf("Seoul [A1]")->isExpanded());
    EXPECT_EQ(Sent(20061), 1u);
    EXPECT_EQ(owner.busy, (std::vector<int>{1, 100}));

    Select("Team 1 [A2]");
    EXPECT_EQ(Code(), "A2");
    EXPECT_EQ(Name(), "Team 1");
    // The company node is no department of its own, so choosing it empties the form.
    Select("Company");
    EXPECT_EQ(Code(), "");
    EXPECT_EQ(Name(), "");

    QTest::keyClick(Item<QLineEdit>(kNameEdit), Qt::Key_Return); // Enter does nothing
    EXPECT_TRUE(dlg->isVisible());
    Click(IDCANCEL);
    EXPECT_TRUE(ClosedWith(CDlgDepart::kCloseCode));
}

TEST_F(DlgDepartTest, RefusesEachBadInputWithItsMessageAndSendsNothing)
{
    struct Case {
        QString code, name, select; // select empty: nothing chosen
        QString text;
        int focus;
    };
    const QString korean33 = QString(33, QChar(0xAC00)); // 66 bytes
    // Lengths are counted in CP949 bytes: five Korean letters are 10 bytes, over the 8 allowed for
    // a code, and 33 are 66, over the 64 allowed for a name. The last case is refused for its
    // place: Unit 1 is at level 3, the deepest there is, so nothing can be added below it.
    const std::vector<Case> cases = {
        {"", "Name", "Company", Text("IDS_S_INPUT_DEPT_CODE"), kCodeEdit},
        {"123456789", "Name", "Company", Text("IDS_S_DIGIT_DEPT_CODE", 8, 9), kCodeEdit},
        {QString(5, QChar(0xAC00)), "Name", "Company", Text("IDS_S_DIGIT_DEPT_CODE", 8, 10), kCodeEdit},
        {"N1", "", "Company", Text("IDS_S_INPUT_DEPT_NAME"), kNameEdit},
        {"N1", QString(65, QLatin1Char('n')), "Company", Text("IDS_S_DIGIT_DEPT_NAME", 64, 65), kNameEdit},
        {"N1", korean33, "Company", Text("IDS_S_DIGIT_DEPT_NAME", 64, 66), kNameEdit},
        {"N1", QString::fromUtf8("Caf😀"), "Company",
         FormatUiText(Text("IDS_S_TEXT_NOT_CP949"), {QString::fromUtf8("😀")}), kNameEdit},
        {"N1", "Name", "", Text("IDS_S_CHOOSE_DEPT"), kDepartmentTree},
        {"N1", "Name", "Unit 1 [A3]", FormatUiText(Text("IDS_S_DEPT_MAX_DEPTH"), {3}), kRefreshButton},
    };
    Open();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        boxes.Clear();
        if (c.select.isEmpty())
            Tree()->clearSelection();
        else
            Select(c.select);
        // Done after the selection and before the click, so that the expected focus is either
        // where the dialog moved it or still on Refresh, as in the depth case.
        Item<QWidget>(kRefreshButton)->setFocus();
        Fill(c.code, c.name);
        Click(kAddButton);
        ASSERT_EQ(boxes.Texts(), std::vector<QString>{c.text}) << "case " << i;
        EXPECT_EQ(boxes.Boxes()[0].icon, MessageIcon::Error);
        EXPECT_EQ(dlg->focusWidget(), Item<QWidget>(c.focus)) << "case " << i;
        EXPECT_EQ(Code(), c.code) << "case " << i; // the form stays as typed
    }
    EXPECT_EQ(Sent(20042), 0u);
    // A name of 64 bytes (32 Korean characters) is accepted.
    boxes.QueueAnswer(MessageAnswer::No);
    Select("Company");
    Fill("K1", korean33.left(32));
    // The accepted add leads to the question about schedules, which the queued No declines.
    Click(kAddButton);
    EXPECT_EQ(Sent(20042), 1u);
}

TEST_F(DlgDepartTest, AddsUnderTheChosenNodeAndReloads)
{
    Open();
    struct Case {
        QString select;
        const char* code;
        int level;
        const char* parent;
    };
    // The new level follows from the chosen node. Below the company it is 0 with an empty parent;
    // below Team 1, at level 2, it is 3 with parent A2. The orphan's own record says level 1, but
    // it is shown at the top and counts as level 0, so its child gets 1.
    for (const Case& c : {Case{"Company", "N0", 0, ""}, Case{"Team 1 [A2]", "N3", 3, "A2"},
                          Case{"Orphan [X1]", "N1", 1, "X1"}}) {
        boxes.QueueAnswer(MessageAnswer::No);
        Select(c.select);
        Fill(c.code, "New");
        Click(kAddButton);
        // The server keeps the requests of the earlier cases too, so the newest is the last one.
        const auto sent = server.ReceivedFor(20042);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().payload, Encoded(Department(c.code, c.level, c.parent, "New"))) << c.code;
        EXPECT_TRUE(ItemOf(QStringLiteral("New [%1]").arg(c.code))) << c.code;
        EXPECT_EQ(Code(), ""); // the form follows the rebuilt tree
    }
    ASSERT_EQ(boxes.Boxes().size(), 3u);
    EXPECT_EQ(boxes.Boxes()[0].text, Text("IDS_Q_SET_DEPT_SCHEDULE"));
    EXPECT_EQ(boxes.Boxes()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(boxes.Boxes()[0].icon, MessageIcon::Question);
    // One load on opening and one after each of the three adds.
    EXPECT_EQ(Sent(20044), 4u);
    EXPECT_EQ(Sent(20099), 0u); // No: no schedules
    EXPECT_EQ(ItemOf("New [N0]")->parent(), Tree()->topLevelItem(0));
    EXPECT_EQ(ItemOf("New [N1]")->parent(), ItemOf("Orphan [X1]")); // one below where it is shown
}

TEST_F(DlgDepartTest, YesAfterAnAddCreatesThreeMonthsOfDefaultSchedules)
{
    // The clock must stay fixed until the add is done, as the schedules start from the first of
    // the current month. January, February and March 2024 have 31, 29 and 31 days, which makes the
    // 91 expected below.
    platform::ScopedFixedClock clock(QDateTime(QDate(2024, 1, 15), QTime(9, 0)));
    Open();
    // Drops the pair recorded while opening, so that the list below holds the steps of the add
    // alone.
    owner.busy.clear();
    boxes.QueueAnswer(MessageAnswer::Yes);
    Select("Sales [S0]");
    Fill("N1", "New");
    Click(kAddButton);
    EXPECT_EQ(store.WorkDataNotices(), (std::vector<std::int32_t>{0, 1}));
    const auto schedules = store.DeptSchedules();
    ASSERT_EQ(schedules.size(), 91u);
    EXPECT_EQ(schedules.front().dept_code.str(), "N1");
    EXPECT_EQ(schedules.front().date.str(), "20240101");
    // For 1 January, "-2300" lands on 31 December at 23:00 and "+0600" on 2 January at 06:00, so
    // the first schedule reaches into the year before.
    EXPECT_EQ(schedules.front().in_from.str(), "20231231230000");
    EXPECT_EQ(schedules.front().out_to.str(), "20240102060000");
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text, Text("IDS_S_COMPLETE_SET_SCHEDULE"));
    EXPECT_EQ(owner.busy, (std::vector<int>{1, 100, 1, 100, 1, 100})); // save, rebuild, schedules
}

TEST_F(DlgDepartTest, ARefusedAddReloadsTheTreeAndAsksNothing)
{
    Open();
    struct Fault {
        peer::AnswerFault fault;
        QString text;
        std::size_t loads; // department lists loaded in all
    };
    // The load counts run on from case to case. Opening makes 1, the two refusals bring it to 2
    // and 3, and the case with no answer leaves it at 3: a refusal reloads the tree, a lost
    // connection does not.
    for (const Fault& f : {Fault{{.code = 7}, Text("IDS_DUPULICATE_USER_ID"), 2},
                           Fault{{.code = 2}, Text("IDS_FAIL_INSERT_USER"), 3},
                           Fault{{.closeWithoutAnswer = true}, QString(), 3}}) {
        boxes.Clear();
        server.SetFault(20042, f.fault);
        Select("Sales [S0]");
        Fill("S0", "Again");
        Click(kAddButton);
        ASSERT_EQ(boxes.Boxes().size(), 1u); // the failure only: no question
        EXPECT_EQ(boxes.Boxes()[0].caption,
                  f.text.isEmpty() ? QStringLiteral("Tessara Work") : Text("IDS_S_APP_WINDOW_TITLE"));
        if (!f.text.isEmpty()) {
            EXPECT_EQ(boxes.Texts()[0], f.text);
        }
        EXPECT_EQ(Sent(20044), f.loads);
        EXPECT_EQ(Outline(), kShown);
    }
    EXPECT_EQ(Code(), "S0"); // no answer: the form stays as typed
    EXPECT_EQ(Sent(20099), 0u);
}

TEST_F(DlgDepartTest, ChangeRenamesKeepingTheStoredPlace)
{
    Open();
    // A department shown beside the company keeps the parent the server has.
    Select("Orphan [X1]");
    Item<QLineEdit>(kNameEdit)->setText("Found");
    Click(kChangeButton);
    ASSERT_EQ(Sent(20042), 1u);
    // Level and parent come from the record and not from the place in the tree, unlike an add
    // below this same node, which goes by where it is shown.
    EXPECT_EQ(server.ReceivedFor(20042)[0].payload, Encoded(Department("X1", 1, "QQ", "Found")));
    EXPECT_TRUE(ItemOf("Found [X1]"));

    Select("Team 1 [A2]");
    Item<QLineEdit>(kNameEdit)->setText(QString::fromUtf8("일팀"));
    Click(kChangeButton);
    // The name is converted to CP949 for the comparison, since payloads are compared byte by byte.
    EXPECT_EQ(server.ReceivedFor(20042)[1].payload,
              Encoded(Department("A2", 2, "A1", ToNarrow(QString::fromUtf8("일팀")).c_str())));
    EXPECT_TRUE(ItemOf(QString::fromUtf8("일팀 [A2]")));
    EXPECT_TRUE(boxes.Boxes().empty());

    struct Case {
        QString select, code;
        QString text;
    };
    // The company cannot be renamed, even with a valid code typed in. A code identifies its
    // department, so a code that differs from the chosen one is refused instead of being taken as
    // a rename.
    for (const Case& c : {Case{"Company", "S0", Text("IDS_S_CAN_NOT_CHANGE_TOP_MOST_DEPT")},
                          Case{"Sales [S0]", "S9", Text("IDS_S_CAN_NOT_CHANGE_DEPT_CODE")}}) {
        boxes.Clear();
        Select(c.select);
        Fill(c.code, "Renamed");
        Click(kChangeButton);
        EXPECT_EQ(boxes.Texts(), std::vector<QString>{c.text});
    }
    EXPECT_EQ(Sent(20042), 2u);
    EXPECT_EQ(dlg->focusWidget(), Item<QWidget>(kCodeEdit));

    // A refused rename shows the tree as the server has it (this one stored it all the same).
    boxes.Clear();
    // Remembered here because the changes above have already reloaded the tree; only the one
    // further load matters.
    const std::size_t loads = Sent(20044);
    server.SetFault(20042, {.code = 2});
    Select("Sales [S0]");
    Item<QLineEdit>(kNameEdit)->setText("Gone");
    Click(kChangeButton);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_FAIL_INSERT_USER")});
    EXPECT_EQ(Sent(20044), loads + 1);
    EXPECT_TRUE(ItemOf("Gone [S0]"));
    // The form is empty again because the reload rebuilt the tree.
    EXPECT_EQ(Name(), "");
}

TEST_F(DlgDepartTest, DeleteTakesTheDepartmentWithEverythingBelowIt)
{
    store.AddDepartment(Department("A0", 2, "A1", "Team 0")); // Seoul: Team 0, then Team 1 with Unit 1
    Open();
    Select("Seoul [A1]");
    boxes.QueueAnswer(MessageAnswer::No);
    Click(kDeleteButton);
    EXPECT_EQ(Sent(20043), 0u);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // The question takes the name and the code separately, not the node's text "Seoul [A1]".
    EXPECT_EQ(boxes.Boxes()[0].text, FormatUiText(Text("IDS_Q_DELETE_DEPT"), {"Seoul", "A1"}));
    EXPECT_EQ(boxes.Boxes()[0].buttons, MessageButtons::YesNo);

    Select("Seoul [A1]");
    boxes.QueueAnswer(MessageAnswer::Yes);
    Click(kDeleteButton);
    // One request for each department, the chosen one first and then those below it in tree order:
    // A0, then A2 followed by its child A3.
    EXPECT_EQ(DeletedCodes(), (std::vector<std::string>{"A1", "A0", "A2", "A3"}));
    EXPECT_EQ(StoredCodes(), (std::vector<std::string>{"B1", "S0", "X1"}));
    EXPECT_EQ(Outline(), (QStringList{"Company", "  Sales [S0]", "    Busan [B1]", "Orphan [X1]"}));

    // What is refused before anything is sent.
    struct Case {
        QString select, code;
        QString text;
    };
    // In the last case the form holds the code of another department, B1, while Sales is chosen.
    // It is refused, so neither of the two is deleted on a mixed-up form.
    for (const Case& c : {Case{"", "", Text("IDS_S_CHOOSE_DEPT")},
                          Case{"Company", "", Text("IDS_S_CAN_NOT_CHANGE_TOP_MOST_DEPT")},
                          Case{"Sales [S0]", "B1", Text("IDS_S_CAN_NOT_CHANGE_DEPT_CODE")}}) {
        boxes.Clear();
        if (c.select.isEmpty())
            Tree()->clearSelection();
        else
            Select(c.select);
        Item<QLineEdit>(kCodeEdit)->setText(c.code);
        Click(kDeleteButton);
        EXPECT_EQ(boxes.Texts(), std::vector<QString>{c.text});
    }
    // Still the four from the delete of Seoul.
    EXPECT_EQ(Sent(20043), 4u);
}

TEST_F(DlgDepartTest, ADeleteStopsAtTheFirstRefusalAndShowsWhatTheServerHolds)
{
    Open();
    // Team 1 went behind the dialog's back: its delete is refused with 2.
    server.Handle(20043, [](const peer::ReceivedRequest& r) {
        // The handler captures nothing and leaves the store as it is, so the test counts the
        // reload and does not compare the tree with an outline.
        const std::string code(reinterpret_cast<const char*>(r.payload.data()));
        if (code == "A2")
            return peer::PeerAnswer::Code(2);
        return peer::PeerAnswer::Code(0);
    });
    Select("Seoul [A1]");
    boxes.QueueAnswer(MessageAnswer::Yes);
    Click(kDeleteButton);
    // Unit 1, below the refused A2, is not asked for any more.
    EXPECT_EQ(DeletedCodes(), (std::vector<std::string>{"A1", "A2"}));
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[1], Text("IDS_S_NO_USER"));
    EXPECT_EQ(Sent(20044), 2u); // reloaded

    // No answer at all: nothing was deleted, the tree stays as it was shown.
    boxes.Clear();
    // This time the first request already gets no answer, so unlike the partial delete above it
    // causes no reload and the form keeps B1.
    server.SetFault(20043, {.closeWithoutAnswer = true});
    Select("Busan [B1]");
    boxes.QueueAnswer(MessageAnswer::Yes);
    Click(kDeleteButton);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].icon, MessageIcon::Error);
    EXPECT_EQ(Sent(20044), 2u);
    EXPECT_EQ(Code(), "B1");
}

TEST_F(DlgDepartTest, AFailedLoadShowsTheCompanyAlone)
{
    // Two of the requests made on opening fail, one without an answer and one with a code. Each
    // brings its own box, yet the busy indicator still runs through a single start and end.
    server.SetFault(20044, {.closeWithoutAnswer = true});
    server.SetFault(20061, {.code = 1});
    Open();
    EXPECT_EQ(Outline(), QStringList{"Company"});
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].caption, "Tessara Work");
    EXPECT_EQ(owner.busy, (std::vector<int>{1, 100}));

    server.ClearFaults();
    Click(kRefreshButton);
    EXPECT_EQ(Outline(), kShown);
}
