// One row of the unlock action target list: the target's check box, labelled with its name, and
// the picture button that shows the picture of the target's end pendant, or the "add" picture.
#pragma once

#include <string>

#include "ui/duiNames.h"
#include "ui/zListCell.h"

class CLabelButtonUI;

class CUnlockToApplicationListItem : public ZListCell {
public:
    // The cell is named with the list name; its check box is "listcheck_" + list name + "_" + row,
    // its picture button picturePrefix + list name + "_" + row; both carry the cell as tag.
    CUnlockToApplicationListItem(const std::wstring& listName, int row, const std::wstring& label, bool checked,
                                 const std::wstring& picturePrefix);

    int targetRow() const { return _row; }
    CCheckBoxUI* checkBox() const { return _checkBox; }
    CLabelButtonUI* pictureButton() const { return _pictureButton; }

    // The check box shows whether the model holds the target; a present target shows its end
    // pendant's picture when one is known.
    void applyTargetState(bool present, const std::wstring& picture);

private:
    int _row;
    CCheckBoxUI* _checkBox = nullptr;
    CLabelButtonUI* _pictureButton = nullptr;
};

// The "add" picture a row shows while its target has no end pendant shown.
inline constexpr const wchar_t* kAddPendantPicture = L"png/add-new.png";
