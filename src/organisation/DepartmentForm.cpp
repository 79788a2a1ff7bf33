/*
 * Checks what was entered for a department and builds the record to send, with no dialog or server
 * call involved. Each check returns the first refusal it meets, with the control to focus, or
 * nullopt when all is well. The record builders convert with ToNarrow and handle no conversion
 * error, so the checks have to run before them.
 */
#include "organisation/DepartmentForm.h"

#include "organisation/CDlgDepartIds.h"
#include "text/TextConversion.h"

using namespace CDlgDepartIds;

namespace {

// The CP949 form of a field, or the refusal of its first character without one.
std::optional<FormError> Narrow(const QString& text, int focus, std::string& narrow)
{
    try {
        narrow = ToNarrow(text);
    } catch (const TextConversionError& e) {
        return FormError{"IDS_S_TEXT_NOT_CP949", {}, focus, e.offending()};
    }
    return std::nullopt;
}

} // namespace

std::optional<FormError> ValidateDepartmentInput(const QString& code, const QString& name, bool selected)
{
    const long long codeLimit = kDeptCodeBytes;
    const long long nameLimit = kDeptNameBytes;
    std::string narrow;
    if (code.isEmpty())
        return FormError{"IDS_S_INPUT_DEPT_CODE", {}, kCodeEdit};
    if (auto error = Narrow(code, kCodeEdit, narrow))
        return error;
    // The limit counts CP949 bytes, not characters: four Hangul syllables take 8 bytes and pass,
    // five take 10 and are refused.
    if (static_cast<long long>(narrow.size()) > codeLimit)
        return FormError{
            "IDS_S_DIGIT_DEPT_CODE", {codeLimit, static_cast<long long>(narrow.size())}, kCodeEdit};
    if (name.isEmpty())
        return FormError{"IDS_S_INPUT_DEPT_NAME", {}, kNameEdit};
    if (auto error = Narrow(name, kNameEdit, narrow))
        return error;
    if (static_cast<long long>(narrow.size()) > nameLimit)
        return FormError{
            "IDS_S_DIGIT_DEPT_NAME", {nameLimit, static_cast<long long>(narrow.size())}, kNameEdit};
    if (!selected)
        return FormError{"IDS_S_CHOOSE_DEPT", {}, kDepartmentTree};
    return std::nullopt;
}

std::optional<FormError> CheckChosenDepartment(const DepartmentTree& tree, int node, const QString& code)
{
    if (node < 0)
        return FormError{"IDS_S_CHOOSE_DEPT", {}, kDepartmentTree};
    // This and the test above keep -1 and the root away from tree.Node() below.
    if (node == DepartmentTree::kRoot)
        return FormError{"IDS_S_CAN_NOT_CHANGE_TOP_MOST_DEPT", {}, kDepartmentTree};
    const std::optional<std::string> narrow = TryToNarrow(code);
    // A code without a CP949 form cannot equal a stored one, so it is refused as a changed code
    // and not as a conversion error.
    if (!narrow || *narrow != tree.Node(node).code())
        return FormError{"IDS_S_CAN_NOT_CHANGE_DEPT_CODE", {}, kCodeEdit};
    return std::nullopt;
}

std::optional<FormError> CheckDepartmentLevel(int level)
{
    // Level 3 still passes; 4 is the first one refused.
    if (level > kMaxDeptLevel)
        return FormError{"IDS_S_DEPT_MAX_DEPTH", {kMaxDeptLevel}, 0};
    return std::nullopt;
}

kov_protocol::wkDepartment NewDepartmentRecord(const DepartmentTree& tree, int parent, const QString& code,
                                               const QString& name)
{
    kov_protocol::wkDepartment record;
    record.dept_code.assign(ToNarrow(code));
    record.dept_name.assign(ToNarrow(name));
    record.level = tree.LevelOfChild(parent);
    if (parent != DepartmentTree::kRoot)
        record.parent_code.assign(tree.Node(parent).code());
    return record;
}

kov_protocol::wkDepartment RenamedDepartmentRecord(const DepartmentTree& tree, int node, const QString& name)
{
    // Starts from a full copy, so each field but the name goes back as it was stored.
    kov_protocol::wkDepartment record = tree.Node(node).record;
    record.dept_name.assign(ToNarrow(name));
    return record;
}
