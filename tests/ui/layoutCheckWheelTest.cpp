// The wheel check on small hand-made views: a control of a view's content that keeps the wheel
// from the view is found, down and across, at the view's top and at its end; labels, cards and
// their children that pass it on, a view inside the view that moves itself and a view with
// nothing to scroll are not findings; the views are left where they were.
#include "support/wheelCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/duilib/containerUI.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/uiEvents.h"
#include "support/duiFixture.h"
#include "support/layoutCheck.h"

namespace zth::test {
namespace {

using duilib::CContainerUI;
using duilib::CControlUI;
using duilib::test::ProbeUI;

// A control that answers the wheel itself and passes it to nobody, as a canvas that takes every
// event it is sent.
ProbeUI* wheelKeeper(const wchar_t* name) {
    auto* keeper = new ProbeUI(L"ProbeUI", name);
    keeper->onEvent = [](duilib::TEventUI& event) { return event.Type == duilib::UIEVENT_SCROLLWHEEL; };
    return keeper;
}

CControlUI* sized(CControlUI* control, int width, int height) {
    if (width > 0)
        control->SetFixedWidth(width);
    if (height > 0)
        control->SetFixedHeight(height);
    return control;
}

CControlUI* label(const wchar_t* name, int width, int height) {
    auto* text = new duilib::CLabelUI;
    text->SetName(name);
    text->SetText(name);
    return sized(text, width, height);
}

// A card of a label and a control within it.
CControlUI* card(const wchar_t* name, CControlUI* inside, bool across) {
    CContainerUI* box = across ? static_cast<CContainerUI*>(new duilib::CHorizontalLayoutUI)
                               : static_cast<CContainerUI*>(new duilib::CVerticalLayoutUI);
    box->SetName(name);
    box->Add(label(L"Caption", across ? 40 : 0, across ? 0 : 30));
    box->Add(inside);
    return sized(box, across ? 120 : 0, across ? 0 : 120);
}

CContainerUI* view(bool across) {
    CContainerUI* box = across ? static_cast<CContainerUI*>(new duilib::CHorizontalLayoutUI)
                               : static_cast<CContainerUI*>(new duilib::CVerticalLayoutUI);
    box->SetName(L"View");
    box->EnableScrollBar(!across, across);
    return box;
}

class LayoutCheckWheelTest : public duilib::test::DuiTest {
protected:
    // The view in a window of 300 x 200, scrolled to its end when asked; the findings, and
    // whether the view was left where it was.
    std::vector<std::string> check(CContainerUI* root, bool atEnd) {
        _windows.push_back(std::make_unique<duilib::test::HostWindow>());
        EXPECT_NE(open(*_windows.back(), root, 300, 200), nullptr);
        if (atEnd) {
            root->SetScrollPos(root->GetScrollRange());
            backend->pumpUntilIdle();
        }
        const win::SIZE before = root->GetScrollPos();
        std::vector<std::string> findings = CheckWheelOverContent(*backend, root);
        const win::SIZE after = root->GetScrollPos();
        EXPECT_TRUE(after.cx == before.cx && after.cy == before.cy) << "the view moved";
        return findings;
    }

    void TearDown() override {
        _windows.clear();
        DuiTest::TearDown();
    }

private:
    std::vector<std::unique_ptr<duilib::test::HostWindow>> _windows;
};

TEST_F(LayoutCheckWheelTest, FindsAControlThatKeepsTheWheelFromItsView) {
    struct Case {
        const char* what;
        bool across;
        bool atEnd;
        std::function<void(CContainerUI*, bool)> fill;
        std::vector<std::string> starts;
    };
    const auto cards = [](CContainerUI* view, bool across) {
        for (const wchar_t* name : {L"First", L"Second", L"Third"})
            view->Add(card(name, label(L"Note", across ? 60 : 0, across ? 0 : 40), across));
    };
    const auto keeperInSecond = [](CContainerUI* view, bool across) {
        view->Add(card(L"First", label(L"Note", across ? 60 : 0, across ? 0 : 40), across));
        view->Add(card(L"Second", sized(wheelKeeper(L"Canvas"), across ? 60 : 0, across ? 0 : 60), across));
        view->Add(card(L"Third", label(L"Note", across ? 60 : 0, across ? 0 : 40), across));
    };
    const auto innerView = [](CContainerUI* outer, bool across) {
        CContainerUI* inner = view(across);
        inner->SetName(L"Inner");
        for (const wchar_t* name : {L"A", L"B", L"C"})
            inner->Add(label(name, across ? 150 : 0, across ? 0 : 100));
        outer->Add(sized(inner, across ? 200 : 0, across ? 0 : 150));
        outer->Add(label(L"Below", across ? 200 : 0, across ? 0 : 150));
    };
    const Case cases[] = {
        {"cards of labels, down", false, false, cards, {}},
        {"cards of labels, across at the end", true, true, cards, {}},
        {"a keeper in the second card, down", false, false, keeperInSecond,
         {"Canvas: the wheel over it at (", ") leaves View at 0 of "}},
        {"the same at the view's end", false, true, keeperInSecond, {"Canvas: the wheel over it at ("}},
        {"a keeper across", true, false, keeperInSecond, {"Canvas: the wheel over it at ("}},
        {"a view in the view", false, false, innerView, {}},
        {"nothing to scroll", false, false,
         [](CContainerUI* view, bool) { view->Add(sized(wheelKeeper(L"Canvas"), 0, 100)); }, {}},
    };
    for (const Case& c : cases) {
        CContainerUI* root = view(c.across);
        c.fill(root, c.across);
        const std::vector<std::string> findings = check(root, c.atEnd);
        ASSERT_EQ(findings.size(), c.starts.empty() ? 0u : 1u) << c.what << "\n" << FindingLines(findings);
        for (const std::string& part : c.starts)
            EXPECT_NE(findings[0].find(part), std::string::npos) << c.what << ": " << findings[0];
    }
}

}  // namespace
}  // namespace zth::test
