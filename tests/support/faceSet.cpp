// The face sets' font configurations and the run of a test in a process of its own under one.
#include "support/faceSet.h"

#include <pango/pangocairo.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/sys/process.h"
#include "support/scopedEnv.h"
#include "support/tempDir.h"

namespace zth::test {

namespace {

struct FaceSet {
    const char* name;
    // Every family the set shows; the first two (its Latin face and its Chinese one) must be
    // installed for the set to be tried.
    std::vector<const char*> families;
    // The Debian packages that bring them.
    const char* packages;
};

const FaceSet kFaceSets[] = {
    {"project",
     {"DejaVu Sans", "WenQuanYi Micro Hei", "DejaVu Sans Mono", "DejaVu Serif", "WenQuanYi Micro Hei Mono"},
     "fonts-dejavu-core fonts-wqy-microhei"},
    {"noto",
     {"Noto Sans", "Noto Sans CJK SC", "Noto Sans Mono", "Noto Serif", "Noto Sans CJK TC", "Noto Sans CJK JP",
      "Noto Sans CJK KR", "Noto Sans CJK HK", "DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"},
     "fonts-noto-core fonts-noto-cjk fonts-dejavu-core"},
    {"liberation", {"Liberation Sans", "Droid Sans Fallback"}, "fonts-liberation2 fonts-droid-fallback"},
    {"gnome",
     {"Cantarell", "Noto Sans CJK SC", "Noto Sans CJK TC", "Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK HK"},
     "fonts-cantarell fonts-noto-cjk"},
};

// What tells the run of the test with the set's faces which set it is.
constexpr const char* kSetVariable = "ZTH_TEST_FACE_SET";
// The exit status of that run when the set's faces are not installed.
constexpr int kMissingStatus = 77;

const FaceSet* findSet(const char* name) {
    for (const FaceSet& set : kFaceSets)
        if (std::strcmp(set.name, name) == 0)
            return &set;
    return nullptr;
}

// A font configuration of the machine's own, with every face refused but the set's families (a
// pattern that accepts outranks one that refuses).
std::string configuration(const FaceSet& set, const std::string& cacheFolder) {
    std::string xml =
        "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\"><fontconfig>"
        "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include><cachedir>" +
        cacheFolder +
        "</cachedir><selectfont>"
        "<rejectfont><pattern><patelt name=\"scalable\"><bool>true</bool></patelt></pattern></rejectfont>"
        "<rejectfont><pattern><patelt name=\"scalable\"><bool>false</bool></patelt></pattern></rejectfont>";
    for (const char* family : set.families)
        xml += std::string("<acceptfont><pattern><patelt name=\"family\"><string>") + family +
               "</string></patelt></pattern></acceptfont>";
    return xml + "</selectfont></fontconfig>";
}

bool installed(const char* family) {
    PangoFontFamily** list = nullptr;
    int count = 0;
    pango_font_map_list_families(pango_cairo_font_map_get_default(), &list, &count);
    const bool found = std::any_of(list, list + count, [family](PangoFontFamily* f) {
        return g_ascii_strcasecmp(pango_font_family_get_name(f), family) == 0;
    });
    g_free(list);
    return found;
}

std::string ownProgram() {
    std::vector<char> path(4096);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), static_cast<std::size_t>(length)) : std::string();
}

}  // namespace

FaceSetRun RunUnderFaceSet(const char* name) {
    const FaceSet* set = findSet(name);
    if (set == nullptr) {
        ADD_FAILURE() << "no face set \"" << name << "\"";
        return FaceSetRun::Done;
    }
    if (const char* running = std::getenv(kSetVariable); running != nullptr && std::strcmp(running, name) == 0) {
        for (const char* family : {set->families[0], set->families[1]})
            if (!installed(family)) {
                std::printf("the face set \"%s\" lacks %s (packages: %s)\n", name, family, set->packages);
                std::fflush(stdout);
                std::_Exit(kMissingStatus);
            }
        return FaceSetRun::Here;
    }

    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string fullName = std::string(test->test_suite_name()) + "." + test->name();
    TempDir folder;
    const std::string config = folder.write("fonts.conf", configuration(*set, folder / "cache"));
    // The run of the one test: not a shard of the suite's, and writing no report of its own.
    const ScopedEnv fonts("FONTCONFIG_FILE", config.c_str());
    const ScopedEnv marker(kSetVariable, name);
    const ScopedEnv shards("GTEST_TOTAL_SHARDS", nullptr);
    const ScopedEnv shard("GTEST_SHARD_INDEX", nullptr);
    const ScopedEnv report("GTEST_OUTPUT", nullptr);
    const ScopedEnv filter("GTEST_FILTER", nullptr);
    const std::string program = ownProgram();
    std::string output;
    sys::ChildProcess child;
    const bool ran = child.start(program, {program, "--gtest_filter=" + fullName, "--gtest_color=no"},
                                 {.captureOutput = true, .captureErrors = true}) &&
                     child.wait([&output](const char* data, std::size_t size) { output.append(data, size); });
    if (ran && child.exitCode() == kMissingStatus)
        return FaceSetRun::Missing;
    const bool passed = ran && child.exitCode() == 0 && output.find("[       OK ] " + fullName) != std::string::npos;
    EXPECT_TRUE(passed) << "under the face set \"" << name << "\" (exit status " << child.exitCode() << "):\n"
                        << output;
    return FaceSetRun::Done;
}

}  // namespace zth::test
