// The export dialog: the designer describes the open theme (names, developer, designer, target
// VEXO version with the theme's version number, summary, preview pictures), the fields are
// checked, the description is written into the theme and the theme is packed into a ".zth" file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "editkit/pictures/pictureItemInfo.h"
#include "model/utils/stringMap.h"
#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"
#include "ui/zBaseDialog.h"

class PictureBatchImporter;
class ZResPicturePage;

// The version number last read from a theme description, per VEXO version; offered whenever that
// version is chosen, for as long as the program runs.
extern std::wstring g_versionNumber5;
extern std::wstring g_versionNumber8;
extern std::wstring g_versionNumber9;

// One object per opening, on the opener's stack: the opener sets the texts (and descriptionOnly),
// calls showModal and destroys it. The container base holds no controls; the tree hangs on the
// dialog's own paint manager.
class CResEditOutPutDlg : public CContainerUI, public ZBaseDialog {
public:
    // The main window's paint manager receives the broadcasts after OK and the error list.
    explicit CResEditOutPutDlg(CPaintManagerUI* mainPaintManager);
    ~CResEditOutPutDlg() override;

    // Set by the package-editing opener: OK then writes the description and packs nothing.
    bool descriptionOnly = false;

    // The heading of the caption bar and the OK button's text; before showModal.
    void setTitleText(const std::wstring& text) { titleText = text; }
    void setOkText(const std::wstring& text) { okText = text; }

    // Creates the window, centres and raises it, gives it its shadow and runs it modally: 1 after
    // OK ended it, 2 after the close button. g_exportDialogOpen is false afterwards, however the
    // loop ended.
    UINT showModal(HWND owner, LPCTSTR title);

    void Notify(TNotifyUI& msg) override;

    // The hidden window that serves the preview pictures as a drawing surface; destroyed with the dialog.
    HWND captureWindowHandle() const { return captureWindow; }

protected:
    LPCTSTR GetWindowClassName() const override;
    // The clamp of the version number on every left-button release the controls leave alone.
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    CControlUI* createContent() override;
    // 716 x 700, also the minimum; the resize borders and the font of the texts.
    void setupWindowSize() override;
    // Fills the fields from the theme description, then the language texts.
    void InitWindow() override;

private:
    // --- The tree ---
    CControlUI* createTitleBar();
    // A "?" button whose name is the language key of its explanation.
    CButtonUI* createHelpButton(const wchar_t* name, int leftPadding, int topPadding);
    CControlUI* createVersionRow();
    CControlUI* createPreviewRow();

    // --- Opening ---
    void fillFieldFromDescription(CEditUI* edit, const char* key, const wchar_t* chineseTip, const wchar_t* englishTip);
    // The stored version; a VEXO9.1 number outside the range OK accepts starts at "100".
    void fillVersionFromDescription();
    void applyTexts();
    // "FoolwantTips" (VEXO9.1 takes small themes only) shows only while VEXO9.1 is chosen for a
    // small theme: a big VEXO9.1 theme exports too, and the tip would mislead there.
    void showSmallThemeTip();

    // --- Input ---
    // True when the click was the dialog's to handle.
    bool onClick(CControlUI* sender);
    void onVersionChosen(COptionUI* option);
    // With the prefix "9.0." a number below 100 or above 999 becomes "100".
    void clampVersionNumber();
    void onFieldButton(CControlUI* sender);

