// Every kind of the program's own windows over its main window on a real X display, with real
// pointer and keys, as a window manager handles them: the main window maximised and restored by
// its buttons (back to its place, where the next click lands on the control it points at), the
// about window, the video-wallpaper window, the new-theme dialog (typed into after a click on the
// main window: the keyboard stays with the dialog), the delete question and the close question.
// Each is clicked, then a click goes to the main window, and it is closed; each lies within the
// work area and out of the task bar. The name is typed into the new-theme dialog as soon as it
// shows. The main window's title drags it, and a double-click on it maximises and restores it; a
// drop-down of a new theme's page opens over the main window and takes a choice (screenshots
// kinds-*.png, kinds-theme-*.png, kinds-typed-*.png, kinds-title-*.png and kinds-drop-down-*.png
// of the steps).
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "app/mainFrameWnd.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/comboUI.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "tests/gui/designerSession.h"
#include "tests/gui/screenPictures.h"
#include "tests/gui/steadyRect.h"
#include "tests/gui/xInput.h"

namespace zth::win::test {
namespace {

std::string describe(const char* what, const GdkRectangle& r) {
    return std::string(what) + " " + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) +
           "x" + std::to_string(r.height) + "; ";
}

class WindowKindsTest : public EndToEndSmokeTest {
protected:
    // Where the program thinks its window lies, as a rectangle of the desktop's.
    static GdkRectangle placed(HWND hwnd) {
        RECT r;
        GetWindowRect(hwnd, &r);
        return {r.left, r.top, r.right - r.left, r.bottom - r.top};
    }

    // A point of the main window away from its controls and from the dialogs centred over it.
    POINT ownerPoint() const {
        RECT client;
        GetClientRect(main, &client);
        return screenOf(main, {client.right - 40, client.bottom / 2});
    }

    void expectInsideWorkArea(HWND hwnd, const char* what) const {
        zth::win::test::expectInsideWorkArea(gtk_widget_get_window(GTK_WIDGET(backend->gtkWindow(hwnd))), what);
    }

    // The steps of a dialog of the class, which the step before opens: it shows within the work
    // area, a click goes to the main window, and the dialog still shows above it and closes with a
    // click on the control `close` names.
    void clickOwnerAndClose(const char* what, const wchar_t* windowClass, const char* shot,
                            std::function<duilib::CControlUI*(HWND)> close) {
        step(
            what, [this, windowClass] { return shown(windowClass) != nullptr; }, shot,
            [this, what, windowClass] {
                expectInsideWorkArea(shown(windowClass), what);
                // Listed in no task bar: the main window stands for the program there.
                EXPECT_TRUE(gtk_window_get_skip_taskbar_hint(backend->gtkWindow(shown(windowClass)))) << what;
                xClick(ownerPoint());
            });
        // The desktop has restacked the windows as the click asked for it.
        auto waited = std::make_shared<int>(0);
        step(
            what, [this, windowClass, waited] { return shown(windowClass) != nullptr && ++*waited > 15; }, nullptr,
            [this, windowClass, close] {
                const HWND dialog = shown(windowClass);
                clickOn(dialog, close(dialog));
            });
    }

