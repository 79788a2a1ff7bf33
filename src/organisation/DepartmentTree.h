#pragma once

#include "protocol/records/wkDepartment.h"

#include <boost/shared_ptr.hpp>

#include <QString>

#include <list>
#include <string>
#include <string_view>
#include <vector>

// The department tree that the department picker, the department dialog and
// the user registration show, built once from the server's list without a
// widget; each dialog turns the nodes into its tree items.
//
// Every department goes under its parent whatever order the server lists
// them in. A list that is not a tree is shown as far as it is one, and
// nothing shown is false:
//   - a department of level 0 goes under the company root, whatever its
//     parent code says;
//   - a department whose parent code names no department of the list goes
//     to the top level beside the company root (it is not shown as a
//     department of the company's first level, which it is not);
//   - a cycle of parents (a department its own ancestor) is cut before the
//     member listed first: that one goes to the top level, the others stay
//     under their parents;
//   - a code listed twice is shown once, as it was listed first; the later
//     records are kept apart in Duplicates().
// The company root is always the first top-level node.

struct DepartmentNode {
    enum class Placement {
        Root,          // the company root (no record)
        UnderParent,   // under the root (level 0) or under its parent department
        UnknownParent, // top level: its parent code names no department
        CycleCut,      // top level: its parent is its own descendant
    };

    kov_protocol::wkDepartment record; // empty for the root
    Placement placement = Placement::Root;
    int parent = -1; // index of the parent node; -1 on the top level
    std::vector<int> children;

    std::string_view code() const { return record.dept_code.view(); }
    std::string_view name() const { return record.dept_name.view(); }
    int level() const { return record.level; } // as stored
    bool IsRoot() const { return placement == Placement::Root; }
};

// Among siblings: by item text (the picker and the department dialog), or
// in the server's order (the user registration).
enum class DepartmentSiblingOrder { ByText, AsListed };

class DepartmentTree {
public:
    static constexpr int kRoot = 0;

    DepartmentTree(); // the company root alone
    static DepartmentTree Build(const std::vector<kov_protocol::wkDepartment>& departments,
                                DepartmentSiblingOrder order = DepartmentSiblingOrder::ByText);
    // As the request answers them; null entries are skipped.
    static DepartmentTree Build(const std::list<boost::shared_ptr<kov_protocol::wkDepartment>>& departments,
                                DepartmentSiblingOrder order = DepartmentSiblingOrder::ByText);

    const std::vector<DepartmentNode>& Nodes() const { return nodes_; }
    const DepartmentNode& Node(int index) const { return nodes_.at(static_cast<std::size_t>(index)); }
    // The root first, then the departments placed beside it.
    const std::vector<int>& TopLevel() const { return topLevel_; }
    // Records whose code an earlier record already has; not in the tree.
    const std::vector<kov_protocol::wkDepartment>& Duplicates() const { return duplicates_; }

    // The node of a code (its bytes exactly); -1 when the list has none.
    int Find(std::string_view code) const;
    // Departments above a node, the root not counted (0 directly under the
    // root or on the top level; -1 for the root itself).
    int Depth(int index) const;
    // The level of a department added under the node: 0 under the root,
    // else one more than the node's depth.
    int LevelOfChild(int index) const;
    // The codes of a department and every department below it: the node
    // first, then each child followed by its own descendants, children in
    // the shown order. Empty for the root.
    std::vector<std::string> SubtreeCodes(int index) const;

private:
    std::vector<DepartmentNode> nodes_;
    std::vector<int> topLevel_;
    std::vector<kov_protocol::wkDepartment> duplicates_;
};

// The text of a department's tree item: "name [code]".
QString DepartmentItemText(const kov_protocol::wkDepartment& department);
