/*
 * Checks how a flat listing of departments from the server becomes a tree, and what can then be
 * asked of it. Most listings are written as short tables, and the finished tree is turned into
 * indented text, so that a whole shape is compared as one string. Odd entries do not make the
 * build fail: unknown parents and cycles give extra top-level nodes, and repeated codes are kept
 * in a separate list. The last test covers the queries for subtrees, depths and the level of a new
 * child.
 */
#include "organisation/DepartmentTree.h"

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace kp = kov_protocol;

namespace {

// The order is code, level, parent code, name. The level and the parent code may contradict each
// other, as several cases need.
struct Dept {
    const char* code;
    int level;
    const char* parent;
    const char* name;
};

std::vector<kp::wkDepartment> Listing(std::initializer_list<Dept> depts)
{
    std::vector<kp::wkDepartment> out;
    for (const Dept& d : depts) {
        kp::wkDepartment r;
        r.dept_code = d.code;
        r.level = d.level;
        r.parent_code = d.parent;
        r.dept_name = d.name;
        out.push_back(r);
    }
    return out;
}

// The tree as indented lines: "*" the company root, "?" a department whose
// parent is unknown, "~" one whose parent cycle was cut there.
std::string Outline(const DepartmentTree& tree)
{
    std::string out;
    // A std::function is used so that the lambda can call itself. The walk ends only if the tree
    // has no cycle left, so the cycle cases depend on the cut made by the build.
    std::function<void(int, int)> walk = [&](int n, int indent) {
        const DepartmentNode& node = tree.Node(n);
        const char* mark = node.placement == DepartmentNode::Placement::UnknownParent ? "?"
                           : node.placement == DepartmentNode::Placement::CycleCut    ? "~"
                                                                                      : "";
        out += std::string(static_cast<std::size_t>(indent) * 2, ' ') +
               (node.IsRoot() ? std::string("*") : mark + std::string(node.code())) + "\n";
        for (int c : node.children) {
            // Checks the link in the other direction too: a child listed under a node must name
            // that node as its parent.
            EXPECT_EQ(tree.Node(c).parent, n);
            walk(c, indent + 1);
        }
    };
    // The company root is one of the top-level nodes; departments with an unknown parent and those
    // where a cycle was cut stand beside it.
    for (int n : tree.TopLevel())
        walk(n, 0);
    return out;
}

} // namespace

TEST(DepartmentTree, PlacesEveryListingItCanAndNothingFalse)
{
    struct Case {
        const char* what;
        std::vector<kp::wkDepartment> listing;
        std::string outline;
    } cases[] = {
        {"empty", {}, "*\n"},
        {"levels 0 to 3, parents first",
         Listing(
             {{"A", 0, "", "a"}, {"A1", 1, "A", "a1"}, {"A11", 2, "A1", "a11"}, {"A111", 3, "A11", "a111"}}),
         "*\n  A\n    A1\n      A11\n        A111\n"},
        {"children listed before their parents",
         Listing(
             {{"A111", 3, "A11", "a111"}, {"A11", 2, "A1", "a11"}, {"A1", 1, "A", "a1"}, {"A", 0, "", "a"}}),
         "*\n  A\n    A1\n      A11\n        A111\n"},
        {"siblings by their item text, case folded",
         Listing({{"3", 0, "", "c"},
                  {"1", 0, "", "B"},
                  {"2", 0, "", "a"},
                  {"4", 1, "1", "z"},
                  {"5", 1, "1", "Y"}}),
         "*\n  2\n  1\n    5\n    4\n  3\n"},
        {"level 0 under the root whatever its parent code", Listing({{"B", 0, "A", "b"}, {"A", 0, "", "a"}}),
         "*\n  A\n  B\n"},
        {"unknown parent beside the root, its own child under it",
         Listing({{"A", 0, "", "a"}, {"X1", 2, "GONE", "x"}, {"X2", 3, "X1", "x"}, {"Y", 1, "", "y"}}),
         "*\n  A\n?X1\n  X2\n?Y\n"},
        {"a cycle cut before its member listed first",
         Listing({{"A", 0, "", "a"}, {"C", 1, "B", "c"}, {"B", 1, "C", "b"}, {"D", 2, "B", "d"}}),
         "*\n  A\n~C\n  B\n    D\n"},
        {"a department its own parent", Listing({{"S", 1, "S", "s"}}), "*\n~S\n"},
        {"a code listed twice shows once, as listed first",
         Listing({{"A", 0, "", "a"}, {"B", 0, "", "b"}, {"A", 1, "B", "again"}, {"C", 1, "A", "c"}}),
         "*\n  A\n    C\n  B\n"},
    };
    // In the cycle case C and B name each other as parent. C is listed first, so the cut is made
    // there: C moves to the top, B stays under it and D under B. In the sorting case the names a,
    // B, c give the codes 2, 1, 3; a comparison that minds case would put B first.
    for (const Case& c : cases) {
        const DepartmentTree tree = DepartmentTree::Build(c.listing);
        EXPECT_EQ(Outline(tree), c.outline) << c.what;
        // Nothing may get lost: the nodes without the company root, plus the duplicates, must
        // equal the listing. With A listed twice beside B and C, that is 4 - 1 + 1 = 4.
        std::size_t shown = tree.Nodes().size() - 1 + tree.Duplicates().size();
        EXPECT_EQ(shown, c.listing.size()) << c.what;
    }
}

