// Texts with links: what the link tags give, and the "link" notification of a click on a link.
#include "platform/duilib/textUI.h"

#include <gtest/gtest.h>

#include "support/controlFixture.h"

namespace zth::duilib::test {
namespace {

// Needs no window: the links are read from the text as soon as it is set and HTML is turned on.
TEST(TextUITest, LinkTagsGiveTheLinksInOrder) {
    struct Case {
        const wchar_t* text;
        bool html;
        std::vector<std::string> contents;
    };
    // A tag without an address uses the text between the tags as its content, so {a}plain{/a}
    // gives "plain". A link that is never closed still counts. {abc} begins with the same letter
    // but is no link, and with HTML off the tags give no links at all.
    const Case cases[] = {
        {L"{a http://www.example.com/x} http://www.example.com/x {/a}", true, {"http://www.example.com/x"}},
        {L"see {a https://a.example}here{/a} and {a https://b.example}there{/a}.", true,
         {"https://a.example", "https://b.example"}},
        {L"{a}plain{/a}", true, {"plain"}},
        {L"{a http://open.example}never closed", true, {"http://open.example"}},
        {L"no links at all", true, {}},
        {L"{b}other tags{/b} and {abc} stay text", true, {}},
        {L"{a http://x.example}shown as written{/a}", false, {}},
        {L"", true, {}},
    };
    for (const Case& c : cases) {
        CTextUI text;
        text.SetText(c.text);
        text.SetShowHtml(c.html);
        const std::string input = narrow(c.text);
        // Fatal, because the loop below takes one link for each expected entry.
        ASSERT_EQ(text.GetLinkCount(), static_cast<int>(c.contents.size())) << input;
        for (std::size_t i = 0; i < c.contents.size(); ++i) {
            CDuiString* content = text.GetLinkContent(static_cast<int>(i));
            ASSERT_NE(content, nullptr) << input;
            EXPECT_EQ(narrow(*content), c.contents[i]) << input;
        }
        // Indexes just outside the range on both sides give nullptr. For a text without links the
        // second check asks for index 0.
        EXPECT_EQ(text.GetLinkContent(-1), nullptr) << input;
        EXPECT_EQ(text.GetLinkContent(text.GetLinkCount()), nullptr) << input;
        // The text itself keeps its tags.
        EXPECT_EQ(text.GetText(), c.text) << input;
    }
}

TEST(TextUITest, ShowHtmlAttributeTurnsLinksOn) {
    CTextUI text;
    text.ApplyAttributeList(L"text='{a http://x.example}x{/a}' showhtml='true'");
    EXPECT_TRUE(text.IsShowHtml());
    EXPECT_EQ(text.GetLinkCount(), 1);
    // Turning the attribute off again has to drop the links that were already found.
    text.SetAttribute(L"showhtml", L"false");
    EXPECT_EQ(text.GetLinkCount(), 0);
    // A text wraps its lines by default.
    EXPECT_EQ(CTextUI().GetTextStyle() & (DT_WORDBREAK | DT_SINGLELINE), DT_WORDBREAK);
}

// Shows one line of text with two links on white. The tests take positions from the laid-out text
// instead of fixed coordinates, so they do not depend on the font's widths.
class TextLinkTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        auto* root = new CVerticalLayoutUI;
        root->SetBkColor(kWhite);
        text = new CTextUI;
        text->SetName(L"linkText");
        text->SetFixedHeight(60);
        text->SetText(L"Read {a https://one.example}the first{/a} or {a https://two.example}the second{/a} page");
        text->SetShowHtml(true);
        root->Add(text);
        // The width of 400 is meant to hold the whole text on one line; a link broken over two
        // lines would fail the single-rectangle checks.
        openWith(root, 400, 100);
    }

    // ASSERT macros return void and cannot be used in a function that returns a value, so the
    // count is checked with EXPECT. The fallback point keeps an empty list from being indexed.
    POINT linkCentre(int index) const {
        const std::vector<RECT> rects = text->GetLinkRects(index);
        EXPECT_EQ(rects.size(), 1u);
        return rects.empty() ? POINT{-1, -1} : POINT{(rects[0].left + rects[0].right) / 2, (rects[0].top + rects[0].bottom) / 2};
    }

