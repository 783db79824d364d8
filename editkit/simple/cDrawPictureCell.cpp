// Building the sample-screen cell and following its selection.
#include "editkit/simple/cDrawPictureCell.h"

#include "editkit/simple/drawPictrue.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "ui/languageTables.h"

namespace {

// Together with kCaptionHeight this makes up captionSpace(): 20 + 17 = 37 pixels, so a picture
// shown 400 high sits in a box 437 high.
constexpr int kCaptionGap = 20;
constexpr int kCaptionHeight = 17;
constexpr DWORD kSelectedBorderColour = 0xFF016CFF;
constexpr int kSelectedBorderSize = 2;

}  // namespace

CCDrawPictureCell::CCDrawPictureCell(int number, const std::wstring& groupKey, const std::wstring& sampleName,
                                     int canvasWidth, int canvasHeight, int displayWidth, int displayHeight)
    : _number(number), _displayWidth(displayWidth), _displayHeight(displayHeight), _canvasWidth(canvasWidth),
      _canvasHeight(canvasHeight), _groupKey(groupKey), _sampleName(sampleName) {
    auto* box = new CVerticalLayoutUI;
    box->SetFixedWidth(displayWidth);
    // The picture, the gap and the caption all show below each other.
    box->SetFixedHeight(displayHeight + captionSpace());
    // The picture gets the canvas size here and its on-screen size from the two fixed-size calls
    // below.
    _picture = new CDrawPictrue(canvasWidth, canvasHeight);
    _picture->SetFixedWidth(displayWidth);
    _picture->SetFixedHeight(displayHeight);
    _picture->SetName((groupKey + L"|" + sampleName + L"|preview|button").c_str());
    box->Add(_picture);
    auto* gap = new CControlUI;
    gap->SetFixedHeight(kCaptionGap);
    box->Add(gap);
    _caption = new CLabelUI;
    _caption->SetFixedHeight(kCaptionHeight);
    _caption->SetTextStyle(DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The caption is a single line no wider than the picture, so a long sample name ends in an
    // ellipsis. Its text is still empty after construction and needs a call to updateCaption().
    _caption->SetAttribute(L"endellipsis", L"true");
    box->Add(_caption);
    Add(box);
    // The first preview is the one a page shows when it opens.
    setSelected(number == 0);
}

int CCDrawPictureCell::captionSpace() { return kCaptionGap + kCaptionHeight; }

void CCDrawPictureCell::invalidatePicture() {
    if (_picture != nullptr)
        _picture->Invalidate();
}

// Uses _picture without a null check, so the constructor calls it only after creating the picture.
// The cell's own flag and the picture's flag are set together and must stay equal. Other cells are
// not touched: whoever selects one cell has to deselect the previous one.
void CCDrawPictureCell::setSelected(bool on) {
    _selected = on;
    _picture->selectedFlag() = on;
    _picture->SetBorderSize(on ? kSelectedBorderSize : 0);
    _picture->SetBorderColor(kSelectedBorderColour);
    _picture->Invalidate();
}

// The text is looked up at the time of the call, so a change of language shows only after calling
// this again.
void CCDrawPictureCell::updateCaption() { _caption->SetText(GetLanguageText(_groupKey + L"_" + _sampleName).c_str()); }