    // Whether the pointer rests over the main window's restore button, brought there if not.
    bool pointerOnRestore() {
        return pointerRestsOn(GTK_WIDGET(backend->gtkWindow(main)),
                              screenOf(main, centre(named(L"restorebtn")->GetPos())));
    }
    // Whether the pointer rests over the main window's title, brought there if not; the title's
    // point, on the screen, in `title`.
    bool pointerOnTitle(POINT& title) {
        title = screenOf(main, captionPoint(main));
        return pointerRestsOn(GTK_WIDGET(backend->gtkWindow(main)), title);
    }
    // A drag of the window's frame that keeps it within the work area, on each axis toward the side
    // with more room: window managers hold a window's edge at the screen's edge for a while.
    static POINT dragWithin(const GdkRectangle& frame) {
        GdkRectangle work{};
        gdk_monitor_get_workarea(gdk_display_get_primary_monitor(gdk_display_get_default()), &work);
        const auto along = [](int start, int size, int areaStart, int areaSize) {
            constexpr int kMost = 40;
            const int before = start - areaStart;
            const int after = areaStart + areaSize - start - size;
            return after >= before ? std::min(kMost, std::max(after, 0)) : -std::min(kMost, before);
        };
        return {along(frame.x, frame.width, work.x, work.width), along(frame.y, frame.height, work.y, work.height)};
    }
    // The steps of a user's double-click where the pointer rests: each press and release a few
    // ticks after the one before, at a hand's pace and well within the double-click time, so that
    // the program and the desktop have seen each before the next comes (a desktop that has begun
    // a move by then takes the release).
    void doubleClickSteps(const char* what) {
        for (const bool down : {true, false, true, false}) {
            auto ticks = std::make_shared<int>(0);
            step(
                what, [ticks] { return ++*ticks > 1; }, nullptr, [down] { xButton(1, down); });
        }
    }
    int scaleOf(HWND hwnd) const {
        return gdk_window_get_scale_factor(gtk_widget_get_window(GTK_WIDGET(backend->gtkWindow(hwnd))));
    }
    // Where the desktop shows the window's client area.
    GdkRectangle actual(HWND hwnd) const {
        GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(backend->gtkWindow(hwnd)));
        GdkRectangle r{};
        gdk_window_get_origin(window, &r.x, &r.y);
        r.width = gdk_window_get_width(window);
        r.height = gdk_window_get_height(window);
        return r;
    }
};

TEST_F(WindowKindsTest, TheMainWindowRestoresAndTheAboutAndVideoWallpaperWindowsStayAboveIt) {
    shotPrefix = "kinds";
    ASSERT_NO_FATAL_FAILURE(startProgram());
    GdkRectangle normal{};
    // A window manager may maximise so large a window as it maps it (mutter does, at times a
    // while after): its restore button brings it to a place of the window manager's choosing first.
    Steady startSteady;
    step(
        "the start page",
        [&] {
            return mapped(main) && startSteady(frameOf(main)) && same(actual(main), placed(main)) &&
                   (IsZoomed(main) ? showing(L"restorebtn") && pointerOnRestore() : showing(L"maxbtn"));
        },
        "start",
        [&] {
            if (IsZoomed(main))
                clickOn(main, named(L"restorebtn"));
        });
    // The main window maximised by its button and restored by the other.
    Steady restoredSteady;
    step(
        "the start page restored",
        [&] {
            return restoredSteady(frameOf(main)) && !IsZoomed(main) && showing(L"maxbtn") &&
                   same(actual(main), placed(main));
        },
        nullptr,
        [&] {
            normal = frameOf(main);
            clickOn(main, named(L"maxbtn"));
        });
    step(
        "the main window maximised",
        [this] {
            return IsZoomed(main) && showing(L"restorebtn") && same(actual(main), placed(main)) && pointerOnRestore();
        },
        "maximised",
        [&] {
            expectInsideWorkArea(main, "the maximised main window");
            clickOn(main, named(L"restorebtn"));
        });
    // What the last wait saw, shown when the restore does not come back to its place.
    std::string seen;
    step(
        "the main window restored to its place",
        [&] {
            seen = describe("normal frame", normal) + describe("frame", frameOf(main)) +
                   describe("shown", actual(main)) + describe("placed", placed(main)) +
                   (IsZoomed(main) ? "zoomed" : "not zoomed");
            return !IsZoomed(main) && cameBackTo(frameOf(main), normal, scaleOf(main)) &&
                   same(actual(main), placed(main));
        },
        "restored", clickNamed(L"aboutbtn"));
    // A click on a control of the restored window lands on it: the about window opens.
    clickOwnerAndClose("the about window", L"CresEditAbout", "about",
                       [this](HWND about) { return managerOf(about).FindControl(L"btnClose"); });
    step(
        "the about window closed", [this] { return shown(L"CresEditAbout") == nullptr; }, nullptr,
        clickNamed(L"VideoWallBtn"));
    clickOwnerAndClose("the video-wallpaper window", L"ApkPackPage", "video-wallpaper",
                       [this](HWND page) { return managerOf(page).FindControl(L"ApkpackClose_Button"); });
    step(
        "the video-wallpaper window closed", [this] { return shown(L"ApkPackPage") == nullptr; }, nullptr,
        clickNamed(L"closebtn"));
    playSteps();
    if (HasFailure())
        std::cerr << "last seen: " << seen << '\n';
}

