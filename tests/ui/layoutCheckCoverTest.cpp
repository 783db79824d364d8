// The cover check on small hand-made layouts: a control painted over part of a text (a floating
// button over a label or over a view of many lines, a card laid over a column's labels) is found,
// and one beside the text, without a background or inside the text's own control is not; a
// button's caption cut to its room is found, a hidden hover button's too, and a whole one not.
#include "support/coverCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/duilib/containerUI.h"
#include "platform/duilib/dialogBuilder.h"
#include "support/duiFixture.h"
#include "support/layoutCheck.h"
#include "ui/zLinesView.h"

namespace zth::test {
namespace {

// Turns short XML layouts into live windows and compares what two checks report about them with
// expected fragments of text. Each test walks a table of cases: build() parses a layout and opens
// it, CheckCoveredTexts or CheckCommandCaptions reads the tree under the returned root, and
// expectFinding() judges the strings that come back. The fixture owns the windows, so a root stays
// usable until TearDown().
class LayoutCheckCoverTest : public duilib::test::DuiTest {
protected:
    // The layout (XML text) in a window of 300 x 200; its root.
    duilib::CControlUI* build(const std::wstring& xml) {
        // Stored before the parse because the builder gets pointers to the window and its manager;
        // held through a unique_ptr, the window keeps its address when the vector grows with the
        // next case.
        _windows.push_back(std::make_unique<duilib::test::HostWindow>());
        // Has to be set before Create, which asks it for element names the builder has no control
        // for, here LinesView.
        _windows.back()->createControl = [](LPCTSTR name) -> duilib::CControlUI* {
            return std::wstring(name) == L"LinesView" ? new ZLinesView : nullptr;
        };
        duilib::CDialogBuilder builder;
        duilib::CControlUI* root =
            builder.Create(xml.c_str(), nullptr, _windows.back().get(), &_windows.back()->manager());
        EXPECT_NE(root, nullptr);
        // The expected strings rest on this size: Report has no width of its own and takes the
        // window's 300, hence its (0,0,300,120).
        EXPECT_NE(open(*_windows.back(), root, 300, 200), nullptr);
        return root;
    }

    void TearDown() override {
        // The windows go first, while what the base fixture set up still stands.
        _windows.clear();
        DuiTest::TearDown();
    }

    // A case's layout gives one finding holding each of the parts, or none when there are none.
    struct Case {
        const char* what;
        const wchar_t* layout;
        std::vector<std::string> parts;
    };
    static void expectFinding(const Case& c, const std::vector<std::string>& findings) {
        // The exact count makes a second finding fail as well and guards findings[0] below. A
        // failed ASSERT leaves just this function, so the test's loop goes on to its next case.
        ASSERT_EQ(findings.size(), c.parts.empty() ? 0u : 1u) << c.what << "\n" << FindingLines(findings);
        for (const std::string& part : c.parts)
            EXPECT_NE(findings[0].find(part), std::string::npos) << c.what << ": " << findings[0];
    }

private:
    std::vector<std::unique_ptr<duilib::test::HostWindow>> _windows;
};

TEST_F(LayoutCheckCoverTest, FindsATextThatALaterControlPaintsOver) {
    // Rectangles are left, top, right, bottom. In the last case List is 100 high with a bottom
    // inset of 40, so it shows 0 to 60; Report reaches down to 100 and Export spans 65 to 95,
    // which crosses Report's rectangle but not the part that shows, hence no finding.
    const Case cases[] = {
        {"a floating button over the text of a label",
         LR"(<VerticalLayout><Label name="Line" height="30" text="Not a number the phone can read" />
               <Button name="Export" float="true" pos="40,0,120,30" bkcolor="#FF007DFF" text="Export" /></VerticalLayout>)",
         {"Line: text at (", " covered by Export at (40,0,120,30)"}},
        {"the same button over a view of lines, at rest",
         LR"(<VerticalLayout><LinesView name="Report" height="120" text="1.one&#10;2.two&#10;3.three&#10;4.four" />
               <Button name="Export" float="true" pos="20,90,100,120" bkcolor="#FF007DFF" /></VerticalLayout>)",
         {"Report: text at (0,0,300,120) covered by Export at (20,90,100,120)"}},
        {"a floating card laid over a column's labels",
         LR"(<HorizontalLayout><VerticalLayout name="Column"><Label name="Format" height="24" text="Format: png" />
             </VerticalLayout><Label name="Legend" float="true" pos="40,0,160,100" bkimage="file='x.png'" />
             </HorizontalLayout>)",
         {"Format: text at (", " covered by Legend at (40,0,160,100)"}},
        {"a button beside the text", LR"(<VerticalLayout><Label name="Line" height="30" text="Short" />
               <Button name="Export" float="true" pos="200,0,280,30" bkcolor="#FF007DFF" /></VerticalLayout>)",
         {}},
        {"a floating control without a background",
         LR"(<VerticalLayout><Label name="Line" height="30" text="Not a number the phone can read" />
               <Control name="Hover" float="true" pos="40,0,120,30" /></VerticalLayout>)",
         {}},
        {"a background inside the text's own control",
         LR"(<VerticalLayout><Button name="Line" height="30" text="Not a number the phone can read"><Control
               name="Mark" float="true" pos="0,0,10,30" bkcolor="#FFFF0000" /></Button></VerticalLayout>)",
         {}},
        {"a button below the part of the list that shows",
         LR"(<VerticalLayout><VerticalLayout name="List" height="100" inset="0,0,0,40"><LinesView name="Report"
               height="100" text="1.one&#10;2.two&#10;3.three&#10;4.four" /></VerticalLayout>
               <Button name="Export" float="true" pos="20,65,100,95" bkcolor="#FF007DFF" /></VerticalLayout>)",
         {}},
    };
    for (const Case& c : cases)
        expectFinding(c, CheckCoveredTexts(build(c.layout)));
}

TEST_F(LayoutCheckCoverTest, FindsACaptionCutToItsButtonsRoomShownOrHidden) {
    // The caption text is the same throughout; width, visibility and the kind of control decide. A
    // button's own visible="false" still counts and adds the pointer note, while a hidden
    // Container around it silences the finding. The needed width depends on the font, so the
    // expected part stops after "needs ".
    const Case cases[] = {
        {"a caption cut", LR"(<HorizontalLayout><Button name="Replace" width="34" height="22" text="Replace" />
             </HorizontalLayout>)",
         {"Replace: caption \"Replace\" needs "}},
        {"a hover button cut, hidden until the pointer shows it",
         LR"(<HorizontalLayout><Container name="Cell" width="60"><Button name="Replace" float="true" pos="0,0,34,22"
               width="34" height="22" visible="false" text="Replace" /></Container></HorizontalLayout>)",
         {"Replace: caption \"Replace\" needs ", " (shown under the pointer)"}},
        {"a whole caption", LR"(<HorizontalLayout><Button name="Replace" width="200" height="22" text="Replace" />
             </HorizontalLayout>)",
         {}},
        {"a cut button in a hidden container", LR"(<HorizontalLayout><Container visible="false"><Button
               name="Replace" width="34" height="22" text="Replace" /></Container></HorizontalLayout>)",
         {}},
        {"a label cut is no command", LR"(<HorizontalLayout><Label name="Name" width="34" text="Replace" />
             </HorizontalLayout>)",
         {}},
    };
    for (const Case& c : cases)
        expectFinding(c, CheckCommandCaptions(build(c.layout)));
}

}  // namespace
}  // namespace zth::test
