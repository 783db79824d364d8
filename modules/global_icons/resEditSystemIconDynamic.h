// The dynamic icons page, tab 1 of the system icons sub-page: the pictures of the launcher's
// optimiser widget and of its dynamic clock, calendar and weather icons in four picture grids, the
// theme's three switches of those icons, the five text colours drawn on them, and a batch upload
// of them all; beside it one row of these icons drawn on the sub-page's preview.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "editkit/pictures/pictureBatchImporter.h"
#include "model/utils/stringMap.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CDrawPreview;
class ZResPicturePage;

class CResEditSystemIconDynamic : public ZLayoutPage {
public:
    // The groups of pictures, in the order of their grids.
    enum Group { kOptimiser, kClock, kCalendar, kWeather, kGroupCount };

    // Builds "res_edit_icon_system_dynamic_page.xml" into the page; the preview canvas is the
    // system icons sub-page's, lent to the page.
    CResEditSystemIconDynamic(CPaintManagerUI* manager, CDrawPreview* canvas);

    // Reads the theme into the grids and draws the preview.
    void ReloadAll();
    // ReloadAll, then the hint text and widths for the theme's version and the UI language.
    void ApplyVersionAndLanguage();
    // Another tab is shown: the page's drawing leaves the shared preview.
    void ClearPreview();

    // The grid of a group; null before the window showed the page.
    ZResPicturePage* grid(Group group) const { return _grids[group]; }

protected:
    // Narrows the list on small screens, finds the controls and makes the four grids.
    void initControls() override;
    // The data reload, the drop broadcast, the grids' layout notice, clicks, switch changes and the
    // grids' replace.
    void onNotify(TNotifyUI& msg) override;

private:
    void readValues();
    void reloadGrid(Group group);
    // Whether the group's pictures take part: its switch, or always for the optimiser widget.
    bool groupOn(Group group) const;
    // The group's check box, in its group's place; null for the optimiser widget.
    CCheckBoxUI* switchBox(Group group) const;

    // The preview: the title picture, then the icon row with its sample texts.
    void buildBasePreview();
    void rebuildIconRow();
    void addIconItem(const char* name, int slot);
    void addSampleTexts(const char* name, const RECT& icon);
    void loadColors();
    void setPreviewTextColor(const char* resource, std::uint32_t colour);
    void applyIconShadow();

    void onClick(CControlUI* sender);
    void chooseColor(CControlUI* button, const char* resource);
    void onSwitchChanged(CControlUI* sender);
    void syncSwitches();
    void onReplacePicture(ZResPicturePage* grid, int index);
    void showRules();

    // The batch upload from the file dialog or a drop: judged, stored, marked and reported.
    void chooseAndUpload();
    void uploadFiles(const std::vector<std::wstring>& files);
    PictureImportMap buildImportGroups() const;
    // Stores every accepted file under its own name; a refused store turns the record into a
    // failure. Returns how many stores were refused.
    int storeAccepted(PictureImportMap& results);
    void markImportResults(const PictureImportMap& results);

    CDrawPreview* _canvas;
    StringMap _values;
    std::array<ZResPicturePage*, kGroupCount> _grids{};
    CControlUI* _batchButton = nullptr;
    CControlUI* _ruleButton = nullptr;
    CControlUI* _topLayout = nullptr;
    CControlUI* _pictureHint = nullptr;
    CControlUI* _dropArea = nullptr;
    CControlUI* _list = nullptr;
    CControlUI* _dateButton = nullptr;
    CControlUI* _dateLabel = nullptr;
    // The colour buttons by resource, in the order of kColourButtons.
    std::array<CControlUI*, 5> _colourButtons{};
};
