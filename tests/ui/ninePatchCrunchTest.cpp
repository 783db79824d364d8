// The 9-patch crunch against packaging tools written by the test into a program folder of its own
// (one that copies, one that fails, one that writes nothing, one that never ends), and against
// the installed aapt when there is one.
#include "ui/ninePatchCrunch.h"

#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "model/utils/imageEncoderLookup.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/sys/utf.h"
#include "support/pageFixture.h"
#include "support/tempDir.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

// Writes each argument on a line of its own next to itself; copies -i to -o unless they are the
// same file, and fails for a missing input.
constexpr const char* kCopyingTool = R"(#!/bin/sh
for a in "$@"; do printf '%s\n' "$a"; done > "$(dirname "$0")/args.txt"
[ -f "$3" ] || exit 1
[ "$3" -ef "$5" ] || cp "$3" "$5"
)";
// The copy is made before the exit with 3, so a complete output file exists although the tool
// failed. A crunch that only looked for the file would accept it.
constexpr const char* kFailingTool = "#!/bin/sh\ncp \"$3\" \"$5\"\nexit 3\n";
// Reports success but never touches "$5", so a crunch that trusted the exit status alone would
// accept it.
constexpr const char* kSilentTool = "#!/bin/sh\nexit 0\n";
// Starts writing its output and never ends.
constexpr const char* kHangingTool = R"(#!/bin/sh
printf '%s' $$ > "$(dirname "$0")/pid"
printf 'half' > "$5"
exec sleep 600
)";

std::wstring wide(const std::string& text) {
    return sys::utf8ToWide(text);
}

// The tool is installed as tools/aapt in the program folder and results are expected in Temp9Png
// beside it. The inputs normally come from `pictures`, a separate folder, so input and output are
// different files unless a test puts the input into Temp9Png.
class NinePatchCrunchTest : public zth::test::PageTest {
protected:
    void installTool(const char* script) {
        const std::string tool = writeProgramFile("tools/aapt", script);
        // Replaces the file's permissions as a whole; without the execute bit the script could not
        // be started.
        fs::permissions(tool, fs::perms::owner_all);
    }

    // Reads what kCopyingTool left beside itself, one argument per line. An argument with a line
    // break in it would come back as two.
    std::vector<std::string> toolArguments() const {
        std::istringstream lines(TempDir::read(programFolder() + "tools/args.txt"));
        std::vector<std::string> result;
        for (std::string line; std::getline(lines, line);)
            result.push_back(line);
        return result;
    }

    TempDir pictures;
};

TEST_F(NinePatchCrunchTest, CrunchesIntoTheWorkFolderWithTheToolsArgumentsAsGiven) {
    installTool(kCopyingTool);
    // Characters a shell would act on stay part of the name.
    const std::string input = pictures.write("my pics/bar $(touch pwned); 'x'.9.png", "nine-patch");
    // Starts with a value that no case expects, so an output the call left alone shows up.
    std::wstring output = L"old";
    ASSERT_TRUE(CrunchNinePatch(wide(input), output, true));
    const std::string expected = programFolder() + "Temp9Png/bar $(touch pwned); 'x'.9.png";
    EXPECT_EQ(output, wide(expected));
    EXPECT_EQ(TempDir::read(expected), "nine-patch");
    // These are $1 to $5 of the scripts, which is why they read the input from $3 and the output
    // from $5. The odd file name must arrive as one argument, with its spaces and quotes
    // untouched.
    EXPECT_EQ(toolArguments(), (std::vector<std::string>{"s", "-i", input, "-o", expected}));
    // Had a shell expanded the name, touch would have left its file in the working folder, which
    // the fixture sets to the program folder. The next check covers the input's own folder.
    EXPECT_FALSE(fs::exists(programFolder() + "pwned"));
    EXPECT_FALSE(fs::exists(pictures / "my pics/pwned"));
}

TEST_F(NinePatchCrunchTest, InputsThatNeedNoCrunchPassThroughAndBadOnesFail) {
    installTool(kCopyingTool);
    // A folder with a 9-patch name, so that the paths ending in "/", "/." and "/.." below name
    // existing folders and not missing files.
    fs::create_directories(pictures / "folder.9.png/inner");
    struct Case {
        std::string input;
        bool ninePatchOnly;
        bool result;
        bool outputIsInput;
    };
    // An existing file that is no 9-patch passes through with its own path as output; photo.jpg
    // does so with the flag either way. A folder or a missing file fails.
    const Case cases[] = {
        {pictures.write("plain.png", "png"), true, true, true},
        {pictures.write("photo.jpg", "jpg"), false, true, true},
        {pictures.write("photo.jpg", "jpg"), true, true, true},
        {"/tmp", false, false, false},
        {pictures / "missing.9.png", true, false, false},
        {pictures / "folder.9.png/", true, false, false},
        {pictures / "folder.9.png/.", true, false, false},
        {pictures / "folder.9.png/inner/..", true, false, false},
    };
    for (const Case& c : cases) {
        std::wstring output = L"old";
        EXPECT_EQ(CrunchNinePatch(wide(c.input), output, c.ninePatchOnly), c.result) << c.input;
        // On failure the output has to be emptied, not left at "old".
        EXPECT_EQ(output, c.outputIsInput ? wide(c.input) : L"") << c.input;
    }
    // The copying tool writes args.txt before it checks its input, so no file means that the tool
    // was not even started, for the bad inputs too.
    EXPECT_FALSE(fs::exists(programFolder() + "tools/args.txt"));
}

