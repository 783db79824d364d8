// The window's keyboard handling: Tab and Shift+Tab through the tab stops, and Return and Escape
// reaching the default and cancel buttons.
#include <gtest/gtest.h>

#include "platform/duilib/buttonUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "support/controlFixture.h"

namespace zth::duilib::test {
namespace {

class KeyboardFocusTest : public ControlTest {
protected:
    // One column: an edit, a label, a button, a hidden button, a disabled edit, a row with a button
    // and an option, a button that takes no keys, a tab layout showing its first page, a button.
    void SetUp() override {
        ControlTest::SetUp();
        auto* row = fixed(new CHorizontalLayoutUI, nullptr, 0, 20);
        row->Add(fixed(new CButtonUI, L"inner", 60, 20));
        row->Add(fixed(new COptionUI, L"choice", 60, 20));
        auto* pages = fixed(new CTabLayoutUI, nullptr, 0, 20);
        pages->Add(fixed(new CButtonUI, L"page0", 60, 20));
        pages->Add(fixed(new CButtonUI, L"page1", 60, 20));
        hidden = fixed(new CButtonUI, L"hidden", 60, 20);
        hidden->SetVisible(false);
        auto* off = fixed(new CEditUI, L"off", 60, 20);
        off->SetEnabled(false);
        auto* noKeys = fixed(new CButtonUI, L"nokeys", 60, 20);
        noKeys->SetKeyboardEnabled(false);
        openColumnOf({fixed(new CEditUI, L"name", 100, 20), fixed(new CLabelUI, L"caption", 60, 20),
                      fixed(new CButtonUI, L"ok", 60, 20), hidden, off, row, noKeys, pages,
                      fixed(new CButtonUI, L"cancel", 60, 20)},
                     300, 400);
    }

    std::string focusName() {
        CControlUI* focus = pm().GetFocus();
        return focus != nullptr ? narrow(focus->GetName()) : std::string("-");
    }

    // The focus after each of `presses` Tab keys (with Shift when `back`).
    std::vector<std::string> tabs(int presses, bool back) {
        std::vector<std::string> order;
        for (int i = 0; i < presses; ++i) {
            if (back)
                backend->chord(hwnd, {win::VK_SHIFT, win::VK_TAB});
            else
                key(win::VK_TAB);
            order.push_back(focusName());
        }
        return order;
    }

    CButtonUI* hidden = nullptr;
};

TEST_F(KeyboardFocusTest, TabAndShiftTabVisitTheTabStopsInOrderAndWrapAround) {
    struct Case {
        const char* start;
        bool back;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {nullptr, false, {"name", "ok", "inner", "choice", "page0", "cancel", "name"}},
        {nullptr, true, {"cancel", "page0", "choice", "inner", "ok", "name", "cancel"}},
        {"choice", false, {"page0", "cancel", "name"}},
        {"ok", true, {"name", "cancel"}},
        // A focused control that is no tab stop starts from the first one.
        {"caption", false, {"name", "ok"}},
    };
    for (const Case& c : cases) {
        pm().SetFocus(c.start != nullptr ? pm().FindControl(sys::utf8ToWide(c.start).c_str()) : nullptr);
        EXPECT_EQ(tabs(static_cast<int>(c.order.size()), c.back), c.order) << (c.start ? c.start : "-") << c.back;
    }
    // Shown again, the hidden button takes its place.
    hidden->SetVisible(true);
    pm().SetFocus(pm().FindControl(L"ok"));
    EXPECT_EQ(tabs(2, false), (std::vector<std::string>{"hidden", "inner"}));
}

TEST_F(KeyboardFocusTest, TabWithControlOrAltLeavesTheFocus) {
    pm().SetFocus(pm().FindControl(L"ok"));
    backend->chord(hwnd, {win::VK_CONTROL, win::VK_TAB});
    backend->chord(hwnd, {win::VK_MENU, win::VK_TAB});
    EXPECT_EQ(focusName(), "ok");
}

TEST_F(KeyboardFocusTest, ReturnAndEscapeReachTheDefaultAndCancelButtons) {
    struct Case {
        const char* focus;
        WPARAM key;
        bool defaultEnabled;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {nullptr, win::VK_RETURN, true, {"click:ok"}},
        {"caption", win::VK_RETURN, true, {"click:ok"}},
        // Controls that take Return keep it.
        {"name", win::VK_RETURN, true, {"return:name"}},
        {"cancel", win::VK_RETURN, true, {"click:cancel"}},
        {"name", win::VK_ESCAPE, true, {"click:cancel"}},
        {"inner", win::VK_ESCAPE, true, {"click:cancel"}},
        {nullptr, win::VK_RETURN, false, {}},
    };
    pm().SetDefaultButton(L"ok");
    pm().SetCancelButton(L"cancel");
    CControlUI* ok = pm().FindControl(L"ok");
    for (const Case& c : cases) {
        ok->SetEnabled(c.defaultEnabled);
        pm().SetFocus(c.focus != nullptr ? pm().FindControl(sys::utf8ToWide(c.focus).c_str()) : nullptr);
        recorder.seen.clear();
        key(c.key);
        std::vector<std::string> log;
        for (const std::string& entry : recorder.log())
            if (entry.rfind("setfocus", 0) != 0 && entry.rfind("killfocus", 0) != 0)
                log.push_back(entry);
        EXPECT_EQ(log, c.log) << (c.focus ? c.focus : "-") << " key " << c.key;
    }
}

TEST_F(KeyboardFocusTest, WithoutDefaultAndCancelButtonsReturnAndEscapeGoToTheFocus) {
    pm().SetFocus(nullptr);
    key(win::VK_RETURN);
    key(win::VK_ESCAPE);
    EXPECT_TRUE(recorder.of("click").empty());
}

}  // namespace
}  // namespace zth::duilib::test
