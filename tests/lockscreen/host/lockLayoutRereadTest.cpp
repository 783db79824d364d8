// The amazing page over a layout that refuses every write: a click changes nothing and so writes
// nothing, and whatever change the layout refused leaves the program's layout as its file holds it,
// with the preview, the panel, the text list and its boxes showing that layout again.
#include <gtest/gtest.h>

#include "amazingPageFixture.h"
#include "lockscreen/amazing/changeUnlockTextListItem.h"
#include "lockscreen/shared/combo.h"
#include "platform/sys/fileStamp.h"

namespace zth::test {
namespace {

// The date as wide as the screen from x 45: the preview draws it 1035 wide, clipped to the screen.
const std::string kClippedDate =
    R"(<text src="system.date" x="45" y="300" w="1080" h="80" size="14" color="#ffffffff" align="left"/>)";
const std::string kAmPm =
    R"(<text src="system.time.ampm" x="700" y="450" w="200" h="60" size="20" color="#ffffffff" align="right"/>)";

class RefusingLayoutTest : public AmazingPageTest {
protected:
    // The date, the am/pm and a clock on a layout past the bound it is read back with once
    // written; the texts and clock tab shown.
    void openRefusing() {
        ASSERT_NE(openLayout(kVersionVexo80, kClippedDate + kAmPm + clockAt(100, 700) + chainsPrintedPastTheReadBound()),
                  nullptr);
        openHost(-1, 0, 1184, 720);
        clickNamed(L"ResEditUnlockChangeBtn");
        clickNamed(L"ResEditUnlockChangeTimeBtn");
        _file = layoutText();
        _stamp = sys::StampText(programFolder() + kLayoutFile);
    }
    // The file as the page opened on it, stamp and all.
    void expectFileUntouched() {
        EXPECT_EQ(layoutText(), _file);
        EXPECT_EQ(sys::StampText(programFolder() + kLayoutFile), _stamp);
    }
    CChangeUnlockTextListItem* row(const char* key) {
        CControlUI* content = named(sys::utf8ToWide(key).c_str());
        auto* found = content != nullptr ? dynamic_cast<CChangeUnlockTextListItem*>(content->GetParent()) : nullptr;
        EXPECT_NE(found, nullptr) << key;
        return found;
    }
    std::wstring sizeBox(const char* key) { return row(key)->fontSizeEdit->GetText().str(); }
    // The designer drags the item by its middle, down by that many design pixels.
    void drag(CDrawItem* target, int down) {
        const RECT b = target->getBounds();
        const POINT from = onPreview((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        const POINT to = onPreview((b.left + b.right) / 2, (b.top + b.bottom) / 2 + down);
        backend->mouseMove(hwnd, from.x, from.y);
        backend->mouseDown(hwnd, from.x, from.y);
        backend->mouseMove(hwnd, to.x, to.y);
        backend->mouseUp(hwnd, to.x, to.y);
    }

private:
    std::string _file;
    std::string _stamp;
};

// A click on the date moves nothing and writes nothing, although the preview draws it clipped to
// the screen; nor does the next visit to the unlock actions. (The click wrote the drawn width
// 1035 over the 1080 the layout holds, and on this layout raised the refusal, as did the visit.)
TEST_F(RefusingLayoutTest, AClickOnTheDateWritesNothing) {
    openRefusing();
    clickOnPreview(item("system.date"));
    EXPECT_TRUE(item("system.date")->isSelected());
    StringMap date;
    AmazingLayoutAccess().getTextElementAttributes("system.date", date);
    EXPECT_EQ(date["w"], "1080");
    clickNamed(L"ResEditUnlockChangeActionBtn");
    clickNamed(L"ResEditUnlockChangeTimeBtn");
    EXPECT_EQ(backend->pendingModalActions(), 0u);
    expectFileUntouched();
    const auto [program, file] = layoutAndFile();
    EXPECT_EQ(program, file);
}

// A refused drag of the date leaves nothing of the move in the program: the layout equals its
// file, the preview draws the date where the file holds it, and the panel shows no numbers of
// the place dropped. (The date stayed where it was dropped, in the preview and the layout.)
TEST_F(RefusingLayoutTest, ARefusedDateDragLeavesTheLayoutAsItsFile) {
    openRefusing();
    CDrawItem* date = item("system.date");
    ASSERT_NE(date, nullptr);
    const RECT before = date->getBounds();
    const std::vector<std::wstring> boxes = boxesOf([&] { drag(date, 200); }, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], AmazingLayoutAccess::notSavedText());
    const auto [program, file] = layoutAndFile();
    EXPECT_EQ(program, file);
    ASSERT_NE(item("system.date"), nullptr);
    EXPECT_EQ(show(item("system.date")->getBounds()), show(before));
    EXPECT_EQ(fields(), (std::vector<std::wstring>{L"", L"", L"", L""}));
    expectFileUntouched();
    // Nothing is left for the theme's save to report unsaved.
    EXPECT_TRUE(g_currentTheme->commitUnsaved().empty());
}

// Refused size choices leave the layout as its file, and the lists show the file's sizes, also
// when the tab is shown again; a later refusal names the same size, nothing of the earlier ones
// having stayed. (The lists read 11 and 18 again once the tab was shown, and every later refusal
// counted more bytes.)
TEST_F(RefusingLayoutTest, RefusedSizeChoicesLeaveTheLayoutAndTheListsAsTheFile) {
    openRefusing();
    std::vector<std::wstring> warnings;
    for (const auto& [key, index] : {std::pair{"system.date", 1}, std::pair{"system.time.ampm", 5}}) {
        const std::vector<std::wstring> boxes = boxesOf([&] { row(key)->sizeCombo()->SelectItem(index); }, 1);
        ASSERT_EQ(boxes.size(), 1u) << key;
        warnings.push_back(boxes[0]);
    }
    EXPECT_EQ(firstNumberIn(warnings[1]), firstNumberIn(warnings[0]));
    const auto [program, file] = layoutAndFile();
    EXPECT_EQ(program, file);
    clickNamed(L"ResEditUnlockChangePictureBtn");
    clickNamed(L"ResEditUnlockChangeTimeBtn");
    EXPECT_EQ(sizeBox("system.date"), L"14");
    EXPECT_EQ(sizeBox("system.time.ampm"), L"20");
    EXPECT_EQ(item("system.date")->getFontSize(), 14);
    EXPECT_EQ(item("system.time.ampm")->getFontSize(), 20);
    expectFileUntouched();
    EXPECT_TRUE(g_currentTheme->commitUnsaved().empty());
}

// A typed size the layout refuses goes back to the file's in the box and on the preview. (The box
// kept the refused digit.)
TEST_F(RefusingLayoutTest, ARefusedTypedSizeGoesBackInTheBox) {
    openRefusing();
    CEditUI* box = row("system.date")->fontSizeEdit;
    const std::vector<std::wstring> boxes = boxesOf(
        [&] {
            click(box);
            box->SetSel(0, static_cast<int>(box->GetText().str().size()));
            type(L"3");
        },
        1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(sizeBox("system.date"), L"14");
    EXPECT_EQ(item("system.date")->getFontSize(), 14);
    const auto [program, file] = layoutAndFile();
    EXPECT_EQ(program, file);
    expectFileUntouched();
}

}  // namespace
}  // namespace zth::test
