// The lock-screen module page: the tab buttons of the four lock-screen styles over a tab layout
// with one page per style and the two pendant pages of the amazing style. It shows the page the
// designer picks, keeps the amazing style's pendant set, shows or hides the editing page's capture
// buttons and hides the video style for VEXO5.0 themes. It edits nothing itself: the active style
// is written by the main window's handling of the switches that lie on the style pages.
#pragma once

#include <memory>

#include "lockscreen/shared/unlockPageTabs.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"

class CResEditChangeUnlock;
class CResEditChangeUnlockPendantAdd;
class CResEditChangeUnlockPendantEdit;
class CResEditMagazineUnlock;
class CResEditSlideUnlock;
class CResEditVideoUnlock;
class CTabLayoutUI;
class UnlockPendantSet;

class CResEditUnlockPage : public ZLayoutPage {
public:
    // Builds "res_edit_unlock_page.xml" into the page.
    explicit CResEditUnlockPage(CPaintManagerUI* manager);
    ~CResEditUnlockPage() override;

    // Null before "windowinit" and when the layout has no "ResEditUnlockModule".
    CTabLayoutUI* tabs() const { return _tabs; }
    UnlockPendantSet* pendantSet() const { return _set.get(); }
    CResEditSlideUnlock* slidePage() const { return _slide; }
    CResEditMagazineUnlock* magazinePage() const { return _magazine; }
    CResEditChangeUnlock* amazingPage() const { return _amazing; }
    CResEditVideoUnlock* videoPage() const { return _video; }
    CResEditChangeUnlockPendantAdd* pendantAddPage() const { return _pendantAdd; }
    CResEditChangeUnlockPendantEdit* pendantEditPage() const { return _pendantEdit; }

protected:
    // Builds the six tab pages and the pendant set; tab 0 shows.
    void initControls() override;
    void onNotify(TNotifyUI& msg) override;

private:
    void onClick(const CControlUI* sender);
    // The "next" step of adding a pendant: the name and kinds are checked, then the edit page
    // opens with them.
    void confirmPendantAdd();
    // The pendant whose modify button the wallpaper page's list sent opens on the edit page.
    void openListedPendant(const CControlUI* sender);
    void selectTab(int index);
    // Shown: "ScreenCaptureBtn" hidden, "ScreenCaptureBtnNew" and "CoverCaptureBtn" visible;
    // hidden: all three. Nothing unless all three exist.
    void showCaptureButtons(bool shown);
    // On a reload: shown while the editing page shows the lock-screen module, hidden while the
    // amazing style shows one of its sub-pages.
    void reloadCaptureButtons();
    // "ResEditUnlockVideoBtn" is hidden while a VEXO5.0 theme is open.
    void applyVideoButtonRule();
    // The set read again from the layout, the amazing page told of it.
    void reloadPendants();
    // The set refreshed (keeping the marks or not), the list shown again, tab 2.
    void returnToAmazing(bool keepMarks);
    void send(CControlUI* sender, LPCTSTR type, WPARAM wParam = 0, LPARAM lParam = 0);

    CTabLayoutUI* _tabs = nullptr;
    std::unique_ptr<UnlockPendantSet> _set;
    CResEditSlideUnlock* _slide = nullptr;
    CResEditMagazineUnlock* _magazine = nullptr;
    CResEditChangeUnlock* _amazing = nullptr;
    CResEditVideoUnlock* _video = nullptr;
    CResEditChangeUnlockPendantAdd* _pendantAdd = nullptr;
    CResEditChangeUnlockPendantEdit* _pendantEdit = nullptr;
    // Shows the layout again once a refused write has read it back from its file.
    LayoutRereadWatch _rereadWatch{paintManager()};
};