    CTextUI* text = nullptr;
};

TEST_F(TextLinkTest, AClickOnALinkReportsItsIndex) {
    // Three pixels from the left edge falls in "Read", ahead of the first link.
    const POINT plain{text->GetPos().left + 3, (text->GetPos().top + text->GetPos().bottom) / 2};
    struct Case {
        const char* what;
        POINT at;
        std::vector<WPARAM> links;
    };
    const Case cases[] = {
        {"first link", linkCentre(0), {0}},
        {"second link", linkCentre(1), {1}},
        {"plain text", plain, {}},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that only the notifications of this click are compared.
        recorder.seen.clear();
        click(c.at);
        std::vector<WPARAM> links;
        // The index of the link travels in wParam, counted from zero. Collecting all reports also
        // catches a click that is reported twice, or one on plain text that is reported at all.
        for (const Seen& s : recorder.of("link")) {
            EXPECT_EQ(s.sender, text) << c.what;
            links.push_back(s.wParam);
        }
        EXPECT_EQ(links, c.links) << c.what;
    }
    EXPECT_EQ(narrow(*text->GetLinkContent(1)), "https://two.example");
}

TEST_F(TextLinkTest, LinksAreDrawnInTheLinkColourOnTheirPlace) {
    const std::vector<RECT> rects = text->GetLinkRects(0);
    ASSERT_EQ(rects.size(), 1u);
    const RECT box = ink(rects[0], kWhite);
    ASSERT_GT(box.right, box.left) << show(rects[0]);
    // Some pixel of the link is clearly blue.
    bool blue = false;
    for (int x = box.left; x < box.right && !blue; ++x) {
        for (int y = box.top; y < box.bottom && !blue; ++y) {
            const DWORD p = pixel(x, y);
            // Pixels are ARGB: the lowest byte is blue and bits 16 to 23 are red. White,
            // 0xFFFFFFFF, has enough blue but fails on red, and black fails on blue. One match is
            // enough, since smoothed glyph edges blend with the background.
            blue = (p & 0xFF) > 0x90 && ((p >> 16) & 0xFF) < 0x40;
        }
    }
    EXPECT_TRUE(blue);
}

// Outside the links the text is drawn in the text colour, and one without alpha opaque.
TEST_F(TextLinkTest, TheRestIsDrawnInTheTextColour) {
    const std::vector<RECT> rects = text->GetLinkRects(0);
    ASSERT_EQ(rects.size(), 1u);
    // The strip from the text's left edge to the first link holds only "Read", so no link colour
    // can get into the search.
    const RECT before{text->GetPos().left, rects[0].top, rects[0].left, rects[0].bottom};
    // The second colour has a zero alpha byte and must still be drawn opaque: 0x0000C000 is looked
    // for as 0xFF00C000.
    for (const DWORD colour : {DWORD{0xFFFF0000}, DWORD{0x0000C000}}) {
        SCOPED_TRACE(colour);
        text->SetTextColor(colour);
        text->Invalidate();
        const RECT box = ink(before, kWhite);
        ASSERT_GT(box.right, box.left) << show(before);
        bool found = false;
        for (int x = box.left; x < box.right && !found; ++x) {
            for (int y = box.top; y < box.bottom && !found; ++y)
                found = pixel(x, y) == (colour | 0xFF000000);
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(TextLinkTest, NoLinkReportWhileDisabledOrAfterReleasingElsewhere) {
    // Pressed on the link, released outside it.
    const POINT link = linkCentre(0);
    // The release point is two pixels inside the bottom right corner, so it is still within the
    // control but off the link. Pressing on a link is not enough to report it.
    backend->mouseDown(hwnd, link.x, link.y);
    backend->mouseUp(hwnd, text->GetPos().right - 2, text->GetPos().bottom - 2);
    // The second attempt presses and releases on the link itself, so only the disabled state can
    // hold the report back. The check at the end covers both attempts.
    text->SetEnabled(false);
    click(link);
    EXPECT_TRUE(recorder.of("link").empty());
}

}  // namespace
}  // namespace zth::duilib::test
