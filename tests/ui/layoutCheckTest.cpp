// The layout check of the page tests on small hand-made layouts: each kind of fault is found and
// named, and what the layout means to do (floating, scrolling, hidden, ellipsis that is not
// needed) is not taken for one.
#include "support/layoutCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/duilib/comboUI.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/dialogBuilder.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/labelUI.h"
#include "support/duiFixture.h"
#include "ui/zListCell.h"
#include "ui/zListView.h"

namespace zth::test {
namespace {

class LayoutCheckTest : public duilib::test::DuiTest {
protected:
    // The layout (XML text) in a window of 300 x 200; its root.
    duilib::CControlUI* build(const std::wstring& xml) {
        _windows.push_back(std::make_unique<duilib::test::HostWindow>());
        duilib::CDialogBuilder builder;
        duilib::CControlUI* root = builder.Create(xml.c_str(), nullptr, nullptr, &_windows.back()->manager());
        EXPECT_NE(root, nullptr);
        EXPECT_NE(open(*_windows.back(), root, 300, 200), nullptr);
        return root;
    }

    void TearDown() override {
        _windows.clear();
        DuiTest::TearDown();
    }

private:
    std::vector<std::unique_ptr<duilib::test::HostWindow>> _windows;
};

// Each finding line starts with the control it is about and says what is wrong.
TEST_F(LayoutCheckTest, FindsEachKindOfFaultAndNothingElse) {
    struct Case {
        const char* what;
        const wchar_t* layout;
        std::vector<std::string> starts;
    };
    const Case cases[] = {
        {"clean",
         LR"(<VerticalLayout><HorizontalLayout height="30" childpadding="4">
               <Label name="Caption" width="120" text="Colour" /><Button name="Go" width="60" text="OK" align="center" />
               <Control name="Float" float="true" pos="0,0,20,20" />
             </HorizontalLayout><Label name="Note" height="40" multiline="true" text="Two short lines of text" />
             <Label name="Cut" height="24" endellipsis="true" text="Short" /><Edit name="Field" height="24" text="#FF007DFF" />
             <Label name="Hidden" width="5" visible="false" text="Hidden and much too long for its width" /></VerticalLayout>)",
         {}},
        {"a label whose text is too long",
         LR"(<HorizontalLayout><Label name="Long" width="40" height="24" text="A rather long caption" /></HorizontalLayout>)",
         {"Long: text \"A rather long caption\""}},
        {"an ellipsis that stands for a part of the text",
         LR"(<HorizontalLayout><Label name="Dots" width="40" height="24" endellipsis="true" text="A rather long caption" /></HorizontalLayout>)",
         {"Dots: text"}},
        {"wrapped lines taller than the label",
         LR"(<HorizontalLayout><Label name="Lines" width="60" height="20" multiline="true" text="one two three four five six" /></HorizontalLayout>)",
         {"Lines: text"}},
        {"a word broken because it is wider than the line",
         LR"(<HorizontalLayout><Label name="Word" width="50" height="100" multiline="true" text="Notifications" /></HorizontalLayout>)",
         {"Word: text"}},
        {"a text below a padding that leaves it no room",
         LR"(<HorizontalLayout><Label name="Padded" width="80" height="24" textpadding="70,0,0,0" text="Name" /></HorizontalLayout>)",
         {"Padded: text"}},
        {"an edit whose tip does not fit",
         LR"(<HorizontalLayout><Edit name="Tip" width="40" height="24" tipvalue="Type the name of the theme" /></HorizontalLayout>)",
         {"Tip: text"}},
        {"two overlapping siblings",
         LR"(<HorizontalLayout><Control name="Left" width="50" /><Control name="Right" width="50" padding="-10,0,0,0" /></HorizontalLayout>)",
         {"Left: overlaps Right by 10x200"}},
        {"a floating label whose text lies over a sibling's text",
         LR"(<HorizontalLayout><Edit name="Hex" width="80" height="24" text="FF007D" />
               <Label name="Hash" float="true" pos="0,0,12,24" text="#" /></HorizontalLayout>)",
         {"Hex: text at"}},
        {"two texts that run into each other",
         LR"(<HorizontalLayout><Label name="Age" width="60" height="24" align="right" text="ago" />
               <Label name="Version" width="60" height="24" text="9.1" /></HorizontalLayout>)",
         {"Age: text at"}},
        {"a floating child over a sibling",
         LR"(<HorizontalLayout><Control name="Under" width="50" /><Control name="Over" float="true" pos="10,10,40,40" /></HorizontalLayout>)",
         {}},
        {"a child outside its parent",
         LR"(<HorizontalLayout><HorizontalLayout name="Row" width="100"><Control name="A" width="80" /><Control name="B" width="80" /></HorizontalLayout></HorizontalLayout>)",
         {"B: (80,0,160,200) outside Row"}},
        {"a floating child outside its parent",
         LR"(<HorizontalLayout><Container name="Box" width="100" height="100"><Control name="Out" float="true" pos="90,0,120,20" /></Container></HorizontalLayout>)",
         {"Out: (90,0,120,20) outside Box"}},
        {"a child in the inset of its parent",
         LR"(<VerticalLayout name="Column" inset="10,10,10,10"><Control name="Wide" width="290" height="20" /></VerticalLayout>)",
         {"Wide: (10,10,300,30) outside Column"}},
        {"a column that scrolls",
         LR"(<VerticalLayout name="List" vscrollbar="true"><Control height="150" /><Control height="150" /></VerticalLayout>)",
         {}},
        {"a tab's icon placed over its centred caption",
         LR"(<HorizontalLayout><Option name="Tab" width="80" height="36" align="center" text="Colour"
               normalimage="file='col.png' dest='25,8,44,27'" /></HorizontalLayout>)",
         {"Tab: picture at"}},
        {"a check box whose picture stands clear of its text, and a line under a caption",
         LR"(<HorizontalLayout><CheckBox name="Cover" width="124" height="24" textpadding="22,0,0,0" text="Home"
               normalimage="file='off.png' dest='0,5,14,19'" />
               <Option name="Under" width="104" height="52" text="Dialler" selected="true"
               selectedimage="file='line.png' dest='14,49,90,51'" /></HorizontalLayout>)",
         {}},
        {"an icon beside a label that runs into the label's text",
         LR"(<HorizontalLayout><Control name="Icon" width="20" height="24" bkimage="file='i.png' dest='0,4,20,20'" />
               <Label name="Beside" width="80" height="24" text="Colour" /></HorizontalLayout>)",
         {"Icon: picture at"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> findings = CheckLayout(build(c.layout));
        ASSERT_EQ(findings.size(), c.starts.size()) << c.what << "\n" << FindingLines(findings);
        for (std::size_t i = 0; i < findings.size(); ++i)
            EXPECT_EQ(findings[i].rfind(c.starts[i], 0), 0u) << c.what << ": " << findings[i];
    }
}

