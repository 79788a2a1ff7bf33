#pragma once

#include "platform/ui/XListCtrl.h"
#include "schedules/ScheduleFills.h"
#include "schedules/ScheduleGridRules.h"
#include "schedules/ScheduleRecords.h"
#include "schedules/WorkCodeCatalogue.h"

#include <QObject>
#include <QPointer>

#include <vector>

class QComboBox;

// The day grid of a schedule dialog (control 1045): its columns, the day
// rows a fill makes, and the answers to a changed name or code cell. It
// drives the dialog's XListCtrl and reads the dialog's code catalogue, which
// must outlive it; the missing-code counter is the dialog's, kept here.
class ScheduleDayGrid : public QObject {
    Q_OBJECT
public:
    ScheduleDayGrid(ScheduleGridKind kind, const WorkCodeCatalogue& catalogue, QObject* parent = nullptr);

    // Takes the dialog's grid: columns and their widths (following the
    // grid's width), header colours, tool tips, and the two notifications.
    void SetUp(XListCtrl* grid);
    XListCtrl* Grid() const { return grid_; }

    // Replaces the rows with a fill's rows, redrawing once at the end. Each
    // weekday is coloured by the session's week setting as its row is made.
    void Fill(const std::vector<ScheduleDayRow>& rows);
    void Clear();
    int RowCount() const;

    // What a save reads: every row's date, name and code, in row order.
    std::vector<ScheduleGridRow> Rows() const;
    // The rotation's Apply: every row's name and code, in row order.
    std::vector<RotationEntry> RotationEntries() const;

    // A committed code cell: a known code selects its name; an empty or
    // unknown code gives the cell back its row's code (an unknown one
    // counts for the missing-code box). The cell's text turns red once a
    // user changed it.
    void OnEditEnd(int row, int column);
    // A chosen name writes its code into the row's code cell.
    void OnComboSelection(int row, int column);

    // Sets the column widths from the grid's width.
    void ApplyColumnWidths();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MarkChanged(int row, int column);
    void MissingCode();

    ScheduleGridKind kind_;
    ScheduleGridCells cells_;
    const WorkCodeCatalogue& catalogue_;
    MissingCodeCounter counter_;
    QPointer<XListCtrl> grid_;
};

// Fills a basic-work-code combo (control 1047) with the catalogue's names
// and selects the first.
void FillBasicCodeCombo(QComboBox* combo, const WorkCodeCatalogue& catalogue);
