// What every control takes from the base: mouse events go to the parent while the control's
// mouse input is off, and an attribute without a name or a value is ignored.
#include "platform/duilib/controlUI.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/duilib/comboUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/listLabelElementUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/richEditUI.h"
#include "platform/duilib/scrollBarUI.h"
#include "platform/duilib/sliderUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/duilib/textUI.h"
#include "support/duiFixture.h"

namespace zth::duilib::test {
namespace {

struct ControlCase {
    const char* what;
    std::function<CControlUI*()> make;
    // One of the control's own attributes whose value is parsed.
    const wchar_t* attribute;
};

const ControlCase kControls[] = {
    {"control", [] { return new CControlUI; }, L"width"},
    {"label", [] { return new CLabelUI; }, L"font"},
    {"text", [] { return new CTextUI; }, L"showhtml"},
    {"button", [] { return new CButtonUI; }, L"hottextcolor"},
    {"option", [] { return new COptionUI; }, L"selectedtextcolor"},
    {"check box", [] { return new CCheckBoxUI; }, L"selected"},
    {"edit", [] { return new CEditUI; }, L"maxchar"},
    {"progress", [] { return new CProgressUI; }, L"max"},
    {"slider", [] { return new CSliderUI; }, L"step"},
    {"scroll bar", [] { return new CScrollBarUI; }, L"linesize"},
    {"combo", [] { return new CComboUI; }, L"itemfont"},
    {"rich edit", [] { return new CRichEditUI; }, L"font"},
    {"tab layout", [] { return new CTabLayoutUI; }, L"selectedid"},
    {"container", [] { return new CContainerUI; }, L"childpadding"},
    {"list text item", [] { return new CListLabelElementUI; }, L"height"},
};

TEST(ControlUITest, EveryControlHandsItsMouseEventsToItsParentWhileItsMouseInputIsOff) {
    for (const ControlCase& c : kControls) {
        ProbeLayoutUI parent(L"ParentUI");
        CControlUI* control = c.make();
        parent.Add(control);
        control->SetMouseEnabled(false);
        for (int type = UIEVENT__MOUSEBEGIN + 1; type < UIEVENT__MOUSEEND; ++type) {
            parent.events.clear();
            TEventUI event;
            event.Type = type;
            event.pSender = control;
            control->Event(event);
            EXPECT_EQ(parent.count(type), 1) << c.what << ", event type " << type;
        }
    }
}

TEST(ControlUITest, EveryControlIgnoresAnAttributeWithoutANameOrAValue) {
    for (const ControlCase& c : kControls) {
        CControlUI* control = c.make();
        const int width = control->GetFixedWidth();
        // Setting it with a value would read the missing one.
        control->SetAttribute(c.attribute, nullptr);
        control->SetAttribute(nullptr, L"1");
        control->SetAttribute(nullptr, nullptr);
        EXPECT_EQ(control->GetFixedWidth(), width) << c.what;
        delete control;
    }
}

}  // namespace
}  // namespace zth::duilib::test
