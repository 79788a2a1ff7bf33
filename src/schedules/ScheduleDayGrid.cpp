/*
 * Writes day rows into an XListCtrl, reads them back from its cells, and keeps a row's name and
 * code in step when the user changes either. The control holds the only copy of the rows, so Rows
 * and RotationEntries return whatever text stands in the cells at that moment. SetUp has to run
 * before Fill: until then, and once the control is destroyed, the guarded pointer is null, Fill
 * and Clear do nothing and RowCount gives 0. Changes arrive through OnEditEnd and
 * OnComboSelection, which share one counter for the missing-code box.
 */
#include "schedules/ScheduleDayGrid.h"

#include "platform/ui/XListCtrl.h"
#include "text/UiText.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

namespace {

constexpr int kDropDownRows = 10;

QColor Colour(std::uint32_t rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

} // namespace

ScheduleDayGrid::ScheduleDayGrid(ScheduleGridKind kind, const WorkCodeCatalogue& catalogue, QObject* parent)
    : QObject(parent), kind_(kind), cells_(ScheduleGridCellsOf(kind)), catalogue_(catalogue)
{
}

void ScheduleDayGrid::SetUp(XListCtrl* grid)
{
    grid_ = grid;
    const std::vector<ScheduleGridColumn> columns = ScheduleGridColumns(kind_);
    for (const ScheduleGridColumn& column : columns) {
        // Columns are appended to those the grid already has, while cells_ counts from 0, so the
        // grid must come here without columns.
        const int index = grid_->InsertColumn(grid_->GetColumnCount(), LoadUiText(column.titleKey),
                                              column.leftAligned ? Qt::AlignLeft : Qt::AlignHCenter);
        grid_->SetHeaderTextColor(index, Colour(column.header));
    }
    grid_->EnableToolTips(true);
    ApplyColumnWidths();
    grid_->installEventFilter(this);
    connect(grid_, &XListCtrl::editEnd, this, &ScheduleDayGrid::OnEditEnd);
    connect(grid_, &XListCtrl::comboSelection, this, &ScheduleDayGrid::OnComboSelection);
}

void ScheduleDayGrid::ApplyColumnWidths()
{
    if (!grid_)
        return;
    // The bar's width is set aside whether or not the bar shows, so the columns need no new widths
    // when it appears.
    const int scrollBar = grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
    const std::vector<int> widths = ScheduleGridColumnWidths(kind_, grid_->width(), scrollBar);
    for (int column = 0; column < static_cast<int>(widths.size()); ++column)
        grid_->SetColumnWidth(column, widths[column]);
}

bool ScheduleDayGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::Resize)
        ApplyColumnWidths();
    // The base class returns false, so the grid still handles its own resize.
    return QObject::eventFilter(watched, event);
}

void ScheduleDayGrid::Fill(const std::vector<ScheduleDayRow>& rows)
{
    if (!grid_)
        return;
    grid_->setUpdatesEnabled(false);
    grid_->DeleteAllItems();
    const QStringList names = catalogue_.Names();
    for (const ScheduleDayRow& day : rows) {
        const int row = grid_->InsertItem(grid_->GetItemCount(), QString());
        // Only the rotation kind has an order column; its numbers start at 1, so the first row
        // shows 01.
        if (cells_.order >= 0)
            grid_->SetItemText(row, cells_.order, QString::asprintf("%.02d", row + 1));
        // ParseGridDate reads this text back when a record is made, so it must stay eight digits
        // with dashes, as in 2024-03-05.
        grid_->SetItemText(
            row, cells_.date,
            QString::asprintf("%.04d-%.02d-%.02d", day.day.year(), day.day.month(), day.day.day()));
        const QString weekday = LoadUiText(WeekdayTextKey(day.day));
        switch (WeekendMarkOf(day.day, CurrentWeekSet())) {
        case WeekendMark::Red:
            grid_->SetItemText(row, cells_.weekday, weekday, Colour(ScheduleColour::kWhite),
                               Colour(ScheduleColour::kRed));
            break;
        case WeekendMark::Blue:
            grid_->SetItemText(row, cells_.weekday, weekday, Colour(ScheduleColour::kWhite),
                               Colour(ScheduleColour::kBlue));
            break;
        case WeekendMark::None:
            grid_->SetItemText(row, cells_.weekday, weekday);
            break;
        }
        grid_->SetComboBox(row, cells_.name, true, names, kDropDownRows, day.namePosition, false);
        grid_->SetItemText(row, cells_.code, day.code);
        if (day.codeEditable)
            grid_->SetEdit(row, cells_.code);
    }
    grid_->setUpdatesEnabled(true);
}

