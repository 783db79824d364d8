// The reference a module page's first show is held against: decoding whole, one after another on
// one core, the pictures that show opened (a shown version of a sample picture or of an example
// phone screen counts as the picture itself, which the page shows:
// editkit/simple/shownSampleVersions.h, editkit/pictures/shownScreenVersions.h). The picture files
// each first show opens are seen through inotify watches on every folder of the program folder;
// once the round is over (so that neither its times nor its memory include them) the pictures they
// stand for are decoded again whole into a cache of their own, best of three. It hooks into a round
// over the pages (pageRound.h) and prints, per page, its first show against that reference, with
// the pictures each show decoded and the megapixels of the pictures its first show showed, whole,
// and of the files it decoded for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zth::bench {

class PageRound;

class FirstShowReference {
public:
    // Watches the program folder of the round's RoundFolder.
    explicit FirstShowReference(const std::string& programFolder);
    ~FirstShowReference();
    FirstShowReference(const FirstShowReference&) = delete;
    FirstShowReference& operator=(const FirstShowReference&) = delete;

    // Sets the round's show hooks.
    void hook(PageRound& round);
    // Decodes the references, then prints per page shown its first show against its reference
    // (goal kFirstShowGoal).
    void print(const PageRound& round);

    static constexpr double kFirstShowGoal = 0.3;

    // What a page's first show opened and how long decoding it whole alone takes.
    struct Decoding {
        // The pictures shown, whole, and the files decoded for them: the shown versions opened, else
        // the pictures themselves (of which only the size is read where a version is drawn).
        std::size_t shown = 0;
        double shownMegapixels = 0;
        double decodedMegapixels = 0;
        double ms = 0;
    };

private:
    class OpenedFiles;

    std::string _folder;
    std::unique_ptr<OpenedFiles> _opened;
    // The files each page's first show opened.
    std::map<std::wstring, std::set<std::string>> _firstOpened;
    // The program cache's decodes during each show of a page.
    std::map<std::wstring, std::vector<std::uint64_t>> _decodes;
    std::uint64_t _decodesBefore = 0;
};

}  // namespace zth::bench
