// The cover button of a theme card: draws a picture file stretched over the whole button, through
// the picture cache so that a paint decodes nothing the file has not changed since.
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
