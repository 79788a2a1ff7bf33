#pragma once

// Control IDs of CDlgPicture (template 162), for the dialog and its tests.
namespace CDlgPictureIds {
enum : int {
    kPhotoFrame = 1053, // covers the whole window; a click ends the viewer
};
} // namespace CDlgPictureIds
