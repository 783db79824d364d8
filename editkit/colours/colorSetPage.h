// The colour tab of a set page: a grid with one row per simple-mode colour of a preview. It
// handles the rows' clicks (colour dialog, help, shadow switch) and edits, writing every change
// into the theme at once.
#pragma once

#include <string>
#include <vector>

#include "editkit/colours/colorListEntry.h"
#include "editkit/colours/colorSetViewData.h"
#include "ui/duiNames.h"

class ZFlowView;

class CColorSetPage : public CContainerUI {
public:
    explicit CColorSetPage(CPaintManagerUI* manager);
    ~CColorSetPage() override;

    void setCellSize(int width, int height);
    // `prefix` is the module key, "|", the preview name.
    void setColorList(const std::wstring& prefix, const std::vector<ColorListEntry>& entries);
    // {module key, preview name}.
    void setPath(const std::vector<std::string>& path);
    // Throws the rows away and makes the visible ones anew from the entries.
    void reload();

    // A click on a row's swatch, help button or shadow check box.
    void onRowClick(CControlUI* sender);
    // A changed edit field of a row: the colour text now in force (no "#"), or empty when nothing
    // was applied or the theme did not store it.
    std::string onRowEdit(CControlUI* sender);

    const std::vector<ColorListEntry>& entries() const { return _data.entries; }
    ZFlowView* grid() const { return _grid; }

private:
    // The row that a control of it carries as tag, when it is a row of a simple page.
    static class CColorItem* rowOf(CControlUI* sender);
    // Writes D and, once the theme stored it, shows it on the swatch, the entry keeping the new
    // colour text; a colour not stored leaves both, with the warning. True when stored.
    bool applyColorText(CColorItem* row, const std::string& colorText);
    // The row's entry keeps the colour, for the row made again.
    void keepColor(CColorItem* row, std::uint32_t colour);
    void showHelp(CColorItem* row);
    void switchShadow(CColorItem* row);
    void pickColor(CColorItem* row);

    CColorSetViewData _data;
    std::vector<std::wstring> _swatchNames;
    std::vector<std::wstring> _percentEditNames;
    std::vector<std::wstring> _alphaEditNames;
    std::vector<std::wstring> _colorEditNames;
    int _cellWidth = 250;
    int _cellHeight = 68;
    ZFlowView* _grid = nullptr;
    CPaintManagerUI* _manager = nullptr;
};
