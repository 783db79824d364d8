// A row of the unlock action target list.
#include "lockscreen/actions/unlockToApplicationListItem.h"

#include "editkit/pictures/labelButtonUI.h"
#include "platform/duilib/optionUI.h"
#include "ui/linesAndBoxes.h"
#include "ui/messageBoxByKeys.h"

namespace {

// Builds one table row, a labelled check box beside a picture button, and answers for its state.
// Both controls carry the row number in their names and the cell's address in their tags, which is
// how the list finds the cell from a clicked control. The constructor sets the first state, and
// applyTargetState lays the layout's state over it.
constexpr int kCheckColumn = 130;
constexpr int kCheckBoxWidth = 240;
constexpr int kPictureColumn = 126;
constexpr int kPictureSize = 36;
constexpr DWORD kPictureBorder = 0xFFE8E8E8;
constexpr DWORD kRowLine = 0xFFF1F2F2;

// The control centred in a column of the width, with room left and right of the column.
ZHorizontalBox* centred(CControlUI* control, int width) {
    // The stretches above and below centre the control vertically, and those beside the column
    // centre it horizontally. The outer box has no width of its own, so a caller can still fix
    // one.
    auto* column = new ZVerticalBox;
    column->SetFixedWidth(width);
    column->addStretch();
    column->Add(control);
    column->addStretch();
    auto* box = new ZHorizontalBox;
    box->addStretch();
    box->Add(column);
    box->addStretch();
    return box;
}

}  // namespace

CUnlockToApplicationListItem::CUnlockToApplicationListItem(const std::wstring& listName, int row,
                                                           const std::wstring& label, bool checked,
                                                           const std::wstring& picturePrefix)
    : _row(row) {
    const std::wstring number = std::to_wstring(row);
    _checkBox = new CCheckBoxUI;
    // The picture fills 15 by 15 pixels, starting 3 down in the 22 high box. The text padding of
    // 20 leaves a gap of 5 between it and the name.
    _checkBox->SetAttribute(L"normalimage", L"file='png\\ryx.png' dest='0,3,15,18'");
    _checkBox->SetAttribute(L"selectedimage", L"file='png\\ryx-x.png' dest='0,3,15,18'");
    // The names start at one x beside their boxes, as a column of names does.
    _checkBox->SetAttribute(L"align", L"left");
    _checkBox->SetAttribute(L"textpadding", L"20,0,0,0");
    _checkBox->SetFixedHeight(22);
    _checkBox->SetText(label.c_str());
    // The tag has to be cast back to this same class, as the list's rowOf does.
    _checkBox->SetTag(reinterpret_cast<UINT_PTR>(this));
    _checkBox->SetName((L"listcheck_" + listName + L"_" + number).c_str());
    _checkBox->SetCheck(checked);

    _pictureButton = new CLabelButtonUI(kAddPendantPicture, false, false);
    _pictureButton->SetBorderColor(kPictureBorder);
    _pictureButton->SetBorderSize(1);
    _pictureButton->SetFixedWidth(kPictureSize);
    _pictureButton->SetFixedHeight(kPictureSize);
    _pictureButton->SetTag(reinterpret_cast<UINT_PTR>(this));
    _pictureButton->SetName((picturePrefix + listName + L"_" + number).c_str());

    auto* line = new ZHorizontalBox;
    // The 130 wide column sits in a box of 240, which leaves 55 on either side.
    ZHorizontalBox* check = centred(_checkBox, kCheckColumn);
    check->SetFixedWidth(kCheckBoxWidth);
    line->Add(check);
    line->Add(centred(_pictureButton, kPictureColumn));
    auto* content = new ZVerticalBox;
    content->Add(line);
    content->addLine(kRowLine, 0, 0);
    Add(content);
    SetName(listName.c_str());
}

// This never puts the "add" picture back: an absent target or an empty path leaves the button as
// it is. A fresh cell starts with that picture, so a row loses its pendant picture by being built
// again.
void CUnlockToApplicationListItem::applyTargetState(bool present, const std::wstring& picture) {
    _checkBox->SetCheck(present);
    if (present && !picture.empty())
        _pictureButton->setPicture(picture);
}

bool CUnlockToApplicationListItem::plusAllowed() const {
    // The box on screen decides here; neither the layout nor the list's remembered ticks are
    // asked.
    if (_checkBox != nullptr && _checkBox->GetCheck())
        return true;
    WarnByKey(L"kWarn_unlock_target_tick_first");
    return false;
}
