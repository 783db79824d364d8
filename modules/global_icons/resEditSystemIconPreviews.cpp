// The system icons sub-page's previews: the launcher first screen and the two small icon pictures,
// each drawn with the theme's static icons on the main preview or on a hidden canvas.
#include <filesystem>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "model/theme/themeResource.h"
#include "modules/global_icons/iconGridLayout.h"
#include "modules/global_icons/iconNameTables.h"
#include "modules/global_icons/resEditSystemIcon.h"
#include "platform/sys/programFolder.h"
#include "platform/sys/utf.h"
#include "ui/colorHelpers.h"
#include "ui/languageTables.h"
#include "ui/previewMasks.h"
#include "ui/resourceDisplayNames.h"
#include "ui/themePicturePaths.h"
#include "ui/wallpaperBrightness.h"

namespace {

const NodePath kStaticIconPath{"icons", "system", "static"};
const NodePath kLauncherTextPath{"launcher", "text"};
constexpr const char* kMms = "com.android.mms.png";
constexpr const char* kMessaging = "com.google.android.apps.messaging.png";
constexpr const char* kFirstScreenItem = "FoldLauncherResKeyOfTime";
constexpr int kEnglish = 1;

// The icons' arrangement of each kind: the first screen below its clock, and the compact grids.
constexpr int kArrangements[] = {IconGridLayout::kLabelledSecondTop, IconGridLayout::kThreeColumns,
                                 IconGridLayout::kTwoColumns};
// The small pictures' icon counts.
constexpr int kSmallCounts[] = {6, 4};

// The older versions' dock bar under the icons.
constexpr RECT kDockBarRect{0, 1570, 1080, 1920};

// The error_code overload keeps a failed lookup from throwing: an unreadable path or a directory
// simply counts as no file.
bool fileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::u8path(path), error);
}

std::wstring pictureOrMissing(const std::wstring& path) {
    return fileExists(zth::sys::wideToUtf8(path)) ? path : GetMissingPicturePath();
}

// A picture of the screen around the icons: fixed, and never tinted with them.
void addScreenPicture(CDrawPreview& canvas, const std::string& name, const RECT& rect, const std::wstring& picture) {
    // The flag sits on the canvas item, so the picture is added first and then looked up again by
    // its name.
    canvas.addFixedPicture(name, rect, picture);
    if (CDrawItem* item = canvas.findItem(name))
        item->tintExempt = true;
}

}  // namespace

// An upper limit, not the number drawn: buildList takes this many names from the table and drops
// those the theme has no entry for. Without a theme the older versions' 8 applies.
int CResEditSystemIcon::firstScreenCount() {
    if (g_currentTheme == nullptr || g_currentTheme->getVersion() != kVersionVexo91)
        return 8;
    return GetUiLanguage() == kEnglish ? 12 : 16;
}

// The main preview is one canvas shared by the kinds, while each kind has its own hidden one. The
// pointer stays owned by the page and can be null, so callers check it.
CDrawPreview* CResEditSystemIcon::canvasOf(int kind, bool main) const {
    return main ? _preview : _hidden[kind].get();
}

// Reads the theme's icons and the language first because buildList picks names by both, then fills
// each kind's list before refreshPreview draws from it. The redraw targets the hidden canvases; a
// main preview is drawn by calling refreshPreview with main set.
void CResEditSystemIcon::rebuildPreviews() {
    if (g_currentTheme == nullptr)
        return;
    _staticIcons = g_currentTheme->getChildren(kStaticIconPath);
    _language = GetUiLanguage();
    for (int kind = kFirstScreen; kind < kKindCount; ++kind) {
        // The small kinds follow the first screen, so kind 1 takes 6 icons and kind 2 takes 4. A
        // new kind needs an entry in kSmallCounts and in kArrangements, as neither index is
        // checked.
        buildList(kind, kind == kFirstScreen ? firstScreenCount() : kSmallCounts[kind - 1]);
        refreshPreview(kind, false);
    }
}

