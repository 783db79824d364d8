// The colour picker on a real X display in both of the program's languages: a real drag in the
// hue-saturation field moves every field while the button is held, OK gives the dragged colour,
// and a screenshot of each language is left in the output folder (colour-zh.png, colour-en.png).
// A click on the owner leaves the keyboard with the picker.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sys/utf.h"
#include "platform/win/colorDialog.h"
#include "platform/win/colorDialogParts.h"
#include "platform/win/gdi.h"
#include "platform/win/gtkBackend.h"
#include "platform/win/hueSatLum.h"
#include "platform/win/messages.h"
#include "platform/win/timers.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/windowSystem.h"
#include "tests/gui/modalDialogSmokeTest.h"
#include "tests/gui/screenPictures.h"
#include "tests/gui/smokeWindow.h"
#include "tests/gui/xInput.h"
#include "tests/support/tempDir.h"
#include "ui/colorHelpers.h"
#include "ui/colorPicker.h"
#include "ui/colorPickerState.h"
#include "ui/languageTables.h"

namespace zth::win::test {
namespace {

// A point of a part of the dialog, by fractions of its size.
POINT partPoint(ColorDialogPart part, double fx, double fy) {
    const RECT r = ColorDialogPartRect(part);
    return {r.left + static_cast<LONG>(fx * (r.right - r.left - 1)), r.top + static_cast<LONG>(fy * (r.bottom - r.top - 1))};
}

class ColorDialogSmokeTest : public ModalDialogSmokeTest {
protected:
    // Runs the picker over the owner. Once the desktop shows the dialog, each step runs on the
    // owner's timer ticks, the next one when the last returned true. Returns the picked colour.
    std::uint32_t pick(const std::vector<std::function<bool(HWND)>>& steps, bool& ok) {
        std::size_t step = 0;
        std::uint32_t colour = 0;
        runScript(
            L"ZthColorDialog",
            [&](HWND dialog) {
                if (step < steps.size() && steps[step](dialog))
                    ++step;
                return step == steps.size();
            },
            [&] {
                std::string digits;
                colour = PickColor(ok, digits, owner->hwnd());
            });
        EXPECT_EQ(step, steps.size()) << "the script stopped at step " << step;
        return colour;
    }

    // A step that waits until the desktop shows the dialog's latest pixels and saves them.
    std::function<bool(HWND)> screenshotStep(const std::string& name) {
        auto requested = std::make_shared<int>(-1);
        return [this, name, requested](HWND dialog) {
            if (*requested < 0) {
                UpdateWindow(dialog);
                *requested = drawn.draws;
                gtk_widget_queue_draw(GTK_WIDGET(backend->gtkWindow(dialog)));
                return false;
            }
            if (drawn.draws <= *requested)
                return false;
            gdk_display_sync(gdk_display_get_default());
            GdkPixbuf* shot = screenshotOf(dialog);
            EXPECT_NE(shot, nullptr);
            if (shot != nullptr) {
                EXPECT_TRUE(gdk_pixbuf_save(shot, (outputFolder() + name).c_str(), "png", nullptr, nullptr));
                g_object_unref(shot);
            }
            return true;
        };
    }
};

TEST_F(ColorDialogSmokeTest, ARealDragInTheFieldPicksItsColourInBothLanguages) {
    struct Case {
        int language;
        const char* screenshot;
        const wchar_t* title;
    };
    const Case cases[] = {{0, "colour-zh.png", L"颜色"}, {1, "colour-en.png", L"Colour"}};
    // From red (luminosity 120) to an orange in the field.
    const POINT press = partPoint(ColorDialogPart::Spectrum, 0.8, 0.8);
    const POINT release = partPoint(ColorDialogPart::Spectrum, 0.09, 0.15);
    const HueSatLum dragged = SpectrumValueAt(release, 120);
    const std::wstring hueText = std::to_wstring(dragged.hue);
    for (const Case& c : cases) {
        SetLanguageIndex(c.language);
        ASSERT_TRUE(LoadLanguageIni());
        LoadColorValueForPicker(0x80FF0000u, "#80ff0000");
        bool ok = false;
        const std::uint32_t colour = pick(
            {
                [&](HWND dialog) {
                    EXPECT_EQ(GetWindowTextString(dialog), c.title);
                    xMoveTo(screenOf(dialog, press));
                    xButton(1, true);
                    xMoveTo(screenOf(dialog, release));
                    return true;
                },
                // The fields follow while the button is still held.
                [&](HWND dialog) {
                    if (GetWindowTextString(GetDlgItem(dialog, COLOR_HUE)) != hueText)
                        return false;
                    xButton(1, false);
                    return true;
                },
                screenshotStep(c.screenshot),
                [&](HWND dialog) {
                    RECT okButton;
                    GetWindowRect(GetDlgItem(dialog, IDOK), &okButton);
                    xClick(centre(okButton));
                    return true;
                },
            },
            ok);
        EXPECT_TRUE(ok) << c.screenshot;
        const COLORREF rgb = RgbFromHueSatLum(dragged);
        const std::uint32_t expected = 0xFF000000u | std::uint32_t(GetRValue(rgb)) << 16 |
                                       std::uint32_t(GetGValue(rgb)) << 8 | GetBValue(rgb);
        EXPECT_EQ(ColorToText(colour), ColorToText(expected)) << c.screenshot;
    }
}

TEST_F(ColorDialogSmokeTest, AClickOnTheOwnerLeavesTheKeyboardWithThePicker) {
    // An owner larger than the picker, so that part of it shows beside the picker.
    ASSERT_TRUE(SetWindowPos(owner->hwnd(), nullptr, 100, 80, 900, 600, SWP_NOZORDER | SWP_NOACTIVATE));
    SetLanguageIndex(1);
    ASSERT_TRUE(LoadLanguageIni());
    LoadColorValueForPicker(0xFF2040C0u, "#ff2040c0");
    int ticks = 0;
    bool ok = false;
    const std::uint32_t colour = pick(
        {
            [&](HWND) {
                xClick(screenOf(owner->hwnd(), {30, 500}));
                return true;
            },
            // The desktop has moved the focus where the click asked for it; the keys go to the
            // picker, wherever the pointer is.
            [&](HWND dialog) {
                if (++ticks < 15)
                    return false;
                RECT shown;
                GetWindowRect(dialog, &shown);
                xMoveTo(centre(shown));
                xKey(XK_Return);
                return true;
            },
        },
        ok);
    EXPECT_TRUE(ok) << "Return after a click on the owner confirms the picker";
    EXPECT_EQ(ColorToText(colour), "#ff2040c0");
}

}  // namespace
}  // namespace zth::win::test
