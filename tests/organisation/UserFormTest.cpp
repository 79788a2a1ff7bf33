/*
 * Checks the rules for the user form's texts, the record built from them, and the limit on the
 * search text. Each validation case starts from the same valid form, changes it through a function
 * and compares the result with the expected message key, its numbers and the control concerned. No
 * dialog is opened: the functions under test take plain texts and return values.
 */
#include "organisation/UserForm.h"
#include "organisation/CDlgUserUpdateIds.h"
#include "text/TextConversion.h"

#include <gtest/gtest.h>

using namespace CDlgUserUpdateIds;

namespace {

UserFormTexts Loaded()
{
    // Each text is valid and most differ from one another, so a field copied to the wrong place
    // shows up in the record test.
    return {"42", "Kim", "1234", "010-1234", "a", "b", "c", "note", "D1"};
}

// The letter x takes one byte in the narrow encoding, so the character count is also the byte
// count: Bytes(31) is one byte over the PIN limit of 30.
QString Bytes(int n)
{
    return QString(n, QLatin1Char('x'));
}

} // namespace

TEST(UserFormTest, ChecksEachFieldInOrderWithItsControl)
{
    struct Case {
        const char* what;
        std::function<void(UserFormTexts&)> change;
        std::optional<FormError> error;
    };
    // One Hangul syllable takes two bytes in CP949, so 32 of them fill the 64 bytes of a name.
    // Counting characters would give 32 and let the 65 byte case through.
    const QString korean64 = QString::fromUtf8("가").repeated(32);
    const std::vector<Case> cases = {
        {"loaded", [](UserFormTexts&) {}, std::nullopt},
        {"no ID", [](UserFormTexts& f) { f.id.clear(); }, FormError{"IDS_S_INPUT_USER", {}, kUserList}},
        {"no name", [](UserFormTexts& f) { f.name.clear(); }, FormError{"IDS_S_INPUT_USER", {}, kUserList}},
        {"name of 64 bytes", [&](UserFormTexts& f) { f.name = korean64; }, std::nullopt},
        {"name of 65 bytes", [&](UserFormTexts& f) { f.name = korean64 + "a"; },
         FormError{"IDS_S_DIGIT_USER_NAME", {64, 65}, kNameEdit}},
        {"PIN of 31 bytes", [](UserFormTexts& f) { f.pin = Bytes(31); },
         FormError{"IDS_S_DIGIT_PIN", {30, 31}, kPinEdit}},
        {"phone of 21 bytes", [](UserFormTexts& f) { f.phone = Bytes(21); },
         FormError{"IDS_S_DIGIT_PHONE", {20, 21}, kPhoneEdit}},
        {"column 1 of 51", [](UserFormTexts& f) { f.column1 = Bytes(51); },
         FormError{"IDS_S_DIGIT_COLUMN_1", {50, 51}, kColumn1Edit}},
        {"column 2 of 51", [](UserFormTexts& f) { f.column2 = Bytes(51); },
         FormError{"IDS_S_DIGIT_COLUMN_2", {50, 51}, kColumn2Edit}},
        {"column 3 of 51", [](UserFormTexts& f) { f.column3 = Bytes(51); },
         FormError{"IDS_S_DIGIT_COLUMN_3", {50, 51}, kColumn3Edit}},
        {"remark of 128", [](UserFormTexts& f) { f.remark = Bytes(128); }, std::nullopt},
        {"remark of 129", [](UserFormTexts& f) { f.remark = Bytes(129); },
         FormError{"IDS_S_DIGIT_REMARK", {128, 129}, kRemarkEdit}},
        {"remark not storable", [](UserFormTexts& f) { f.remark = QString::fromUtf8("ok 😀"); },
         FormError{"IDS_S_TEXT_NOT_CP949", {}, kRemarkEdit}},
        {"no department", [](UserFormTexts& f) { f.deptCode.clear(); },
         FormError{"IDS_S_CHOOSE_DEPT", {}, kPickDeptButton}},
        {"code of 9 bytes", [](UserFormTexts& f) { f.deptCode = Bytes(9); },
         FormError{"IDS_S_DIGIT_DEPT_CODE", {8, 9}, kPickDeptButton}},
        {"the first failure wins", [](UserFormTexts& f) { f.pin = Bytes(31), f.remark = Bytes(129); },
         FormError{"IDS_S_DIGIT_PIN", {30, 31}, kPinEdit}},
    };
    for (const Case& c : cases) {
        // A fresh form for each case keeps one change from leaking into the next.
        UserFormTexts form = Loaded();
        c.change(form);
        EXPECT_EQ(ValidateUserInput(form), c.error) << c.what;
    }
    UserFormTexts form = Loaded();
    form.remark = QString::fromUtf8("ok 😀");
    // The text holds just the character that cannot be stored, without the "ok " before it. The
    // table's expected errors do not state this text, so it is checked here.
    EXPECT_EQ(ValidateUserInput(form)->text, QString::fromUtf8("😀"));
}

TEST(UserFormTest, TheUpdatedRecordCarriesTheFormAndTheRetiredFlag)
{
    UserFormTexts form = Loaded();
    form.name = QString::fromUtf8("김철수");
    const auto record = UpdatedUserRecord(form, true);
    EXPECT_EQ(record.user_number, 42);
    EXPECT_EQ(record.name.str(), ToNarrow(form.name));
    EXPECT_EQ(record.pin.str(), "1234");
    EXPECT_EQ(record.phone.str(), "010-1234");
    EXPECT_EQ(record.column_1.str() + record.column_2.str() + record.column_3.str(), "abc");
    EXPECT_EQ(record.remark.str(), "note");
    EXPECT_EQ(record.dept_code.str(), "D1");
    EXPECT_EQ(record.retired.str(), "Y");
    EXPECT_EQ(record.mark_number, 0);
    EXPECT_EQ(UpdatedUserRecord(form, false).retired.str(), "N");
}

TEST(UserFormTest, TheSearchTextLeavesRoomForItsPercentSign)
{
    // The percent sign takes one byte, so 63 bytes are accepted here although a name may have 64.
    EXPECT_EQ(CheckSearchText(Bytes(63)), std::nullopt);
    EXPECT_EQ(CheckSearchText(Bytes(64)), (FormError{"IDS_S_DIGIT_SEARCH_TEXT", {63, 64}, kSearchTextEdit}));
    EXPECT_EQ(CheckSearchText(QString::fromUtf8("😀")),
              (FormError{"IDS_S_TEXT_NOT_CP949", {}, kSearchTextEdit}));
}
