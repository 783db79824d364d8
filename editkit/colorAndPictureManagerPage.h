// The base of the simple module pages of VEXO9.1 themes: a grid of sample phone screens (the
// previews) beside a tab of colour-and-picture set pages, one per preview. A simple page supplies
// its module's data through six hooks and the layer builders below; this page lays everything
// out, shows and highlights previews and captures the shown one as the theme's preview picture.
//
// A simple page derives from it and implements the hooks: initPreviewItems fills _previewNames and
// _previewData (one DrawPictureInfo per preview, its layers made with addBackgroundItem,
// addStatusBarItems and the like), initPreviewPictures gives the layers their sample pictures and
// colours (setItemPicture, loadColorValues, propagateLinkedPictures), initPictureGroups fills
// _pictureData. The host module page calls setPreviewViewSize once, then, for a VEXO9.1 theme,
// setPreviewSize(1080, 2160), selectModuleKey(its module key) and queues
// "Refulsh_Preview_Picture_Msg" with the simple page as sender.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "editkit/imagePointTable.h"
#include "editkit/simpleModulePage.h"
#include "editkit/simplePageRecords.h"
#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"
#include "ui/zFlowView.h"

class CColorAndPictureSetPage;
class ZVerticalBox;

class CColorAndPictureManagerPage : public CContainerUI,
                                    public ZFlowViewDataSource,
                                    public INotifyUI,
                                    public ISimpleModulePage {
public:
    // The main window's paint manager; the error area "ResEditErrorHorLayout" is looked up on it.
    explicit CColorAndPictureManagerPage(CPaintManagerUI* manager);
    ~CColorAndPictureManagerPage() override;
    CColorAndPictureManagerPage(const CColorAndPictureManagerPage&) = delete;
    CColorAndPictureManagerPage& operator=(const CColorAndPictureManagerPage&) = delete;

    // The logical size handed to preview cells made from now on (1080 x 2160 until set).
    void setPreviewSize(int width, int height) override;
    // The on-screen size of one preview cell.
    void setPreviewViewSize(int width, int height) override;
    // Runs the three building hooks for the module; the first call builds the page, later ones
    // refill the set pages, re-label the header and show preview 0 again.
    void selectModuleKey(const std::string& moduleKey) override;
    // Saves the shown preview as screencapture/preview_<module>_<n>.jpg of the program folder and
    // stores it as the theme's preview picture, stepping the JPEG quality down from 80 while the
    // theme refuses it. Tells the designer how it went.
    void captureSimplePreview() override;
    // Shows the preview: frames its cell, shows its set page and calls onPreviewSelected.
    void showPreview(const std::wstring& previewName, int index);

    // The base's DoInit, then the page listens on its paint manager.
    void DoInit() override;
    void Notify(TNotifyUI& msg) override;

    // ZFlowViewDataSource: one cell per preview name.
    int numberOfCells() override;
    SIZE cellSize() override;
    CControlUI* cellAtIndex(int index) override;

    // Index of the preview in _previewNames, -1 when absent.
    int previewIndexOf(const std::wstring& previewName) const;
    // The control at that place of the preview grid; null without a grid.
    CControlUI* listItemAt(int index) const;
    // Empties the preview names and data; preview 0 becomes the selected one.
    void clearPreviewTables();

    const std::string& moduleKey() const { return _moduleKey; }
    // What setPreviewSize and setPreviewViewSize were given.
    SIZE previewSize() const { return SIZE{_previewWidth, _previewHeight}; }
    SIZE previewViewSize() const { return SIZE{_cellWidth, _cellHeight}; }
    int currentPreview() const { return _currentPreview; }
    int selectedPreview() const { return _selectedPreview; }
    ZFlowView* previewGrid() const { return _previewGrid; }
    CTabLayoutUI* setPageTab() const { return _setPageTab; }
    const std::vector<CColorAndPictureSetPage*>& setPages() const { return _setPages; }
    ZVerticalBox* previewColumn() const { return _previewColumn; }
    CControlUI* sideColumn() const { return _sideColumn; }
    CLabelUI* titleLabel() const { return _titleLabel; }
    CTextUI* hintText() const { return _hintText; }
    CLabelUI* legendLabel() const { return _legendLabel; }
    // The files of the next batch upload, chosen in the dialog or dropped on the set pages.
    const std::vector<std::wstring>& batchFiles() const { return _batchFiles; }
    // The entry whose areas are highlighted, or an empty one.
    const SimplePictureEntry& hoveredPicture() const { return _hoveredPicture; }

protected:
    // The hooks of a simple page, in the order the page calls them.
    virtual void initPreviewItems() = 0;
    virtual void initPreviewPictures() = 0;
    virtual void initPictureGroups() = 0;
    // After the set page changed an entry's colour: recolour the layers that follow it.
    virtual void onColorChanged(const std::wstring& previewName, const std::wstring& entryName, int previewIndex) = 0;
    // After a picture was replaced: write it where the module needs it; 0 or a model result code.
    virtual int onPictureChanged(int previewIndex, const std::wstring& entryName, const std::wstring& picturePath,
                                 int reserved1, int reserved2) = 0;
    // A preview is shown: adjust the page's own controls.
    virtual void onPreviewSelected(int previewIndex, const std::wstring& previewName) = 0;

    // 1.0 on full-screen clients 1280 wide or wider, 0.8 at 1024 or narrower, 1024 / width between.
    static double screenScale();
    // True when a VEXO9.1 theme is open and one of the simple modules' buttons is selected.
    bool isSimpleModuleShown() const;

    // Layer builders. The sample pictures lie in the program folder's
    // skin/ZRThemeDesign/simplepic/, "cn/" or "en/" by UI language, module key, "/", preview, "/".
    std::string simplePicturePath(const std::string& previewName) const;
    std::wstring simplePicturePaths(const std::string& previewName, const std::string& fileName) const;
    // The wallpaper drawn behind launcher previews; empty without a theme.
    std::wstring previewWallpaperPath() const;
    // The preview's full-screen picture <preview>_bg1.png.
    void addBackgroundItem(std::vector<SimpleItem>& layers, const std::string& previewName) const;
    // The status bar in the module-global "vexo_color_gray_10"; none when the theme has no value.
    void addStatusBarItems(std::vector<SimpleItem>& layers, const std::string& previewName) const;
    // A status bar layer <base>_ss.png over a light wallpaper, <base>_qs.png over a dark one, in the
    // colour of the resource (module-global, or the module's own text colours).
    void buildStatusBarItems(std::vector<SimpleItem>& layers, const std::string& previewName,
                             const std::string& colorResource, const std::string& pictureBase, bool moduleGlobal) const;
    // Every layer of that name that is not fixed gets its sample picture of the group's folder and
    // the group's simple-mode colour.
    void setItemPicture(std::vector<SimpleItem>& layers, const std::string& layerName, const std::string& group) const;
    // Each resource's layers get their sample picture and the module-global text colour.
    void loadColorValues(DrawPictureInfo& data, const std::string& previewName,
                         const std::vector<std::string>& resourceNames) const;
    void setItemsFromColorValue(std::vector<SimpleItem>& layers, const std::string& previewName,
                                const std::string& resourceName, const std::string& colorText) const;
    // The entry's layer in every preview linked to this one takes the entry's colour of the group.
    void propagateLinkedPictures(const DrawPictureInfo& data, const std::string& group, const std::string& entryName);
    static void setItemColorFromText(SimpleItem& layer, const std::string& name,
                                     const std::map<std::string, std::string>& table);
    // The layer takes the simple-mode colour {"commonSetting", group, label}; fixed layers are
    // passed over by setItemPicture and the colour editing.
    static void commonSettingColor(SimpleItem& layer, const std::string& group, const std::string& label, bool fixed);
    static void contactsOrCommonColor(SimpleItem& layer, const std::string& group, const std::string& label,
                                      bool useCommon, bool fixed);
    // The module-global text colour of the resource; "commonSetting" reads the contacts module's.
    std::string textColorValue(const std::string& resourceName) const;
    // The simple-mode colour {module, group, label}; `colour` stays as it was without a value.
    static void simpleModeColor(zth::gdiplus::ARGB& colour, const std::string& module, const std::string& group,
                                const std::string& label);

    // Filled by the hooks: previews in display order, what each draws, what each set page lists.
    std::vector<std::string> _previewNames;
    std::map<std::wstring, DrawPictureInfo> _previewData;
    std::map<std::wstring, std::vector<SimplePictureGroup>> _pictureData;
    std::string _moduleKey;
    CPaintManagerUI* _manager;

private:
    // The message boxes' style with an OK button only.
    static constexpr int kOkButtonOnly = 1;

    void buildLayout();
    void buildSetPages(ZVerticalBox* column);
    void refreshSetPages();
    void resizeSetPages();
    std::vector<SimplePictureGroup>* pictureDataOf(const std::wstring& previewName);

    void onRefreshPreviews();
    void onSenderNotify(TNotifyUI& msg);
    void onReloadHistoryThemes();
    void onBatchButtons(TNotifyUI& msg);
    void chooseBatchFiles();
    void onFilesDropped(TNotifyUI& msg);

    // The preview column: header, legend and the grid.
    void buildPreviewColumn(ZVerticalBox* column);
    void relabelPreviewHeader();
    void selectPreviewCell(const std::wstring& previewName);
    void reselectCurrentPreview();
    void onPreviewMessages(TNotifyUI& msg);
    void hoverPictureEntry(CControlUI* row, bool clear);
    void highlightEntryAreas(const SimplePictureEntry& entry, bool clear);
    void highlightTarget(const SimpleColorEntry& target, bool clear);

    CTabLayoutUI* _setPageTab = nullptr;
    std::vector<CColorAndPictureSetPage*> _setPages;
    ZFlowView* _previewGrid = nullptr;
    ImagePointTable* _pointTable = &g_imagePointTable;
    int _currentPreview = 0;
    int _previewWidth = 1080;
    int _previewHeight = 2160;
    int _cellWidth = 0;
    int _cellHeight = 0;
    CControlUI* _screenCaptureButton = nullptr;
    int _selectedPreview = 0;
    CLabelUI* _titleLabel = nullptr;
    CTextUI* _hintText = nullptr;
    CLabelUI* _legendLabel = nullptr;
    CControlUI* _errorArea = nullptr;
    bool _layoutBuilt = false;
    ZVerticalBox* _previewColumn = nullptr;
    CControlUI* _sideColumn = nullptr;
    SimplePictureEntry _hoveredPicture;
    std::vector<std::wstring> _batchFiles;
};

// Saves the bitmap as a JPEG file of that quality; false without a bitmap or when it cannot be written.
bool saveBitmapAsJpeg(HBITMAP bitmap, const std::wstring& path, int quality);
