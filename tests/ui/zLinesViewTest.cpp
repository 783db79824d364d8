// The lines view in a scrolling column: ten thousand lines of which only those shown are laid out,
// long lines wrapped at the view's width, and the selection and copy of a read-only text.
#include "ui/zLinesView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/duilib/containerUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "support/controlFixture.h"

namespace zth::duilib::test {
namespace {

constexpr int kLines = 10000;

std::wstring numberedPicturePaths(int count) {
    std::wstring text;
    for (int i = 1; i <= count; ++i)
        text += std::to_wstring(i) + L".ZRTheme/unlock/amazing/drawable-hdpi/picture" + std::to_wstring(i) + L".png\n";
    return text;
}

class LinesViewTest : public ControlTest {
protected:
    // The view, 300 wide and as high as its owner makes it, in a white column that scrolls it.
    void openView(int viewHeight) {
        view = fixed(new ZLinesView, L"lines", 300, viewHeight);
        column = new CVerticalLayoutUI;
        column->ApplyAttributeList(L"vscrollbar='true'");
        column->SetBkColor(kWhite);
        column->Add(view);
        openWith(column, 320, 300);
    }

    ZLinesView* view = nullptr;
    CVerticalLayoutUI* column = nullptr;
};

TEST_F(LinesViewTest, LaysOutOnlyTheLinesItShowsAndEachOnce) {
    openView(kLines * 40);
    view->SetText(numberedPicturePaths(kLines).c_str());
    backend->pumpUntilIdle();
    EXPECT_EQ(view->lineCount(), static_cast<std::size_t>(kLines));
    struct Case {
        const char* what;
        int scrollTo;
        bool further;  // below every line measured before
    };
    const Case cases[] = {{"the top", 0, true}, {"a tenth down", kLines * 4, true}, {"back at the top", 0, false}};
    std::size_t before = 0;
    for (const Case& c : cases) {
        column->SetScrollPos(SIZE{0, c.scrollTo});
        backend->pumpUntilIdle();
        EXPECT_EQ(column->GetScrollPos().cy, c.scrollTo) << c.what << ": the column scrolls the whole view";
        const std::size_t measured = view->measuredLines();
        if (c.further) {
            // The lines down to the place scrolled to and a screen of them, 10 pixels or more each.
            EXPECT_GT(measured, before) << c.what;
            EXPECT_LE(measured, static_cast<std::size_t>(c.scrollTo / 10 + 40)) << c.what;
        } else {
            EXPECT_EQ(measured, before) << c.what << ": lines measured once are not measured again";
        }
        before = std::max(before, measured);
        EXPECT_NE(ink(column->GetPos(), kWhite).right, 0) << c.what << ": lines drawn";
    }
}

TEST_F(LinesViewTest, ALongLineWrapsAtTheViewsWidth) {
    openView(200);
    std::wstring words;
    for (int i = 0; i < 40; ++i)
        words += L"word ";
    view->SetText((L"short\n" + words + L"\nlast").c_str());
    backend->pumpUntilIdle();
    const RECT ink1 = ink(view->GetPos(), kWhite);
    EXPECT_LE(ink1.right, view->GetPos().right) << "no line runs past the view";
    EXPECT_EQ(view->measuredLines(), 3u);
}

TEST_F(LinesViewTest, SelectsWithTheMouseAndTheKeysAndCopies) {
    openView(200);
    view->SetText(L"one\ntwo\nthree\n");
    backend->pumpUntilIdle();
    const RECT pos = view->GetPos();
    const int lineHeight = (ink(pos, kWhite).bottom - pos.top) / 3;
    // A drag from the start of the first line to the right end of the second.
    backend->mouseMove(hwnd, pos.left + 1, pos.top + 2);
    backend->mouseDown(hwnd, pos.left + 1, pos.top + 2);
    backend->mouseMove(hwnd, pos.left + 200, pos.top + lineHeight + lineHeight / 2);
    backend->mouseUp(hwnd, pos.left + 200, pos.top + lineHeight + lineHeight / 2);
    EXPECT_EQ(view->GetSel(), (TextRange{0, 7}));
    backend->setClipboardText(L"-");
    backend->chord(hwnd, {win::VK_CONTROL, 'C'});
    EXPECT_EQ(narrow(backend->clipboardText().value_or(L"")), "one\ntwo");
    backend->chord(hwnd, {win::VK_CONTROL, 'A'});
    EXPECT_EQ(view->GetSel(), (TextRange{0, 14}));
    // Read-only: neither typing nor pasting changes the text.
    backend->typeText(hwnd, L"x");
    backend->chord(hwnd, {win::VK_CONTROL, 'V'});
    EXPECT_EQ(narrow(view->GetText()), "one\ntwo\nthree\n");
}

}  // namespace
}  // namespace zth::duilib::test
