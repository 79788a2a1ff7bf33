#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

// Turning a user's photo - the bytes of an image file, as the server keeps
// them - into something to draw, and reading such a file from disk. No
// widgets: a refusal is a text for the caller to show.

// Photos with more pixels than this on either side are refused, on upload
// and on display (the byte limit is CBaseController::Picture::kMaxBytes).
inline constexpr int kMaxPhotoSide = 8192;

struct DecodedPhoto {
    QImage image;  // 32-bit (ARGB32, or RGB32 when the file carries no alpha); null on failure
    QString error; // why there is no image, ready to show; empty on success

    bool ok() const { return error.isEmpty(); }
};

// Decodes the bytes of an image file in any format the image library reads.
// Bytes over the byte limit, an image over kMaxPhotoSide on either side (checked
// from the file's header before any pixel is decoded), and bytes that are no
// image or cannot be decoded give an error text. Any bytes are safe to pass.
DecodedPhoto DecodePhoto(std::span<const std::uint8_t> bytes);

struct PhotoFile {
    std::vector<std::uint8_t> bytes; // the file's contents as they stand
    QString error;                   // empty on success

    bool ok() const { return error.isEmpty(); }
};

// Reads an image file for upload, raw: a file that cannot be opened or read,
// or one over the byte limit, gives an error text (nothing of it is kept).
PhotoFile ReadPhotoFile(const QString& path);
