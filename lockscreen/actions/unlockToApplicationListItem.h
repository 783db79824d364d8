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

    // The check box shows whether the target is in use (held by the model, or switched on and
    // waiting for its first end pendant); a present target shows its end pendant's picture when
    // one is known.
    void applyTargetState(bool present, const std::wstring& picture);
    // The row's "+" goes by its box as shown: on a row whose box is not ticked it tells the
    // designer to tick the box first and answers false; true on a ticked row.
    bool plusAllowed() const;

private:
    int _row;
    CCheckBoxUI* _checkBox = nullptr;
    CLabelButtonUI* _pictureButton = nullptr;
};

// The "add" picture a row shows while its target has no end pendant shown.
inline constexpr const wchar_t* kAddPendantPicture = L"png/add-new.png";
