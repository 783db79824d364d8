// The static system icons page, tab 0 of the system icons sub-page: the theme's app icons by
// package name and the launcher first screen drawn with them on the sub-page's preview. So far it
// holds no controls of its own; its host calls the operations below.
#pragma once

#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"

class CDrawPreview;
class CResEditSystemIconText;

class CResEditSystemIconStatic : public CContainerUI {
public:
    // The preview canvas is the system icons sub-page's, lent to the page.
    CResEditSystemIconStatic(CPaintManagerUI* manager, CDrawPreview* canvas) : _manager(manager), _canvas(canvas) {}

    // The text page that colours the first screen after it was drawn.
    void setTextPage(CResEditSystemIconText* textPage) { _textPage = textPage; }
    // Reads the theme's icons again and draws the first screen; nothing to read yet.
    void reload() {}
    // The page's texts in the current language; none yet.
    void reloadTexts() {}

private:
    CPaintManagerUI* _manager;
    CDrawPreview* _canvas;
    CResEditSystemIconText* _textPage = nullptr;
};
