// The video lock-screen style page (tab 3 of the lock-screen module): a phone preview of the video
// lock screen (the video's picture under the style's overlay, with the texts and the clock that the
// text and clock page places), a position panel that places the selected item exactly, and two
// sub-pages, the video and its picture (tab 0) and the texts and clock (tab 1). It mirrors the
// theme's active style in the style switches, tells the main window whether the theme has a
// lock-screen video, checks on VEXO9.1 themes that no text or clock lies in the reserved areas,
// and takes the lock-screen preview picture and the cover on the editing page's capture buttons.
#pragma once

#include <memory>
#include <string>

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"

class CDrawItem;
class CDrawPreview;
class COptionUI;
class CResEditChangeUnlockTimer;
class CResEditVideoUnlockPicture;
class CTabLayoutUI;
class LockPositionPanel;
class LockPreviewFit;
class UnlockPendantSet;

class CResEditVideoUnlock : public ZLayoutPage {
public:
    // The capture kinds the canvas reports back.
    static constexpr int kCapturePreview = 3;
    static constexpr int kCaptureCover = 4;

    // Builds "res_edit_unlock_video_page.xml" into the page.
    explicit CResEditVideoUnlock(CPaintManagerUI* manager);
    // The description label is no longer the recorded one.
    ~CResEditVideoUnlock() override;

    // Null before "windowinit" or when the layout lacks their containers.
    CDrawPreview* preview() const { return _preview; }
    CResEditVideoUnlockPicture* picturePage() const { return _picturePage; }
    CResEditChangeUnlockTimer* textPage() const { return _textPage; }
    bool hasVideo() const { return _hasVideo; }
    bool videoStyleActive() const { return _videoStyleActive; }
    bool proportionsLocked() const;

    // The preview drawn as large as the page's room allows beside a whole settings column, then
    // the page laid out.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

protected:
    void initControls() override;
    void onNotify(TNotifyUI& msg) override;

private:
    void onClick(CControlUI* sender);
    void onVideoCheckClick();
    // Texts, background, panel place, the style mirror, the safe-area check (VEXO9.1), the video
    // flag and the description label.
    void refresh();
    void syncStyleChecks(const std::string& style);
    void layoutPreview();
    // The preview's items removed, the overlay "VideoUnlockItem" and on VEXO9.1 the reserved areas.
    void buildVideoItem();
    void retintVideoItem();
    // Warns once, for the first text or clock in name order that lies in a reserved area.
    void checkSafeArea();

    void showPicturePage();
    void showTextPage();
    void clearPanelUnlessTextItem();

    // The captures act only on the shown video page; with the video style off they warn.
    bool captureAllowed();
    void requestCapture(int kind);
    void onCaptureReady(int kind);
    void captureCover();

    bool _hasVideo = false;
    bool _videoStyleActive = false;
    std::unique_ptr<UnlockPendantSet> _pendantSet;
    COptionUI* _videoCheck = nullptr;
    COptionUI* _pictureTabButton = nullptr;
    COptionUI* _textTabButton = nullptr;
    CContainerUI* _previewContainer = nullptr;
    CDrawPreview* _preview = nullptr;
    CTabLayoutUI* _subPages = nullptr;
    // The position panel: its state, its rules and the fields the sub-pages fill.
    std::unique_ptr<LockPositionPanel> _panel;
    int _videoTurnedOn = 0;
    CControlUI* _positionPanel = nullptr;
    CResEditVideoUnlockPicture* _picturePage = nullptr;
    CResEditChangeUnlockTimer* _textPage = nullptr;
    CControlUI* _description = nullptr;
    // The preview's size by the page's room, and what around it follows it.
    std::unique_ptr<LockPreviewFit> _previewFit;
    // Shows the layout again once a refused write has read it back from its file.
    LayoutRereadWatch _rereadWatch{paintManager()};
};
