// The text and clock page of a lock-screen style's editor (tab 1 of the amazing page's sub-pages):
// the eleven clock pictures in a picture grid where the designer replaces them one by one, in a
// batch or by dropping files, the clock drawn with them as one draggable group on the style's
// preview canvas, and the text element list. Moving an element on the canvas writes its new
// geometry into the layout. The canvas and the position panel are the style page's; the page
// owns neither. What sets the amazing page apart from the video one is its sheet.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editkit/pictures/pictureItemInfo.h"
#include "lockscreen/amazing/timerPageSheet.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"

class CChangeUnlockTextList;
class CDrawItem;
class CDrawPreview;
class CPositionFrame;
class ZResPicturePage;

class CResEditChangeUnlockTimer : public ZLayoutPage {
public:
    // Builds the sheet's layout file into the page.
    CResEditChangeUnlockTimer(CPaintManagerUI* manager, CDrawPreview* preview, CPositionFrame* panel,
                              const TimerPageSheet& sheet = AmazingTimerSheet());

    // Null before "windowinit", or when the layout lacks the list's or the grid's container.
    CChangeUnlockTextList* textList() const { return _textList; }
    ZResPicturePage* pictureGrid() const { return _grid; }
    // The colon first, then the digits 0 to 9.
    const std::vector<PictureItemInfo>& clockPictures() const { return _clockPictures; }

protected:
    void initControls() override;
    void onNotify(TNotifyUI& msg) override;

private:
    void adaptToScreen();
    void reload();
    void buildClockPictures();
    void replaceClockPicture(int cell);
    void selectClock();
    void rebuildClockPreview();
    // Writes the geometry of the moved item when it is one of the page's.
    void writeBack(CDrawItem* moved);
    // The hint under the preview explains the clock or text selected on the preview.
    void explainSelected(CDrawItem* selected);
    // The parts written from the group's top-left corner in a row of the clock's part sizes; the
    // group on the preview then shows them as written.
    void writeClockGeometry(CDrawItem& group);
    void showBatchSummary();

    const TimerPageSheet& _sheet;
    CChangeUnlockTextList* _textList = nullptr;
    CDrawPreview* _preview;
    CPositionFrame* _panel;
    ZResPicturePage* _grid = nullptr;
    std::vector<PictureItemInfo> _clockPictures;
    // What the clock pictures were last built of: the layout's files, the state of each and the
    // language of the captions; empty until built, and after a picture was replaced.
    struct ClockPicturesSource {
        std::vector<std::string> files;
        std::vector<std::string> states;
        int language = -1;
        bool operator==(const ClockPicturesSource&) const = default;
    };
    std::optional<ClockPicturesSource> _clockPicturesSource;
    CControlUI* _pictureList = nullptr;
    CContainerUI* _upList = nullptr;
    CControlUI* _downList = nullptr;
    CControlUI* _batchUpload = nullptr;
    // Shows the layout again once a refused write has read it back from its file.
    LayoutRereadWatch _rereadWatch{paintManager()};
};
