// Brightness of wallpaper regions and the light or dark overlay variant.
#include "ui/wallpaperBrightness.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "model/utils/fileUtils.h"
#include "model/utils/pathUtils.h"
#include "model/utils/textUtils.h"
#include "model/theme/themeResource.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/sys/pictureHeader.h"
#include "platform/sys/utf.h"
#include "ui/languageTables.h"
#include "ui/recentFileState.h"
#include "ui/rememberedAnswers.h"

namespace {

namespace fs = std::filesystem;

const NodePath kWallpaperImages = {"wallpaper", "image"};
constexpr int kShowTypeChange = 3;
constexpr int kShowTypeOther = 4;

// The whole file, or nothing when it is no regular file or is larger than the bound.
std::optional<std::string> readBounded(const std::wstring& path) {
    const fs::path file(WstringToUtf8(path));
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return std::nullopt;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > kMaxBrightnessPictureBytes)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
    return bytes;
}

// The picture decoded from the bytes when their header declares a size within the bounds; null
// otherwise.
std::unique_ptr<zth::gdiplus::Bitmap> decodeBounded(const std::string& bytes) {
    const zth::sys::PictureHeader header = zth::sys::readPictureHeader(bytes);
    if (!header.withinBounds() || std::uint64_t{header.width} * header.height > kMaxBrightnessPicturePixels)
        return nullptr;
    auto picture = std::make_unique<zth::gdiplus::Bitmap>(bytes.data(), bytes.size());
    if (picture->GetLastStatus() != zth::gdiplus::Ok)
        return nullptr;
    return picture;
}

// Which pixels of a picture are light, a bit each, row after row: every region a page asks about
// is counted from one decoding of the wallpaper.
class LightMap {
public:
    explicit LightMap(const zth::gdiplus::Bitmap& picture)
        : _width(static_cast<int>(picture.GetWidth())), _height(static_cast<int>(picture.GetHeight())),
          _rowWords((static_cast<std::size_t>(_width) + 63) / 64),
          _bits(_rowWords * static_cast<std::size_t>(_height)) {
        const zth::gdiplus::ARGB* pixels = picture.ReadablePixels();
        for (int y = 0; y < _height && pixels != nullptr; ++y) {
            std::uint64_t* row = &_bits[_rowWords * static_cast<std::size_t>(y)];
            for (int x = 0; x < _width; ++x, ++pixels)
                if (isLight(*pixels))
                    row[x / 64] |= std::uint64_t{1} << (x % 64);
        }
    }

    // Whether more pixels of the region are light than dark; false when the region does not fit
    // in the picture.
    bool mostlyLight(const PictureRegion& region) const {
        if (_width <= 0 || _height <= 0 || region.width > _width || region.height > _height)
            return false;
        const int right = static_cast<int>(std::min<long long>(_width, static_cast<long long>(region.x) + region.width));
        const int bottom =
            static_cast<int>(std::min<long long>(_height, static_cast<long long>(region.y) + region.height));
        if (region.x >= right || region.y >= bottom)
            return false;
        long long light = 0;
        for (int y = region.y; y < bottom; ++y)
            light += lightInRow(y, region.x, right);
        const long long all = static_cast<long long>(right - region.x) * (bottom - region.y);
        return light > all - light;
    }

private:
    // Luminance in thousandths, so that rounding half up is exact: 191.5 is light. Alpha is
    // ignored.
    static bool isLight(zth::gdiplus::ARGB pixel) {
        const int thousandths = 299 * static_cast<int>(pixel >> 16 & 0xFF) + 587 * static_cast<int>(pixel >> 8 & 0xFF) +
                                114 * static_cast<int>(pixel & 0xFF);
        return thousandths >= kLightLuminance * 1000 - 500;
    }

    // The light pixels of row y from x up to (not including) right.
    int lightInRow(int y, int x, int right) const {
        const std::uint64_t* row = &_bits[_rowWords * static_cast<std::size_t>(y)];
        int light = 0;
        for (int word = x / 64; word * 64 < right; ++word) {
            std::uint64_t bits = row[word];
            if (word == x / 64)
                bits &= ~std::uint64_t{0} << (x % 64);
            if ((word + 1) * 64 > right)
                bits &= ~std::uint64_t{0} >> (64 - right % 64);
            light += std::popcount(bits);
        }
        return light;
    }

    int _width;
    int _height;
    std::size_t _rowWords;
    std::vector<std::uint64_t> _bits;
};

// The maps already made, by the picture file and its state: every page asks again for the same
// wallpaper on each reload, and neither the file is read nor the picture decoded again while the
// file stays as it was. Null for a file that is no picture within the bounds.
struct LightMapKey {
    std::string path;
    std::string stamp;
    auto operator<=>(const LightMapKey&) const = default;
};
// The wallpapers of a few themes (a map of a phone-size picture holds about 300 KiB); beyond this
// the maps are forgotten at once.
constexpr std::size_t kMaxRememberedMaps = 8;

