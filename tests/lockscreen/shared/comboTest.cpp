// The font-size combo of the lock-screen text rows: its selection reports and the text it paints
// beside its owner row's size edit.
#include "lockscreen/shared/combo.h"

#include <gtest/gtest.h>

#include "editkit/colours/fontSizeCombo.h"
#include "platform/duilib/editUI.h"
#include "support/pageFixture.h"
#include "ui/zListCell.h"

namespace zth::test {
namespace {

class ComboTest : public PageTest {
protected:
    // A filled combo of the owner, 60 x 28 with no picture, in a window.
    Combo* openCombo(ZListCell* owner) {
        auto* combo = new Combo(owner);
        fillFontSizeCombo(combo);
        combo->SetFixedWidth(60);
        combo->SetFixedHeight(28);
        openColumnOf({combo}, 200, 100);
        return combo;
    }
    std::vector<duilib::test::Seen> selections() const { return recorder.of("itemselect"); }
};

TEST_F(ComboTest, SelectingReportsEachChangeOnceWithTheNewAndOldIndex) {
    Combo* combo = openCombo(nullptr);
    EXPECT_TRUE(combo->SelectItem(2));
    EXPECT_TRUE(combo->SelectItem(2)) << "the same index again";
    ASSERT_EQ(selections().size(), 1u);
    EXPECT_TRUE(combo->SelectItem(20)) << "past the end: the last item";
    EXPECT_EQ(combo->GetCurSel(), 13);
    ASSERT_EQ(selections().size(), 2u);
    EXPECT_EQ(selections().back().sender, combo);
    EXPECT_EQ(selections().back().wParam, 13u);
    EXPECT_EQ(selections().back().lParam, 2);
}

TEST_F(ComboTest, ADisabledItemClearsTheSelectionWithoutAReport) {
    Combo* combo = openCombo(nullptr);
    ASSERT_TRUE(combo->SelectItem(4));
    combo->GetItemAt(7)->SetEnabled(false);
    EXPECT_FALSE(combo->SelectItem(7));
    EXPECT_EQ(combo->GetCurSel(), -1);
    EXPECT_EQ(selections().size(), 1u);
}

TEST_F(ComboTest, PaintsTheSelectedSizeOnlyWhileTheOwnerHasNoSizeEdit) {
    ZListCell withoutEdit;
    ZListCell withEdit;
    CEditUI edit;
    withEdit.fontSizeEdit = &edit;
    struct Case {
        const char* owner;
        Combo* combo;
        bool painted;
    };
    const Case cases[] = {{"none", new Combo(nullptr), true},
                          {"row without edit", new Combo(&withoutEdit), true},
                          {"row with its edit", new Combo(&withEdit), false}};
    for (const Case& c : cases) {
        fillFontSizeCombo(c.combo);
        c.combo->SetFixedWidth(60);
        c.combo->SetFixedHeight(28);
    }
    openColumnOf({cases[0].combo, cases[1].combo, cases[2].combo}, 200, 150);
    for (const Case& c : cases) {
        c.combo->SelectItem(11);
        // The text only: the drop arrow at the right end is drawn in every case.
        RECT text = c.combo->GetPos();
        text.right = c.combo->GetArrowRect().left;
        const RECT ink = this->ink(text, duilib::test::kWhite);
        EXPECT_EQ(ink.right > ink.left, c.painted) << c.owner << ", ink " << duilib::test::show(ink);
    }
}

}  // namespace
}  // namespace zth::test
