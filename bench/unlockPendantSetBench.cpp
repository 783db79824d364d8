// Reloading the lock-screen pendant set of a layout with 200 pendants (records, kind labels and
// the marks of the unlockers and standard options) against the layout accessor's reads of the same
// pendants done directly: summary, attributes, kind and animation count of each. Goal: at most 2x.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/ratioReporter.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "model/theme/themeResource.h"
#include "support/buildFolders.h"
#include "support/tempDir.h"
#include "ui/languageTables.h"

namespace fs = std::filesystem;

namespace {

// Builds a theme on disk with a generated layout, opens it as the current theme and times two ways
// of reading its pendants. The layout text comes from pendantXml and layoutXml, and the fixture
// writes it between creating the theme and opening it. Both benchmarks share that one fixture and
// skip themselves unless the layout accessor counts exactly the generated pendants. The main
// function pairs their times into a ratio.
constexpr int kPendants = 200;

// Pendants of every kind the designer makes: still pictures, animated ones, frame animations,
// some shown under an option, some on the unlock areas, some moving with the slide knob.
std::string pendantXml(int i) {
    // Ten pendants to a row: number 57 lands at x 700 (7 * 100) and y 200 (5 * 40).
    const std::string place = " x=\"" + std::to_string(i % 10 * 100) + "\" y=\"" + std::to_string(i / 10 * 40) +
                              "\" w=\"90\" h=\"30\"";
    const std::string name = " name=\"p" + std::to_string(i) + "\"";
    // The remainder deals the five kinds out evenly, so 200 pendants give 40 of each; number 57
    // has remainder 2 and becomes a frame animation.
    switch (i % 5) {
        case 0:
            return "<image" + name + " src=\"p.png\"" + place + "/>\n";
        case 1:
            return "<image" + name + " src=\"p.png\"" + place +
                   " visible=\"system.message.count gt 0\"><animationset><animation type=\"scale\" fromX=\"1\" "
                   "toX=\"2\"/><animation type=\"rotate\" fromDegrees=\"0\" toDegrees=\"90\"/></animationset>"
                   "</image>\n";
        case 2:
            return "<image" + place + "><frameAnimation repeat=\"1\"><frame src=\"f1.png\"/><frame src=\"f2.png\"/>"
                   "</frameAnimation></image>\n";
        // These ignore the grid place: the fixed part of the position, 300 and 600, and the size
        // of 100 x 100 match the start point of unlocker2 in layoutXml.
        case 3:
            return "<image" + name + " src=\"p.png\" x=\"300+system.unlocker2_moveX\" "
                   "y=\"600+system.unlocker2_moveY\" w=\"100\" h=\"100\"/>\n";
        default:
            return "<image" + name + " src=\"p.png\"" + place + " visible=\"system.unlocker2_state eq 0\"/>\n";
    }
}

std::string layoutXml() {
    std::string body;
    for (int i = 0; i < kPendants; ++i)
        body += pendantXml(i);
    // The pendants' expressions name unlocker2, so the layout has to define it. The unlockers do
    // not add to the pendant count that ready() compares with kPendants.
    body += R"(<unlocker name="unlocker1" visible="true"><StartPoint x="100" y="800" w="80" h="80"/>)"
            R"(<EndPoint x="100" y="800" w="80" h="80"><Path x="0" y="0"/><Intent type="message"/></EndPoint>)"
            R"(</unlocker><unlocker name="unlocker2" visible="true"><StartPoint x="300" y="600" w="100" h="100"/>)"
            R"(<EndPoint x="300" y="200" w="100" h="100"><Path x="0" y="-400"/><Intent type="default"/>)"
            R"(</EndPoint></unlocker>)";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<layout frameRate=\"30\" version=\"3.0\" "
           "screenwidth=\"1080\">\n" +
           body + "</layout>\n";
}

// A VEXO8.0 theme with that layout, open, and the program's texts loaded for the kind labels.
struct Fixture {
    // Members are destroyed in reverse order, so the set goes first and the temporary folder last,
    // after the objects that were set up on top of it.
    zth::test::TempDir base;
    std::unique_ptr<zth::test::ScopedCurrentDir> currentDir;
    std::unique_ptr<zth::test::ScopedProgramFolder> programFolder;
    std::unique_ptr<UnlockPendantSet> set;