TEST(DepartmentTree, KeepsTheServersOrderAmongSiblingsWhenAsked)
{
    // By name the order would be 2, 1, 3, so the result shows that no sorting took place. The
    // parent code "?" is simply one that no department has.
    const auto listing =
        Listing({{"3", 0, "", "c"}, {"1", 0, "", "b"}, {"2", 0, "", "a"}, {"X", 1, "?", "x"}});
    EXPECT_EQ(Outline(DepartmentTree::Build(listing, DepartmentSiblingOrder::AsListed)),
              "*\n  3\n  1\n  2\n?X\n");
}

TEST(DepartmentTree, DuplicatesAreKeptApartAndNullEntriesSkipped)
{
    std::list<boost::shared_ptr<kp::wkDepartment>> answer;
    for (const auto& d : Listing({{"A", 0, "", "first"}, {"A", 0, "", "second"}}))
        answer.push_back(boost::make_shared<kp::wkDepartment>(d));
    // A null entry is neither a node nor a duplicate, so the counts below stay at two and one.
    answer.push_back(nullptr);
    const DepartmentTree tree = DepartmentTree::Build(answer);
    ASSERT_EQ(tree.Nodes().size(), 2u);
    // The first entry of a code wins and the later one keeps its full record among the duplicates.
    // Index 1 is the first department, after the company root.
    EXPECT_EQ(tree.Node(1).name(), "first");
    ASSERT_EQ(tree.Duplicates().size(), 1u);
    EXPECT_EQ(tree.Duplicates()[0].dept_name.view(), "second");
}

TEST(DepartmentTree, SubtreesDepthsAndTheLevelOfANewChild)
{
    // D has two children; the first (by text) has a child of its own.
    const DepartmentTree tree = DepartmentTree::Build(Listing({{"D2", 1, "D", "second"},
                                                               {"D11", 2, "D1", "grandchild"},
                                                               {"D", 0, "", "dept"},
                                                               {"D1", 1, "D", "first"},
                                                               {"E", 0, "", "other"},
                                                               {"D111", 3, "D11", "deepest"},
                                                               {"O", 2, "NONE", "orphan"}}));
    const int d = tree.Find("D");
    // Stops the test if D was not found, since the queries below need a valid index.
    ASSERT_GT(d, 0);
    // The department itself comes first, then each child with everything below it before the next
    // child. D1 precedes D2 because "first" sorts before "second", although D2 is listed earlier.
    EXPECT_EQ(tree.SubtreeCodes(d), (std::vector<std::string>{"D", "D1", "D11", "D111", "D2"}));
    EXPECT_EQ(tree.SubtreeCodes(tree.Find("D2")), (std::vector<std::string>{"D2"}));
    // The company root has no department code, and asking for its subtree gives an empty result
    // rather than every code.
    EXPECT_TRUE(tree.SubtreeCodes(DepartmentTree::kRoot).empty());
    // Codes are compared with their case, unlike the sorting of names, and a missing one gives -1.
    EXPECT_EQ(tree.Find("d"), -1);

    // The level of a new child follows from the place in the tree, not from the level in the
    // listing. O is listed with level 2, but its parent is unknown, so it stands at depth 0 and a
    // child of it gets level 1.
    const std::pair<const char*, int> levels[] = {{"D", 1}, {"D1", 2}, {"D11", 3}, {"D111", 4}, {"O", 1}};
    EXPECT_EQ(tree.LevelOfChild(DepartmentTree::kRoot), 0);
    for (const auto& [code, level] : levels) {
        EXPECT_EQ(tree.LevelOfChild(tree.Find(code)), level) << code;
        EXPECT_EQ(tree.Depth(tree.Find(code)), level - 1) << code;
    }
    EXPECT_EQ(DepartmentItemText(tree.Node(d).record), "dept [D]");
}