// The findings of one kind: those whose line holds `words`.
std::vector<std::string> findingsWith(const std::vector<std::string>& findings, const std::string& words) {
    std::vector<std::string> found;
    for (const std::string& finding : findings)
        if (finding.find(words) != std::string::npos)
            found.push_back(finding);
    return found;
}

// A card or cell that its row's right or bottom edge cuts is found; cards that fit, a row that
// scrolls, a card wholly past the edge and a cut control that holds nothing are not cut cards.
TEST_F(LayoutCheckTest, FindsCardsCutByTheirRow) {
    struct Case {
        const char* what;
        const wchar_t* layout;
        std::vector<std::string> starts;
    };
    const Case cases[] = {
        {"three cards in a row for two and a half",
         LR"(<HorizontalLayout><HorizontalLayout name="Row" width="250">
               <VerticalLayout name="Card1" width="100"><Label text="One" height="20" /></VerticalLayout>
               <VerticalLayout name="Card2" width="100"><Label text="Two" height="20" /></VerticalLayout>
               <VerticalLayout name="Card3" width="100"><Label text="Six" height="20" /></VerticalLayout>
             </HorizontalLayout></HorizontalLayout>)",
         {"Card3: cut by the right edge of its row Row, 50x200 of 100x200 shown"}},
        {"cells in a column too low for the second",
         LR"(<VerticalLayout><VerticalLayout name="Column" height="150">
               <HorizontalLayout name="Cell1" height="100"><Label text="One" width="40" /></HorizontalLayout>
               <HorizontalLayout name="Cell2" height="100"><Label text="Two" width="40" /></HorizontalLayout>
             </VerticalLayout></VerticalLayout>)",
         {"Cell2: cut by the bottom edge of its row Column, 300x50 of 300x100 shown"}},
        {"cards that fit",
         LR"(<HorizontalLayout><HorizontalLayout name="Row" width="200">
               <VerticalLayout name="Card1" width="100"><Label text="One" height="20" /></VerticalLayout>
               <VerticalLayout name="Card2" width="100"><Label text="Two" height="20" /></VerticalLayout>
             </HorizontalLayout></HorizontalLayout>)",
         {}},
        {"a row that scrolls across",
         LR"(<HorizontalLayout><HorizontalLayout name="Row" width="250" hscrollbar="true">
               <VerticalLayout name="Card1" width="100"><Label text="One" height="20" /></VerticalLayout>
               <VerticalLayout name="Card2" width="100"><Label text="Two" height="20" /></VerticalLayout>
               <VerticalLayout name="Card3" width="100"><Label text="Six" height="20" /></VerticalLayout>
             </HorizontalLayout></HorizontalLayout>)",
         {}},
        {"a card wholly past the edge and a cut control that holds nothing",
         LR"(<HorizontalLayout><HorizontalLayout name="Row" width="150">
               <Control name="Spacer" width="200" />
               <VerticalLayout name="Card" width="100"><Label text="One" height="20" /></VerticalLayout>
             </HorizontalLayout></HorizontalLayout>)",
         {}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> findings = findingsWith(CheckLayout(build(c.layout)), ": cut by the ");
        ASSERT_EQ(findings.size(), c.starts.size()) << c.what << "\n" << FindingLines(findings);
        for (std::size_t i = 0; i < findings.size(); ++i)
            EXPECT_EQ(findings[i].rfind(c.starts[i], 0), 0u) << c.what << ": " << findings[i];
    }
}

