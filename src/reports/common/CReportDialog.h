#pragma once

// The frame every report dialog is built on. A report states its row of the
// frame's table (ReportFrameSpec) and adds only its own parts:
//
//   class CDlgReportThing : public ReportDialogOf<ThingRow> {
//       Q_OBJECT
//   public:
//       static constexpr int kCloseCode = 6099;
//       CDlgReportThing();  // ui_->setupUi(this); ReportDialogOf(kCloseCode, Spec())
//   protected:
//       bool OnInitReport() override;                       // its own controls and texts
//       bool CheckSearchInput() override;                   // optional: its own inputs, before a search
//       std::vector<ReportColumn> Columns() const override; // the list's columns
//       bool SearchRows(const ReportQuery& q, std::vector<ThingRow>& rows) override;
//       QString CellText(const ThingRow& row, int column) const override;
//       void CellColours(const ThingRow& row, QuickListItemData& cell) const override; // optional
//       bool WriteTable(const std::vector<ThingRow>& rows) override; // its table writer
//       void OnOpenCorrection(int row) override;            // optional: double click
//       void OnSaveFile() override;                         // optional: a file of its own
//   };
//
// The frame does the rest, by the control IDs of ReportFrameIds.h that the
// report's template holds: the presets (by the program's clock), the
// department or user choice, the include-sub and colour checks, the three
// classification filters (loaded once, when the dialog opens), the search
// (the reference lists reloaded one by one, then the report's SearchRows
// in one exchange, the busy indicator on throughout), the virtual list and
// its cell requests (text, tooltip, even-row shading, then the report's
// colours), the total label, the 800 x 600 minimum, the CSV export and the
// print path (the table writer, then the viewer on the report file).
//
// A search that fails (a refused request returns false, a transport or
// protocol failure throws) keeps the rows, the total and the period of the
// last good search: nothing partial is shown, exported or printed.

#include "platform/interaction/BusyIndicator.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/QuickListItemData.h"
#include "reports/common/ReportFrameRules.h"
#include "reports/output/ListCsvExport.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class CQuickList;

// The reference lists a search reloads, in this order.
enum ReferenceList : unsigned {
    kEnvironmentList = 1u << 0,
    kUserList = 1u << 1,
    kDepartmentList = 1u << 2,
    kTerminalList = 1u << 3,
    kTimeCodeList = 1u << 4,
};

// The lists as last received from the server.
struct ReportReferenceLists {
    EnvironmentList environment;
    UserList users;
    DepartmentList departments;
    DeviceList terminals;
    TimeCodeList timeCodes;
};

// A report's row of the frame's table.
struct ReportFrameSpec {
    enum class Narrowing { Department, User };

    const char* titleKey = nullptr; // the window title
    // Radio IDs of the presets: last week, this week, last month, this month
    // (1070, 1071, 1072, 1080, or 1073, 1078, 1079, 1081 where the report's
    // own radios hold the first IDs).
    std::array<int, 4> presetRadios{1070, 1071, 1072, 1080};
    // The presets those radios apply (the weekly warning's weeks start on Monday).
    std::array<ReportPreset, 4> presets{ReportPreset::LastWeek, ReportPreset::ThisWeek,
                                        ReportPreset::LastMonth, ReportPreset::ThisMonth};
    // The radio (0 to 3) ticked and applied on opening; none: both pickers show today.
    std::optional<int> openingPreset;
    Narrowing narrowing = Narrowing::Department;
    bool colourCheck = true; // false: colours always shown
    bool filters = true;     // the classification filters 1067-1069
    unsigned referenceLists = kUserList | kDepartmentList | kTimeCodeList;
    int labelHeight = 12; // pixels of the total label
    ListCsvFormat csv;    // its title is the text of csvTitleKey
    const char* csvTitleKey = nullptr;
    const char* reportFile = nullptr; // what print shows; ReportFileName() may choose
};

// What the frame hands a report's search.
struct ReportQuery {
    ReportDays days;
    ReportPeriod period;           // "YYYY-MM-DD"
    std::string firstDay, lastDay; // "YYYYMMDD"
    // Department reports: the chosen department and its descendants; empty
    // for all users.
    std::vector<std::string> departments;
    ColumnFilters filters; // a filter at "all" passes every user
    // User reports: the chosen user, -1 for none.
    std::int32_t userNumber = -1;
};

// A column of the list: title, alignment and width in pixels.
struct ReportColumn {
    QString title;
    Qt::Alignment alignment;
    int width;
};

class CReportDialog : public CDialog {
    Q_OBJECT
public:
    ~CReportDialog() override;

    // The list and the state a test or a report reads.
    CQuickList* List() const;
    const ReportReferenceLists& References() const { return references_; }
    const ReportQuery& LastQuery() const { return lastQuery_; }
    int ChosenUserNumber() const { return userNumber_; }
    QString ChosenUserName() const { return userName_; }
    QString ChosenDeptCode() const { return deptCode_; }

