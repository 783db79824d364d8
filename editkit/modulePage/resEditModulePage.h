// The host page of a module editor (messaging, notification panel, contacts, ...): a tab layout of
// the module's detailed sub-pages with its simple page last, the module buttons that choose a tab,
// the switch between the detailed pages (VEXO5.0 and VEXO8.0 themes) and the simple page (VEXO9.1
// themes), the example pictures of the sub-pages in the UI language, and the module's answer to
// the editing page's screen-capture request.
//
// How a module page is made: the module writes one ModulePageSheet, a constant table in a file of
// its own (layout, tab layout, sub-page makers in tab order, the module-global tab and its button,
// the other buttons, title, first button, init message, the main window's module button, module
// key, capture file, simple page maker, example pictures and the differences), and a class that
// hands it to this base:
//
//     class CResEditMmsPage final : public CResEditModulePage {
//     public:
//         explicit CResEditMmsPage(CPaintManagerUI* manager) : CResEditModulePage(manager, MmsModulePageSheet()) {}
//     };
//
// (modules/mms/ is the first one: resEditMmsPage, mmsModulePageTable). The control factory creates
// the class for the module's skin element. Its sub-pages are made on "windowinit" (from the
// sheet's makers) and receive that same "windowinit", as do the selection pages they make in turn.
// A sub-page is a CModuleScreenPage (editkit/modulePage/moduleScreenPage.h, a ScreenPageSheet per screen) with
// CColorSelectPage and CPictureSelectPage selection pages (editkit/modulePage/colorSelectPage.h and
// editkit/modulePage/pictureSelectPage.h, a sheet per page), or a page of the module's own. A module whose
// page does more than its sheet says overrides OnClick, ShowPagesForVersion, RefreshSimplePage or
// onNotify (calling the base's). The simple page implements ISimpleModulePage
// (editkit/simple/simpleModulePage.h).
#pragma once

#include <span>
#include <string>

#include "editkit/modulePage/moduleScreenPage.h"
#include "editkit/pictures/tooltipHelpers.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CTabLayoutUI;
class COptionUI;
class ISimpleModulePage;

// A module button of the page's layout and the tab it selects.
struct ModuleTabButton {
    const wchar_t* name;
    int tab;
    // Its sub-page (the module-global one, in most modules) is also told that it opens
    // ("Notify_Select_initItem_Msg").
    bool tellsPage = false;
};

// The example picture of a preview control, under "skin/ZRThemeDesign/itempic/", for the Chinese
// and for the English UI.
struct ModulePreviewPicture {
    const wchar_t* control;
    const wchar_t* chinese;
    const wchar_t* english;
};

// The pictures as the page applies them (paths from the program folder; a control named twice
// keeps its first pictures).
PreviewPictureMap ModulePreviewPictureMap(std::span<const ModulePreviewPicture> pictures);

// How the simple page's view follows a screen width between 1024 and 1280: growing from 144 x 320
// by the width over 1024, or shrinking from 180 x 400 by 1024 over the width.
enum class SimpleViewScale { growWithWidth, shrinkWithWidth };

// Everything a module page has of its own.
struct ModulePageSheet {
    const wchar_t* layoutFile;
    const wchar_t* tabLayout;
    // The detailed sub-pages in tab order; the simple page follows as the last tab.
    std::span<const SelectionPageMaker> subPages;
    // The simple page, which also is an ISimpleModulePage.
    SelectionPageMaker makeSimplePage;
    // The module-global sub-page's tab.
    int globalTab;
    // Compared with a click's sender in this order; other senders are ignored.
    std::span<const ModuleTabButton> buttons;
    // Marked selected whenever the detailed pages are shown.
    const wchar_t* firstButton;
    // Shown with the detailed pages, hidden with the simple page.
    const wchar_t* title;
    // The bar of the sub-page buttons where the title is not that bar itself (null there): shown
    // and hidden with the title, so that a VEXO9.1 theme offers no detailed page.
    const wchar_t* subPageBar;
    // The editing page's notification that the designer opens the module.
    const wchar_t* initMessage;
    // The main window's button of the module: a capture request is the module's only while it is
    // selected.
    const wchar_t* moduleButton;
    // The simple page's module key ("mms", "systemui", ...).
    const char* moduleKey;
    // The preview picture a phone screenshot of the module is taken for ("preview_mms_0.jpg"); null
    // for a module that takes none.
    const char* captureFile;
    // Inserted in this order; a control named twice keeps its first pictures.
    std::span<const ModulePreviewPicture> pictures;

    // Where a module differs: whether the init message also refreshes the simple page, whether
    // the switch to the simple page refreshes it, and whether a click on `moduleButton` refreshes
    // it on a VEXO9.1 theme.
    bool openRefreshesSimplePage = true;
    bool switchRefreshesSimplePage = true;
    bool moduleButtonRefreshesSimplePage = false;
    SimpleViewScale viewScale = SimpleViewScale::growWithWidth;
};

class CResEditModulePage : public ZLayoutPage {
public:
    // The simple page's view size by the screen width: 144 x 320 at 1024 or less, 180 x 400 at
    // 1280 or more, and in between as `scale` says.
    static SIZE SimplePreviewViewSize(int screenWidth, SimpleViewScale scale = SimpleViewScale::growWithWidth);

    // Null before initControls or when the layout lacks them.
    CTabLayoutUI* moduleTab() const { return _moduleTab; }
    CControlUI* globalPage() const { return _globalPage; }
    CControlUI* simplePage() const { return _simpleControl; }
    const PreviewPictureMap& previewPictures() const { return _previewPictures; }

protected:
    CResEditModulePage(CPaintManagerUI* manager, const ModulePageSheet& sheet);

    // Makes the simple page and the sub-pages, selects tab 0 and fills the picture map.
    void initControls() override;
    // A click, the init message and the capture request with a sender; the data reload without.
    void onNotify(TNotifyUI& msg) override;
    virtual void OnClick(TNotifyUI& msg);
    // Tab, first button and title by the open theme's version.
    virtual void ShowPagesForVersion();
    // VEXO9.1 big themes: the simple page set to the module; other versions: the example pictures.
    virtual void RefreshSimplePage();
    // The simple page set to the module's 1080 x 2160 preview at the screen's view size, then
    // repainted after the notification in hand; nothing without a simple page.
    void SetUpSimplePage();

    const ModulePageSheet& sheet() const { return _sheet; }

private:
    void FitSimplePreviewToScreen();
    void showSubPageBar(bool visible);
    void CaptureScreen();
    int simpleTab() const { return static_cast<int>(_sheet.subPages.size()); }

    const ModulePageSheet& _sheet;
    PreviewPictureMap _previewPictures;
    COptionUI* _firstButton = nullptr;
    CTabLayoutUI* _moduleTab = nullptr;
    CControlUI* _globalPage = nullptr;
    CControlUI* _simpleControl = nullptr;
    ISimpleModulePage* _simplePage = nullptr;
};
