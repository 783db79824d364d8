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

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "editkit/pictures/pictureBatchImporter.h"
#include "editkit/simple/imagePointTable.h"
#include "editkit/simple/simpleModulePage.h"
#include "editkit/simple/simplePageRecords.h"
#include "editkit/simple/simpleSampleRows.h"
#include "model/nodes/resNode.h"
#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"
#include "ui/zFlowView.h"

class CCDrawPictureCell;
class CColorAndPictureSetPage;
class CResApkPackLoading;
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
    // The preview column takes its width by the screen, at most what the page's own width leaves
    // beside the set column, so that both columns stay inside the page.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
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
    // The key "module|preview|entry" of the colour row under the pointer, or empty.
    const std::wstring& hoveredEntry() const { return _hoveredEntry; }

    // The pieces of a control name between "|": none for a name without "|" or beginning with one;
    // an empty name leaves `pieces` as it was.
    static void splitControlName(const std::wstring& text, std::vector<std::wstring>& pieces);
    // Repaints the layers of those names in the preview (its data and its drawn cell): with
    // `second` the colour goes to their second colour, which is drawn in place of the first.
    void applyColor(const std::string& previewName, const std::vector<std::string>& layerNames,
                    zth::gdiplus::ARGB colour, bool second);
    void updatePointColors(const std::wstring& previewName, const std::vector<std::string>& layerNames,
                           zth::gdiplus::ARGB colour, bool second);
    static void applyColorToPoints(CCDrawPictureCell* cell, const std::vector<std::string>& layerNames,
                                   zth::gdiplus::ARGB colour, bool second);

    // Size rules of a picture's suggested-size text.
    static constexpr int kSizeTextNoRule = 0;
    static constexpr int kSizeTextAtMost = 1;
    static constexpr int kSizeTextExactly = 2;
    // The rule of the entry's suggested-size text ("≤96*96" at most, "168*168" exactly, a
    // suggestion none) with its width and height.
    static int parseSuggestedSize(const SimplePictureEntry& entry, int& width, int& height);
    // A plain picture's entry is not replaced by a file whose name holds ".9.png" after its start.
    static bool isFormatMismatch(bool entryIsNinePatch, std::size_t ninePatchPosition);
    // The batch targets this page adds to g_batchResults, by picture file name.
    const PictureImportMap& batchTargets() const { return _batchTargets; }
    // The pictures that failed the last batch upload.
    const PictureImportMap& batchProblems() const { return _batchProblems; }
    // The open theme's value of `name` under the node, as wide text; empty without one.
    static std::wstring themeChildText(const std::string& name, const NodePath& path, bool utf8);

    // A batch is under way: its worker has not handed over yet. A new batch is refused meanwhile.
    bool batchRunning() const { return _batchRunning; }
    // The wait window's time-out in seconds (120 unless changed).
    void setBatchWaitSeconds(unsigned seconds) { _batchWaitSeconds = seconds; }
    // The slices of five 9-patch files crunched at once, and the most crunch threads run at once.
    static constexpr std::size_t kCrunchSliceSize = 5;
    static constexpr std::size_t kMaxCrunchThreads = 20;
    // How many slices a batch with that many files to crunch is split into.
    static std::size_t crunchSliceCount(std::size_t crunchFiles);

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

    // Picture tables, built by initPictureGroups. The module's pictures are the children of
    // {module, sub} ({"contacts", "commonSetting", sub} for "commonSetting"), with the phone's
    // pictures added when asked; the module-global ones those of {module, "commonSetting", "image"}.
    void collectThemePictures(const std::string& subNode, bool withPhonePictures);
    // An entry for each of the names that the module's pictures hold; a file missing on disk is
    // shown by its default picture and marked.
    void addPictureToGroup(std::vector<SimplePictureEntry>& entries, const std::vector<std::string>& names,
                           const std::wstring& sizeText, const std::wstring& format);
    // The same from the module-global pictures.
    void addThemePictureEntries(std::vector<SimplePictureEntry>& entries, const std::vector<std::string>& names,
                                const std::wstring& sizeText, const std::wstring& format);
    void addBatchTarget(const std::vector<std::string>& names, int width, int height, int sizeRule,
                        const std::wstring& name);
    // Every batch target that g_batchResults lacks goes into it.
    void publishBatchTargets();
    // For onPictureChanged: the preview's drawn layer of that picture shows the new file.
    void refreshPictureCell(int previewIndex, const std::wstring& entryName, const std::wstring& picturePath,
                            const std::string& previewName, const std::string& pictureName);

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
    // Appends one sample's items in draw order as its rows describe them, and the dial keys' slots
    // to its hot-spots; a row's picture of the other module comes from that module's sample folder.
    void buildSampleItems(DrawPictureInfo& data, const SampleTable& table, const std::string& otherModule) const;
    // What a page adds to the preview of a sample beyond its items: its colour links and the targets
    // its colour and picture entries mark.
    using SampleLinker = void (*)(DrawPictureInfo& data, const std::string& sample);
    // One preview per name of _previewNames, its items from the sample's table (none for a name
    // without a table), then what `linkSample` adds to it.
    void buildSamplePreviews(std::span<const SampleTable> samples, const std::string& otherModule,
                             SampleLinker linkSample);
    // Gives every preview the theme's picture of each simple-mode label of its sample (in the linked
    // previews too), then lets `finish` complete it (its colours and the like). Nothing without a theme.
    void giveSamplesThemePictures(const std::function<void(const std::string& sample, DrawPictureInfo& data)>& finish);
    // giveSamplesThemePictures, then the rows that take the module-global text colour of their name.
    void colourSamplePreviews(std::span<const SampleTable> samples);
    // Replaces the picture data by the groups of the rows, each entered under the preview at its
    // position when there is one (collectThemePictures first).
    void buildPictureGroups(std::span<const SamplePictureGroupRow> rows);
    // Adds the rows' batch targets and publishes them.
    void registerImportPictures(std::span<const SampleImportRow> rows);
    // The sample folder of the preview under another module's key, as simplePicturePath makes it.
    static std::string modulePicturePath(const std::string& module, const std::string& previewName);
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

    // The colour side: a set page's control, dispatched by the pieces of its name.
    void onColorListEvent(const std::vector<std::wstring>& pieces, TNotifyUI& msg);
    void onColorButton(CControlUI* sender, const std::wstring& previewName, const std::wstring& entryName,
                       int previewIndex);
    void onColorText(CControlUI* sender, const std::wstring& previewName, const std::wstring& entryName,
                     int previewIndex);
    // Re-reads the entry's colour from the simple mode into its first layer that is not fixed,
    // repaints it and the linked previews.
    void applyEntryColor(const std::wstring& previewName, const std::wstring& entryName, int previewIndex);
    // The entry's layer in every preview linked to this one takes the colour stored under this one.
    void propagateLinkedColor(const DrawPictureInfo& data, const std::wstring& previewName,
                              const std::wstring& entryName);
    void onColorRowEnter(TNotifyUI& msg);
    void hoverColorEntry(std::wstring key, TNotifyUI& msg, bool leave);
    void paintEntryHover(const std::vector<SimpleColorEntry>& appearances, const std::string& entryName,
                         const std::wstring& key, const std::wstring& module, bool leave);
    // The picture side: replacing one picture by hand, and applying a batch's results.
    void replacePicture(CControlUI* sender, const std::wstring& previewName, const std::wstring& entryName,
                        int previewIndex, std::wstring& chosenPath);
    bool checkReplaceSize(const std::wstring& path, int width, int height, int rule);
    // 0, or the model's result code (shown when `showMessages`).
    int storeReplacedPicture(int previewIndex, const std::wstring& entryName, const std::wstring& path,
                             bool showMessages);
    void updateGroupPicture(const std::wstring& previewName, int group, int index, const std::wstring& path);
    void updatePreviewPicture(int previewIndex, const std::string& pictureName, const std::wstring& path);
    void markBatchProblems();
    void applyBatchResults();
    bool storeBatchPicture(const std::wstring& path, int32_t& code, const std::string& previewName);
    void setPictureRowProblem(const std::string& buttonName, bool problem);
    void appendPictureEntries(std::vector<SimplePictureEntry>& entries, const std::vector<std::string>& names,
                              const std::map<std::string, std::string>& pictures, const std::wstring& sizeText,
                              const std::wstring& format, bool moduleGlobal) const;

    // The batch upload: a worker crunches the 9-patch files while the wait window is shown, and
    // the import runs on this thread when every slice has reported.
    struct BatchJob;
    void batchUpload(TNotifyUI& msg);
    void startBatchThread();
    void onSliceDone(int slice);
    void runBatchImport();
    void showBatchUploadSummary(const PictureBatchImporter& importer);

    // The set page at that index of the tab, or null.
    CColorAndPictureSetPage* setPageAt(int index) const;
    CCDrawPictureCell* previewCellAt(int index) const;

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
    // The preview column's width by the screen, before the page's own width limits it.
    int _previewColumnWidth = 0;
    CControlUI* _sideColumn = nullptr;
    SimplePictureEntry _hoveredPicture;
    std::wstring _hoveredEntry;
    std::map<std::string, std::string> _modulePictures;
    std::map<std::string, std::string> _moduleGlobalPictures;
    PictureImportMap _batchTargets;
    PictureImportMap _batchProblems;
    std::unique_ptr<CResApkPackLoading> _waitWindow;
    unsigned _batchWaitSeconds = 120;
    std::map<int, bool> _sliceFlags;
    bool _batchRunning = false;
    // Files of the last batch that the judge accepted but whose crunch had failed.
    int _crunchRefused = 0;
    // The worker's copy of the batch list; handed over when every slice has reported.
    std::shared_ptr<BatchJob> _batchJob;
    std::vector<std::wstring> _batchFiles;
};

// Saves the bitmap as a JPEG file of that quality; false without a bitmap or when it cannot be written.
bool saveBitmapAsJpeg(HBITMAP bitmap, const std::wstring& path, int quality);
