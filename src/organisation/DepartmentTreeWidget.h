#pragma once

#include "organisation/DepartmentTree.h"

#include <QIcon>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// Shows a DepartmentTree in a tree control: the company root (the picker's
// "Department", the department dialog's company) first, every department
// under its parent with the text "name [code]", the departments the tree
// could not place beside the root, everything expanded. Each item carries
// its node index; the previous items are deleted first.
void ShowDepartmentTree(QTreeWidget* widget, const DepartmentTree& tree, const QString& rootText,
                        const QIcon& rootIcon = {}, const QIcon& departmentIcon = {});

// The node of an item (the root's is DepartmentTree::kRoot); -1 for none.
int DepartmentNodeOf(const QTreeWidgetItem* item);

// The node of the selected item; -1 when nothing is selected.
int SelectedDepartmentNode(const QTreeWidget* widget);

// Selects the item of a node and makes it current; false when it has none.
bool SelectDepartmentNode(QTreeWidget* widget, int node);

// The pictures of the department dialog's tree: the company and a department.
QIcon CompanyTreeIcon();
QIcon DepartmentTreeIcon();