    // --- Preview pictures (resEditOutPutPreview.cpp) ---
    // The list read from the theme's preview folder, handed to the grid, and the batch prefixes.
    void fillPreviewList();
    // The listed pictures of every module of the theme, by module rank, out of `byName` (file
    // name to path); what no module takes stays there.
    void collectPreviewPaths(std::map<std::string, std::string>& byName);
    void takePreviewPaths(const std::string& marker, std::map<std::string, std::string>& byName);
    void buildPreviewItems(std::vector<PictureItemInfo>& items) const;
    void initPreviewPrefixes();
    // Sorts the list by module and hands it to the grid again.
    void rebuildPreviewList();
    void onAddPicture(TNotifyUI& msg);
    // Adds the picture (of that size) as the next screenshot of the prefix when it has the size of
    // the theme's screen; the new picture's path on success, else empty.
    std::string addPreviewPicture(int width, int height, const std::string& source, const std::string& prefix);
    // The name of the path's file without its ending and trailing digits ("preview_unlock_").
    static std::string prefixOfFileName(const std::string& path);
    // The prefix of the module chosen in the add menu; unchanged for an index without one.
    void prefixForMenuIndex(int index, std::string& prefix) const;
    // Handles "Replace_Picture_Notify"; false for any other notification.
    bool checkPreviewPicture(TNotifyUI& msg);
    // Files dropped on the grid or chosen together: written by name, then the result box.
    void addPreviewPictures(const std::vector<std::wstring>& files);
    std::string findBatchCover(PictureBatchImporter& importer, const std::vector<std::wstring>& files) const;
    // Whether the file name starts with a prefix a batch may carry; the prefix (up to its last "_").
    bool isKnownPreviewPrefix(const std::string& name, std::string& prefix) const;
    // 1 when the picture was added as a new screenshot, 0 when not (ten listed, or refused).
    int addBatchPicture(const std::string& source, const std::string& prefix);
    // 1 when the theme took the file as its cover, else 0 (also for an empty path).
    int setCoverFromFile(const std::string& path);
    // 1 when a batch file of that name and size became the theme's picture of that name, else 0.
    int setSmallIconFromBatch(PictureBatchImporter& importer, const std::vector<std::wstring>& files,
                              const wchar_t* name, int width, int height);
    // Renders the screenshot as a 1080 x 1920 cover and gives it to the theme at the best quality
    // the theme accepts (CapturePreviewToTheme).
    void makeCoverFromPicture(const std::wstring& picture);
    static int moduleRankOf(const std::wstring& path);

    // --- OK ---
    // The field checks in order; the first failing one is warned about and gives false.
    // Otherwise the result of exportTheme.
    bool checkAndExport();
    // Trims `name` in place and checks it.
    bool checkEnglishName(std::wstring& name);
    bool checkConfigComplete(const std::wstring& trimmedEnglishName);
    // Version, description, folder question and package; true closes the dialog.
    bool exportTheme();
    // False, with "kWarn_popout_failed", when the theme refused a value or could not save.
    bool writeDescription(const StringMap& values);
    // Asks before replacing a package, checks the theme and packs it to the path (UTF-8).
    bool writePackage(const std::string& path);
    int warn(const wchar_t* key, const wchar_t* titleKey = L"kDialog_Title_Waning_Info");

    CPaintManagerUI* mainPaintManager;
    CEditUI* chineseNameEdit = nullptr;
    CEditUI* englishNameEdit = nullptr;
    CEditUI* developerEdit = nullptr;
    CEditUI* designerEdit = nullptr;
    CRichEditUI* summaryEdit = nullptr;
    CLabelUI* versionPrefixLabel = nullptr;
    CEditUI* versionNumberEdit = nullptr;
    COptionUI* version5Option = nullptr;
    COptionUI* version8Option = nullptr;
    COptionUI* version9Option = nullptr;
    // The options and the edits' texts (untrimmed) as they stood at the last OK.
    bool chosenVersion5 = false;
    bool chosenVersion8 = false;
    bool chosenVersion9 = false;
    std::wstring chineseNameText;
    std::wstring englishNameText;
    std::wstring developerText;
    std::wstring designerText;
    std::wstring summaryText;
    std::wstring versionNumberText;
    CButtonUI* okButton = nullptr;
    CLabelUI* titleLabel = nullptr;
    std::wstring titleText;
    std::wstring okText;
    ZResPicturePage* previewPage = nullptr;
    CLabelUI* chineseNameLabel = nullptr;
    CLabelUI* englishNameLabel = nullptr;
    CLabelUI* developerLabel = nullptr;
    CLabelUI* designerLabel = nullptr;
    CTextUI* followTipsText = nullptr;
    CLabelUI* versionLabel = nullptr;
    CLabelUI* themeVersionLabel = nullptr;
    CLabelUI* summaryLabel = nullptr;
    CLabelUI* previewLabel = nullptr;
    CTextUI* hintText = nullptr;
    CTextUI* screenshotTipsText = nullptr;
    // The open theme's lock-screen kind when the tree was built.
    std::string unlockKind;
    ZBaseDialog captureDialog;
    HWND captureWindow = nullptr;
    // The listed preview pictures ("./res/<theme>/preview/<file>"), grouped by module in rank order.
    std::vector<std::wstring> previewPaths;
    std::vector<PictureItemInfo> previewItems;
    // The add menu: index to the menu's language key.
    std::map<int, std::string> addMenuKeys;
    std::vector<std::string> previewPrefixes;
};
