// The frame animation page of a pendant: the frame pictures in playing order (at most 10), the
// display time of each, the start delay and the loop switch. It gives the edit page the
// frameAnimation's attributes, each frame's attributes and a preview item holding the frames;
// the edit page writes them. It never touches the theme.
#pragma once

#include <vector>

#include "editkit/pictures/pictureItemInfo.h"
#include "lockscreen/pendants/pendantEffectPage.h"
#include "model/utils/stringMap.h"

class CResEditChangeUnlockPendantFrame : public CPendantEffectPage {
public:
    CResEditChangeUnlockPendantFrame(CPaintManagerUI* manager, int pageIndex, bool fromItem);

    // Appends a stored frame ("duration", "src") while the edit page builds the page; its
    // rectangle is the pendant's, and the first frame's picture becomes the pendant's. An empty
    // map is ignored.
    void addFrame(const StringMap& attributes, PendantEditInfo* info);
    // The stored frameAnimation's attributes ("delay", "oneShot"), read when the page sets itself up.
    void setAnimationAttributes(const StringMap& attributes) { _attributes = attributes; }
    // Also shows the edit info's delay, and its picture as the first frame's.
    void setEditInfo(PendantEditInfo* info) override;
    // Appends the frames (addFrame) and takes the frameAnimation's attributes.
    void loadStoredEffect(const StringMap& animation, const std::vector<StringMap>& frames,
                          PendantEditInfo* info) override;

    // The preview item holding the grid's frames, with the delay typed and the first frame's
    // picture; null when the page has none. It stays the page's.
    CDrawPendant* buildPreviewItem() override;
    // "delay" and "oneShot" ("false" while the loop box is checked); valid until the next call
    // of this or frameAttributes. The delay also goes into the edit info.
    const StringMap& collectAnimationAttributes() override;
    // Every frame's attributes (frameAttributes), read from the grid first.
    std::vector<StringMap> collectFrames() override;
    // The frames, read from the grid first.
    int frameCount();
    // "duration" and "src" of frame n; empty outside the frames. Valid until the next call.
    const StringMap& frameAttributes(int n);

protected:
    void initControls() override;
    void onPageNotify(TNotifyUI& msg) override;

private:
    // The grid's entries without the add cell's.
    std::vector<PictureItemInfo> gridPictures();
    // Hands the frames to the grid (with the add cell while there is room) and reloads it.
    void showFrames();
    void fillGrid();
    void loadFromAttributes();
    void loadFromPreviewItem();
    void addPictures();
    void replaceFrame(int cell);
    void deleteFrame(int cell);
    void clickFrame(int cell);
    void storeDisplayTime();

    CControlUI* _interval = nullptr;
    CControlUI* _delay = nullptr;
    CCheckBoxUI* _loop = nullptr;
    bool _initialised = false;
    // The grid's only entry stands in for the first frame.
    bool _placeholderShown = false;
    int _currentFrame = 0;
    StringMap _attributes;
    std::vector<PictureItemInfo> _frames;
};
