// The fixture of the end-to-end tests that drive one of the program's modal dialogs on a real X
// display: an owner window on the GTK backend whose timer runs a script inside the dialog's modal
// loop once the desktop has mapped and drawn the dialog.
#pragma once

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <functional>
#include <memory>

#include "platform/win/gtkBackend.h"
#include "tests/gui/screenPictures.h"
#include "tests/gui/smokeWindow.h"
#include "tests/support/tempDir.h"
#include "support/buildFolders.h"

namespace zth::win::test {

class ModalDialogSmokeTest : public ::testing::Test {
protected:
    static constexpr RECT kOwnerRect = {100, 80, 380, 260};
    // The owner's timer that drives the dialog from inside its modal loop, and how many of its
    // ticks (ten seconds) it waits for the dialog before it closes whatever is up.
    static constexpr UINT_PTR kScriptTimer = 8;
    static constexpr UINT kScriptPeriodMs = 20;
    static constexpr int kGiveUpTicks = 10000 / kScriptPeriodMs;

    void SetUp() override;
    // Also leaves no language texts behind for other tests.
    void TearDown() override;

    // Runs `show`, which shows a modal dialog of the window class `dialogClass` over the owner.
    // Once the desktop has mapped and drawn the dialog, `tick` runs on each timer tick with the
    // dialog's window until it returns true. True when the script got to its end.
    bool runScript(const wchar_t* dialogClass, const std::function<bool(HWND)>& tick,
                   const std::function<void()>& show);

    // Counts the draws of `widget` in `drawn` from now on.
    void watchDraws(GtkWidget* widget);

    zth::test::ScopedProgramFolder program{zth::test::ProgramFolder()};
    GtkBackend* backend = nullptr;
    std::unique_ptr<SmokeWindow> owner;
    DrawCounter drawn;
    gulong drawHook = 0;
};

}  // namespace zth::win::test
