// What a module page asks of its simple page (the one page of VEXO9.1 themes, with its sample
// preview of a 1080 x 2160 screen): the preview's size, the size it is shown at, the module whose
// items it shows, and saving the preview as the theme's preview picture. A simple page is a
// CColorAndPictureManagerPage (editkit/simple/colorAndPictureManagerPage.h) that also implements this
// interface by handing each call to that base; the module page needs no more of it.
#pragma once

#include <string>

class ISimpleModulePage {
public:
    virtual ~ISimpleModulePage() = default;

    // The size of the screen the preview stands for.
    virtual void setPreviewSize(int width, int height) = 0;
    // The size the preview is drawn at on the page.
    virtual void setPreviewViewSize(int width, int height) = 0;
    // Rebuilds the page's items, preview pictures and picture groups for the module ("mms" ...).
    virtual void selectModuleKey(const std::string& moduleKey) = 0;
    // Saves the sample preview as the open theme's preview picture of the module.
    virtual void captureSimplePreview() = 0;
};