// A floating control over the last row of a list scrolled to its end is found, beside the list or
// in it, over the end of a long text too; room at the list's end, a list that does not scroll and a
// button over an earlier row are not faults. The list is left where it was scrolled.
TEST_F(LayoutCheckTest, FindsAFloatingControlOverTheLastRowOfAList) {
    struct Case {
        const char* what;
        const wchar_t* layout;
        std::vector<std::string> starts;
    };
    const Case cases[] = {
        {"a button in the list over its last row",
         LR"(<VerticalLayout name="List" vscrollbar="true"><Control height="150" /><Label name="Last" height="150" text="End" />
               <Button name="Over" float="true" pos="10,160,90,190" /></VerticalLayout>)",
         {"Over: floats over the last row of List scrolled to its end, 80x30 of Last"}},
        {"a button beside the list over its last row",
         LR"(<VerticalLayout><VerticalLayout name="List" vscrollbar="true"><Control height="150" />
               <Label name="Last" height="150" text="End" /></VerticalLayout>
               <Button name="Beside" float="true" pos="10,160,90,190" /></VerticalLayout>)",
         {"Beside: floats over the last row of List scrolled to its end, 80x30 of Last"}},
        {"room for the button at the list's end",
         LR"(<VerticalLayout name="List" vscrollbar="true"><Control height="150" />
               <Label name="Last" height="150" text="End" padding="0,0,0,45" />
               <Button name="Over" float="true" pos="10,160,90,190" /></VerticalLayout>)",
         {}},
        {"a list that does not scroll",
         LR"(<VerticalLayout name="List" vscrollbar="true"><Label name="Last" height="40" text="End" />
               <Button name="Over" float="true" pos="10,160,90,190" /></VerticalLayout>)",
         {}},
        {"a button over an earlier row, clear of the last one at the end",
         LR"(<VerticalLayout name="List" vscrollbar="true"><Control height="150" /><Label name="Last" height="150" text="End" />
               <Button name="Over" float="true" pos="10,10,90,40" /></VerticalLayout>)",
         {}},
        {"a long text whose end lies under the button",
         LR"(<VerticalLayout name="List" vscrollbar="true"><Label name="Text" height="600" text="Long" />
               <Button name="Over" float="true" pos="10,160,90,190" /></VerticalLayout>)",
         {"Over: floats over the last row of List scrolled to its end, 80x30 of Text"}},
    };
    for (const Case& c : cases) {
        duilib::CControlUI* root = build(c.layout);
        auto* list = static_cast<duilib::CContainerUI*>(root->GetManager()->FindControl(L"List"));
        ASSERT_NE(list, nullptr) << c.what;
        const std::vector<std::string> findings = findingsWith(CheckLayout(root), ": floats over the last row of ");
        ASSERT_EQ(findings.size(), c.starts.size()) << c.what << "\n" << FindingLines(findings);
        for (std::size_t i = 0; i < findings.size(); ++i)
            EXPECT_EQ(findings[i].rfind(c.starts[i], 0), 0u) << c.what << ": " << findings[i];
        EXPECT_EQ(list->GetScrollPos().cy, 0) << c.what;
    }
}

