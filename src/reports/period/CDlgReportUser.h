#pragma once

#include "reports/common/CReportDialog.h"
#include "reports/day/DayRowColours.h"
#include "reports/day/DayRows.h"

#include <memory>

namespace Ui {
class Template170;
}

// The per-user report: one chosen user's day results over a period, each
// derived into a day row exactly as the day report derives it, with the
// result text, the real and weighted work time and the two terminals.
// Exported as quoted CSV; printed from table work_result with "user.rpt".
// Modeless from the menu, close code 6026.
class CDlgReportUser : public ReportDialogOf<DayResultRow, DayRowVector> {
    Q_OBJECT
public:
    static constexpr int kCloseCode = 6026;

    CDlgReportUser();
    ~CDlgReportUser() override;

    // The T/A options the rows were last derived with.
    DayRowOptions Options() const { return options_; }

protected:
    bool OnInitReport() override;
    std::vector<ReportColumn> Columns() const override;
    bool SearchRows(const ReportQuery& query, DayRowVector& rows) override;
    QString CellText(const DayResultRow& row, int column) const override;
    void CellColours(const DayResultRow& row, QuickListItemData& cell) const override;
    bool WriteTable(const DayRowVector& rows) override;
    // The check-in/out correction of the row's day for the chosen user; after a
    // sent one the day's rows are derived again from the server's answer.
    void OnOpenCorrection(int row) override;

private:
    std::unique_ptr<Ui::Template170> ui_;
    // Kept from search to search: an empty environment list leaves them.
    DayRowOptions options_;
    // The UI texts the result colours look for.
    DayRowColourTexts colourTexts_;
};
