// The cover button of a theme card: draws a picture file over the whole button from the picture
// cache's copy at the size the button shows, so that a paint decodes nothing the file has not
// changed since and the whole picture is not kept.
#pragma once

#include <string>

#include "platform/duilib/buttonUI.h"
#include "ui/duiNames.h"

class CMyButtonUI : public CButtonUI {
public:
    // Stores the picture's path, as the file system names it (bytes, not display text), and repaints.
    void setImagePath(const std::string& path);
    const std::string& imagePath() const { return _imagePath; }

    // The picture of the path when there is one (nothing when it cannot be loaded), otherwise the
    // button's own background picture.
    void PaintBkImage(HDC hDC) override;

private:
    std::string _imagePath;
};
