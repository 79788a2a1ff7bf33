#pragma once

#include "platform/ui/CDialog.h"
#include "protocol/CBaseController.h"

#include <boost/shared_ptr.hpp>

#include <QSize>

#include <memory>

namespace Ui {
class Template162;
}

// The modal viewer of a user's photo: a window the size of the image
// (scaled down, proportions kept, to fit the screen), the photo stretched
// over all of it as the window is resized. A click into it, Enter or Space
// ends it as OK, Escape or the close box as cancel. Bytes that cannot be
// shown give the reason in place of the photo, at the template's size.
class CDlgPicture : public CDialog {
    Q_OBJECT
public:
    explicit CDlgPicture(QWidget* parent = nullptr);
    ~CDlgPicture() override;

    void SetPicture(boost::shared_ptr<const CBaseController::Picture> picture);

    // The inside of a viewer for an image of `image` pixels on a screen whose
    // free area is `available`, with `decoration` for the window's frame: the
    // image's size, scaled down with its proportions kept where it does not fit.
    static QSize FittedSize(QSize image, QSize available, QSize decoration);

protected:
    bool OnInitDialog() override;
    void OnDestroy() override { picture_.reset(); }

private:
    void SizeToImage(QSize image);

    std::unique_ptr<Ui::Template162> ui_;
    boost::shared_ptr<const CBaseController::Picture> picture_;
};
