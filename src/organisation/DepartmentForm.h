#pragma once

#include "organisation/DepartmentTree.h"
#include "platform/interaction/FormError.h"
#include "protocol/records/wkDepartment.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>

// The checks and records of the department dialog, without a widget.

// The bytes the server keeps of a code and a name (after ToNarrow).
inline constexpr std::size_t kDeptCodeBytes = 8;
inline constexpr std::size_t kDeptNameBytes = 64;
// The deepest level: four levels of departments below the company.
inline constexpr int kMaxDeptLevel = 3;

// The checks of an add and a change, in the order of the form: code given
// and within 8 bytes, name given and within 64 bytes, a tree item chosen.
// A text with no CP949 form is refused at its field.
std::optional<FormError> ValidateDepartmentInput(const QString& code, const QString& name, bool selected);

// The checks of a change and a delete of `node`: nothing chosen (-1), the
// company root, or a code in the edit that is not the chosen department's
// (a code is never changed).
std::optional<FormError> CheckChosenDepartment(const DepartmentTree& tree, int node, const QString& code);

// The refusal of a level below the deepest one.
std::optional<FormError> CheckDepartmentLevel(int level);

// The department an add sends: a new code and name under `parent` (the
// company root gives a first-level department with no parent code).
// The texts have passed ValidateDepartmentInput.
kov_protocol::wkDepartment NewDepartmentRecord(const DepartmentTree& tree, int parent, const QString& code,
                                               const QString& name);

// The department a change sends: the stored record of `node` with the new
// name. Its code, level and parent stay as the server has them, wherever
// the tree had to show it.
kov_protocol::wkDepartment RenamedDepartmentRecord(const DepartmentTree& tree, int node, const QString& name);
