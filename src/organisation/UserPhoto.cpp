#include "organisation/UserPhoto.h"

#include "organisation/CDlgPicture.h"
#include "organisation/PhotoImage.h"
#include "platform/interaction/MessageBoxService.h"
#include "platform/ui/PhotoFrame.h"
#include "text/UiText.h"

#include <boost/make_shared.hpp>

UserPhoto::UserPhoto(PhotoFrame* frame) : frame_(frame)
{
    if (frame_)
        frame_->setAccessibleName(LoadUiText("IDS_S_PHOTO"));
}

bool UserPhoto::Load(int userNumber, bool fetch)
{
    Reset();
    userNumber_ = userNumber;
    if (!fetch)
        return false;
    boost::shared_ptr<Picture> fetched;
    if (!CBaseController().GetUserPicture(userNumber, fetched) || !fetched)
        return false;
    Hold(fetched);
    return true;
}

void UserPhoto::Reset()
{
    userNumber_ = -1;
    change_ = Change::None;
    Blank();
}

void UserPhoto::Blank()
{
    picture_.reset();
    image_ = QImage();
    if (change_ == Change::Replaced)
        change_ = Change::None;
    Show();
}

void UserPhoto::Erase()
{
    Blank();
    change_ = Change::Erased;
}

bool UserPhoto::Upload()
{
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.caption = LoadUiText("IDS_S_CHOOSE_PHOTO_FILE");
    request.filter =
        LoadUiText("IDS_S_IMAGE_FILES") + QStringLiteral(" (*.bmp *.jpg *.jpeg *.gif *.png *.tif *.tiff)");
    const QString path = Messages().AskFilePath(request);
    if (path.isEmpty())
        return false;
    return UploadFile(path);
}

bool UserPhoto::UploadFile(const QString& path)
{
    PhotoFile file = ReadPhotoFile(path);
    if (!file.ok()) {
        ShowErrorBox(file.error);
        return false;
    }
    // Only what can be shown is taken: the server would otherwise keep bytes no one can see.
    DecodedPhoto decoded = DecodePhoto(file.bytes);
    if (!decoded.ok()) {
        ShowErrorBox(decoded.error);
        return false;
    }
    picture_ = boost::make_shared<const Picture>(std::move(file.bytes));
    image_ = std::move(decoded.image);
    change_ = Change::Replaced;
    Show();
    return true;
}

void UserPhoto::Hold(boost::shared_ptr<const Picture> picture)
{
    picture_ = std::move(picture);
    DecodedPhoto decoded = DecodePhoto(picture_->bytes());
    image_ = std::move(decoded.image);
    Show(decoded.error);
}

void UserPhoto::Show(const QString& message)
{
    if (!frame_)
        return;
    if (!image_.isNull())
        frame_->setImage(image_);
    else
        frame_->setMessage(message);
}

void UserPhoto::ShowViewer() const
{
    if (!picture_)
        return;
    CDlgPicture viewer(frame_ ? frame_->window() : nullptr);
    viewer.SetPicture(picture_);
    viewer.DoModal();
}

bool UserPhoto::SendChange()
{
    if (!HasChange())
        return true;
    const bool sent =
        change_ == Change::Replaced && picture_
            ? CBaseController().EnrollUserPicture(userNumber_, picture_->size(), picture_->bytes().data())
            : CBaseController().EnrollUserPicture(userNumber_, 0, nullptr);
    if (sent)
        change_ = Change::None;
    return sent;
}
