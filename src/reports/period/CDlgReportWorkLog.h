#pragma once

#include "reports/common/CReportDialog.h"
#include "reports/period/WorkLogRow.h"

#include <memory>

namespace Ui {
class Template186;
}

// The terminal log report: the events the terminals logged in a period,
// for every user or the chosen one, with the names of the user, the
// department and the terminal and the texts of the event and the function
// key. Exported as CSV; printed from table work_log with "work_log.rpt".
// Modeless from the menu, close code 6031.
class CDlgReportWorkLog : public ReportDialogOf<WorkLogRow> {
    Q_OBJECT
public:
    static constexpr int kCloseCode = 6031;

    CDlgReportWorkLog();
    ~CDlgReportWorkLog() override;

protected:
    bool OnInitReport() override;
    std::vector<ReportColumn> Columns() const override;
    bool SearchRows(const ReportQuery& query, std::vector<WorkLogRow>& rows) override;
    QString CellText(const WorkLogRow& row, int column) const override;
    bool WriteTable(const std::vector<WorkLogRow>& rows) override;

private:
    std::unique_ptr<Ui::Template186> ui_;
};
