#pragma once

#include "reports/common/CReportDialog.h"
#include "reports/period/TotalResultRow.h"

#include <QDate>

#include <memory>

namespace Ui {
class Template204;
}

// The weekly hours warning report: each user's work and overtime over a
// week from Monday to Sunday against a threshold in hours, the time above
// it, and the users above it in green; for all users or a department with
// its sub-departments. Exported as CSV; printed from table
// work_total_result with "work_standard.rpt". Modeless from the menu,
// close code 6035.
class CDlgReportOvertime : public ReportDialogOf<TotalResultRow> {
    Q_OBJECT
public:
    static constexpr int kCloseCode = 6035;

    CDlgReportOvertime();
    ~CDlgReportOvertime() override;

    int ThresholdHours() const { return thresholdHours_; }

    // A day picked from a picker's calendar sets the other picker to the
    // same week of seven days.
    void OnPeriodStartPicked(const QDate& day);
    void OnPeriodEndPicked(const QDate& day);
    // Leaving the threshold edit: the hours are read and clamped, or refused
    // and shown again as they were.
    bool OnThresholdKillFocus();

protected:
    bool OnInitReport() override;
    bool CheckSearchInput() override;
    std::vector<ReportColumn> Columns() const override;
    bool SearchRows(const ReportQuery& query, std::vector<TotalResultRow>& rows) override;
    QString CellText(const TotalResultRow& row, int column) const override;
    void CellColours(const TotalResultRow& row, QuickListItemData& cell) const override;
    bool WriteTable(const std::vector<TotalResultRow>& rows) override;

private:
    std::unique_ptr<Ui::Template204> ui_;
    int thresholdHours_ = 0;
    DayRowOptions options_;
};
