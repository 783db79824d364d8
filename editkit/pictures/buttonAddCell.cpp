// The add cell: a column with space above the add button.
#include "editkit/pictures/buttonAddCell.h"

#include "platform/duilib/buttonUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "ui/uiHelpers.h"

// Builds the cell from the inside out: the add button is made first and tagged with the cell, then
// stacked in a column of fixed width, which becomes the cell's content.
CButtonAddCell::CButtonAddCell(int width, int height, int index, const std::wstring& namePrefix)
    : _addButton(CreateAddButton(height, width)), _index(index) {
    SetUserData(L"false");
    setHotTrack(false);
    // Leads from the button back to its cell, so the tag is valid only as long as the cell lives.
    _addButton->SetTag(reinterpret_cast<UINT_PTR>(this));
    if (!namePrefix.empty())
        _addButton->SetName((namePrefix + L"_ITEM_BTN_ADD").c_str());
    auto* column = new CVerticalLayoutUI;
    column->SetFixedWidth(width);
    // An empty control without a fixed height takes the height left over and so pushes the button
    // to the bottom.
    column->Add(new CControlUI);
    column->Add(_addButton);
    Add(column);
}
