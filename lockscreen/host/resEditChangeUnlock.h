// The amazing lock-screen style page (tab 2 of the lock-screen module): the phone preview that
// shows every element of the amazing layout, the position panel that places the selected one
// exactly, the safe-area check of VEXO9.1 themes, the screen and cover captures, and the four
// sub-pages in its tab layout (wallpapers and pendants, texts and clock, reminders, unlock
// actions). The sub-pages put their elements on the preview and write their geometry; the page
// puts only the tint overlay, the masks and the reserved-zone marks there and writes no element.
#pragma once

#include <memory>
#include <string>

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"

class CDrawItem;
class CDrawPreview;
class CPositionFrame;
class CResEditChangeUnlockAction;
class CResEditChangeUnlockMsg;
class CResEditChangeUnlockPicture;
class CResEditChangeUnlockTimer;
class CTabLayoutUI;
class LockPositionPanel;
class LockPreviewFit;
class UnlockPendantSet;

class CResEditChangeUnlock : public ZLayoutPage {
public:
    // The tabs of "ResEditUnlockChangeModule"; the music tab has no page.
    static constexpr int kWallpaperTab = 0;
    static constexpr int kTextTab = 1;
    static constexpr int kReminderTab = 2;
    static constexpr int kActionTab = 3;
    static constexpr int kMusicTab = 4;
    // The capture kinds the canvas reports back.
    static constexpr int kCaptureScreen = 1;
    static constexpr int kCaptureCover = 2;

    // Builds "res_edit_unlock_change_page.xml" into the page; nothing is looked up yet.
    explicit CResEditChangeUnlock(CPaintManagerUI* manager);
    // The description label is no longer the recorded one.
    ~CResEditChangeUnlock() override;

    // The wallpaper page shows the pendants of the set again (the module page calls it before it
    // shows the tab).
    void refreshPendantList();
    // On a VEXO9.1 theme: one warning for the first date, time, swipe-up, charging or music
    // element of the set that lies in a reserved zone.
    void checkSafeArea();

    // Null before "windowinit" or when the layout lacks their containers.
    CDrawPreview* preview() const { return _preview; }
    CTabLayoutUI* subPages() const { return _subPages; }
    CResEditChangeUnlockPicture* wallpaperPage() const { return _wallpaperPage; }
    CResEditChangeUnlockTimer* textPage() const { return _textPage; }
    CResEditChangeUnlockMsg* reminderPage() const { return _reminderPage; }
    CResEditChangeUnlockAction* actionPage() const { return _actionPage; }
    UnlockPendantSet* pendantSet() const { return _pendantSet; }
    const std::wstring& wallpaperPath() const { return _wallpaperPath; }
    bool amazingActive() const { return _amazingActive; }
    bool keepsRatio() const;

    // The preview drawn as large as the page's room allows beside a whole settings column and
    // above its explanation, then the page laid out.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

protected:
    // Screen adaptation, the panel, the canvas and the sub-pages; tab 0 shows.
    void initControls() override;
    void onNotify(TNotifyUI& msg) override;

private:
    void adaptToScreen();
    void onClick(CControlUI* sender);
    // The panel set up for the item reported selected; `clicked`: the preview reported it.
    void onSelectItem(CDrawItem* item, bool clicked);
    void onPendantSet(UnlockPendantSet* set);
    // The captures act only while the module shows this page and its button is chosen; with the
    // amazing style off they warn.
    bool captureAllowed();

    // Reload: the language texts of the page's own keys, then reloadWallpaper, then the
    // preview rebuilt and laid out by version.
    void relabel();
    // The wallpaper as the model holds it, the panel's place and the style flag.
    void reloadWallpaper();
    void rebuildPreview();
    void layoutPreviewHost();
    // "changeUnlockItem" over the whole screen with the masks, made of the frame's signature.
    void addTintItem(const std::wstring& picture, const std::string& signature);
    void retint();
    // The hot-zone mark, and on VEXO9.1 the safe-zone mark.
    void addZoneMarks();

    // The tab buttons (each in its order of notifications).
    void onWallpaperTab();
    void showWallpaperTab();
    void onTextTab();
    void onReminderTab();
    void onActionTab();
    void onMusicTab();
    // The panel emptied unless the date, the am/pm, the owner text or the clock is selected.
    void checkSelection();
    void frameCanvas();
    // Shown: "ScreenCaptureBtn" hidden, the new screen and the cover buttons shown.
    void showCaptureButtons(bool shown);
    void send(CControlUI* sender, LPCTSTR type);

    // The captures (resEditChangeUnlockCapture.cpp).
    void requestCapture(int kind);
    void onCaptureReady(int kind);
    void captureCover();

    CTabLayoutUI* _subPages = nullptr;
    CContainerUI* _previewHost = nullptr;
    CControlUI* _panelHost = nullptr;
    // The panel's state and rules; its frame holds the fields the sub-pages fill.
    std::unique_ptr<LockPositionPanel> _panel;
    CControlUI* _tabButtons[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    CControlUI* _ratioPicture = nullptr;
    CDrawPreview* _preview = nullptr;
    UnlockPendantSet* _pendantSet = nullptr;
    bool _amazingActive = false;
    // 1 screen, 2 cover: the capture under way.
    int _captureKind = 0;
    CControlUI* _screenCaptureButton = nullptr;
    CControlUI* _coverCaptureButton = nullptr;
    CControlUI* _screenCaptureNewButton = nullptr;
    CControlUI* _styleCheck = nullptr;
    CControlUI* _description = nullptr;
    // The preview's size by the page's room, and what around it follows it.
    std::unique_ptr<LockPreviewFit> _previewFit;
    // The lock wallpaper's path, which the wallpaper page reads and updates.
    std::wstring _wallpaperPath;
    CResEditChangeUnlockPicture* _wallpaperPage = nullptr;
    CResEditChangeUnlockTimer* _textPage = nullptr;
    CResEditChangeUnlockMsg* _reminderPage = nullptr;
    CResEditChangeUnlockAction* _actionPage = nullptr;
    // Shows the layout again once a refused write has read it back from its file.
    LayoutRereadWatch _rereadWatch{paintManager()};
};
