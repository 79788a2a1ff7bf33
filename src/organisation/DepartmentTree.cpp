/*
 * Turns a flat department list into a vector of nodes that refer to each other by index, with the
 * root at 0 and the departments after it in listing order. Build works on a separate parent array:
 * it resolves parent codes, cuts cycles, and only then writes parents and child lists into the
 * nodes. The queries follow those links with no guard against loops, so they rely on the cutting
 * pass. Sorting reorders child lists and the top level only, so an index stays valid as a node's
 * identity.
 */
#include "organisation/DepartmentTree.h"

#include "text/TextConversion.h"

#include <algorithm>
#include <map>

namespace kp = kov_protocol;

namespace {

// Kept apart from -1 so that the linking pass can tell a missing parent from a cut cycle; both are
// negative, so the upward walk stops at either.
constexpr int kUnknown = -2;

using Placement = DepartmentNode::Placement;

} // namespace

DepartmentTree::DepartmentTree() : nodes_(1), topLevel_{kRoot} {}

DepartmentTree DepartmentTree::Build(const std::list<boost::shared_ptr<kp::wkDepartment>>& departments,
                                     DepartmentSiblingOrder order)
{
    std::vector<kp::wkDepartment> records;
    for (const auto& d : departments)
        if (d)
            records.push_back(*d);
    return Build(records, order);
}

DepartmentTree DepartmentTree::Build(const std::vector<kp::wkDepartment>& departments,
                                     DepartmentSiblingOrder order)
{
    DepartmentTree tree;
    // The transparent comparator lets string views be looked up without building a std::string.
    std::map<std::string, int, std::less<>> byCode;
    for (const kp::wkDepartment& d : departments) {
        if (byCode.count(d.dept_code.view())) {
            tree.duplicates_.push_back(d);
            continue;
        }
        // The size before the push is the index the node is about to get: the first department
        // gets 1, as the root already holds 0.
        byCode.emplace(d.dept_code.str(), static_cast<int>(tree.nodes_.size()));
        DepartmentNode node;
        node.record = d;
        node.placement = Placement::UnderParent;
        tree.nodes_.push_back(std::move(node));
    }

    // The parent of each department: the root for level 0, else the
    // department of its parent code.
    const int count = static_cast<int>(tree.nodes_.size());
    std::vector<int> parentOf(static_cast<std::size_t>(count), -1);
    for (int n = 1; n < count; ++n) {
        const kp::wkDepartment& d = tree.nodes_[static_cast<std::size_t>(n)].record;
        if (d.level <= 0) {
            parentOf[static_cast<std::size_t>(n)] = kRoot;
            continue;
        }
        // An empty parent code is not looked up, so it counts as unknown even if a listed
        // department has an empty code.
        const auto it = d.parent_code.empty() ? byCode.end() : byCode.find(d.parent_code.view());
        parentOf[static_cast<std::size_t>(n)] = it == byCode.end() ? kUnknown : it->second;
    }

    // Cut every cycle before its member listed first. Walk up from each
    // department in listing order; meeting the walk's own path is a cycle.
    enum : char { kFresh, kOnPath, kDone };
    std::vector<char> state(static_cast<std::size_t>(count), kFresh);
    for (int start = 1; start < count; ++start) {
        std::vector<int> path;
        int n = start;
        // The walk ends at the root, at a negative parent, or at a node seen before; since no node
        // is entered twice, the pass stays linear apart from the search within a path.
        while (n > 0 && state[static_cast<std::size_t>(n)] == kFresh) {
            state[static_cast<std::size_t>(n)] = kOnPath;
            path.push_back(n);
            n = parentOf[static_cast<std::size_t>(n)];
        }
        // With parents 1->2, 2->3 and 3->2, the walk from 1 gives the path 1, 2, 3 and comes back
        // to 2. The cycle is the part from 2 on, so 2 is cut and 1, which only leads into it,
        // keeps its parent.
        if (n > 0 && state[static_cast<std::size_t>(n)] == kOnPath) {
            const auto from = std::find(path.begin(), path.end(), n);
            const int first = *std::min_element(from, path.end());
            parentOf[static_cast<std::size_t>(first)] = -1;
            tree.nodes_[static_cast<std::size_t>(first)].placement = Placement::CycleCut;
        }
        // Later walks that reach these nodes must stop without taking them for a cycle of their
        // own.
        for (int p : path)
            state[static_cast<std::size_t>(p)] = kDone;
    }

    // Indices are visited in ascending order, which leaves each child list in listing order;
    // AsListed needs no further step.
    for (int n = 1; n < count; ++n) {
        DepartmentNode& node = tree.nodes_[static_cast<std::size_t>(n)];
        int p = parentOf[static_cast<std::size_t>(n)];
        if (p == kUnknown) {
            node.placement = Placement::UnknownParent;
            p = -1;
        }
        node.parent = p;
        if (p >= 0)
            tree.nodes_[static_cast<std::size_t>(p)].children.push_back(n);
        else
            tree.topLevel_.push_back(n);
    }

    if (order == DepartmentSiblingOrder::ByText) {
        // The texts are built once, indexed by node, because the comparison runs many times per
        // node.
        std::vector<QString> texts(static_cast<std::size_t>(count));
        for (int n = 1; n < count; ++n)
            texts[static_cast<std::size_t>(n)] =
                DepartmentItemText(tree.nodes_[static_cast<std::size_t>(n)].record);
        auto byText = [&texts](int a, int b) {
            const QString& x = texts[static_cast<std::size_t>(a)];
            const QString& y = texts[static_cast<std::size_t>(b)];
            const int folded = x.compare(y, Qt::CaseInsensitive);
            // Texts that differ only in case are ordered by the exact comparison; identical texts
            // keep their listing order through the stable sort.
            return folded != 0 ? folded < 0 : x < y;
        };
        for (DepartmentNode& node : tree.nodes_)
            std::stable_sort(node.children.begin(), node.children.end(), byText);
        // The root stays first.
        std::stable_sort(tree.topLevel_.begin() + 1, tree.topLevel_.end(), byText);
    }
    return tree;
}

int DepartmentTree::Find(std::string_view code) const
{
    for (std::size_t n = 1; n < nodes_.size(); ++n)
        if (nodes_[n].code() == code)
            return static_cast<int>(n);
    return -1;
}

int DepartmentTree::Depth(int index) const
{
    if (index == kRoot)
        return -1;
    int depth = 0;
    // Stops at the root and at -1 alike, so a top-level department counts as depth 0. An index
    // outside the nodes throws std::out_of_range from Node.
    for (int p = Node(index).parent; p > kRoot; p = Node(p).parent)
        ++depth;
    return depth;
}

int DepartmentTree::LevelOfChild(int index) const
{
    return index == kRoot ? 0 : Depth(index) + 1;
}

std::vector<std::string> DepartmentTree::SubtreeCodes(int index) const
{
    std::vector<std::string> codes;
    if (index == kRoot)
        return codes;
    // Children are pushed in reverse so that the first is popped next. For A with children B and
    // C, and D under B, the result is A, B, D, C.
    std::vector<int> stack{index};
    while (!stack.empty()) {
        const DepartmentNode& node = Node(stack.back());
        stack.pop_back();
        codes.emplace_back(node.code());
        stack.insert(stack.end(), node.children.rbegin(), node.children.rend());
    }
    return codes;
}

QString DepartmentItemText(const kp::wkDepartment& department)
{
    // Both values go into one arg call, so a "%1" or "%2" inside a department name is left as
    // text.
    return QStringLiteral("%1 [%2]").arg(ToWide(department.dept_name.view()),
                                         ToWide(department.dept_code.view()));
}
