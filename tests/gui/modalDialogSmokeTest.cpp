// The fixture of the end-to-end tests of the program's modal dialogs.
#include "tests/gui/modalDialogSmokeTest.h"

#include "platform/win/gdi.h"
#include "platform/win/messages.h"
#include "platform/win/timers.h"
#include "platform/win/window.h"
#include "platform/win/windowSystem.h"
#include "ui/languageTables.h"

namespace zth::win::test {

void ModalDialogSmokeTest::SetUp() {
    auto owned = GtkBackend::create();
    ASSERT_NE(owned, nullptr) << "no X display";
    // StartWindowSystem takes over the unique_ptr, so this raw pointer is kept for the GTK-only
    // calls such as gtkWindow.
    backend = owned.get();
    ASSERT_TRUE(StartWindowSystem(std::move(owned)));
    SmokeWindow::registerClass();
    owner = std::make_unique<SmokeWindow>();
    ASSERT_NE(owner->create(kOwnerRect), nullptr);
}

void ModalDialogSmokeTest::TearDown() {
    // The hook holds the address of the member `drawn`, so it must not outlive the fixture.
    if (drawHook != 0)
        g_signal_remove_emission_hook(g_signal_lookup("draw", GTK_TYPE_WIDGET), drawHook);
    owner.reset();
    StopWindowSystem();
    SetLanguageIndex(0);
    zth::test::TempDir empty;
    zth::test::ScopedProgramFolder none(empty.path());
    LoadLanguageIni();
}

// `show` blocks in the dialog's modal loop, and that loop dispatches the owner's timer, so the
// lambda below runs while `show` is still on the stack.
bool ModalDialogSmokeTest::runScript(const wchar_t* dialogClass, const std::function<bool(HWND)>& tick,
                                     const std::function<void()>& show) {
    bool shown = false;
    bool finished = false;
    int ticks = 0;
    // A new dialog's widget may lie where the last one's did.
    drawn = DrawCounter{};
    owner->onTimer = [&](UINT_PTR id) {
        if (id != kScriptTimer)
            return;
        const HWND dialog = FindWindowW(dialogClass, nullptr);
        // The limit is 10000 / 20 = 500 ticks; from tick 501 on, each tick posts WM_CLOSE, even
        // after the script finished, so that a dialog left open cannot block `show` forever.
        if (++ticks > kGiveUpTicks) {
            if (dialog != nullptr)
                PostMessageW(dialog, WM_CLOSE, 0, 0);
            return;
        }
        if (finished || dialog == nullptr)
            return;
        if (!shown) {
            GtkWidget* widget = GTK_WIDGET(backend->gtkWindow(dialog));
            if (drawn.widget != widget) {
                // The dialog may have been drawn before the hook: ask for a draw of its latest pixels.
                watchDraws(widget);
                UpdateWindow(dialog);
                gtk_widget_queue_draw(widget);
                return;
            }
            if (!shownInPlace(dialog, widget) || drawn.draws == 0)
                return;
            // Waits until the X server has handled the requests sent so far, before `tick` clicks
            // or takes pictures.
            gdk_display_sync(gdk_display_get_default());
            shown = true;
        }
        finished = tick(dialog);
    };
    SetTimer(owner->hwnd(), kScriptTimer, kScriptPeriodMs, nullptr);
    show();
    KillTimer(owner->hwnd(), kScriptTimer);
    // The lambda refers to locals of this call, which end with the return.
    owner->onTimer = nullptr;
    return finished;
}

void ModalDialogSmokeTest::watchDraws(GtkWidget* widget) {
    // One hook serves every widget's draw signal; later calls only change the target in `drawn`.
    if (drawHook == 0)
        drawHook = g_signal_add_emission_hook(g_signal_lookup("draw", GTK_TYPE_WIDGET), 0, countDraw, &drawn, nullptr);
    drawn = DrawCounter{widget, 0};
}

}  // namespace zth::win::test
