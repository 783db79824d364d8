// A picture selection page of a module's screen page: the theme pictures of one phone screen in a
// picture grid, each replaceable by a file of the designer's own. The page hands the grid its
// entries, and when the grid reports a replace it checks the chosen file, writes it into the theme
// and reports the result on the grid. Pages neither add nor delete pictures.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "editkit/pictures/pictureItemInfo.h"
#include "model/nodes/resNode.h"
#include "model/utils/stringMap.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class ZResPicturePage;

// A theme node by its names from the root: two or three of them.
struct PictureNode {
    const char* module;
    const char* kind;
    // Empty when the node has two names.
    const char* folder;

    NodePath path() const;
};

struct PictureEntry {
    const char* fileName;
    // The size line's ending; null for pictures of any size.
    const wchar_t* sizeText = nullptr;
    // The format line's ending; null to take it from the name (".9.png" or ".png").
    const wchar_t* formatEnding = nullptr;
    // Not offered for VEXO5.0 themes.
    bool notOnVexo50 = false;
    // The theme holds two files of this name: the cell shows the second, a replace writes both.
    bool twoFiles = false;
    // Offered for VEXO9.1 themes only.
    bool onlyOnVexo91 = false;
    // Not offered for VEXO9.1 themes, nor while no theme is open.
    bool notOnVexo91 = false;
    // The size line is the any-size text alone, without the size key's text before it.
    bool bareSizeText = false;
};

// A picture whose missing file shows the template picture of another node than the page's.
struct PictureDefaultNode {
    const char* fileName;
    PictureNode node;
};

// The pictures of one node, in grid order.
struct PictureList {
    PictureNode node;
    std::span<const PictureEntry> entries;
};

// The placeholder cells a page shows until its first load: the format line's prefix and ending
// (null: by the name), and the size line (null: the size key's text with the any-size key's text).
struct PicturePlaceholderStyle {
    const wchar_t* formatPrefix;
    const wchar_t* formatEnding;
    const wchar_t* sizeText;
};

// What the page does on a data reload.
enum class PictureReload {
    // The labels reset to "png", then the pictures reloaded.
    resetLabelsThenPictures,
    pictures,
    // The labels reset to ".9.png" of any size, then the tooltips refreshed; the screen page loads
    // the pictures.
    resetNinePatchLabelsThenTooltips,
    // Three loads, one per slot, then the tooltips.
    slots,
    // The entries built anew from the theme, none kept when the node has none of them; the
    // module's init message does the same.
    rebuild,
    // The tooltips refreshed alone; the module page loads the pictures.
    tooltips,
};

// What tells one picture selection page from another.
struct PictureSelectPageSheet {
    const wchar_t* layoutFile;
    // The container that holds the grid.
    const wchar_t* layoutControl;
    // The grid's name, from which its cell buttons are named.
    const wchar_t* cellPrefix;
    // One list; the call-settings page of contacts has one per slot.
    std::span<const PictureList> lists;
    // Null for no placeholders.
    const PicturePlaceholderStyle* placeholders;
    bool placeholdersShown;
    int cellHeight;
    bool notifyClicks;
    // Without an open theme a load changes nothing.
    bool loadNeedsTheme;
    PictureReload reload;

    // The cells' width, and the side of the pictures in them (0: the grid's own).
    int cellWidth = 100;
    int pictureSide = 80;
    // The grid's container at most 520 wide on screens narrower than 1280.
    bool narrowLayout = true;
    // The replace dialog offers PNG files; otherwise the grid's own filter.
    bool pngFilter = true;
    // The key whose text ends the size line of a picture of any size.
    const wchar_t* anySizeKey = L"kIcon_no_size";
    // The module's opening notification, on which a rebuilding page rebuilds; null for none.
    const wchar_t* initMessage = nullptr;
    // A picture whose file is gone shows the template picture of this module's node of the same
    // kind and folder; null for the page's own module.
    const char* defaultsModule = nullptr;
    // Pictures whose template picture lies in a node of their own.
    std::span<const PictureDefaultNode> defaultNodes = {};
    // A picture whose file is gone shows the missing-picture mark in place of a template picture.
    bool missingShowsMark = false;
    // The grid's rows scroll vertically; otherwise the grid keeps its own scroll bars.
    bool scrollBars = true;
    // The key whose text begins the format line.
    const wchar_t* formatKey = L"kIcon_systemIcon_static_format";
};

class CPictureSelectPage : public ZLayoutPage {
public:
    CPictureSelectPage(CPaintManagerUI* manager, const PictureSelectPageSheet& sheet);

    // What WritePicture answers when no theme is open.
    static constexpr int kNoThemeOpen = 1;

    // Writes the chosen file for the entry into the theme: 0 written, 1 no theme open, otherwise
    // the model's code. Nothing is committed: the picture node copies the file at once.
    virtual int WritePicture(const PictureItemInfo& entry, const std::string& sourcePath);

    // Null before initControls.
    ZResPicturePage* grid() const { return _grid; }
    // The page's own copy of what it handed the grid; it catches up with a replace at the next
    // load or tooltip refresh.
    const std::vector<PictureItemInfo>& entries() const { return _entries; }

protected:
    // Finds the grid's container, makes the grid with the page's placeholders.
    void initControls() override;
    // "Notify_ReloadDataMsg" without a sender runs the page's reload, the sheet's init message with
    // a sender rebuilds a rebuilding page; the grid's "Replace_Picture_Notify" to this page writes
    // the chosen file.
    void onNotify(TNotifyUI& msg) override;
    // The page's reload steps.
    virtual void onReloadData();
    // After a replace was handled (or found no entry): a rebuilding page takes the grid's entries
    // back with their tooltips.
    virtual void afterReplace();

    // The entries from the children (file name to picture path) of the page's node, in the
    // list's order, skipping what the theme lacks; nothing changes for an empty map.
    void LoadPictures(const StringMap& children);
    // An entry for the list entry, shown from the picture file; when that does not exist, from the
    // default picture of the node, marked missing.
    PictureItemInfo makeEntry(const PictureList& list, const PictureEntry& picture,
                              const std::string& value, int index) const;
    // The entries to the grid and the grid reloaded; nothing when there are none.
    void showEntries();
    // The entries become the grid's, each with its tooltip from the language table.
    void refreshTooltips();

    const PictureSelectPageSheet& sheet() const { return _sheet; }
    std::vector<PictureItemInfo>& entryList() { return _entries; }

private:
    void buildPlaceholderItems();
    // The format lines reset from the language table (the module-global page's size lines too).
    void resetPictureLabels();
    // LoadPictures with the open theme's children of the page's node.
    void reloadPictures();
    // With a theme open, the entries anew from its children of the page's node (an empty list
    // too); then the grid shows them.
    void rebuildPictures();
    void replacePicture(LPARAM index);
    const PictureEntry* entryNamed(const std::string& name) const;

    const PictureSelectPageSheet& _sheet;
    CControlUI* _layout = nullptr;
    ZResPicturePage* _grid = nullptr;
    std::vector<PictureItemInfo> _entries;
};
