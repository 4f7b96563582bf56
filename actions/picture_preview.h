// The preview area of the classic image dialogs: beside the standard
// controls, a caption, a preview button and a box showing the selected file
// when it is a picture.
#ifndef BV_PICTURE_PREVIEW_H
#define BV_PICTURE_PREVIEW_H

#include <windows.h>

#include <memory>
#include <string>

class Picture;

class PicturePreview {
public:
    PicturePreview();
    ~PicturePreview();
    PicturePreview(const PicturePreview&) = delete;
    PicturePreview& operator=(const PicturePreview&) = delete;

    // Builds the area inside the dialog's template window.
    void Create(HWND templateWindow);
    // Shows the file when it is a picture; the same path twice is ignored.
    void SelectFile(const std::string& path);
    // The template window's messages that concern the area; 0 for the others.
    UINT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void Layout();
    void ShowPicture();

    HWND window_ = nullptr;
    HWND caption_ = nullptr;
    HWND button_ = nullptr;
    HWND box_ = nullptr;
    std::string lastPath_;
    std::unique_ptr<Picture> picture_;
};

#endif
