#pragma once

#include "organisation/DepartmentTree.h"
#include "platform/ui/CDialog.h"
#include "schedules/WorkCodeCatalogue.h"

#include <QString>

#include <memory>

namespace Ui {
class Template141;
}

// The departments of the organisation as a tree under the company: adds a
// department under the chosen node (and offers its default schedules),
// renames one, deletes one with everything below it. The tree is rebuilt
// from the server after every change. Modeless from the menu, close code 3028.
class CDlgDepart : public CDialog {
    Q_OBJECT
public:
    static constexpr int kCloseCode = 3028;

    CDlgDepart();
    ~CDlgDepart() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override {} // Enter does nothing here
    void OnDestroy() override;

private:
    void RebuildDepartmentTree();
    void OnDepartmentSelected();
    void OnAddDepartment();
    void OnChangeDepartment();
    void OnDeleteDepartment();
    int SelectedNode() const;

    std::unique_ptr<Ui::Template141> ui_;
    QString code_;
    QString name_;
    WorkCodeCatalogue timeCodes_; // fetched once, for the default schedules
    DepartmentTree tree_;
    QString lastAddedCode_;
};