TEST_F(WindowKindsTest, TheNewThemeDialogKeepsTheKeyboardAndTheDeleteQuestionTakesClicks) {
    shotPrefix = "kinds-theme";
    ASSERT_NO_FATAL_FAILURE(startProgram());
    Steady startSteady;
    step(
        "the start page", [&] { return mapped(main) && startSteady(frameOf(main)) && showing(L"ThemeResNewBtn"); },
        nullptr, clickNamed(L"ThemeResNewBtn"));

    // The new-theme dialog: an edit clicked into, a click on the main window, the name typed.
    HWND dialog = nullptr;
    duilib::CControlUI* edit = nullptr;
    const auto nameEdit = [&](int row) {
        auto* root = static_cast<duilib::CContainerUI*>(managerOf(dialog).GetRoot());
        return static_cast<duilib::CContainerUI*>(root->GetItemAt(row))->GetItemAt(1);
    };
    // Once the desktop shows the dialog where the program has it and the pointer rests over the
    // English name's edit: a click through mutter's seat goes where mutter shows the window.
    step(
        "the new-theme dialog",
        [&] {
            dialog = shown(L"CResPreviewNewDlg");
            GtkWidget* widget = dialog != nullptr ? GTK_WIDGET(backend->gtkWindow(dialog)) : nullptr;
            return widget != nullptr && shownInPlace(dialog, widget) &&
                   pointerRestsOn(widget, screenOf(dialog, centre(nameEdit(1)->GetPos())));
        },
        "new-theme",
        [&] {
            expectInsideWorkArea(dialog, "the new-theme dialog");
            edit = nameEdit(1);
            clickIntoEmptied(dialog, edit);
        });
    step(
        "the English name's edit focused", [&] { return managerOf(dialog).GetFocus() == edit; }, nullptr,
        [&] { xClick(ownerPoint()); });
    // The window manager has moved the focus where the click asked for it.
    int waited = 0;
    step(
        "the click on the main window", [&] { return ++waited > 15; }, nullptr,
        [&] {
            RECT r;
            GetWindowRect(dialog, &r);
            xMoveTo(centre(r));
            xType("ocean");
        });
    step(
        "the English name typed after a click on the main window", [&] { return edit->GetText().str() == L"ocean"; },
        nullptr, [] {});
    typeInto(
        "the Chinese name", [&] { return dialog; }, [&] { return nameEdit(2); }, "ocean blue", L"ocean blue");
    step(
        "the filled new-theme dialog", [] { return true; }, nullptr,
        [&] { clickOn(dialog, managerOf(dialog).FindControl(L"ResNewDlgOKBtn")); });
    step(
        "the editing side of the new theme",
        [&] { return !IsWindow(dialog) && shownTab(L"MainFrameTab") == 1 && g_currentTheme != nullptr; }, nullptr,
        clickNamed(L"ThemesBtn"));

    // The delete question of the theme's card, answered Cancel.
    const wchar_t* bar = L"ResEditoceanHorLayout_0";
    step(
        "the theme list", [&] { return shownTab(L"MainFrameTab") == 0 && named(bar) != nullptr; }, nullptr,
        [&] {
            auto* card = named(bar)->GetParent();
            xMoveTo(screenOf(main, centre(card->GetPos())));
        });
    step(
        "the card's buttons", [&] { return showing(bar); }, nullptr,
        [&] {
            auto* buttons = static_cast<duilib::CContainerUI*>(named(bar));
            clickOn(main, buttons->GetItemAt(buttons->GetCount() - 1));
        });
    clickOwnerAndClose("the delete question", L"ZMessageBoxDlg", "delete-question",
                       [this](HWND box) { return managerOf(box).FindControl(L"CButtonUI_Cancel"); });
    step(
        "the theme kept", [&] { return shown(L"ZMessageBoxDlg") == nullptr && named(bar) != nullptr; }, nullptr,
        clickNamed(L"closebtn"));
    playSteps();
}

