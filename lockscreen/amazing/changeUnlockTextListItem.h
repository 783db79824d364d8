// One row of the lock-screen text element list: the element's name, its colour swatch, its font
// size (typed into a number-only edit or chosen from a combo) and its three alignment buttons.
// The row only shows; the list writes every choice into the layout and tells the row what to show.
#pragma once

#include <array>
#include <string>

#include "model/utils/stringMap.h"
#include "ui/duiNames.h"
#include "ui/zListCell.h"

class Combo;

class CChangeUnlockTextListItem : public ZListCell {
public:
    // Builds the row's controls; `name` names the row, whose controls carry the row as their tag.
    CChangeUnlockTextListItem(const std::string& key, const wchar_t* name);

    // With a non-empty map and a row of 0 or more: keeps the row and key, shows the label, then
    // in turn the colour, the size and the alignment, stopping at the first the map lacks.
    void setup(const StringMap& attributes, const std::string& key, const std::string& label, int row);
    // Lights the button of the alignment ("left", "center", any other word the right one).
    void showAlignment(const std::string& alignment);

    // The element row the row was set up for; -1 before.
    int elementRow() const { return _row; }
    const std::string& key() const { return _key; }
    const std::string& alignment() const { return _alignment; }
    Combo* sizeCombo() const { return _sizeCombo; }
    CButtonUI* colorButton() const { return _colorButton; }
    CLabelUI* nameLabel() const { return _nameLabel; }
    // Left, centre, right.
    const std::array<CButtonUI*, 3>& alignButtons() const { return _alignButtons; }

private:
    CControlUI* buildNameCell();
    CControlUI* buildColorCell();
    CControlUI* buildSizeCell();
    CControlUI* buildAlignCell();

    CLabelUI* _nameLabel = nullptr;
    CButtonUI* _colorButton = nullptr;
    Combo* _sizeCombo = nullptr;
    std::array<CButtonUI*, 3> _alignButtons{};
    int _row = -1;
    std::string _key;
    std::string _alignment;
};
