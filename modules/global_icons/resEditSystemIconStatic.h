// The static system icons page, tab 0 of the system icons sub-page: the theme's app icons by
// package name in a picture grid where the designer replaces one, adds or deletes the optional
// icon, or replaces several at once from a file dialog or a drop; beside it the launcher first
// screen drawn with a fixed choice of these icons on the sub-page's preview.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "editkit/pictures/pictureItemInfo.h"
#include "editkit/pictures/tooltipHelpers.h"
#include "model/utils/stringMap.h"
#include "modules/global_icons/drawnIconPreview.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CDrawPreview;
class CResEditSystemIconText;
class ZResPicturePage;

class CResEditSystemIconStatic : public ZLayoutPage {
public:
    // Builds "res_edit_icon_system_static_page.xml" into the page; the preview canvas is the
    // system icons sub-page's, lent to the page.
    CResEditSystemIconStatic(CPaintManagerUI* manager, CDrawPreview* canvas);

    // The text page that colours the first screen after it was drawn.
    void setTextPage(CResEditSystemIconText* textPage) { _textPage = textPage; }
    // Reads the theme's icons again, draws the first screen and refills the grid.
    void reload();
    // The widths and texts of the page in the current language.
    void reloadTexts();

    // Null before the window showed the page.
    ZResPicturePage* grid() const { return _grid; }
    const std::vector<PictureItemInfo>& firstSection() const { return _firstItems; }
    const std::vector<PictureItemInfo>& secondSection() const { return _secondItems; }
    // The icon names the first screen draws, in order.
    const std::vector<std::string>& previewIcons() const { return _previewIcons; }

protected:
    void initControls() override;
    // The data reload and the drop broadcast; the upload and rule buttons; the grid's replace, add
    // and delete.
    void onNotify(TNotifyUI& msg) override;

private:
    void loadIcons();
    void buildPreviewList();
    // What the first screen drawn from page 0 depends on: version, language, video lock screen,
    // the wallpapers and the shown icons' files, each with its stamp.
    std::string firstScreenKey() const;
    void buildGridItems();
    PictureItemInfo makeItem(const std::string& name, const std::string& value, int number) const;
    // The first screen at the index, or at the place of `itemName` in the first screen's list.
    void showPreviewPage(int index, const std::string* itemName = nullptr);
    void drawPreviewIcons(int first);
    void drawScreenBars();

    void onClick(CControlUI* sender);
    void uploadFromButton();
    void showRules();
    std::wstring ruleList() const;
    void replacePicture(int index);
    void addOptionalIcon();
    void deleteOptionalIcon(int index);
    // The grid's last chosen file when it passes the lower-case check; empty otherwise.
    std::wstring checkedChosenFile() const;
    void warnUpload(int code) const;

    void chooseAndUpload();
    void uploadDropped(const std::vector<std::wstring>& paths);
    void batchUpload(const StringMap& files, int count);

    std::vector<PictureItemInfo> _firstItems;
    std::vector<PictureItemInfo> _secondItems;
    int _secondCounter = 0;
    ZResPicturePage* _grid = nullptr;
    CControlUI* _uploadButton = nullptr;
    CControlUI* _topLayout = nullptr;
    CControlUI* _gridHost = nullptr;
    CControlUI* _iconLabel = nullptr;
    CDrawPreview* _canvas;
    StringMap _icons;
    int _pageSize = 20;
    int _currentIndex = 0;
    int _iconCount = 0;
    bool _busy = false;
    CResEditSystemIconText* _textPage = nullptr;
    std::vector<std::string> _previewIcons;
    // The first screen the canvas holds.
    DrawnIconPreview _drawn;
    ElementButtonMap _tooltips;
};