// A list view's rows are controls of the window as any others: a row whose text is cut is found.
TEST_F(LayoutCheckTest, RowsOfAListViewAreChecked) {
    struct Rows : ZListViewDataSource {
        const wchar_t* text = L"";
        int numberOfSections() override { return 1; }
        int sectionHeaderHeight(int) override { return 0; }
        ZListCell* sectionHeaderView(int) override { return nullptr; }
        int numberOfRows(int) override { return 2; }
        int rowHeight(int, int) override { return 30; }
        ZListCell* cellForRow(int, int) override {
            auto* label = new duilib::CLabelUI;
            label->SetName(L"RowName");
            label->SetFixedWidth(40);
            label->SetText(text);
            auto* line = new duilib::CHorizontalLayoutUI;
            line->Add(label);
            auto* cell = new ZListCell;
            cell->Add(line);
            return cell;
        }
        int listHeaderHeight() override { return 0; }
        duilib::CControlUI* listHeaderView() override { return nullptr; }
    };
    for (const auto& [text, cut] : {std::pair{L"Fits", false}, std::pair{L"A rather long caption", true}}) {
        Rows rows;
        rows.text = text;
        duilib::CControlUI* root = build(LR"(<VerticalLayout name="Holder" />)");
        auto* list = new ZListView;
        list->setDataSource(&rows);
        list->createContent();
        static_cast<duilib::CContainerUI*>(root)->Add(list);
        list->reloadData(true);
        backend->pumpUntilIdle();
        const std::vector<std::string> findings = CheckLayout(root);
        EXPECT_EQ(findings.empty(), !cut) << FindingLines(findings);
        for (const std::string& finding : findings)
            EXPECT_EQ(finding.rfind("RowName: text \"A rather long caption\"", 0), 0u) << finding;
        static_cast<duilib::CContainerUI*>(root)->RemoveAll();
    }
}

// A fault on a page that a tab layout does not show at first is found by the sweep of the tabs,
// and the tabs are left as they were.
TEST_F(LayoutCheckTest, SweepOfTheTabsFindsFaultsOnEveryPage) {
    duilib::CControlUI* root = build(LR"(<TabLayout name="Pages">
        <Label name="First" text="Fits" />
        <TabLayout name="Inner"><Label name="InnerFirst" text="Fits" />
          <HorizontalLayout><Label name="Deep" width="20" text="Far too long for twenty pixels" /></HorizontalLayout>
        </TabLayout></TabLayout>)");
    EXPECT_TRUE(CheckLayout(root).empty());
    const std::vector<std::string> findings = CheckLayoutAllTabs(root, [this] { backend->pumpUntilIdle(); });
    ASSERT_EQ(findings.size(), 1u) << FindingLines(findings);
    EXPECT_EQ(findings[0].rfind("Deep: text", 0), 0u) << findings[0];
    auto* pages = static_cast<duilib::CTabLayoutUI*>(root);
    EXPECT_EQ(pages->GetCurSel(), 0);
}

// A drop-down's list is checked while it is open: entries too low for their text are found; a
// list whose entries have room is clean. The lists are closed again.
TEST_F(LayoutCheckTest, DropDownListsAreOpenedAndChecked) {
    duilib::CControlUI* root = build(
        LR"(<HorizontalLayout>
        <Combo name="Narrow" width="16" height="20"><ListLabelElement text="72" height="6" /><ListLabelElement text="48" height="6" /></Combo>
        <Combo name="Wide" width="16" height="20"><ListLabelElement text="72" /></Combo>
        <Combo name="Off" width="16" height="20" enabled="false"><ListLabelElement text="72" height="6" /></Combo>
        </HorizontalLayout>)");
    const std::vector<std::string> findings = CheckDropDowns(root, [this] { backend->pumpUntilIdle(); });
    ASSERT_EQ(findings.size(), 2u) << FindingLines(findings);
    for (const std::string& finding : findings)
        EXPECT_EQ(finding.rfind("drop-down of Narrow: ListLabelElementUI", 0), 0u) << finding;
    for (const wchar_t* name : {L"Narrow", L"Wide"})
        EXPECT_FALSE(static_cast<duilib::CComboUI*>(root->GetManager()->FindControl(name))->IsDropped());
}

