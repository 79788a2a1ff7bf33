#pragma once

#include "codes/CDlgTimeCodeIds.h"
#include "codes/CUOWT.h"
#include "codes/CUOWTIds.h"
#include "organisation/DialogFixture.h"
#include "peer/RulesStore.h"
#include "platform/ui/CListCtrlEx.h"
#include "support/ModalAnswers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimeEdit>

// A time-code or rules dialog against the test server: the store holds the
// time codes, the rules store their rules, and a modal window that comes
// without an answer fails the test.
template <class Dialog> class CodeDialogFixture : public DialogFixture<Dialog> {
public:
    CodeDialogFixture() { rules.Register(this->server); }

    // A code of a kind with the times the dialogs write for an untouched form.
    static kov_protocol::wkTimeCode Code(const char* code, const char* name, const char* kind,
                                         std::int32_t applyMode = 0)
    {
        kov_protocol::wkTimeCode r;
        r.code = code;
        r.name = name;
        r.kind = kind;
        for (auto* slot : {&r.work_start, &r.work_end, &r.in_from, &r.in_to, &r.out_from, &r.out_to})
            *slot = "0900";
        r.work_end = "1800";
        r.in_from = "-2200";
        r.in_to = "1000";
        r.out_from = "1700";
        r.out_to = "+0300";
        for (auto* limit :
             {&r.early_min, &r.early_deduction, &r.extension_min, &r.extension_deduction, &r.overtime_min})
            *limit = "0000";
        r.overtime_deduction = "0000";
        r.early_max = "0200";
        r.extension_max = "0400";
        r.overtime_max = "0800";
        r.meal_deductions = "3010";
        r.apply_mode = applyMode;
        return r;
    }

    // The controls by kind, without a dependent template call in typed tests.
    QWidget* Widget(int id) const { return this->template Item<QWidget>(id); }
    QLineEdit* Edit(int id) const { return this->template Item<QLineEdit>(id); }

    CListCtrlEx* List() const { return this->template Item<CListCtrlEx>(CDlgTimeCodeIds::kCodeList); }
    QStringList Column(int column) const
    {
        QStringList cells;
        for (int row = 0; row < List()->GetItemCount(); ++row)
            cells << List()->GetItemText(row, column);
        return cells;
    }
    int RowOf(const QString& code) const { return static_cast<int>(Column(0).indexOf(code)); }
    void SelectRows(std::initializer_list<int> rows) const
    {
        List()->clearSelection();
        for (int row : rows)
            List()->topLevelItem(row)->setSelected(true);
    }
    void Type(int id, const QString& text) const { this->template Item<QLineEdit>(id)->setText(text); }
    void SetTime(int id, int hour, int minute) const
    {
        this->template Item<QTimeEdit>(id)->setTime(QTime(hour, minute));
    }
    QTime TimeOf(int id) const { return this->template Item<QTimeEdit>(id)->time(); }
    std::optional<kov_protocol::wkTimeCode> Stored(const std::string& code) const
    {
        for (const auto& r : this->store.TimeCodes())
            if (r.code.str() == code)
                return r;
        return std::nullopt;
    }
    bool FocusIs(int id) const { return this->dlg->focusWidget() == this->template Item<QWidget>(id); }

    peer::RulesStore rules;
    ModalAnswers modals;
};
