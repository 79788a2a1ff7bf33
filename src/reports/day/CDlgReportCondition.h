#pragma once

#include "reports/common/CReportDialog.h"
#include "reports/day/ConditionRows.h"

#include <memory>

namespace Ui {
class Template182;
}

// The late/early/absence report: the days on work codes whose check-in and
// check-out meet the chosen condition (late, early leave, absence, a
// missing punch), for every user or a department set. Exported as CSV;
// printed from table work_result_condition with "work_result_condition.rpt";
// a double click corrects the row's day. Modeless from the menu, close code 6028.
class CDlgReportCondition : public ReportDialogOf<DayResultRow> {
    Q_OBJECT
public:
    static constexpr int kCloseCode = 6028;

    CDlgReportCondition();
    ~CDlgReportCondition() override;

protected:
    bool OnInitReport() override;
    std::vector<ReportColumn> Columns() const override;
    bool SearchRows(const ReportQuery& query, std::vector<DayResultRow>& rows) override;
    QString CellText(const DayResultRow& row, int column) const override;
    void CellColours(const DayResultRow& row, QuickListItemData& cell) const override;
    bool WriteTable(const std::vector<DayResultRow>& rows) override;
    void OnOpenCorrection(int row) override;

private:
    std::unique_ptr<Ui::Template182> ui_;
    ConditionMode mode_ = ConditionMode::Late;
    ConditionMode searchedMode_ = ConditionMode::Late; // the condition of the rows shown
    ConditionTexts texts_;
};