// Keys typed as soon as the new-theme dialog shows, before any click into it, land in its
// English name's edit.
TEST_F(WindowKindsTest, KeysTypedAsTheNewThemeDialogOpensReachItsNameField) {
    shotPrefix = "kinds-typed";
    ASSERT_NO_FATAL_FAILURE(startProgram());
    // Once the desktop has done placing the main window: a click through mutter's seat goes where
    // mutter shows it.
    Steady startSteady;
    step(
        "the start page", [&] { return mapped(main) && startSteady(frameOf(main)) && showing(L"ThemeResNewBtn"); },
        nullptr, clickNamed(L"ThemeResNewBtn"));
    HWND dialog = nullptr;
    const auto englishEdit = [&] {
        auto* root = static_cast<duilib::CContainerUI*>(managerOf(dialog).GetRoot());
        return static_cast<duilib::CContainerUI*>(root->GetItemAt(1))->GetItemAt(1);
    };
    step(
        "the new-theme dialog", [&] { return (dialog = shown(L"CResPreviewNewDlg")) != nullptr; }, nullptr,
        [] { xType("ocean"); });
    step(
        "the name typed at once", [&] { return englishEdit()->GetText().str() == L"ocean"; }, "name",
        [&] { clickOn(dialog, managerOf(dialog).FindControl(L"btnClose")); });
    step(
        "the new-theme dialog closed", [this] { return shown(L"CResPreviewNewDlg") == nullptr; }, nullptr,
        clickNamed(L"closebtn"));
    playSteps();
}

