// The cell of one picture in a simple page's picture list: the picture with its name, format and
// size under it, and, while the pointer is over the cell, a button that saves a copy of the
// picture and one that replaces it (the owning page handles the latter).
#pragma once

#include <string>

#include "editkit/simple/simplePageRecords.h"
#include "ui/duiNames.h"
#include "ui/zListCell.h"

class CLabelImageUI;

// What the save dialog offers for a picture: the name without ".9.png" (extension "9.png"), or
// the part before the first ".png" (extension "png"; empty when the name holds no ".png").
struct SaveCopySuggestion {
    std::wstring name;
    std::wstring extension;
    bool operator==(const SaveCopySuggestion&) const = default;
};
SaveCopySuggestion SuggestSaveCopy(const std::wstring& pictureName);

class CPictureItem : public ZListCell, public INotifyUI {
public:
    // The picture box's size.
    CPictureItem(int pictureWidth, int pictureHeight);
    // Stops listening to the paint manager.
    ~CPictureItem() override;

    // Shows the entry (for a cell index of 0 or more): the picture framed grey, or red when
    // highlighted, with its tooltip; the name, format and size texts; the replace button named
    // moduleName|moduleTitle|pictureName|picture|button with the cell as its tag.
    void setData(int groupIndex, int cellIndex, const SimplePictureEntry& entry);
    const SimplePictureEntry& entry() const { return _entry; }
    void getIndices(int& groupIndex, int& cellIndex) const;
    // The size text the cell shows for an entry: "Size:" and the entry's size.
    static std::wstring sizeCaption(const SimplePictureEntry& entry);
    // The height of a cell `cellWidth` wide over a picture `pictureHeight` high whose size text is
    // `caption`: three 15-pixel lines for the size, or, when the manager's face lays the text out
    // on more room at the cell's width, that room.
    static int heightFor(CPaintManagerUI* manager, int cellWidth, int pictureHeight, const std::wstring& caption);
    // Frames the picture red (on) or grey.
    void setHighlighted(bool on);
    // Shows another picture file; an empty path changes nothing.
    void setImagePath(const std::wstring& path);
    // Asks for a target with the save dialog and copies the picture there.
    void savePictureAs();

    CLabelImageUI* pictureControl() const { return _picture; }
    CButtonUI* saveButton() const { return _saveButton; }
    CButtonUI* replaceButton() const { return _replaceButton; }
    CEditUI* nameField() const { return _nameField; }
    CLabelUI* firstLabel() const { return _firstLabel; }
    CLabelUI* secondLabel() const { return _secondLabel; }

    // Listens to the paint manager for its own enter and leave and its save button's click.
    void DoInit() override;
    void Notify(TNotifyUI& msg) override;

private:
    void showButtons(bool on);

    SimplePictureEntry _entry;
    int _groupIndex = -1;
    int _cellIndex = -1;
    CLabelImageUI* _picture = nullptr;
    CButtonUI* _saveButton = nullptr;
    CButtonUI* _replaceButton = nullptr;
    CEditUI* _nameField = nullptr;
    CLabelUI* _firstLabel = nullptr;
    CLabelUI* _secondLabel = nullptr;
};
