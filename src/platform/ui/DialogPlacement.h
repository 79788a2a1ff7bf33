#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// An owner that places the modeless dialogs it opens (the main frame
// cascades them). A dialog asks its owner when it is first shown and when
// it centres itself; asked again for the same dialog, the owner answers
// from the same place in its cascade.
class DialogPlacement {
public:
    virtual ~DialogPlacement() = default;
    // Where the dialog's window goes (its frame's top left corner), given
    // the rectangle centring would give it.
    virtual QPoint PlaceDialog(const QWidget* dialog, const QRect& centred) = 0;
};
