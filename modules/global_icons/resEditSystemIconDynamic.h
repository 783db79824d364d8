// The dynamic icons page, tab 1 of the system icons sub-page: the launcher's dynamic icons drawn
// on the sub-page's preview. So far it holds no controls of its own; its host calls the
// operations below.
#pragma once

#include "editkit/drawPreview.h"
#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"

class CResEditSystemIconDynamic : public CContainerUI {
public:
    // The preview canvas is the system icons sub-page's, lent to the page.
    CResEditSystemIconDynamic(CPaintManagerUI* manager, CDrawPreview* canvas) : _manager(manager), _canvas(canvas) {}

    // Reads the theme into the page and draws its preview; nothing to read yet.
    void ReloadAll() {}
    // The page again for the theme's version and the UI language.
    void ApplyVersionAndLanguage() { ReloadAll(); }
    // Another tab is shown: the page's drawing leaves the shared preview.
    void ClearPreview() {
        if (_canvas != nullptr)
            _canvas->removeAllItems();
    }

private:
    CPaintManagerUI* _manager;
    CDrawPreview* _canvas;
};
