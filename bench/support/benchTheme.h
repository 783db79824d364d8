// A default theme of one version, made from the program folder's template in a fresh base folder
// the way the new-theme dialog makes one, for the benchmarks of open, export and import.
#pragma once

#include <memory>
#include <string>

#include "model/theme/themeResource.h"
#include "support/tempDir.h"

namespace zth::bench {

class BenchTheme {
public:
    // `pictureFactor` 1 gives the default theme; n > 1 adds other apps' icons (photo-like) until the
    // theme folder holds n times the pictures of the default one. With `designersPictures` every
    // picture the template gave the theme is a photo-like one of its size instead, as in a
    // designer's theme, within the file size its resource allows.
    BenchTheme(int version, int pictureFactor = 1, bool designersPictures = false);

    const std::string& base() const { return _base.path(); }
    const std::string& name() const { return _name; }
    // An icon every template holds, of a size that other apps' icons may have; relative to the theme folder.
    static constexpr const char* kSampleIcon = "icons/com.android.settings.png";
    // The theme folder, ending with '/'.
    std::string folder() const { return _base / ("res/" + _name + "/"); }
    // The theme opened once; null when it could not be made.
    ThemeResource* theme() const { return _theme.get(); }
    // base() + relative.
    std::string operator/(const std::string& relative) const { return _base / relative; }

private:
    // Every picture of the theme that a file resource holds, replaced by a designer's picture
    // (benchPictures.h) that the resource takes.
    void putDesignersPictures() const;

    test::TempDir _base;
    std::string _name;
    std::unique_ptr<ThemeResource> _theme;
};

// The number of PNG and JPEG files below the folder.
int countPictures(const std::string& folder);

}  // namespace zth::bench
