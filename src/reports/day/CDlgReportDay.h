#pragma once

#include "reports/common/CReportDialog.h"
#include "reports/day/DayResultRow.h"
#include "reports/day/DayRowColours.h"
#include "reports/day/DayRows.h"

#include <memory>

namespace Ui {
class Template163;
}

// The day report: one row per user and day of a period with the check-in
// and check-out, the late, early-leave, overtime, early-work, extension and
// night times, the result, the real and weighted work time and the two
// terminals; by user with totals adds a summary row after each user.
// Exported as CSV; printed from table work_result with the report file of
// the kind chosen at the time of printing. Modeless from the menu, close
// code 6025.
class CDlgReportDay : public ReportDialogOf<DayResultRow, DayRowVector> {
    Q_OBJECT
public:
    static constexpr int kCloseCode = 6025;

    CDlgReportDay();
    ~CDlgReportDay() override;

    // The report kind chosen in the combo.
    DayReportKind Kind() const;

protected:
    bool OnInitReport() override;
    std::vector<ReportColumn> Columns() const override;
    bool SearchRows(const ReportQuery& query, DayRowVector& rows) override;
    int TotalRowCount() const override { return dayRowCount_; }
    QString CellText(const DayResultRow& row, int column) const override;
    void CellColours(const DayResultRow& row, QuickListItemData& cell) const override;
    bool WriteTable(const DayRowVector& rows) override;
    QString ReportFileName() const override;
    // The check-in/out correction of the row's day; after a sent one the
    // day's rows are derived again from the server's answer.
    void OnOpenCorrection(int row) override;

private:
    std::unique_ptr<Ui::Template163> ui_;
    DayRowOptions options_;
    int dayRowCount_ = 0;
    // The kind of the last good search: print and export describe its rows.
    DayReportKind searchedKind_ = DayReportKind::EachDay;
    // The texts the result colours look for, loaded when the dialog opens.
    DayRowColourTexts colourTexts_;
};
