// The cell of one entry of a picture grid: the picture with its floating check, delete, save and
// replace buttons over it and the name and hint lines under it; or the line and title that part
// the grid's two sections. The buttons a cell has are fixed when it is made; which of them show
// follows the pointer.
#pragma once

#include <string>

#include "editkit/pictures/pictureItemInfo.h"
#include "ui/duiNames.h"
#include "ui/zListCell.h"

// The kind of a cell.
struct PictureCellState {
    // The line and title between the sections.
    bool separator = false;
    // File buttons, delete button, name field and both hint lines, whatever the other options say.
    bool fullCell = false;
    bool fitByWidth = false;
    bool fitByHeight = false;
    // Grey background behind the picture.
    bool fitOption = false;
    // Kept with the cell; nothing reads it.
    bool cellStateFlag = false;
};

// The parts of a regular cell.
struct PictureCellOptions {
    // Save and replace buttons.
    bool fileButtons = false;
    bool deleteButton = false;
    // The name field and hint lines under the picture.
    bool infoArea = false;
    bool nameEdit = true;
    bool firstLabel = true;
    bool secondLabel = false;
    bool checkButton = false;
    PictureCellState state;
    // The add button stands in the picture's place.
    bool addButtonInstead = false;
    // The picture is a CLabelButtonUI instead of a CLabelImageUI.
    bool labelButtonPicture = false;
};

class CPictureViewCell : public ZListCell, public INotifyUI {
public:
    // The picture box is pictureWidth x pictureHeight when both are set, else 80 x 80.
    CPictureViewCell(const PictureCellOptions& options, int cellWidth, int cellHeight, int pictureWidth,
                     int pictureHeight);
    // Stops listening to the paint manager.
    ~CPictureViewCell() override;

    // The entry's index.
    virtual int index() const { return _index; }

    // Shows the entry: a copy of it and its index are kept; the buttons get the cell as tag and,
    // with a prefix, the names prefix + "_ITEM_BTN_ADD", "_REP", "_DEL" and "_CHECK"; the picture
    // its file, border and tooltip; the name field and hint lines their texts.
    void bind(const PictureItemInfo& entry, int index, const std::wstring& namePrefix);
    // Shows another file in the picture.
    void setPicture(const std::wstring& path);
    // The picture's border (size 0 when off). Turning it on makes the cell one that draws a border.
    void setBorder(bool on, int size, DWORD colour);
    // On a cell that draws a border: the red mark (on) or the default border, repainted.
    void setMarked(bool on);
    // Stores the mark without repainting.
    void setMarkedFlag(bool on) { _marked = on; }
    // While on, the pointer shows no buttons.
    void setNoHoverButtons(bool on);

    const PictureItemInfo& entry() const { return _entry; }
    bool hasPicture() const { return _hasPicture; }
    bool isHovered() const { return _hovered; }
    bool isMarked() const { return _marked; }
    const PictureCellOptions& options() const { return _options; }

    // The parts; null for those the cell was made without.
    CControlUI* labelControl() const { return _picture; }
    CButtonUI* addButton() const { return _addButton; }
    CButtonUI* deleteButton() const { return _deleteButton; }
    CButtonUI* saveButton() const { return _saveButton; }
    CButtonUI* replaceButton() const { return _replaceButton; }
    CButtonUI* checkButton() const { return _checkButton; }
    CEditUI* nameField() const { return _nameField; }
    CLabelUI* firstLabel() const { return _firstLabel; }
    CLabelUI* secondLabel() const { return _secondLabel; }

    // Listens to the paint manager for its own enter and leave.
    void DoInit() override;
    // The cell's enter and leave show and hide its buttons; its save button saves a copy of the
    // entry's picture.
    void Notify(TNotifyUI& msg) override;

private:
    void buildSeparator();
    void buildRegular(int pictureWidth, int pictureHeight);
    // Shows the buttons that the pointer over the cell asks for.
    void updateHoverButtons();
    void setPictureBorder(int size, DWORD colour);

    PictureCellOptions _options;
    CControlUI* _picture = nullptr;
    CButtonUI* _addButton = nullptr;
    CButtonUI* _deleteButton = nullptr;
    CButtonUI* _saveButton = nullptr;
    CButtonUI* _replaceButton = nullptr;
    CButtonUI* _checkButton = nullptr;
    CEditUI* _nameField = nullptr;
    CLabelUI* _firstLabel = nullptr;
    CLabelUI* _secondLabel = nullptr;
    bool _hasPicture = false;
    bool _hovered = false;
    bool _noHoverButtons = false;
    bool _marked = false;
    bool _drawsBorder = false;
    int _index = -1;
    PictureItemInfo _entry;
};

// The border that cells draw around their pictures, and the red one that marks a missing file.
inline constexpr DWORD kCellBorderColor = 0xFFA7A6AA;
inline constexpr DWORD kMissingFileBorderColor = 0xFFFF0000;
