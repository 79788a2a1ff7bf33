#pragma once

#include "platform/ui/CDialog.h"
#include "schedules/ScheduleDayGrid.h"
#include "schedules/ScheduleSaveThread.h"
#include "schedules/WorkCodeCatalogue.h"

#include <QDate>

#include <optional>
#include <utility>

// What the two schedule editors share: the period, the basic work code and
// its catalogue, the day grid and its fills from a rotation, and the save
// on its thread with its progress controls. A save works on a snapshot, so
// the editor stays usable while it runs (Save is disabled). Closing during
// a save disables the editor, stops the save before its next request and
// finishes the close when the thread has ended; a repeated close is ignored.
class CDlgScheduleEditor : public CDialog {
    Q_OBJECT
public:
    ~CDlgScheduleEditor() override;

    bool IsSaving() const { return save_.IsRunning(); }

protected:
    // The controls of an editor's template.
    struct EditorControls {
        int firstDay, lastDay, basicCode, grid, rotationButton, saveButton;
        int progressBar, progressInfo, progressCounter;
        bool busyRotationFill; // the batch fill runs with the busy indicator
    };
    CDlgScheduleEditor(int closeCode, EditorControls controls);

    // The period of this month, the catalogue (its failure in the error
    // box, the combo then empty), the grid, the rotation and save buttons.
    void InitEditor();
    // The period of the pickers; an inverted one shows "IDS_S_WRONG_PERIOD".
    std::optional<std::pair<QDate, QDate>> TakePeriod();
    // The basic work code's position; none shows "IDS_S_SET_WORK_CODE".
    std::optional<int> TakeBasicCode();
    // Rows of a search: the saved code of a day where the combo has its
    // name, the basic work code elsewhere.
    void FillSearchRows(const std::pair<QDate, QDate>& period, const SavedCodes& saved, int basic,
                        bool codeEditable);

    // The save: the opening notice (20099 with 0) here, then `work` on the
    // save's thread. A refused notice starts nothing.
    void StartSave(ScheduleSaveThread::Work work);
    // The grid's rows as a save reads them.
    std::vector<ScheduleGridRow> GridRows() const { return grid_.Rows(); }

    // The batch fill from the rotation dialog.
    void FillFromRotation();

    void OnCancel() override;

    WorkCodeCatalogue catalogue_;
    ScheduleDayGrid grid_;

private:
    void ShowSaveProgress(const SaveProgress& progress);
    void OnSaveFinished();
    void FinishClose();

    EditorControls controls_;
    ScheduleSaveThread save_;
    bool closing_ = false;
};