// The count limits the table entries looked at, and a skipped name is not replaced by a later one:
// with a count of 8 and two names absent from the theme, the list ends up with 6 icons.
void CResEditSystemIcon::buildList(int kind, int count) {
    std::vector<PictureItemInfo>& list = _lists[kind];
    list.clear();
    const int version = g_currentTheme != nullptr ? g_currentTheme->getVersion() : kVersionVexo80;
    const auto table = SystemIconTable(kind, version, _language);
    for (int i = 0; i < count && i < static_cast<int>(table.size()); ++i) {
        std::string name = table[i];
        // The swap comes before the lookup, so the picture, the resource name and the label all
        // belong to the replacing icon.
        if (_language == kEnglish && name == kMms)
            name = kMessaging;
        const auto icon = _staticIcons.find(name);
        if (icon == _staticIcons.end())
            continue;
        PictureItemInfo info;
        info.resourceName = zth::sys::utf8ToWide(name);
        // An icon the theme lists but whose file is gone keeps its place with the missing picture,
        // unlike an unlisted icon, which is skipped above.
        info.filePath = fileExists(icon->second) ? zth::sys::pathToWide(icon->second) : GetMissingPicturePath();
        if (kind == kFirstScreen)
            info.displayName = GetResourceDisplayNameShort(name);
        list.push_back(std::move(info));
    }
}

// Draws from the list buildList left, without reading the icons again, so the lists must be
// current. The canvas is emptied first; otherwise the items of the last drawing would stay beside
// the new ones.
void CResEditSystemIcon::refreshPreview(int kind, bool main) {
    CDrawPreview* target = canvasOf(kind, main);
    if (target == nullptr)
        return;
    target->removeAllItems();
    // The first screen has a picture around its icons, and it goes on the canvas before them. The
    // small kinds are icons alone.
    if (kind == kFirstScreen)
        DrawPreview(kind, main);
    if (g_currentTheme != nullptr) {
        IconGridLayout grid(target);
        grid.setMode(g_currentTheme->getVersion(), GetUiLanguage());
        std::vector<IconGridEntry> entries;
        for (const PictureItemInfo& info : _lists[kind]) {
            IconGridEntry entry;
            entry.name = zth::sys::wideToUtf8(info.resourceName);
            entry.picturePath = zth::sys::wideToUtf8(info.filePath);
            entries.push_back(std::move(entry));
        }
        grid.arrange(kArrangements[kind], entries);
    }
    std::string textColor =
        g_currentTheme != nullptr ? g_currentTheme->getValue(kLauncherTextPath, "workspace_app_text_color") : "";
    target->setTextColor(TextToColor(textColor));
    target->setShadowEnabled(textShadowEnabled);
    target->setShadowColor(textShadowColor);
    // The tint reaches the icons but not the pictures added by addScreenPicture, which are marked
    // exempt.
    target->setItemsTintEnabled(iconTintEnabled);
    target->setItemsTintColor(iconTintColor);
    target->Invalidate();
}

// Adds the surroundings of the first screen's icons. It removes nothing itself, so refreshPreview
// empties the target before calling it.
void CResEditSystemIcon::DrawPreview(int kind, bool main) {
    CDrawPreview* target = canvasOf(kind, main);
    if (target == nullptr)
        return;
    target->registerItemName(kFirstScreenItem);
    const bool nine = g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91;
    if (!nine) {
        const std::wstring dockBar =
            pictureOrMissing(zth::sys::pathToWide(zth::sys::programFolder() + "skin/ZRThemeDesign/dhd.png"));
        // The bar goes on the hidden canvas and on the main preview whichever of them is the
        // target, under a separate name for each.
        if (_hidden[kind] != nullptr)
            addScreenPicture(*_hidden[kind], "systemIconItemBottom_Second", kDockBarRect, dockBar);
        if (_preview != nullptr) {
            addScreenPicture(*_preview, "systemIconItemBottom_Third", kDockBarRect, dockBar);
            _preview->Invalidate();
        }
    }
    const bool video = IsVideoUnlockChecked(paintManager());
    const int showType = video ? 4 : 0;
    bool light = true;
    const std::wstring picture = pictureOrMissing(GetResourcePicturePath(
        L"icon_first_screen_page_deep_9.png", L"icon_first_screen_page_tint_9.png",
        L"icon_first_screen_page_deep_5.png", L"icon_first_screen_page_tint_5.png", light, true, video, showType));
    // For VEXO9.1 the picture covers the whole 1080 by 2160 screen; for older versions it is a
    // strip of the top 360 pixels, and the dock bar fills 1570 to 1920 at the bottom.
    const RECT rect{0, 0, 1080, nine ? 2160 : 360};
    AddMaskPreviewItems(target, true, video, showType, light);
    addScreenPicture(*target, kFirstScreenItem, rect, picture);
}
