#pragma once

#include "reports/common/CReportDialog.h"
#include "reports/day/DayResultRow.h"

#include <memory>

namespace Ui {
class Template194;
}

// The holiday, vacation and business-trip report: the user-days of a period
// whose work code is of the chosen kind, for every user or a department's,
// narrowed by the classification filters. Exported as CSV; printed from
// table work_result_condition by day ("work_result_vacation.rpt") or by
// user ("work_result_vacation_user.rpt"). Modeless from the menu, close
// code 6030.
class CDlgReportVacation : public ReportDialogOf<DayResultRow> {
    Q_OBJECT
public:
    static constexpr int kCloseCode = 6030;

    CDlgReportVacation();
    ~CDlgReportVacation() override;

protected:
    bool OnInitReport() override;
    std::vector<ReportColumn> Columns() const override;
    bool SearchRows(const ReportQuery& query, std::vector<DayResultRow>& rows) override;
    QString CellText(const DayResultRow& row, int column) const override;
    void CellColours(const DayResultRow& row, QuickListItemData& cell) const override;
    bool WriteTable(const std::vector<DayResultRow>& rows) override;
    QString ReportFileName() const override;

private:
    std::unique_ptr<Ui::Template194> ui_;
};
