// The layout check of the page tests on small hand-made layouts: each kind of fault is found and
// named, and what the layout means to do (floating, scrolling, hidden, ellipsis that is not
// needed) is not taken for one.
#include "support/layoutCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/duilib/comboUI.h"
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

}  // namespace
}  // namespace zth::test