    // The narrowing of the next search (the pickers set it; both empty, or -1: everything).
    void SetChosenDepartment(const QString& code, const QString& name);
    void SetChosenUser(std::int32_t number, const QString& name);

    // The commands (buttons and radios call these).
    void ApplyPreset(int radio); // 0 last week .. 3 this month
    void OnDepartmentSearch();
    void OnUserSearch();
    void OnSearch();
    void OnSaveCsv();
    void OnPrintReport();

protected:
    CReportDialog(int closeCode, ReportFrameSpec spec);

    // ---- what a report adds ----
    // Its own controls and texts; the frame has set up its own by then.
    virtual bool OnInitReport() { return true; }
    // The report's own inputs, read before a search asks anything: false
    // (after the report has shown why) leaves the search undone.
    virtual bool CheckSearchInput() { return true; }
    virtual std::vector<ReportColumn> Columns() const = 0;
    // Runs the report's main search; the rows are kept only when it returns true.
    virtual bool RunSearch(const ReportQuery& query) = 0;
    virtual int RowCount() const = 0;
    // The row count the total label shows (a totals row is not counted).
    virtual int TotalRowCount() const { return RowCount(); }
    virtual void ClearRows() = 0;
    // Text and colours of cell (cell.item, cell.subItem); shading is the frame's.
    virtual void FillCell(QuickListItemData& cell) const = 0;
    virtual bool WriteRows() = 0;
    // The report file print shows (empty: the viewer says so).
    virtual QString ReportFileName() const;
    // A double click on a marked row while the administrator may change data.
    virtual void OnOpenCorrection(int row) { (void)row; }
    // The save button: the CSV export, unless the report writes a file of its own.
    virtual void OnSaveFile() { OnSaveCsv(); }

    // ---- what the frame offers a report ----
    bool ColoursShown() const;
    // Sets the item count and redraws the visible page.
    void RefreshVirtualList();
    // Shows the total row count in the total label.
    void ShowTotal();
    // The indicator of the whole search; nested starts keep it on.
    BusyIndicator* BusyOwner() const override;

    // The frame's own handlers (a report that overrides one calls the frame's).
    bool OnInitDialog() override;
    void OnOK() override {} // Enter does nothing
    void OnDestroy() override;
    void showEvent(QShowEvent* event) override;
    // Wide enough for every column of the list as it opens, within the screen.
    QSize sizeHint() const override;

    const ReportFrameSpec& Spec() const { return spec_; }

private:
    // Counts nested starts, so an exchange inside the search leaves it on.
    class NestedBusy final : public BusyIndicator {
    public:
        BusyIndicator* owner = nullptr;
        void SetBusy(int state) override;

    private:
        int depth_ = 0;
    };

    void ReloadReferenceLists();
    void LoadColumnFilters();
    ReportQuery BuildQuery();
    void ClearList();
    QString CellTextAt(int row, int column) const;

    ReportFrameSpec spec_;
    ReportReferenceLists references_;
    ReportQuery lastQuery_;
    mutable NestedBusy busy_;
    QString deptCode_;
    QString deptName_;
    std::int32_t userNumber_ = -1;
    QString userName_;
    bool sizedToColumns_ = false;
};

// The frame over a report's row type: keeps the rows of the last good search
// in a `RowList`, a vector of them (a report whose search derives its rows
// in a vector of another allocator names that one, so they move in whole).
template <class Row, class RowList = std::vector<Row>> class ReportDialogOf : public CReportDialog {
protected:
    using CReportDialog::CReportDialog;

    // Builds the rows of a search into `rows` (empty when called); false or a
    // throw keeps the rows of the last good search.
    virtual bool SearchRows(const ReportQuery& query, RowList& rows) = 0;
    virtual QString CellText(const Row& row, int column) const = 0;
    // Colours after the shading, while colours are shown.
    virtual void CellColours(const Row& row, QuickListItemData& cell) const
    {
        (void)row;
        (void)cell;
    }
    // The report's table writer (ReportTableWriters.h).
    virtual bool WriteTable(const RowList& rows) = 0;

    const RowList& Rows() const { return rows_; }
    // Changes the rows in place (a corrected day), then redraws the list and its total.
    template <class Change> void ChangeRows(Change&& change)
    {
        change(rows_);
        RefreshVirtualList();
        ShowTotal();
    }

private:
    bool RunSearch(const ReportQuery& query) final
    {
        RowList rows;
        if (!SearchRows(query, rows))
            return false;
        rows_ = std::move(rows);
        return true;
    }
    int RowCount() const final { return static_cast<int>(rows_.size()); }
    void ClearRows() final { RowList().swap(rows_); }
    void FillCell(QuickListItemData& cell) const final
    {
        if (cell.item < 0 || cell.item >= RowCount())
            return;
        const Row& row = rows_[static_cast<std::size_t>(cell.item)];
        cell.text = CellText(row, cell.subItem);
        if (ColoursShown()) {
            ShadeEvenRow(cell);
            CellColours(row, cell);
        }
    }
    bool WriteRows() final { return WriteTable(rows_); }

    RowList rows_;
};