TEST_F(NinePatchCrunchTest, OnlyAToolThatSucceedsAndWritesTheFileCounts) {
    struct Case {
        const char* what;
        const char* script;
    };
    const Case cases[] = {
        {"tool fails after writing", kFailingTool},
        {"tool writes nothing", kSilentTool},
        {"tool missing", nullptr},
    };
    const std::string input = pictures.write("button.9.png", "new");
    for (const Case& c : cases) {
        // Takes away the script of the case before, otherwise the "tool missing" case would still
        // find one.
        fs::remove_all(programFolder() + "tools");
        if (c.script != nullptr)
            installTool(c.script);
        // A copy left by an earlier crunch is never taken for the new result.
        writeProgramFile("Temp9Png/button.9.png", "stale");
        std::wstring output = L"old";
        EXPECT_FALSE(CrunchNinePatch(wide(input), output, true)) << c.what;
        EXPECT_EQ(output, L"") << c.what;
        // The failing tool writes the file itself, so only the other two cases can tell whether
        // the stale copy was removed. This compares pointers, not text, which works because the
        // case holds the very same constant.
        if (c.script != kFailingTool) {
            EXPECT_FALSE(fs::exists(programFolder() + "Temp9Png/button.9.png")) << c.what;
        }
    }
}

TEST_F(NinePatchCrunchTest, AToolThatNeverEndsIsEndedAndTheCrunchFails) {
    // The script's exec turns the shell into sleep under the same process id, so the id in the pid
    // file belongs to the process that has to be ended.
    installTool(kHangingTool);
    const std::string input = pictures.write("slow.9.png", "png");
    std::wstring output;
    // The last argument limits the wait; without it the script would sleep for 600 seconds.
    EXPECT_FALSE(CrunchNinePatch(wide(input), output, true, 500));
    EXPECT_EQ(output, L"");
    // The tool may be ended before it wrote its process id; when it did, that process is gone.
    const std::string pidText = TempDir::read(programFolder() + "tools/pid");
    if (!pidText.empty()) {
        const pid_t pid = static_cast<pid_t>(std::atoi(pidText.c_str()));
        // atoi gives 0 for text that is no number, and kill with 0 would address the test's own
        // process group.
        ASSERT_GT(pid, 0);
        // Signal 0 sends nothing and only asks whether the process exists. A child that was ended
        // but not yet waited for still exists, so ESRCH also shows that it was reaped.
        EXPECT_EQ(::kill(pid, 0), -1);
        EXPECT_EQ(errno, ESRCH);
    }
}

TEST_F(NinePatchCrunchTest, AnInputInTheWorkFolderIsKeptForTheTool) {
    installTool(kCopyingTool);
    // Here input and output are one file. Removing the stale output before the run, as other
    // inputs need, would delete the picture itself, and the tool would exit with 1.
    const std::string input = writeProgramFile("Temp9Png/inplace.9.png", "kept");
    std::wstring output;
    ASSERT_TRUE(CrunchNinePatch(wide(input), output, true));
    EXPECT_EQ(output, wide(input));
    EXPECT_EQ(TempDir::read(input), "kept");
}

TEST_F(NinePatchCrunchTest, AnInputInTheWorkFolderSpeltAnotherWayIsKeptForTheTool) {
    installTool(kCopyingTool);
    fs::create_directory_symlink(programFolder() + "Temp9Png", pictures / "work-link");
    struct Case {
        const char* file;
        std::string input;
    };
    // None of these strings equals the plain path of the file, so comparing text would miss that
    // input and output are the same. The relative one relies on the program folder being the
    // working folder.
    const Case cases[] = {
        {"dot.9.png", programFolder() + "Temp9Png/./dot.9.png"},
        {"double.9.png", programFolder() + "Temp9Png//double.9.png"},
        {"relative.9.png", "Temp9Png/relative.9.png"},
        {"linked.9.png", pictures / "work-link/linked.9.png"},
    };
    for (const Case& c : cases) {
        const std::string stored = writeProgramFile(std::string("Temp9Png/") + c.file, "kept");
        std::wstring output;
        EXPECT_TRUE(CrunchNinePatch(wide(c.input), output, true)) << c.input;
        // The output has the plain spelling, for example Temp9Png/dot.9.png for an input of
        // Temp9Png/./dot.9.png.
        EXPECT_EQ(output, wide(stored)) << c.input;
        EXPECT_EQ(TempDir::read(stored), "kept") << c.input;
    }
}