// The title drags the window with the pointer (the grabbed point stays under it), a double-click
// on the title maximises the window and another restores it where the drag left it, and a click
// then lands on the control it points at. The pointer moves in steps a few ticks apart, as a hand
// moves it: a desktop that runs the move itself follows each step.
TEST_F(WindowKindsTest, TheTitleDragsTheWindowAndADoubleClickOnItMaximisesAndRestoresIt) {
    shotPrefix = "kinds-title";
    ASSERT_NO_FATAL_FAILURE(startProgram());
    Steady startSteady;
    step(
        "the start page",
        [&] {
            return mapped(main) && startSteady(frameOf(main)) && same(actual(main), placed(main)) &&
                   (IsZoomed(main) ? showing(L"restorebtn") && pointerOnRestore() : showing(L"maxbtn"));
        },
        nullptr,
        [&] {
            if (IsZoomed(main))
                clickOn(main, named(L"restorebtn"));
        });
    static constexpr int kDragSteps = 4;
    GdkRectangle before{};
    POINT grab{};
    POINT drag{};
    Steady restoredSteady;
    step(
        "the start page restored",
        [&] {
            return restoredSteady(frameOf(main)) && !IsZoomed(main) && showing(L"maxbtn") &&
                   same(actual(main), placed(main)) && pointerOnTitle(grab);
        },
        nullptr,
        [&] {
            before = frameOf(main);
            drag = dragWithin(before);
            xButton(1, true);
        });
    for (int part = 1; part <= kDragSteps; ++part) {
        auto ticks = std::make_shared<int>(0);
        step(
            "the title dragged", [ticks] { return ++*ticks > 3; }, nullptr,
            [&grab, &drag, part] {
                xMoveTo({grab.x + drag.x * part / kDragSteps, grab.y + drag.y * part / kDragSteps});
            });
    }
    auto held = std::make_shared<int>(0);
    step(
        "the drag's end", [held] { return ++*held > 5; }, nullptr, [] { xButton(1, false); });
    GdkRectangle moved{};
    POINT title{};
    Steady movedSteady;
    // What the last wait saw, shown when it times out.
    std::string seen;
    step(
        "the window moved",
        [&] {
            moved = frameOf(main);
            seen = describe("before", before) + describe("frame", moved) + describe("shown", actual(main)) +
                   describe("placed", placed(main)) + (IsZoomed(main) ? "zoomed" : "");
            return movedSteady(moved) && !IsZoomed(main) && same(actual(main), placed(main)) && pointerOnTitle(title);
        },
        "moved",
        [&] {
            EXPECT_EQ(moved.x - before.x, drag.x) << "moved from " << before.x << "," << before.y;
            EXPECT_EQ(moved.y - before.y, drag.y) << "moved from " << before.x << "," << before.y;
        });
    doubleClickSteps("the double-click on the title");
    Steady maximisedSteady;
    step(
        "the window maximised by the double-click",
        [&] {
            return IsZoomed(main) && maximisedSteady(frameOf(main)) && showing(L"restorebtn") &&
                   same(actual(main), placed(main)) && pointerOnTitle(title);
        },
        "maximised", [] {});
    doubleClickSteps("the double-click on the maximised window's title");
    step(
        "the window restored by the double-click where the drag left it",
        [&] {
            seen = describe("moved", moved) + describe("frame", frameOf(main)) + (IsZoomed(main) ? "zoomed" : "");
            return !IsZoomed(main) && cameBackTo(frameOf(main), moved, scaleOf(main)) &&
                   same(actual(main), placed(main)) && showing(L"maxbtn");
        },
        "restored", clickNamed(L"aboutbtn"));
    step(
        "the about window", [this] { return inPlace(L"CresEditAbout") != nullptr; }, "about",
        [this] {
            const HWND about = inPlace(L"CresEditAbout");
            clickOn(about, managerOf(about).FindControl(L"btnClose"));
        });
    step(
        "the about window closed", [this] { return shown(L"CresEditAbout") == nullptr; }, nullptr,
        clickNamed(L"closebtn"));
    playSteps();
    if (HasFailure())
        std::cerr << "last seen: " << seen << '\n';
}

// The size drop-down of the amazing lock screen's date opens its list over the main window, and a
// click on an entry chooses it and closes the list.
TEST_F(WindowKindsTest, ADropDownOpensItsListAndAClickChoosesAnEntry) {
    shotPrefix = "kinds-drop-down";
    ASSERT_NO_FATAL_FAILURE(startProgram());
    newThemeSteps(clickNamed(L"ResEditUnlockBtn"));
    amazingStyleSteps(clickNamed(L"ResEditUnlockChangeTimeBtn"));
    duilib::CComboUI* combo = nullptr;
    int chosen = -1;
    step(
        "the amazing lock screen's texts",
        [&] {
            combo = dynamic_cast<duilib::CComboUI*>(named(L"font"));
            return combo != nullptr && showing(L"font");
        },
        "texts", [&] { clickOn(main, combo); });
    step(
        "the drop-down's list", [&] { return inPlace(L"ComboDropWnd") != nullptr && combo->IsDropped(); }, "list",
        [&] {
            // The entry below the chosen one, or above it at the list's end.
            chosen = combo->GetCurSel() + 1 < combo->GetCount() ? combo->GetCurSel() + 1 : combo->GetCurSel() - 1;
            clickOn(inPlace(L"ComboDropWnd"), combo->GetItemAt(chosen));
        });
    step(
        "the entry chosen", [&] { return shown(L"ComboDropWnd") == nullptr && combo->GetCurSel() == chosen; }, "chosen",
        clickNamed(L"closebtn"));
    closeSteps();
    playSteps();
}

}  // namespace
}  // namespace zth::win::test
