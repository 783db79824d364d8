// The one routine that writes the simple pages' sample pictures: each page lists the files of its
// sample folders from its own tables and draws one file in its own look; the routine writes every
// file once, at the largest size listed for it, under
// "skin/ZRThemeDesign/simplepic/<cn|en>/<module>/<sample>/" of the program folder, and beside it
// the versions the previews show (editkit/simple/shownSampleVersions.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

// What a sample picture shows.
enum class SamplePictureRole {
    // A recoloured layer: its shapes on transparency.
    shape,
    // The sample's full-screen picture, drawn under the layers.
    screen,
    // The same, drawn over them.
    overlay,
    // The status bar over a light wallpaper ("_ss.png") and over a dark one ("_qs.png").
    statusLight,
    statusDark,
    // A full-screen picture drawn unchanged over the layers.
    plain,
    // An app's icon that stands in for the theme's.
    appIcon,
};

struct SamplePictureFile {
    std::string module;
    std::string sample;
    std::string file;
    int width = 0;
    int height = 0;
    SamplePictureRole role = SamplePictureRole::shape;
    // Where the picture lies on the 1080-wide screen, for layers lined up with the screen's rows.
    int x = 0;
    int y = 0;
    // The screen shows the dial pad, which no list row crosses.
    bool dialPad = false;
};

struct SamplePicturePage {
    // The files of the page's sample folders in one language.
    std::function<std::vector<SamplePictureFile>(bool chinese)> files;
    // Draws the file and writes it to `path`; false, with a message on stderr, when it cannot.
    std::function<bool(const std::string& path, const SamplePictureFile& file, bool chinese)> draw;
};

// The files of every page: false after one could not be written.
bool writeSamplePictures(const std::string& programFolder, const std::vector<SamplePicturePage>& pages);

// The sample pictures of every simple page, and the dial keys' placeholder.
bool writeSimplePagePictures(const std::string& programFolder);