// The cases of one kind of finding: each layout's findings that hold `words`, each starting as given.
struct KindCase {
    const char* what;
    const wchar_t* layout;
    std::vector<std::string> starts;
};

void expectStarts(const KindCase& c, const std::vector<std::string>& findings) {
    ASSERT_EQ(findings.size(), c.starts.size()) << c.what << "\n" << FindingLines(findings);
    for (std::size_t i = 0; i < findings.size(); ++i)
        EXPECT_EQ(findings[i].rfind(c.starts[i], 0), 0u) << c.what << ": " << findings[i];
}

// A control that no scroll brings whole into view is found where a container further out clips
// it, once: a column that scrolls to it, or a parent that clips it (the finding of its own), is
// not this fault.
TEST_F(LayoutCheckTest, FindsAControlThatNoScrollReaches) {
    const KindCase cases[] = {
        {"a box wider than its column, its buttons past the column's edge",
         LR"(<HorizontalLayout><VerticalLayout name="Column" width="200"><HorizontalLayout name="Box" width="280" height="40">
               <Control width="180" /><Button name="Half" width="40" /><Button name="Out" width="60" />
             </HorizontalLayout></VerticalLayout></HorizontalLayout>)",
         {"Half: (180,0,220,40) out of reach of every scroll, cut by Column showing (0,0,200,200)",
          "Out: (220,0,280,40) out of reach of every scroll, cut by Column showing (0,0,200,200)"}},
        {"the same column scrolling across",
         LR"(<HorizontalLayout><VerticalLayout name="Column" width="200" hscrollbar="true"><HorizontalLayout name="Box" width="280" height="40">
               <Control width="180" /><Button name="Half" width="40" /><Button name="Out" width="60" />
             </HorizontalLayout></VerticalLayout></HorizontalLayout>)",
         {}},
        {"a row below a column that scrolls down to it",
         LR"(<VerticalLayout name="Column" vscrollbar="true"><Control height="150" /><Label name="Low" height="150" text="Low" /></VerticalLayout>)",
         {}},
        {"a row below a column that does not scroll, cut by the column around it",
         LR"(<VerticalLayout><VerticalLayout name="Column" height="120"><VerticalLayout name="Rows" height="200">
               <Control height="100" /><Label name="Low" height="40" text="Low" /></VerticalLayout></VerticalLayout></VerticalLayout>)",
         {"Low: (0,100,300,140) out of reach of every scroll, cut by Column showing (0,0,300,120)"}},
        {"a child only its own parent clips",
         LR"(<HorizontalLayout><HorizontalLayout name="Row" width="100"><Control name="A" width="80" /><Control name="B" width="80" /></HorizontalLayout></HorizontalLayout>)",
         {}},
    };
    for (const KindCase& c : cases) {
        const std::vector<std::string> findings = findingsWith(CheckLayout(build(c.layout)), " out of reach of every scroll");
        expectStarts(c, findings);
    }
}

// A scroll bar with nothing to scroll is found: one that moves no more than it is thick, or than
// the room of the container's other bar (what it holds fits but for that bar); bars that scroll,
// and a container whose content fits, are not.
TEST_F(LayoutCheckTest, FindsAScrollBarWithNothingToScroll) {
    const KindCase cases[] = {
        {"a column as wide as the window that scrolls down",
         LR"(<VerticalLayout name="Column" vscrollbar="true" hscrollbar="true"><Control width="300" height="400" /></VerticalLayout>)",
         {"Column: scroll bar across at "}},
        {"a row a few pixels wider than the window",
         LR"(<HorizontalLayout name="Row" hscrollbar="true"><Control width="306" /></HorizontalLayout>)",
         {"Row: scroll bar across at "}},
        {"a column wider than the window that scrolls down",
         LR"(<VerticalLayout name="Column" vscrollbar="true" hscrollbar="true"><Control width="400" height="400" /></VerticalLayout>)",
         {}},
        {"a column whose content fits",
         LR"(<VerticalLayout name="Column" vscrollbar="true" hscrollbar="true"><Control width="200" height="100" /></VerticalLayout>)",
         {}},
    };
    for (const KindCase& c : cases) {
        const std::vector<std::string> findings = findingsWith(CheckLayout(build(c.layout)), " with nothing to scroll");
        expectStarts(c, findings);
    }
}

