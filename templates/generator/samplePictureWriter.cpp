// Writes the sample pictures that the simple pages list, each file once.
#include "templates/generator/samplePictureWriter.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

#include "templates/generator/simpleLauncherPictures.h"
#include "templates/generator/simpleMessagingPictures.h"
#include "templates/generator/simpleSamplePictures.h"

bool writeSamplePictures(const std::string& programFolder, const std::vector<SamplePicturePage>& pages) {
    struct Entry {
        SamplePictureFile file;
        bool chinese;
        const SamplePicturePage* page;
    };
    // Pages name pictures of each other's folders: a file named twice is drawn once, by the page
    // that named it first, at the larger of the sizes and as it was named last.
    std::map<std::string, Entry> entries;
    for (const SamplePicturePage& page : pages)
        for (const bool chinese : {true, false})
            for (SamplePictureFile& file : page.files(chinese)) {
                const std::string path = programFolder + "/skin/ZRThemeDesign/simplepic/" + (chinese ? "cn/" : "en/") +
                                         file.module + "/" + file.sample + "/" + file.file;
                const auto [found, added] = entries.try_emplace(path, Entry{file, chinese, &page});
                if (added)
                    continue;
                SamplePictureFile& known = found->second.file;
                known.width = std::max(known.width, file.width);
                known.height = std::max(known.height, file.height);
                known.role = file.role;
            }
    for (const auto& [path, entry] : entries) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        if (!entry.page->draw(path, entry.file, entry.chinese))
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
