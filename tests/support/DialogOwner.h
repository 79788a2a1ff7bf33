#pragma once

#include "platform/interaction/BusyIndicator.h"
#include "platform/interaction/DialogClosedEvent.h"

#include <QWidget>

#include <vector>

// Owns modeless dialogs in tests as the main frame does: records the busy
// states and the close codes, and deletes a dialog when its close event arrives.
class DialogOwner : public QWidget, public BusyIndicator {
public:
    std::vector<int> closeCodes;
    std::vector<int> busy;

    void SetBusy(int state) override { busy.push_back(state); }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != DialogClosedEvent::kType)
            return QWidget::event(e);
        auto* closed = static_cast<DialogClosedEvent*>(e);
        closeCodes.push_back(closed->closeCode());
        delete closed->dialog();
        return true;
    }
};
