#pragma once

#include "reports/common/CReportDialog.h"
#include "reports/corrections/OutReturnRow.h"

#include <memory>

namespace Ui {
class Template185;
}

// The out/return report: the outings users registered on the terminals in
// a period, for every user or the chosen one, with their out and return
// times, the duration, the two terminals and the remark. Exported as CSV;
// printed from table work_out_in with "work_out.rpt". Modeless from the
// menu, close code 6029. A double click opens the outing's correction.
class CDlgReportOut : public ReportDialogOf<OutReturnRow> {
    Q_OBJECT
public:
    static constexpr int kCloseCode = 6029;

    CDlgReportOut();
    ~CDlgReportOut() override;

protected:
    bool OnInitReport() override;
    std::vector<ReportColumn> Columns() const override;
    bool SearchRows(const ReportQuery& query, std::vector<OutReturnRow>& rows) override;
    QString CellText(const OutReturnRow& row, int column) const override;
    bool WriteTable(const std::vector<OutReturnRow>& rows) override;
    void OnOpenCorrection(int row) override;

private:
    std::unique_ptr<Ui::Template185> ui_;
};
