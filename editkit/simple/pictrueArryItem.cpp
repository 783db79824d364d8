// Building a picture group's row.
#include "editkit/simple/pictrueArryItem.h"

#include "editkit/simple/pictureSetPage.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/verticalLayoutUI.h"

namespace {

constexpr int kCaptionHeight = 19;
constexpr int kCaptionIndent = 14;
constexpr int kCaptionFont = 2;
constexpr int kGap = 5;
constexpr DWORD kSeparatorColour = 0xFFE0E0E0;
constexpr int kBottomSpace = 8;

// A colour of 0 leaves the background unset, so the same helper makes the blank gaps and the
// separator.
CControlUI* strip(int height, DWORD colour = 0) {
    auto* control = new CControlUI;
    control->SetFixedHeight(height);
    if (colour != 0)
        control->SetBkColor(colour);
    return control;
}

}  // namespace

// Stacks the parts of the row in one column. All but the grid have fixed heights, 19 + 5 + 5 + 1 +
// 8 = 38 pixels, and the grid takes what is left of the height the list page sets on the row. A
// change to these heights has to be matched in that page's kGroupFrame.
CPictrueArryItem::CPictrueArryItem(int cellWidth, int cellHeight, int pictureWidth, int pictureHeight) {
    setHotTrack(false);
    auto* body = new CVerticalLayoutUI;
    _captionLabel = new CLabelUI;
    _captionLabel->SetFixedHeight(kCaptionHeight);
    _captionLabel->SetPadding(RECT{kCaptionIndent, 0, 0, 0});
    _captionLabel->SetFont(kCaptionFont);
    _captionLabel->SetTextStyle(DT_SINGLELINE | DT_VCENTER);
    _captionLabel->SetAttribute(L"endellipsis", L"true");
    body->Add(_captionLabel);
    body->Add(strip(kGap));
    _pictureGrid = new CPictureSetPage(cellWidth, cellHeight, pictureWidth, pictureHeight);
    body->Add(_pictureGrid);
    body->Add(strip(kGap));
    body->Add(strip(1, kSeparatorColour));
    body->Add(strip(kBottomSpace));
    Add(body);
}

void CPictrueArryItem::setGroup(int groupIndex, const std::wstring& caption,
                                const std::vector<SimplePictureEntry>* entries) {
    _groupIndex = groupIndex;
    _captionLabel->SetText(caption.c_str());
    _captionLabel->SetToolTip(caption.c_str());
    // Without entries the row still takes the new index and caption, while the grid keeps what it
    // had.
    if (entries == nullptr)
        return;
    _pictureGrid->setEntries(groupIndex, entries);
}
