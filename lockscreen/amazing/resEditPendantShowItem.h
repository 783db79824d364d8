// One row of the pendant list: the box that applies the pendant to the wallpaper, its name edit,
// its picture, its kind, the modify and delete buttons and the box that shows it on the preview.
// Every named control carries the cell as its tag, so that a notification leads to the row.
#pragma once

#include <string>

#include "lockscreen/pendants/pendantRecord.h"
#include "ui/duiNames.h"
#include "ui/zListCell.h"

class CLabelButtonUI;

class CResEditPendantShowItem : public ZListCell {
public:
    // The columns of CResEditPendantShowList::kColumnWidths, under the header's captions.
    CResEditPendantShowItem();

    // Shows the record in the row's controls and names them, the picture and modify buttons
    // with the prefix in front.
    void setData(int row, const PendantRecord& record, const std::wstring& namePrefix);
    // The show box checked (disabled while `locked`) or unchecked, with its picture.
    void showShown(bool shown, bool locked);
    // The apply box checked or not, with its picture and tooltip.
    void showApplied(bool applied);
    // Only the pictures (and the apply box's tooltip) of a state, for a box whose click is being
    // handled: the box itself turns its check over once the handlers have run.
    void showShownPicture(bool shown);
    void showAppliedPicture(bool applied);

    int rowIndex() const { return _row; }
    CEditUI* nameEdit() const { return _nameEdit; }
    CLabelButtonUI* picture() const { return _picture; }
    CLabelUI* kindLabel() const { return _kindLabel; }
    CButtonUI* modifyButton() const { return _modifyButton; }
    CButtonUI* deleteButton() const { return _deleteButton; }
    CCheckBoxUI* showBox() const { return _showBox; }
    CCheckBoxUI* applyBox() const { return _applyBox; }
    CControlUI* rowBox() const { return _rowBox; }

private:
    CEditUI* _nameEdit = nullptr;
    CControlUI* _rowBox = nullptr;
    CLabelButtonUI* _picture = nullptr;
    CLabelUI* _kindLabel = nullptr;
    CButtonUI* _modifyButton = nullptr;
    CButtonUI* _deleteButton = nullptr;
    CCheckBoxUI* _showBox = nullptr;
    CCheckBoxUI* _applyBox = nullptr;
    int _row = -1;
};

// Names of the rows' controls; the picture and modify names follow the panel's name prefix.
inline constexpr const wchar_t* kPendantRowNameEdit = L"Item_Show_Pendant_Operate_EidtName";
inline constexpr const wchar_t* kPendantRowPicture = L"Item_Show_Pendant_Operate_Picture";
inline constexpr const wchar_t* kPendantRowModify = L"Item_Show_Pendant_Operate_Modify";
inline constexpr const wchar_t* kPendantRowDelete = L"Item_Show_Pendant_Operate_Del";
inline constexpr const wchar_t* kPendantRowShow = L"Item_Show_Pendant_Operate_Show";
inline constexpr const wchar_t* kPendantRowApply = L"Item_Show_Pendant_Operate_Wallpaper_Apply";
