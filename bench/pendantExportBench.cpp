// The check and export of a VEXO9.1 theme whose amazing lock screen holds 10,000 pendants of one
// photo-like picture (1080 x 1080 with grain, some megabytes of PNG), against the same for 10
// pendants of that picture plus one copy of the picture's file. The goal: at most 2x, the picture
// copied once however many pendants show it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/benchPictures.h"
#include "bench/support/ratioReporter.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "model/theme/themeNode.h"
#include "model/theme/themeResource.h"
#include "model/utils/fileUtils.h"
#include "platform/sys/atomicFile.h"
#include "support/buildFolders.h"
#include "support/tempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFewPendants = 10;
constexpr int kManyPendants = 10000;
constexpr int kPictureSide = 1080;

// A theme of the template with the amazing lock screen, its layout holding `pendants` pendants of
// one picture.
class PendantTheme {
public:
    PendantTheme(int pendants, const std::string& picture) {
        const std::string templateFolder = ThemeResource::defaultTemplateFolder(kVersionVexo91);
        fs::copy(zth::test::ProgramFolder() + "/" + templateFolder, _base / templateFolder,
                 fs::copy_options::recursive);
        ThemeResource::create("bench", kVersionVexo91, false, true, _base.path());
        const std::string unlock = _base / "res/bench/unlock/";
        fs::create_directories(unlock + "drawable-hdpi");
        fs::copy_file(picture, unlock + "drawable-hdpi/pendant.png", fs::copy_options::overwrite_existing);
        std::string body;
        for (int i = 0; i < pendants; ++i)
            body += "<image name=\"p" + std::to_string(i) + "\" src=\"pendant.png\" x=\"" + std::to_string(i % 900) +
                    "\" y=\"" + std::to_string(i % 1700) + "\" w=\"200\" h=\"200\" visible=\"true\"/>\n";
        zth::sys::writeFileAtomically(unlock + "layout-hdpi/layout1.xml",
                                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<layout frameRate=\"30\" version=\"3.0\" screenwidth=\"1080\">\n" +
                                          body + "</layout>\n");
        _theme = ThemeResource::open("bench", true, _base.path());
        if (_theme != nullptr && _theme->tree() != nullptr)
            if (ResNode* style = _theme->tree()->findByPath({"unlock"}))
                style->setValue("amazing");
    }

    ThemeResource* theme() const { return _theme.get(); }
    // The theme's pendant count as the model read it, through the accessor of the open theme.
    int pendants() const {
        ThemeResource* const open = std::exchange(g_currentTheme, _theme.get());
        const int count = AmazingLayoutAccess().pendantCount();
        g_currentTheme = open;
        return count;
    }
    std::string package() const { return _base / "out/bench.zth"; }
    std::string work() const { return _base / "tmp/"; }

private:
    zth::test::TempDir _base;
    std::unique_ptr<ThemeResource> _theme;
};

struct Fixture {
    zth::test::TempDir pictures;
    std::string picture = pictures / "pendant.png";
    std::unique_ptr<PendantTheme> few;
    std::unique_ptr<PendantTheme> many;

    Fixture() {
        zth::bench::WritePhotoPng(picture, kPictureSide, kPictureSide, 11);
        few = std::make_unique<PendantTheme>(kFewPendants, picture);
        many = std::make_unique<PendantTheme>(kManyPendants, picture);
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

// The check and the export as the export dialog runs them; false when either failed.
bool checkAndExport(const PendantTheme& theme) {
    std::vector<std::string> errors;
    theme.theme()->checkTheme(errors);
    return static_cast<bool>(theme.theme()->exportPackage(theme.package()));
}

void run(benchmark::State& state, const PendantTheme& theme, int pendants, bool copyPicture) {
    if (theme.theme() == nullptr || theme.pendants() != pendants) {
        state.SkipWithError("the theme does not hold its pendants");
        return;
    }
    fs::create_directories(fs::path(theme.package()).parent_path());
    const std::string copy = fixture().pictures / "copy.png";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(theme.package());
        fs::remove_all(theme.work());
        fs::remove(copy);
        state.ResumeTiming();
        if (!checkAndExport(theme) || (copyPicture && !copyFile(fixture().picture, copy))) {
            state.SkipWithError("the export failed");
            break;
        }
    }
    state.counters["packageBytes"] = static_cast<double>(fileSize(theme.package()));
    state.counters["pictureBytes"] = static_cast<double>(fileSize(fixture().picture));
}

void BM_export10000PendantsOfOnePicture(benchmark::State& state) {
    run(state, *fixture().many, kManyPendants, false);
}
void BM_export10PendantsAndCopyThePicture(benchmark::State& state) {
    run(state, *fixture().few, kFewPendants, true);
}

BENCHMARK(BM_export10000PendantsOfOnePicture)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_export10PendantsAndCopyThePicture)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(
        argc, argv, [] { fixture(); },
        {{"BM_export10000PendantsOfOnePicture", "BM_export10PendantsAndCopyThePicture",
          "check and export, 10,000 pendants of one picture", "10 pendants plus a copy of the picture", 2.0}});
}