    Fixture() {
        // The template has to lie in the temporary folder before that becomes the current one,
        // since the theme is created there.
        const std::string templateFolder = ThemeResource::defaultTemplateFolder(kVersionVexo80);
        fs::copy(zth::test::ProgramFolder() + "/" + templateFolder, base / templateFolder, fs::copy_options::recursive);
        currentDir = std::make_unique<zth::test::ScopedCurrentDir>(base.path());
        programFolder = std::make_unique<zth::test::ScopedProgramFolder>(zth::test::ProgramFolder() + "/");
        // Just the success of the creation matters here; the returned object is dropped at once
        // and the theme is opened anew below. On failure the set stays null, which ready() lets
        // the benchmarks find out before they use it.
        if (ThemeResource::create("bench", kVersionVexo80, false, true, "") == nullptr)
            return;
        // Written before the theme is opened, so that the opened theme finds the generated layout
        // in place.
        base.write("res/bench/unlock/layout-hdpi/layout1.xml", layoutXml());
        // Each picture file holds just its own name as text, so the files exist under the names
        // the layout uses but contain no image.
        for (const char* picture : {"p.png", "f1.png", "f2.png"})
            base.write(std::string("res/bench/unlock/drawable-hdpi/") + picture, picture);
        // The global takes over ownership from the unique pointer, and the fixture does not delete
        // the theme.
        g_currentTheme = ThemeResource::open("bench", true, "").release();
        LoadLanguageIni();
        set = std::make_unique<UnlockPendantSet>();
    }

    // The theme is tested first, so the accessor is not built without one.
    bool ready() const { return g_currentTheme != nullptr && AmazingLayoutAccess().pendantCount() == kPendants; }
};

// Built on the first call and kept until the program ends, so the setup runs once for both
// benchmarks.
Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_reload(benchmark::State& state) {
    if (!fixture().ready()) {
        state.SkipWithError("no layout");
        return;
    }
    // Reached only when ready() held, because the set is null after a constructor that returned
    // early.
    UnlockPendantSet& set = *fixture().set;
    for (auto _ : state) {
        set.reload();
        benchmark::DoNotOptimize(set.items().data());
    }
}

void BM_directReads(benchmark::State& state) {
    if (!fixture().ready()) {
        state.SkipWithError("no layout");
        return;
    }
    // Made once outside the loop, so its construction stays out of the measured time.
    const AmazingLayoutAccess access;
    for (auto _ : state) {
        for (int d = 0; d < access.pendantCount(); ++d) {
            // Fresh maps for each pendant, so the cost of filling them from empty counts in every
            // read.
            StringMap summary;
            StringMap attrs;
            std::uint32_t kindBits = 0;
            std::int32_t animationCount = 0;
            access.getPendantSummaryAt(d, summary, attrs, kindBits, animationCount);
            benchmark::DoNotOptimize(summary);
            benchmark::DoNotOptimize(attrs);
            benchmark::DoNotOptimize(kindBits);
            benchmark::DoNotOptimize(animationCount);
        }
    }
}

BENCHMARK(BM_reload)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_directReads)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // The first two strings must equal the names of the registered benchmarks, and 2.0 is the goal
    // for their ratio. The callback builds the fixture through the same function the benchmarks
    // use.
    return zth::bench::runWithRatios(argc, argv, [] { fixture(); },
                                     {{"BM_reload", "BM_directReads", "pendant set reload of 200 pendants",
                                       "the theme manager's direct reads of the same pendants", 2.0}});
}
