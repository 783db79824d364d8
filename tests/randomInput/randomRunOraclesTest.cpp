// The checks of the random-input run, each on a fault of its kind made on purpose: a file
// rewritten by a step that should only look, a change kept in the program that its file refused, a
// position panel that shows a place the file does not hold, a timer left running at rest.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "model/amazing/amazingChild.h"
#include "model/amazingFixtures.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/uiEvents.h"
#include "randomInput/randomRunOracles.h"
#include "support/controlFixture.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

TEST(FileBytesWatch, TellsARewriteOfOtherBytesFromOneOfTheSame) {
    struct Case {
        const char* name;
        // What happens to the file "ab" between the watch's looks; null removes it.
        const char* rewrite;
        bool changed;
    };
    const Case cases[] = {
        {"left alone", "", false},
        {"written again with the same bytes", "ab", false},
        {"written with other bytes of the same size (a click that wrote the layout)", "ba", true},
        {"written longer", "abc", true},
        {"removed", nullptr, true},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.write("layout.xml", "ab");
        FileBytesWatch watch(path);
        if (c.rewrite == nullptr)
            fs::remove(path);
        else if (*c.rewrite != '\0')
            dir.write("layout.xml", c.rewrite);
        EXPECT_EQ(watch.changed(), c.changed) << c.name;
        // What was seen is the next look's start.
        EXPECT_FALSE(watch.changed()) << c.name;
    }
}

const std::string kDate = R"(<text src="system.date" x="45" y="400" w="1080" h="80" size="14"/>)"
                          "\n";

TEST(LayoutMismatch, FindsAChangeTheFileDoesNotHoldAndFollowsTheFile) {
    AmazingTheme theme(kVexo91Theme, imageXml("a.png") + kDate);
    FileLayout file(theme.dir.path(), kVexo91Theme, theme.node->layoutName());
    EXPECT_EQ(LayoutMismatch(*theme.node, file), "");

    // A refused move that stays in the program.
    ASSERT_EQ(theme.node->setTextAttribute("system.date", "x", "300"), 0);
    const std::string found = LayoutMismatch(*theme.node, file);
    EXPECT_NE(found.find("x=\"300\""), std::string::npos) << found;
    EXPECT_NE(found.find("x=\"45\""), std::string::npos) << found;

    // Once the file holds the change, it is read afresh and the two agree.
    ASSERT_TRUE(theme.node->writeLayout(theme.layoutPath(), true));
    EXPECT_EQ(LayoutMismatch(*theme.node, file), "");

    // A text a page read from its defaults is no change; a change of it is.
    ASSERT_FALSE(theme.node->textElementFor("system.ownerinfo.text").empty());
    EXPECT_EQ(LayoutMismatch(*theme.node, file), "");
    ASSERT_EQ(theme.node->setTextAttribute("system.ownerinfo.text", "size", "30"), 0);
    EXPECT_NE(LayoutMismatch(*theme.node, file).find("size=\"30\""), std::string::npos);

    // A program that let go of that text (its layout read back from the file, which does not
    // hold it) agrees with the file again.
    const std::unique_ptr<ResNode> readBack = amazingTree(theme.dir.path(), kVexo91Theme, "amazing");
    EXPECT_EQ(LayoutMismatch(*amazingOf(readBack.get()), file), "");
}

TEST(LayoutMismatch, ComparesALargeElementByWhatTheWriterWritesOfIt) {
    // The filler of a layout near its bound: too large to write after every step.
    const std::string filler = "<g pad=\"" + std::string(70 * 1024, 'p') + "\"/>\n";
    AmazingTheme theme(kVexo91Theme, imageXml("a.png") + filler + kDate);
    FileLayout file(theme.dir.path(), kVexo91Theme, theme.node->layoutName());
    EXPECT_EQ(LayoutMismatch(*theme.node, file), "");

    // A change of the small elements beside it is found as before.
    ASSERT_EQ(theme.node->setTextAttribute("system.date", "x", "300"), 0);
    EXPECT_NE(LayoutMismatch(*theme.node, file).find("x=\"300\""), std::string::npos);
    ASSERT_EQ(theme.node->setTextAttribute("system.date", "x", "45"), 0);
    EXPECT_EQ(LayoutMismatch(*theme.node, file), "");

    // A change of the large element itself, one byte of it, that stays in the program.
    AmazingChild* large = nullptr;
    for (const AmazingUnlockNode::ElementPtr& element : AmazingUnlockNodeTestAccess::elements(*theme.node))
        if (element->getTag() == "g")
            large = element.get();
    ASSERT_NE(large, nullptr);
    ASSERT_EQ(large->setAttr("pad", std::string(70 * 1024 - 1, 'p') + "q"), 0);
    const std::string found = LayoutMismatch(*theme.node, file);
    EXPECT_NE(found.find("large elements"), std::string::npos) << found;
}

