#pragma once

#include "reports/common/CReportDialog.h"
#include "reports/day/QuenRows.h"

#include <memory>

namespace Ui {
class Template203;
}

// The six-column day export: the days with overtime, one row per user and
// day (ID number, name, date, check-in, check-out, overtime), searched with
// the overtime in minutes or as a time text, and saved as a comma-separated
// CP949 file. No print; a double click corrects the row's day. Modeless
// from the menu, close code 6034.
class CDlgReportDayQuen : public ReportDialogOf<DayResultRow> {
    Q_OBJECT
public:
    static constexpr int kCloseCode = 6034;

    CDlgReportDayQuen();
    ~CDlgReportDayQuen() override;

    // The search of the hours button: the overtime as a time text.
    void OnSearchHours();

protected:
    bool OnInitReport() override;
    std::vector<ReportColumn> Columns() const override;
    bool SearchRows(const ReportQuery& query, std::vector<DayResultRow>& rows) override;
    QString CellText(const DayResultRow& row, int column) const override;
    void CellColours(const DayResultRow& row, QuickListItemData& cell) const override;
    bool WriteTable(const std::vector<DayResultRow>& rows) override;
    void OnOpenCorrection(int row) override;
    void OnSaveFile() override;

private:
    std::unique_ptr<Ui::Template203> ui_;
    QuenOvertime form_ = QuenOvertime::Minutes;
    // How the rows shown were searched, for deriving a corrected day alike.
    struct Searched {
        DayReportKind kind = DayReportKind::EachDay;
        QuenOvertime form = QuenOvertime::Minutes;
        DayRowOptions options;
    } searched_;
    QString noRecord_;
};
