/*
 * Shows one photo in a window fitted to it and ends on a click. The caller hands over the picture
 * with SetPicture before the dialog runs; OnInitDialog decodes the bytes and gives the frame the
 * image or the error text, and SizeToImage sizes and centres the window. OnDestroy lets go of the
 * picture, so a further run needs SetPicture again.
 */
#include "organisation/CDlgPicture.h"

#include "organisation/CDlgPictureIds.h"
#include "organisation/PhotoImage.h"
#include "platform/ui/PhotoFrame.h"
#include "text/UiText.h"

#include <QGuiApplication>
#include <QScreen>

#include "ui_Template162.h"

using namespace CDlgPictureIds;

namespace {
// Room for the title bar and borders the window manager adds around the inside.
constexpr QSize kDecoration(16, 48);
} // namespace

CDlgPicture::CDlgPicture(QWidget* parent) : ui_(std::make_unique<Ui::Template162>())
{
    if (parent)
        setParent(parent, windowFlags() | Qt::Dialog);
    ui_->setupUi(this);
}

CDlgPicture::~CDlgPicture() = default;

void CDlgPicture::SetPicture(boost::shared_ptr<const CBaseController::Picture> picture)
{
    picture_ = std::move(picture);
}

QSize CDlgPicture::FittedSize(QSize image, QSize available, QSize decoration)
{
    const QSize room = (available - decoration).expandedTo(QSize(1, 1));
    if (image.width() <= room.width() && image.height() <= room.height())
        return image;
    // With 1904 by 992 of room, an image of 4000 by 3000 becomes 1322 by 992. A strip of 10000 by
    // 1 would get height 0, which expandedTo raises to 1.
    return image.scaled(room, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

bool CDlgPicture::OnInitDialog()
{
    setWindowTitle(LoadUiText("IDS_S_PICTURE"));
    auto* frame = Control<PhotoFrame>(kPhotoFrame);
    frame->setAccessibleName(LoadUiText("IDS_S_PHOTO"));
    connect(frame, &PhotoFrame::clicked, this, [this] { EndDialog(IDOK); });
    frame->setFocus();

    DecodedPhoto decoded = picture_ ? DecodePhoto(picture_->bytes()) : DecodedPhoto{};
    if (!picture_ || !decoded.ok()) {
        frame->setMessage(decoded.error);
        SizeToImage(size()); // the template's size
        return true;
    }
    frame->setImage(decoded.image);
    SizeToImage(decoded.image.size());
    return true;
}

void CDlgPicture::SizeToImage(QSize image)
{
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* where = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!where)
        return;
    const QRect area = where->availableGeometry();
    const QSize inside = FittedSize(image, area.size(), kDecoration);
    resize(inside);
    // A window's position is that of its frame.
    const QSize outside = inside + kDecoration;
    // In a free area of 1920 by 1040 at the origin, an 800 by 600 image has an outside of 816 by
    // 648 and goes to 551, 195.
    move(area.center().x() - outside.width() / 2, area.center().y() - outside.height() / 2);
}