class PanelMismatchTest : public ::testing::Test {
protected:
    // The date selected on a canvas, drawn where the layout places it (clipped to the screen).
    void SetUp() override {
        auto* item = new CDrawItem(45, 400, 1080, 480);
        item->pageMark = CDrawItem::PageMark::Text;
        canvas.registerItemName("system.date");
        ASSERT_TRUE(canvas.addItem(LockElementRecord{RECT{45, 400, 1080, 480}, "system.date", item}));
        canvas.setSelection(item);
        for (std::size_t i = 0; i < fields.size(); ++i)
            fields[i] = &edits[i];
    }

    void show(const wchar_t* x, const wchar_t* y, const wchar_t* w, const wchar_t* h) {
        const wchar_t* texts[] = {x, y, w, h};
        for (std::size_t i = 0; i < edits.size(); ++i)
            edits[i].SetText(texts[i]);
    }

    AmazingTheme theme{kVexo91Theme, kDate};
    CDrawPreview canvas{1080, 1920, false};
    std::array<duilib::CEditUI, 4> edits;
    std::array<const duilib::CControlUI*, 4> fields{};
};

TEST_F(PanelMismatchTest, AcceptsThePlaceAsThePreviewDrawsIt) {
    show(L"45", L"400", L"1035", L"80");
    EXPECT_EQ(PanelMismatch(canvas, fields, *theme.node), "");
    // Fields without numbers show nothing to compare.
    show(L"", L"", L"", L"");
    EXPECT_EQ(PanelMismatch(canvas, fields, *theme.node), "");
}

TEST_F(PanelMismatchTest, FindsAPlaceTheFileDoesNotHold) {
    // The panel keeps the place of a move the file refused.
    show(L"300", L"400", L"1035", L"80");
    const std::string found = PanelMismatch(canvas, fields, *theme.node);
    EXPECT_NE(found.find("system.date"), std::string::npos) << found;
    EXPECT_NE(found.find("x 300"), std::string::npos) << found;
    // With nothing selected there is nothing to compare.
    canvas.setSelection(nullptr);
    EXPECT_EQ(PanelMismatch(canvas, fields, *theme.node), "");
}

// A label that repaints at every tick of its timer, as a playback does.
class TickingLabel : public duilib::CLabelUI {
public:
    void DoEvent(duilib::TEventUI& event) override {
        if (event.Type == duilib::UIEVENT_TIMER) {
            Invalidate();
            return;
        }
        CLabelUI::DoEvent(event);
    }
};

class RestingFaultTest : public duilib::test::ControlTest {};

TEST_F(RestingFaultTest, FindsATimerLeftRunningAndItsPaints) {
    auto* label = fixed(new TickingLabel, L"ticking", 100, 20);
    openColumnOf({label}, 200, 100);
    ASSERT_TRUE(pm().SetTimer(label, 1, 20));
    const RestingActivity ticking = WatchAtRest(*backend, pm().GetRoot(), 100, 1000);
    EXPECT_GE(ticking.timers, 1u);
    EXPECT_GE(ticking.paints, 10u);
    EXPECT_FALSE(ticking.playbackShows);
    // The report names the control whose timer runs.
    const std::string fault = RestingFault(ticking);
    EXPECT_NE(fault.find("'ticking'"), std::string::npos) << fault;

    ASSERT_TRUE(pm().KillTimer(label, 1));
    const RestingActivity resting = WatchAtRest(*backend, pm().GetRoot(), 100, 1000);
    EXPECT_EQ(resting.paints, 0u);
    EXPECT_EQ(resting.timers, 0u);
    EXPECT_EQ(RestingFault(resting), "");
}

TEST(RestingFault, LetsThePaintsOfAPlaybackThatShows) {
    EXPECT_EQ(RestingFault({50, 1, true}), "");
    EXPECT_NE(RestingFault({0, 1, false}), "");
    EXPECT_NE(RestingFault({3, 0, false}), "");
}

}  // namespace
}  // namespace zth::test
