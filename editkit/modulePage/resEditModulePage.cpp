// Sub-pages, module buttons, version switch, simple page, example pictures and capture of a
// module page.
#include "editkit/modulePage/resEditModulePage.h"

#include "editkit/device/phoneScreenCapture.h"
#include "editkit/simple/shownSampleVersions.h"
#include "editkit/simple/simpleModulePage.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/duilib/uiEvents.h"
#include "platform/win/screen.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"

namespace {

// The screen every VEXO9.1 simple preview stands for.
constexpr int kSimplePreviewWidth = kSampleScreenWidth;
constexpr int kSimplePreviewHeight = kSampleScreenHeight;
// The simple preview's view: its size at a screen width of 1024 or less, and from 1280 on (the
// largest, for which the sample pictures' shown versions are made).
constexpr int kNarrowScreenWidth = 1024;
constexpr int kWideScreenWidth = 1280;
constexpr SIZE kNarrowView{144, 320};
constexpr SIZE kWideView{kWidestPreviewWidth, kWidestPreviewHeight};

constexpr const wchar_t* kExamplePictureFolder = L"skin/ZRThemeDesign/itempic/";

bool detailedVersion(int version) { return version == kVersionVexo50 || version == kVersionVexo80; }

}  // namespace

// The sheet is kept by reference, not copied, so it must outlive the page. Only its layout file is
// read here; the control pointers stay null until initControls.
CResEditModulePage::CResEditModulePage(CPaintManagerUI* manager, const ModulePageSheet& sheet)
    : ZLayoutPage(manager, sheet.layoutFile), _sheet(sheet) {}

// At a screen width of 1200, for example, growing gives 144 x 320 times 1200/1024, which is 168 x
// 375, and shrinking gives 180 x 400 times 1024/1200, which is 153 x 341. Fractions are cut off,
// not rounded.
SIZE CResEditModulePage::SimplePreviewViewSize(int screenWidth, SimpleViewScale scale) {
    if (screenWidth >= kWideScreenWidth)
        return kWideView;
    if (screenWidth <= kNarrowScreenWidth)
        return kNarrowView;
    // As a double, so that neither division below is an integer one: between the two limits those
    // would give a factor of 1 or 0.
    const double narrow = static_cast<double>(kNarrowScreenWidth);
    if (scale == SimpleViewScale::shrinkWithWidth) {
        const double factor = narrow / screenWidth;
        return {static_cast<LONG>(kWideView.cx * factor), static_cast<LONG>(kWideView.cy * factor)};
    }
    const double factor = screenWidth / narrow;
    return {static_cast<LONG>(kNarrowView.cx * factor), static_cast<LONG>(kNarrowView.cy * factor)};
}

void CResEditModulePage::initControls() {
    CPaintManagerUI* manager = paintManager();
    _moduleTab = dynamic_cast<CTabLayoutUI*>(manager->FindControl(_sheet.tabLayout));
    _firstButton = dynamic_cast<COptionUI*>(manager->FindControl(_sheet.firstButton));
    // Made before the tab layout is checked, so the branches below either hand it over or delete
    // it. The second pointer is the same object seen through its interface, and null if the
    // control does not implement it.
    _simpleControl = _sheet.makeSimplePage(manager);
    _simplePage = dynamic_cast<ISimpleModulePage*>(_simpleControl);
    if (_moduleTab != nullptr) {
        // A sub-page's place in the sheet becomes its tab index, which the sheet's buttons and
        // globalTab rely on; this holds as long as the layout file puts no page into the tab
        // layout itself.
        for (std::size_t tab = 0; tab < _sheet.subPages.size(); ++tab) {
            CControlUI* page = _sheet.subPages[tab](manager);
            _moduleTab->Add(page);
            if (static_cast<int>(tab) == _sheet.globalTab)
                _globalPage = page;
        }
        // Has to follow the loop: simpleTab() takes the number of sub-pages as this page's index,
        // so three sub-pages at 0 to 2 leave 3 for it.
        _moduleTab->Add(_simpleControl);
        _moduleTab->SelectItem(0);
    } else {
        // Without a tab layout the simple page has no place to live.
        delete _simpleControl;
        // Both pointers named the deleted object. SetUpSimplePage and CaptureScreen test
        // _simplePage and do nothing with it once it is null.
        _simpleControl = nullptr;
        _simplePage = nullptr;
    }
    _previewPictures = ModulePreviewPictureMap(_sheet.pictures);
}

void CResEditModulePage::onNotify(TNotifyUI& msg) {
    // Notifications without a sender are dealt with first and end here, because OnClick reads the
    // sender's name without a test.
    if (msg.pSender == nullptr) {
        if (msg.sType == kNotifyReloadDataMsg) {
            ShowPagesForVersion();
            RefreshSimplePage();
        }
        return;
    }
    if (msg.sType == DUI_MSGTYPE_CLICK) {
        OnClick(msg);
    } else if (msg.sType == _sheet.initMessage) {
        ShowPagesForVersion();
        if (_sheet.openRefreshesSimplePage)
            RefreshSimplePage();
    } else if (msg.sType == kNotifyScreenCaptureMsg) {
        CaptureScreen();
    }
}

