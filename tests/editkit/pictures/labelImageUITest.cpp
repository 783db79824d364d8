// The cell picture control painting generated pictures on the headless backend: fitted or
// stretched, over grey or not, and the library's own background without a picture.
#include "editkit/pictures/labelImageUI.h"

#include <gtest/gtest.h>

#include "model/utils/textUtils.h"
#include "support/pageFixture.h"
#include "support/tempDir.h"

namespace zth::test {
namespace {

using duilib::test::kWhite;
using duilib::test::solidPng;

constexpr DWORD kBlue = 0xFF2050D0;
constexpr DWORD kGrey = 0xFFEEEEEE;

using LabelImageUITest = PageTest;

// A 100 x 50 picture in 80 x 80 controls: fitted it is 76 x 38 in the middle, stretched it fills
// the control less a 2-pixel margin; the rest is grey only when asked.
TEST_F(LabelImageUITest, PaintsThePictureFittedOrStretchedOverGreyWhenAsked) {
    TempDir dir;
    const std::wstring wide = sys::utf8ToWide(solidPng(dir, "wide.png", 100, 50, kBlue));
    struct Case {
        const char* what;
        CLabelImageUI* control;
        DWORD margin;
        DWORD aboveMiddle;
        DWORD middle;
    };
    const Case cases[] = {
        {"fitted by height, which turns to width", new CLabelImageUI(wide, false, true, false), kWhite, kWhite, kBlue},
        {"fitted over grey", new CLabelImageUI(wide, true, false, true), kGrey, kGrey, kBlue},
        {"stretched", new CLabelImageUI(wide, false, false, false), kWhite, kBlue, kBlue},
        {"no picture over grey", new CLabelImageUI(L"", true, true, true), kGrey, kGrey, kGrey},
    };
    openRowOf(80, {fixed(cases[0].control, nullptr, 80, 80), fixed(cases[1].control, nullptr, 80, 80),
                   fixed(cases[2].control, nullptr, 80, 80), fixed(cases[3].control, nullptr, 80, 80)},
              400, 100);
    for (const Case& c : cases) {
        const RECT rc = c.control->GetPos();
        EXPECT_EQ(pixel(rc.left + 1, rc.top + 1), c.margin) << c.what;
        EXPECT_EQ(pixel(rc.left + 40, rc.top + 10), c.aboveMiddle) << c.what;
        EXPECT_EQ(pixel(rc.left + 40, rc.top + 40), c.middle) << c.what;
    }

    // Another file replaces the picture.
    cases[3].control->setPicture(wide);
    EXPECT_EQ(cases[3].control->picture(), wide);
    EXPECT_EQ(pixel(cases[3].control->GetPos().left + 40, cases[3].control->GetPos().top + 40), kBlue);
}

}  // namespace
}  // namespace zth::test