// The batch import crunches from several worker threads at once, each on files of its own.
TEST_F(NinePatchCrunchTest, CrunchesOnSeveralThreadsAtOnceEachGetTheirOwnResult) {
    installTool(kCopyingTool);
    constexpr int kThreads = 6;
    constexpr int kFilesPerThread = 5;
    // Each of the 30 files has its own name and text, so a result that went to the wrong file is
    // noticed. The tool's args.txt is shared by all runs and therefore not looked at here.
    std::vector<std::string> inputs;
    for (int i = 0; i < kThreads * kFilesPerThread; ++i)
        inputs.push_back(pictures.write("p" + std::to_string(i) + ".9.png", "picture " + std::to_string(i)));
    std::vector<std::wstring> outputs(inputs.size());
    // Not vector<bool>, whose neighbouring elements can share a byte, so that two threads writing
    // them would race. Both result vectors have their full size before the first thread starts.
    std::vector<char> results(inputs.size(), 0);
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        // `t` is copied because the loop goes on changing it; the vectors are shared by reference
        // and outlive the joined threads. Thread 2 takes files 10 to 14.
        workers.emplace_back([&, t] {
            for (int i = t * kFilesPerThread; i < (t + 1) * kFilesPerThread; ++i)
                results[i] = CrunchNinePatch(wide(inputs[i]), outputs[i], true) ? 1 : 0;
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string expected = programFolder() + ("Temp9Png/p" + std::to_string(i) + ".9.png");
        EXPECT_TRUE(results[i]) << inputs[i];
        EXPECT_EQ(outputs[i], wide(expected)) << inputs[i];
        EXPECT_EQ(TempDir::read(expected), "picture " + std::to_string(i)) << inputs[i];
    }
}

TEST_F(NinePatchCrunchTest, FailsWhenTheWorkFolderCannotBeMade) {
    installTool(kCopyingTool);
    // A plain file of that name keeps the folder from being created.
    writeProgramFile("Temp9Png", "a file where the folder goes");
    const std::string input = pictures.write("a.9.png", "png");
    std::wstring output;
    EXPECT_FALSE(CrunchNinePatch(wide(input), output, true));
    EXPECT_EQ(output, L"");
    const std::string plain = pictures.write("a.jpg", "jpg");
    // A .jpg would otherwise pass through uncrunched; without the work folder it fails as well.
    EXPECT_FALSE(CrunchNinePatch(wide(plain), output, true));
}

// Returns the first executable regular file of that name in the order of PATH, or an empty string.
// Empty PATH entries are skipped, and the error code keeps an unreadable folder from throwing.
std::string findOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const fs::path candidate = fs::path(folder) / name;
        std::error_code error;
        if (!folder.empty() && fs::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return {};
}

// Needs four bytes from `at` on, highest first: 00 00 00 0A gives 10. The unsigned cast keeps
// bytes from 0x80 up from being sign-extended over the higher ones.
std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// A 12 x 12 9-patch: transparent frame with black stretch marks on the top and left edges,
// grey inside. The compiled form drops the frame and carries the marks in an "npTc" chunk.
TEST_F(NinePatchCrunchTest, TheInstalledAaptCompilesANinePatch) {
    const std::string aapt = findOnPath("aapt");
    if (aapt.empty())
        GTEST_SKIP() << "no aapt installed";
    fs::create_directories(programFolder() + "tools");
    fs::create_symlink(aapt, programFolder() + "tools/aapt");

    gdiplus::Bitmap picture(12, 12);
    for (int y = 1; y < 11; ++y)
        for (int x = 1; x < 11; ++x)
            picture.SetPixel(x, y, gdiplus::Color(0xFF808080));
    // The marks cover pixels 4 to 7 of the frame, which are pixels 3 to 6 of the picture once the
    // frame is gone.
    for (int i = 4; i < 8; ++i) {
        picture.SetPixel(i, 0, gdiplus::Color(0xFF000000));
        picture.SetPixel(0, i, gdiplus::Color(0xFF000000));
    }
    gdiplus::ClassId png;
    ASSERT_GE(GetEncoderClsid(L"image/png", &png), 0);
    const std::string input = pictures / "frame.9.png";
    ASSERT_EQ(picture.Save(input, png), gdiplus::Ok);

    std::wstring output;
    ASSERT_TRUE(CrunchNinePatch(wide(input), output, true));
    EXPECT_EQ(output, wide(programFolder() + "Temp9Png/frame.9.png"));
    const std::string bytes = TempDir::read(programFolder() + "Temp9Png/frame.9.png");
    // In a PNG the 8-byte signature, the header chunk's length and its type come first, so the
    // width is at 16 and the height at 20. Both reads need 24 bytes.
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // 12 less one frame pixel on either side.
    EXPECT_EQ(bigEndian32(bytes, 16), 10u);
    EXPECT_EQ(bigEndian32(bytes, 20), 10u);
    EXPECT_NE(bytes.find("npTc"), std::string::npos);
}

}  // namespace
}  // namespace zth::test