RememberedAnswers<LightMapKey, std::shared_ptr<const LightMap>, kMaxRememberedMaps>& lightMaps() {
    static RememberedAnswers<LightMapKey, std::shared_ptr<const LightMap>, kMaxRememberedMaps> maps;
    return maps;
}

// The map of the bytes' picture; null when they are no picture within the bounds.
std::shared_ptr<const LightMap> mapOf(const std::string& bytes) {
    const std::unique_ptr<zth::gdiplus::Bitmap> picture = decodeBounded(bytes);
    if (picture == nullptr || picture->ReadablePixels() == nullptr)
        return nullptr;
    return std::make_shared<const LightMap>(*picture);
}

std::wstring skinLanguageFolder() {
    return GetModuleDir() + (GetUiLanguage() == 0 ? L"skin/ZRThemeDesign/CN/" : L"skin/ZRThemeDesign/EN/");
}

// The light name when the wallpaper region is light, else the dark one; `light` receives the test.
std::wstring chooseVariant(const std::wstring& lightName, const std::wstring& darkName, bool& light, bool home,
                           bool sidePicture, int showType) {
    light = CheckUnlockPictureRegion(g_currentTheme, home, sidePicture, showType);
    return skinLanguageFolder() + (light ? lightName : darkName);
}

}  // namespace

bool IsPictureRegionLight(const std::wstring& path, const PictureRegion& region) {
    // An empty region has no light pixels to outnumber the dark ones; nothing to decode.
    if (region.x < 0 || region.y < 0 || region.width <= 0 || region.height <= 0)
        return false;
    const std::string file = WstringToUtf8(path);
    // The state before the read: a file changed while it is read is asked about again.
    const LightMapKey key{file, RecentFileState(file)};
    std::optional<std::shared_ptr<const LightMap>> map = lightMaps().find(key);
    if (!map) {
        const std::optional<std::string> bytes = readBounded(path);
        if (!bytes)
            return false;
        map = mapOf(*bytes);
        lightMaps().remember(key, *map);
    }
    return *map != nullptr && (*map)->mostlyLight(region);
}

std::wstring GetTemplateWallpaperPath(int version, bool home) {
    const std::wstring folder = version == kVersionVexo91 ? L"default9.1/" : L"default8.0/";
    return GetModuleDir() + folder + (home ? L"wallpaper/home_wallpaper_0.jpg" : L"wallpaper/unlock_wallpaper_1.jpg");
}

PictureRegion GetBrightnessRegion(int showType, int version) {
    switch (showType) {
    case 0:
        return {540, 0, 1080, 290};
    case 1:
        return {250, 575, 530, 290};
    case 2:
        return {0, version == kVersionVexo91 ? 1870 : 1630, 1080, 290};
    default:
        return {};
    }
}

std::wstring GetBrightnessWallpaperPath(const ThemeResource& theme, bool home, bool sidePicture) {
    if (sidePicture) {
        const std::string side = theme.sideFilePath(home ? "wallpaper.jpg" : "unlock.jpg");
        return !side.empty() && pathExists(side) ? zth::sys::pathToWide(side) : GetTemplateWallpaperPath(theme.getVersion(), home);
    }
    return zth::sys::pathToWide(theme.getValue(kWallpaperImages, home ? "home_wallpaper_0.jpg" : "unlock_wallpaper_1.jpg"));
}

std::string GetBrightnessWallpaperState(const ThemeResource& theme, bool home, bool sidePicture) {
    const std::string file = WstringToUtf8(GetBrightnessWallpaperPath(theme, home, sidePicture));
    return file + '|' + RecentFileState(file);
}

bool CheckUnlockPictureRegion(const ThemeResource* theme, bool home, bool sidePicture, int showType) {
    if (theme == nullptr)
        return false;
    if ((sidePicture && showType == kShowTypeOther) || (!home && showType == kShowTypeChange))
        return false;
    return IsPictureRegionLight(GetBrightnessWallpaperPath(*theme, home, sidePicture),
                                GetBrightnessRegion(showType, theme->getVersion()));
}

std::wstring GetResourcePicturePath(const std::wstring& lightName91, const std::wstring& darkName91,
                                    const std::wstring& lightNameOld, const std::wstring& darkNameOld, bool& light,
                                    bool home, bool sidePicture, int showType) {
    if (g_currentTheme == nullptr)
        return {};
    if (g_currentTheme->getVersion() == kVersionVexo91) {
        if (showType == kShowTypeChange)
            return GetModuleDir() + L"skin/ZRThemeDesign/CN/" + lightName91;
        return chooseVariant(lightName91, darkName91, light, home, sidePicture, showType);
    }
    if (!lightNameOld.empty() && !darkNameOld.empty())
        return chooseVariant(lightNameOld, darkNameOld, light, home, sidePicture, showType);
    return chooseVariant(darkName91, darkName91, light, false, false, showType);
}