// A drop-down without its arrow reads as a text box: one too narrow to show it and one whose arrow
// picture lies outside it are found (a picture cut by a pixel still shows); the arrow a drop-down draws itself where its skin gives it no
// picture, and a picture inside it, count.
TEST_F(LayoutCheckTest, FindsADropDownWithoutItsArrow) {
    const KindCase cases[] = {
        {"a drop-down without a picture",
         LR"(<HorizontalLayout><Combo name="Period" width="110" height="24"><ListLabelElement text="1 minute" /></Combo></HorizontalLayout>)",
         {}},
        {"a drop-down with its arrow picture at its right",
         LR"(<HorizontalLayout><Combo name="Period" width="110" height="24" normalimage="file='a.png' dest='90,4,106,20'"><ListLabelElement text="1 minute" /></Combo></HorizontalLayout>)",
         {}},
        {"a drop-down whose arrow picture lies past its edge",
         LR"(<HorizontalLayout><Combo name="Period" width="110" height="24" normalimage="file='a.png' dest='112,4,128,20'"><ListLabelElement text="1 minute" /></Combo></HorizontalLayout>)",
         {"Period: drop-down arrow at (112,4,128,20) outside it at (0,0,110,24)"}},
        {"a drop-down whose arrow picture runs a pixel past its bottom",
         LR"(<HorizontalLayout><Combo name="Period" width="110" height="24" normalimage="file='a.png' dest='90,9,106,25'"><ListLabelElement text="1 minute" /></Combo></HorizontalLayout>)",
         {}},
        {"a drop-down too narrow for an arrow",
         LR"(<HorizontalLayout><Combo name="Period" width="12" height="24"><ListLabelElement text="1" /></Combo></HorizontalLayout>)",
         {"Period: drop-down at (0,0,12,24) shows no arrow"}},
    };
    for (const KindCase& c : cases) {
        const std::vector<std::string> findings = findingsWith(CheckLayout(build(c.layout)), "drop-down");
        expectStarts(c, findings);
    }
}

// A page that has to fit its room across and scrolls sideways at rest is found, on a page a tab
// layout does not show at first too; a page that fits is not.
TEST_F(LayoutCheckTest, FindsAPageThatScrollsSidewaysAtRest) {
    const KindCase cases[] = {
        {"a row wider than the window",
         LR"(<HorizontalLayout name="Row" hscrollbar="true"><Control width="400" /></HorizontalLayout>)",
         {"Row: 300x200 scrolls 100 px sideways at rest"}},
        {"a row that fits",
         LR"(<HorizontalLayout name="Row" hscrollbar="true"><Control width="300" /></HorizontalLayout>)",
         {}},
        {"a row wider than the window on the second page of the tabs",
         LR"(<TabLayout name="Pages"><Label text="First" /><HorizontalLayout name="Row" hscrollbar="true"><Control width="350" /></HorizontalLayout></TabLayout>)",
         {"Row: 300x200 scrolls 50 px sideways at rest"}},
    };
    for (const KindCase& c : cases) {
        const std::vector<std::string> findings =
            CheckFitsAcrossAllTabs(build(c.layout), [this] { backend->pumpUntilIdle(); });
        expectStarts(c, findings);
    }
}

// A view around a tab layout that scrolls sideways by the width of the page the tabs show (a page
// sizes the tabs to its shown page, as the settings column of a lock-screen style does) is found
// on the page that needs it: the view used to be looked at only with the first page shown.
TEST_F(LayoutCheckTest, FindsAViewAroundTheTabsThatScrollsSidewaysForOneOfItsPages) {
    duilib::CControlUI* root = build(
        LR"(<HorizontalLayout name="View" hscrollbar="true"><TabLayout name="Pages"><Label text="First" /><Label text="Second" /></TabLayout></HorizontalLayout>)");
    auto* tabs = dynamic_cast<duilib::CTabLayoutUI*>(root->GetManager()->FindControl(L"Pages"));
    ASSERT_NE(tabs, nullptr);
    const auto settle = [this, tabs] {
        tabs->SetMinWidth(tabs->GetCurSel() == 1 ? 360 : 0);
        backend->pumpUntilIdle();
    };
    settle();
    const std::vector<std::string> findings = CheckFitsAcrossAllTabs(root, settle);
    ASSERT_EQ(findings.size(), 1u) << FindingLines(findings);
    EXPECT_TRUE(findings[0].starts_with("View: 300x200 scrolls 60 px sideways at rest")) << findings[0];
}

}  // namespace
}  // namespace zth::test
