// A VEXO5.0 theme keeps its layout twice, the full file with screen-height forms and the plain
// file with fixed heights: whatever moment a save is killed at, the next open finds them agreeing.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "model/amazing/amazingUnlockNode.h"
#include "model/amazingFixtures.h"
#include "platform/sys/atomicFile.h"

using zth::test::AmazingTheme;
using zth::test::amazingOf;
using zth::test::amazingTree;
using zth::test::clockXml;
using zth::test::layoutXml;
using zth::test::TempDir;

namespace {

// The mark a save leaves beside the pair while it writes them.
constexpr const char* kMark = "unlock/layout-hdpi/.layout1.saving";

// The pendant named "star" at that place, as a layout file's element.
std::string starXml(const std::string& x) {
    return "<image name=\"star\" src=\"star.png\" x=\"" + x + "\" y=\"1500\" w=\"100\" h=\"200\"/>\n";
}

// The "x" of the pendant named "star" in a layout file's text; empty when there is none.
std::string starX(const std::string& text) {
    const size_t star = text.find("name=\"star\"");
    const size_t x = star == std::string::npos ? star : text.find(" x=\"", star);
    if (x == std::string::npos)
        return {};
    const size_t end = text.find('"', x + 4);
    return text.substr(x + 4, end - x - 4);
}

// The pendant "star" as full and plain file of the theme hold it.
std::pair<std::string, std::string> starOfPair(const AmazingTheme& theme) {
    return {starX(TempDir::read(theme.layoutPath("layout1_full.xml"))), starX(TempDir::read(theme.layoutPath()))};
}

}  // namespace

// Saves were killed between the two files: after 46 of 100 kills the full file held the new
// layout and the plain one the old. Each kill falls within a few saves' time after the child's
// first save.
TEST(AmazingLayoutPair, AKillAtAnyMomentOfASaveLeavesThePairAgreeingAtTheNextOpen) {
    AmazingTheme theme(kVexo50Theme, starXml("10") + clockXml());
    const auto start = std::chrono::steady_clock::now();
    {
        const zth::sys::ScratchWrites unflushed;
        ASSERT_TRUE(theme.node->save(true));
    }
    const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    std::mt19937 random(99);
    std::uniform_int_distribution<long> delay(0, 3 * std::max<long>(saveTime.count(), 1000));
    // Forty kills: with a torn pair after nearly half of them, a fault cannot hide.
    for (int kill = 0; kill < 40; ++kill) {
        int saved[2];
        ASSERT_EQ(::pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Moves the pendant and saves, again and again, until it is killed; tells the parent
            // when the first save is done. A kill loses nothing that was not flushed, so nothing
            // waits for the disk.
            const zth::sys::ScratchWrites unflushed;
            for (int x = 1000 * (kill + 1);; ++x) {
                theme.node->setPendantAttributes(0, {{"x", std::to_string(x)}});
                theme.node->save(true);
                if (x == 1000 * (kill + 1) && ::write(saved[1], "s", 1) != 1)
                    ::_exit(1);
            }
        }
        ::close(saved[1]);
        pollfd first{saved[0], POLLIN, 0};
        char byte = 0;
        const bool firstSaved = ::poll(&first, 1, 20000) == 1 && ::read(saved[0], &byte, 1) == 1;
        ::close(saved[0]);
        if (!firstSaved) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            FAIL() << "kill " << kill << ": the child did not save";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, nullptr, 0), child);

        const zth::sys::ScratchWrites unflushed;
        const auto reopened = amazingTree(theme.dir.path(), kVexo50Theme);
        ASSERT_EQ(amazingOf(reopened.get())->layoutReadResult(), 0) << "kill " << kill;
        const auto [full, plain] = starOfPair(theme);
        ASSERT_FALSE(full.empty()) << "kill " << kill;
        EXPECT_EQ(full, plain) << "kill " << kill;
        EXPECT_FALSE(std::filesystem::exists(theme.dir / kMark)) << "kill " << kill;
    }
}

// The open that mends writes the plain file from the full one, which a save writes first; without
// the mark, or with a full file that cannot be read, nothing is written.
TEST(AmazingLayoutPair, OnlyAnInterruptedSaveIsMendedAtTheOpen) {
    struct Case {
        const char* what;
        std::string full;
        bool mark;
        std::string plainAfter;
        bool markAfter;
    };
    const std::string full = layoutXml(starXml("5"));
    const Case cases[] = {
        {"interrupted save", full, true, "5", false},
        {"no save interrupted: files of another tool differ as they like", full, false, "3", false},
        {"full file refused", "<layout><image", true, "3", true},
    };
    for (const Case& c : cases) {
        AmazingTheme theme(kVexo50Theme, starXml("3"));
        theme.dir.write("unlock/layout-hdpi/layout1_full.xml", c.full);
        if (c.mark)
            theme.dir.write(kMark, "");
        const auto reopened = amazingTree(theme.dir.path(), kVexo50Theme);
        EXPECT_EQ(starX(TempDir::read(theme.layoutPath())), c.plainAfter) << c.what;
        EXPECT_EQ(std::filesystem::exists(theme.dir / kMark), c.markAfter) << c.what;
        EXPECT_TRUE(TempDir::read(theme.layoutPath("layout1_full.xml")) == c.full) << c.what;
    }
}