void CResEditModulePage::OnClick(TNotifyUI& msg) {
    const CDuiString name = msg.pSender->GetName();
    // The first entry with the sender's name ends the click, so the module button below is
    // compared only when no tab button matched.
    for (const ModuleTabButton& button : _sheet.buttons) {
        if (name != button.name)
            continue;
        if (_moduleTab != nullptr)
            _moduleTab->SelectItem(button.tab);
        // Sent after the tab is selected and, unlike the repaint in SetUpSimplePage, not queued,
        // so the sub-page hears of its opening before this click is done.
        if (button.tellsPage && _moduleTab != nullptr)
            paintManager()->SendNotify(_moduleTab->GetItemAt(button.tab), kNotifySelectInitItemMsg, 0, 0, false);
        return;
    }
    if (_sheet.moduleButtonRefreshesSimplePage && name == _sheet.moduleButton && g_currentTheme != nullptr &&
        g_currentTheme->getVersion() == kVersionVexo91)
        RefreshSimplePage();
}

void CResEditModulePage::ShowPagesForVersion() {
    CControlUI* title = paintManager()->FindControl(_sheet.title);
    // Title, tab layout and theme are needed together: if one is missing nothing is changed, so
    // the tab and the title cannot end up showing different modes.
    if (title == nullptr || _moduleTab == nullptr || g_currentTheme == nullptr)
        return;
    if (detailedVersion(g_currentTheme->getVersion())) {
        // Each run goes back to the first sub-page, whatever tab was open, and the first button is
        // marked to match it.
        _moduleTab->SelectItem(0);
        if (_firstButton != nullptr)
            _firstButton->Selected(true);
        title->SetVisible(true);
        showSubPageBar(true);
        return;
    }
    // Reached for every version but the two detailed ones, not for VEXO9.1 alone.
    _moduleTab->SelectItem(simpleTab());
    if (_sheet.switchRefreshesSimplePage)
        RefreshSimplePage();
    title->SetVisible(false);
    showSubPageBar(false);
}

void CResEditModulePage::showSubPageBar(bool visible) {
    if (_sheet.subPageBar == nullptr)
        return;
    if (CControlUI* bar = paintManager()->FindControl(_sheet.subPageBar))
        bar->SetVisible(visible);
}

void CResEditModulePage::RefreshSimplePage() {
    if (g_currentTheme == nullptr)
        return;
    if (g_currentTheme->getVersion() != kVersionVexo91) {
        SetLocalizedBkImage(_previewPictures, paintManager());
        return;
    }
    // Small themes keep the simple page as it is: their module buttons are off.
    if (g_bigThemeMode)
        SetUpSimplePage();
}

void CResEditModulePage::SetUpSimplePage() {
    if (_simplePage == nullptr)
        return;
    // Preview size, view size and module key are all set before the repaint is queued, so that the
    // repaint finds the three of them in place.
    _simplePage->setPreviewSize(kSimplePreviewWidth, kSimplePreviewHeight);
    FitSimplePreviewToScreen();
    _simplePage->selectModuleKey(_sheet.moduleKey);
    // Queued, so that the simple page repaints after the notification in hand.
    paintManager()->SendNotify(_simpleControl, kRefulshPreviewPictureMsg, 0, 0, true);
}

void CResEditModulePage::FitSimplePreviewToScreen() {
    // SM_CXFULLSCREEN is the client width of a full-screen window on the primary monitor.
    // _simplePage is used untested here: SetUpSimplePage, the only caller, has already returned if
    // it is null.
    const SIZE view = SimplePreviewViewSize(zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN), _sheet.viewScale);
    _simplePage->setPreviewViewSize(view.cx, view.cy);
}

PreviewPictureMap ModulePreviewPictureMap(std::span<const ModulePreviewPicture> pictures) {
    PreviewPictureMap map;
    for (const ModulePreviewPicture& picture : pictures) {
        // Without this test a repeated control with another Chinese picture would get a second
        // entry in its inner map instead of keeping just the first.
        if (map.contains(picture.control))
            continue;
        // The Chinese path is the key and the English path its value: a.png and b.png are stored
        // as "skin/ZRThemeDesign/itempic/a.png" leading to "skin/ZRThemeDesign/itempic/b.png".
        map[picture.control][std::wstring(kExamplePictureFolder) + picture.chinese] =
            std::wstring(kExamplePictureFolder) + picture.english;
    }
    return map;
}

void CResEditModulePage::CaptureScreen() {
    // Every module page hears the request: the selected module button tells whose it is.
    auto* moduleButton = dynamic_cast<COptionUI*>(paintManager()->FindControl(_sheet.moduleButton));
    if (_sheet.captureFile == nullptr || moduleButton == nullptr || !moduleButton->IsSelected() || g_currentTheme == nullptr)
        return;
    // A VEXO9.1 theme does not get as far as the phone capture: without a simple page the request
    // ends here.
    if (g_currentTheme->getVersion() == kVersionVexo91) {
        if (_simplePage != nullptr)
            _simplePage->captureSimplePreview();
        return;
    }
    StartPhoneScreenCapture(_sheet.captureFile);
}