void ScheduleDayGrid::Clear()
{
    if (grid_)
        grid_->DeleteAllItems();
}

int ScheduleDayGrid::RowCount() const
{
    return grid_ ? grid_->GetItemCount() : 0;
}

std::vector<ScheduleGridRow> ScheduleDayGrid::Rows() const
{
    std::vector<ScheduleGridRow> rows;
    for (int row = 0; row < RowCount(); ++row)
        rows.push_back({grid_->GetItemText(row, cells_.date), grid_->GetItemText(row, cells_.name),
                        grid_->GetItemText(row, cells_.code)});
    return rows;
}

std::vector<RotationEntry> ScheduleDayGrid::RotationEntries() const
{
    std::vector<RotationEntry> entries;
    for (int row = 0; row < RowCount(); ++row)
        entries.push_back({grid_->GetItemText(row, cells_.name), grid_->GetItemText(row, cells_.code)});
    return entries;
}

// Repaints the cell's text red if the control reports it modified, else black, and passes its
// background back unchanged. Callers check the grid and the row first.
void ScheduleDayGrid::MarkChanged(int row, int column)
{
    QColor text, back;
    grid_->GetItemColors(row, column, text, back);
    const QColor colour =
        Colour(grid_->GetModified(row, column) ? ScheduleColour::kRed : ScheduleColour::kBlack);
    grid_->SetItemText(row, column, grid_->GetItemText(row, column), colour, back);
}

void ScheduleDayGrid::MissingCode()
{
    if (counter_.Count())
        ShowErrorBox(LoadUiText("IDS_S_NOTHING_WORK_CODE_REAPPEARED"));
}

void ScheduleDayGrid::OnEditEnd(int row, int column)
{
    if (!grid_ || row < 0 || row >= grid_->GetItemCount() || column != cells_.code)
        return;
    // Runs before the colours are read below, so the code written back keeps the red or black set
    // here.
    MarkChanged(row, column);
    const CodeCommit commit =
        CommitCodeCell(grid_->GetItemText(row, column), grid_->GetItemText(row, cells_.name), catalogue_);
    QColor text, back;
    grid_->GetItemColors(row, column, text, back);
    grid_->SetItemText(row, column, commit.code, text, back);
    // No position means the typed code was not accepted, and the name cell stays as it is.
    if (commit.namePosition)
        grid_->SetComboBox(row, cells_.name, true, catalogue_.Names(), kDropDownRows, *commit.namePosition,
                           false);
    if (commit.missing)
        MissingCode();
}

void ScheduleDayGrid::OnComboSelection(int row, int column)
{
    if (!grid_ || row < 0 || row >= grid_->GetItemCount() || column != cells_.name)
        return;
    MarkChanged(row, column);
    const QString code = catalogue_.WorkCodeByName(grid_->GetItemText(row, column));
    // A name without a code leaves the old code cell standing and counts as missing, like an
    // unknown typed code.
    if (code.isEmpty()) {
        MissingCode();
        return;
    }
    // The code cell keeps its own colours; only the name cell, which the user changed, is marked.
    QColor text, back;
    grid_->GetItemColors(row, cells_.code, text, back);
    grid_->SetItemText(row, cells_.code, code, text, back);
}

void FillBasicCodeCombo(QComboBox* combo, const WorkCodeCatalogue& catalogue)
{
    combo->clear();
    combo->addItems(catalogue.Names());
    // With an empty catalogue nothing is selected and the index is -1, which the fills reject as a
    // name position.
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
}
