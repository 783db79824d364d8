// A row of the colour list: the colour's name with a help button (and, on the launcher folder's
// text shadow, a switch), a swatch and the three edit fields (colour digits, alpha percent,
// alpha digits). It shows a colour and writes one into the theme's simple mode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editkit/colours/colorEditRules.h"
#include "editkit/colours/colorListEntry.h"
#include "editkit/colours/colorPick.h"
#include "ui/duiNames.h"
#include "ui/zListCell.h"

class CButtonUI;
class CCheckBoxUI;
class CEditUI;
class CLabelUI;

class CColorItem : public ZListCell {
public:
    // A width or height of 0 takes 250 or 68.
    CColorItem(int width, int height, int index, CPaintManagerUI* manager);
    ~CColorItem() override;

    virtual int rowIndex() const { return _rowIndex; }

    // A control's name: `prefix`, "|", the key, "|color|", then the role ("button", "edit"...).
    static std::wstring controlName(const std::wstring& prefix, const std::wstring& key, const std::wstring& role);

    // Names the controls, fits the name to the row and shows the entry's colour. `prefix` is the
    // module key, "|", the preview name; `path` the list's simple-mode path.
    void fill(int index, const std::wstring& prefix, const ColorListEntry& entry, const std::vector<std::string>& path);

    // Shows the colour in the edit fields (a `typed` text of one to six characters goes into the
    // colour field as it is, beside the alpha already shown) and returns the colour text then in
    // force; empty without the edits.
    std::string showColor(std::uint32_t value, const std::optional<std::string>& typed, bool transparent);
    // The colour text that showColor would put in force, with nothing shown.
    std::string colorInForce(std::uint32_t value, const std::optional<std::string>& typed, bool transparent) const;
    // Writes V at the row's key of the list's path (at "shadow switch" with the switch flag on the
    // shadow row) and commits it; the shadow row also writes its colour to the launcher's text
    // shadow resource, whose answer is the result. Nothing to write, and nothing failed, without a
    // theme or a path.
    ColorWrite writeValue(const std::string& value, bool switchFlag);
    // Enables or greys the swatch, the edits and their labels.
    void enableColorControls(bool enabled);
    // The swatch shows the colour blended over white.
    void showSwatch(std::uint32_t colour);
    bool isShadowRow() const;

    CLabelUI* nameLabel() const { return _nameLabel; }
    CButtonUI* helpButton() const { return _helpButton; }
    CCheckBoxUI* shadowCheckBox() const { return _shadowCheckBox; }
    CButtonUI* swatch() const { return _swatch; }
    CEditUI* colorEdit() const { return _colorEdit; }
    CEditUI* percentEdit() const { return _percentEdit; }
    CEditUI* alphaEdit() const { return _alphaEdit; }
    CLabelUI* alphaLabel() const { return _alphaLabel; }
    const std::wstring& nameKey() const { return _nameKey; }
    const std::string& key() const { return _key; }

private:
    // What the edit fields would show for the colour, as showColor says; nothing without the edits.
    std::optional<ColorFields> fieldsFor(std::uint32_t value, const std::optional<std::string>& typed,
                                         bool transparent) const;
    // The name's width within a row of `lineWidth`: its own width when it fits, else cut.
    void fitName(int lineWidth);

    int _rowIndex = -1;
    CLabelUI* _nameLabel = nullptr;
    CButtonUI* _helpButton = nullptr;
    CCheckBoxUI* _shadowCheckBox = nullptr;
    CLabelUI* _spacer = nullptr;
    CButtonUI* _swatch = nullptr;
    CLabelUI* _hashLabel = nullptr;
    CLabelUI* _percentLabel = nullptr;
    CEditUI* _alphaEdit = nullptr;
    CEditUI* _percentEdit = nullptr;
    CEditUI* _colorEdit = nullptr;
    std::string _key;
    CLabelUI* _alphaLabel = nullptr;
    std::vector<std::string> _path;
    int _constructedIndex = -1;
    std::wstring _nameKey;
    CPaintManagerUI* _manager = nullptr;
};
