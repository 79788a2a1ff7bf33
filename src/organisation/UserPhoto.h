#pragma once

#include "protocol/CBaseController.h"

#include <boost/shared_ptr.hpp>

#include <QImage>
#include <QPointer>
#include <QString>

class PhotoFrame;

// The photo of the user loaded into the maintenance form: what the server
// sent or the administrator chose, drawn in the form's photo frame, and
// whether it was replaced or erased since that user was loaded - the
// update sends the photo request (20059) only then, so an untouched photo
// on the server is never overwritten.
//
// In the maintenance dialog (the two requests inside its Exchange):
//   row loaded          photo_.Load(userNumber, showPhotos->isChecked())
//   "show photos" off   photo_.Blank()
//   erase / upload      photo_.Erase() / photo_.Upload()
//   click in the frame  photo_.ShowViewer()
//   update              UpdateUser(...), then photo_.SendChange()
//   form cleared        photo_.Reset()
class UserPhoto {
public:
    using Picture = CBaseController::Picture;

    // Draws into `frame` (not owned; may be null).
    explicit UserPhoto(PhotoFrame* frame);

    // Another user is loaded: forgets the held photo and any change, and with
    // `fetch` asks the server for the user's photo (20058) and shows it. No
    // photo on the server (answer code 2) blanks the frame without a box;
    // bytes that are no image (or too many pixels) leave the photo held but
    // undrawn, the frame telling why. A refused request has shown its box
    // and holds nothing. True when a photo is held. Transport and protocol
    // errors throw, as on every request: the dialog calls it inside its
    // Exchange.
    bool Load(int userNumber, bool fetch);
    // No user: nothing held, nothing to send.
    void Reset();
    // Stops showing: drops the held photo, and a replacement not yet sent
    // with it (an erase stays pending). The server's photo stays as it is.
    void Blank();
    // The administrator erases the loaded user's photo: blanks, and the next
    // SendChange sends the photo request without bytes.
    void Erase();

    // Asks for an image file and takes it (UploadFile). False when the
    // dialog was cancelled or the file refused.
    bool Upload();
    // Takes the file's bytes as they stand as the loaded user's new photo. A
    // file that cannot be read, is over the byte or pixel limits or is no
    // image that can be decoded is refused with an error box; the former
    // photo then stays.
    bool UploadFile(const QString& path);

    // The modal viewer of the held photo; nothing when none is held.
    void ShowViewer() const;

    // The loaded user's number; -1 when none.
    int UserNumber() const { return userNumber_; }
    bool HasPhoto() const { return static_cast<bool>(picture_); }
    // The held bytes (empty when none), shared with the viewer.
    const boost::shared_ptr<const Picture>& HeldPicture() const { return picture_; }
    // The decoded photo; null when none is held or it could not be decoded.
    const QImage& Image() const { return image_; }

    bool IsReplaced() const { return change_ == Change::Replaced; }
    bool IsErased() const { return change_ == Change::Erased; }
    bool HasChange() const { return userNumber_ >= 0 && change_ != Change::None; }

    // Sends the loaded user's photo request when the photo was replaced
    // (its bytes) or erased (no bytes); nothing otherwise. True when nothing
    // had to be sent or the server took it (then nothing is pending any
    // more); false after the request's failure box. Transport and protocol
    // errors throw, as in Load.
    bool SendChange();

private:
    enum class Change { None, Replaced, Erased };

    void Hold(boost::shared_ptr<const Picture> picture);
    void Show(const QString& message = QString());

    QPointer<PhotoFrame> frame_;
    int userNumber_ = -1;
    boost::shared_ptr<const Picture> picture_;
    QImage image_;
    Change change_ = Change::None;
};
