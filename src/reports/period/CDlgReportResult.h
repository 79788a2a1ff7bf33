#pragma once

#include "reports/common/CReportDialog.h"
#include "reports/period/TotalResultRow.h"

#include <memory>

namespace Ui {
class Template180;
}

// The period totals report: one row per user over the period (work,
// overtime, trips, vacations, holidays, absences, missing punches, early
// leaves and lates) and a totals row after them, for all users or a
// department with its sub-departments. Exported as CSV; printed from table
// work_total_result with "work_result.rpt". Modeless from the menu, close
// code 6027.
class CDlgReportResult : public ReportDialogOf<TotalResultRow> {
    Q_OBJECT
public:
    static constexpr int kCloseCode = 6027;

    CDlgReportResult();
    ~CDlgReportResult() override;

protected:
    bool OnInitReport() override;
    std::vector<ReportColumn> Columns() const override;
    bool SearchRows(const ReportQuery& query, std::vector<TotalResultRow>& rows) override;
    int TotalRowCount() const override;
    QString CellText(const TotalResultRow& row, int column) const override;
    void CellColours(const TotalResultRow& row, QuickListItemData& cell) const override;
    bool WriteTable(const std::vector<TotalResultRow>& rows) override;

private:
    std::unique_ptr<Ui::Template180> ui_;
    DayRowOptions options_;
};
