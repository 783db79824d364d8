// Writes the sample pictures that the simple pages list, each file once, and the versions of each
// that the previews show.
#include "templates/generator/samplePictureWriter.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

#include "editkit/simple/shownSampleVersions.h"
#include "platform/gdiplus/bitmap.h"
#include "templates/generator/scaledPictureWriter.h"
#include "templates/generator/simpleLauncherPictures.h"
#include "templates/generator/simpleMessagingPictures.h"
#include "templates/generator/simpleSamplePictures.h"

namespace {

// The picture written at `relative` under the sample folder, scaled to the size each preview scale
// shows it at, under the shown versions' folders: as the program's picture cache would scale it.
bool writeShownVersions(const std::string& programFolder, const std::string& relative) {
    zth::gdiplus::Bitmap picture(programFolder + "/" + kSampleFolder + relative);
    const int width = static_cast<int>(picture.GetWidth());
    const int height = static_cast<int>(picture.GetHeight());
    for (const int scale : kShownSampleScales)
        if (!writeScaledPicture(picture, ShownSampleWidth(width, scale), ShownSampleHeight(height, scale),
                                programFolder + "/" + ShownSampleFolder(scale) + relative))
            return false;
    return true;
}

}  // namespace

bool writeSamplePictures(const std::string& programFolder, const std::vector<SamplePicturePage>& pages) {
    struct Entry {
        SamplePictureFile file;
        bool chinese;
        const SamplePicturePage* page;
    };
    // By the path under the sample folder. Pages name pictures of each other's folders: a file
    // named twice is drawn once, by the page that named it first, at the larger of the sizes and
    // as it was named last.
    std::map<std::string, Entry> entries;
    for (const SamplePicturePage& page : pages)
        for (const bool chinese : {true, false})
            for (SamplePictureFile& file : page.files(chinese)) {
                const std::string relative =
                    std::string(chinese ? "cn/" : "en/") + file.module + "/" + file.sample + "/" + file.file;
                const auto [found, added] = entries.try_emplace(relative, Entry{file, chinese, &page});
                if (added)
                    continue;
                SamplePictureFile& known = found->second.file;
                known.width = std::max(known.width, file.width);
                known.height = std::max(known.height, file.height);
                known.role = file.role;
            }
    for (const auto& [relative, entry] : entries) {
        const std::string path = programFolder + "/" + kSampleFolder + relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        if (!entry.page->draw(path, entry.file, entry.chinese) || !writeShownVersions(programFolder, relative))
            return false;
    }
    return true;
}

bool writeSimplePagePictures(const std::string& programFolder) {
    std::vector<SamplePicturePage> pages = contactsSamplePicturePages();
    for (SamplePicturePage& page : messagingSamplePicturePages())
        pages.push_back(std::move(page));
    pages.push_back(launcherSamplePicturePage());
    return writeSamplePictures(programFolder, pages) && writeDialKeyPlaceholder(programFolder);
}
