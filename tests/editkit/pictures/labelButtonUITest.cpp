// The picture button on the headless backend: the add picture drawn as any background, every
// other picture fitted.
#include "editkit/pictures/labelButtonUI.h"

#include <gtest/gtest.h>

#include "model/utils/textUtils.h"
#include "support/pageFixture.h"
#include "support/tempDir.h"

namespace zth::test {
namespace {

using duilib::test::solidPng;

constexpr DWORD kBlue = 0xFF2050D0;
constexpr DWORD kGreen = 0xFF20B040;

using LabelButtonUITest = PageTest;

TEST_F(LabelButtonUITest, TheAddPictureFillsTheButtonAndOtherPicturesAreFitted) {
    TempDir dir;
    dir.write("skin/png/readme", "the add picture's folder");
    const std::wstring add = sys::utf8ToWide(solidPng(dir, "skin/png/add-new.png", 20, 20, kGreen));
    const std::wstring wide = sys::utf8ToWide(solidPng(dir, "wide.png", 100, 50, kBlue));
    struct Case {
        std::wstring path;
        bool fitByWidth;
        bool fitByHeight;
        // The colour at the button's corner: the library's background fills the button, a fitted
        // picture leaves it as the window is.
        DWORD corner;
    };
    const Case cases[] = {{add, false, false, kGreen}, {wide, false, true, duilib::test::kWhite}};
    auto* addButton = new CLabelButtonUI(L"", true, true);
    auto* pictureButton = new CLabelButtonUI(L"", true, false);
    openRowOf(80, {fixed(addButton, nullptr, 80, 80), fixed(pictureButton, nullptr, 80, 80)}, 300, 100);
    CLabelButtonUI* buttons[] = {addButton, pictureButton};
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        buttons[i]->setPicture(c.path);
        EXPECT_EQ(buttons[i]->fitByWidth(), c.fitByWidth) << i;
        EXPECT_EQ(buttons[i]->fitByHeight(), c.fitByHeight) << i;
        const RECT rc = buttons[i]->GetPos();
        EXPECT_EQ(pixel(rc.left + 1, rc.top + 1), c.corner) << i;
    }
    EXPECT_EQ(pixel(pictureButton->GetPos().left + 40, pictureButton->GetPos().top + 40), kBlue);
}

}  // namespace
}  // namespace zth::test
