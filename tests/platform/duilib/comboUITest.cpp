// Combo boxes: selecting items from code and from the drop-down list with the "itemselect"
// report, the list window's life, the items' indices, and the selected text drawn in the combo.
#include "platform/duilib/comboUI.h"

#include <gtest/gtest.h>

#include "platform/duilib/listLabelElementUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/duilib/scrollBarUI.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "support/controlFixture.h"

namespace zth::duilib::test {
namespace {

constexpr const wchar_t* kSizes[] = {L"10", L"11", L"12", L"14", L"16", L"18", L"20",
                                     L"22", L"24", L"26", L"28", L"36", L"48", L"72"};

TEST(ComboUITest, AttributesSetTheComboAndItsItems) {
    CComboUI combo;
    combo.ApplyAttributeList(
        L"textpadding='-16,0,0,0' itemalign='center' itemtextpadding='2,0,2,0' itemfont='1' "
        L"itemtextcolor='#FF333333' itemselectedtextcolor='#FF007DFF' itemhotbkcolor='#FFEEEEEE' "
        L"dropboxsize='44,120' bordercolor='#FFA7A6AA' bordersize='1'");
    const TListInfoUI* info = combo.GetListInfo();
    EXPECT_EQ(show(combo.GetTextPadding()), "(-16,0,0,0)");
    EXPECT_EQ(info->uTextStyle, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    EXPECT_EQ(show(info->rcTextPadding), "(2,0,2,0)");
    EXPECT_EQ(info->nFont, 1);
    EXPECT_EQ(info->dwTextColor, 0xFF333333u);
    EXPECT_EQ(info->dwSelectedTextColor, 0xFF007DFFu);
    EXPECT_EQ(info->dwHotBkColor, 0xFFEEEEEEu);
    EXPECT_EQ(combo.GetDropBoxSize().cx, 44);
    EXPECT_EQ(combo.GetDropBoxSize().cy, 120);
    EXPECT_EQ(combo.GetBorderColor(), 0xFFA7A6AAu);
    EXPECT_EQ(narrow(combo.GetClass()), "ComboUI");
    EXPECT_EQ(combo.GetInterface(L"IListOwner"), static_cast<IListOwnerUI*>(&combo));
}

class ComboTest : public ControlTest {
protected:
    // A combo "font" 60 x 28 at the top left with the fourteen font sizes as items of height 16,
    // and an empty area to its right.
    void SetUp() override {
        ControlTest::SetUp();
        combo = fixed(new CComboUI, L"font", 60, 0);
        for (const wchar_t* size : kSizes) {
            auto* item = new CListLabelElementUI;
            item->SetText(size);
            item->SetFixedHeight(16);
            combo->Add(item);
        }
        openRowOf(28, {combo}, 300, 300);
    }

    IListItemUI* item(int index) {
        return static_cast<IListItemUI*>(combo->GetItemAt(index)->GetInterface(L"ListItem"));
    }

    CComboUI* combo = nullptr;
};

TEST_F(ComboTest, SelectItemFromCode) {
    combo->GetItemAt(5)->SetEnabled(false);
    struct Step {
        int index;
        bool result;
        int selected;
        // The report's new and previous index; none when empty.
        std::vector<std::pair<WPARAM, LPARAM>> reports;
    };
    const Step steps[] = {
        {2, true, 2, {{2, -1}}},
        {2, true, 2, {}},
        // Past the end: the last item.
        {20, true, 13, {{13, 2}}},
        // A disabled item: the old selection goes, nothing is reported.
        {5, false, -1, {}},
        {0, true, 0, {{0, -1}}},
        {-3, false, -1, {}},
    };
    for (const Step& step : steps) {
        recorder.seen.clear();
        EXPECT_EQ(combo->SelectItem(step.index, false), step.result) << step.index;
        EXPECT_EQ(combo->GetCurSel(), step.selected) << step.index;
        std::vector<std::pair<WPARAM, LPARAM>> reports;
        for (const Seen& s : recorder.of("itemselect")) {
            EXPECT_EQ(s.sender, combo);
            reports.emplace_back(s.wParam, s.lParam);
        }
        EXPECT_EQ(reports, step.reports) << step.index;
        for (int i = 0; i < combo->GetCount(); ++i)
            EXPECT_EQ(item(i)->IsSelected(), i == step.selected) << step.index << " item " << i;
        EXPECT_EQ(narrow(combo->GetText()), step.selected >= 0 ? narrow(kSizes[step.selected]) : "") << step.index;
    }
}

TEST_F(ComboTest, ChoosingFromTheDropDownList) {
    combo->SelectItem(1);
    recorder.seen.clear();
    click(combo);
    ASSERT_TRUE(combo->IsDropped());
    const HWND drop = combo->GetDropWindow();
    ASSERT_TRUE(win::IsWindow(drop));
    // Under the combo, as wide as it, as high as the box allows.
    RECT dropRect;
    win::GetWindowRect(drop, &dropRect);
    POINT comboBottomLeft{combo->GetPos().left, combo->GetPos().bottom};
    win::ClientToScreen(hwnd, &comboBottomLeft);
    EXPECT_EQ(dropRect.left, comboBottomLeft.x);
    EXPECT_EQ(dropRect.top, comboBottomLeft.y);
    EXPECT_EQ(dropRect.right - dropRect.left, 60);
    EXPECT_EQ(dropRect.bottom - dropRect.top, 150);
    // The items show in the list window.
    CControlUI* fourth = combo->GetItemAt(3);
    EXPECT_NE(fourth->GetManager(), &pm());
    const RECT inList = fourth->GetPos();
    clickIn(drop, POINT{(inList.left + inList.right) / 2, (inList.top + inList.bottom) / 2});
    backend->pumpUntilIdle();

    const std::vector<Seen> reports = recorder.of("itemselect");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].sender, combo);
    EXPECT_EQ(reports[0].wParam, 3u);
    EXPECT_EQ(reports[0].lParam, 1);
    // The pointer was over the list, outside the combo's window.
    EXPECT_EQ(reports[0].ptMouse.x, -1);
    EXPECT_EQ(reports[0].ptMouse.y, -1);
    EXPECT_FALSE(combo->IsDropped());
    EXPECT_FALSE(win::IsWindow(drop));
    EXPECT_EQ(fourth->GetManager(), &pm());
    EXPECT_EQ(fourth->GetParent(), combo);
    EXPECT_EQ(narrow(combo->GetText()), "14");
}

// A combo narrower than its entries (the font-size combo beside a size edit) opens a list wide
// enough for the widest entry and the scroll bar, drawn in its window's fonts.
TEST_F(ComboTest, AListIsAtLeastAsWideAsItsWidestEntry) {
    pm().AddFont(0, L"sans-serif", 20, true, false, false);
    combo->SetItemFont(0);
    combo->SetFixedWidth(16);
    backend->pumpUntilIdle();
    click(combo);
    ASSERT_TRUE(combo->IsDropped());
    RECT dropRect;
    win::GetWindowRect(combo->GetDropWindow(), &dropRect);
    const SIZE widest = CRenderEngine::GetTextSize(nullptr, &pm(), L"72", 0, DT_SINGLELINE);
    // The border and the scroll bar of fourteen entries that need more than the list's height.
    EXPECT_GE(dropRect.right - dropRect.left, widest.cx + 2 + 10);
    CControlUI* item = combo->GetItemAt(13);
    EXPECT_EQ(item->GetManager()->GetFontInfo(0).iSize, 20);
    TPaintedText text;
    ASSERT_TRUE(item->GetPaintedText(text));
    EXPECT_GE(text.rc.right - text.rc.left, widest.cx);
}

// A page selects the stored choice while its combo stands in a hidden container (a page not
// shown yet): the choice is taken all the same and shows once the container does.
TEST_F(ComboTest, AComboInAHiddenContainerTakesASelection) {
    CContainerUI* row = static_cast<CContainerUI*>(combo->GetParent());
    row->SetVisible(false);
    ASSERT_FALSE(combo->IsVisible());
    EXPECT_TRUE(combo->SelectItem(3, false));
    EXPECT_EQ(combo->GetCurSel(), 3);
    EXPECT_EQ(narrow(combo->GetText()), "14");
    combo->SetVisible(false);
    EXPECT_TRUE(combo->SelectItem(4, false));
    EXPECT_EQ(narrow(combo->GetText()), "16");
    // An item hidden itself is still passed over.
    combo->GetItemAt(6)->SetVisible(false);
    EXPECT_FALSE(combo->SelectItem(6, false));
    combo->SetVisible(true);
    row->SetVisible(true);
    EXPECT_TRUE(combo->SelectItem(2, false));
    EXPECT_EQ(narrow(combo->GetText()), "12");
}

// The arrow of a box (a size edit and the combo beside it) opens its list under the whole box, as
// wide as the box, with room for the scroll bar beside the entries.
TEST_F(ComboTest, AnAnchoredListOpensUnderItsAnchorAtItsWidth) {
    combo->SetFixedWidth(16);
    auto* edit = fixed(new CControlUI, nullptr, 30, 0);
    auto* row = static_cast<CContainerUI*>(combo->GetParent());
    row->AddAt(edit, 0);
    auto* box = fixed(new CHorizontalLayoutUI, nullptr, 46, 0);
    row->AddAt(box, 2);
    row->Remove(edit, true);
    row->Remove(combo, true);
    box->Add(edit);
    box->Add(combo);
    row->SetPadding(RECT{40, 0, 0, 0});
    combo->SetDropAnchor(box);
    backend->pumpUntilIdle();
    click(combo);
    ASSERT_TRUE(combo->IsDropped());
    RECT dropRect;
    win::GetWindowRect(combo->GetDropWindow(), &dropRect);
    POINT boxBottomLeft{box->GetPos().left, box->GetPos().bottom};
    win::ClientToScreen(hwnd, &boxBottomLeft);
    EXPECT_EQ(dropRect.left, boxBottomLeft.x);
    EXPECT_EQ(dropRect.top, boxBottomLeft.y);
    EXPECT_EQ(dropRect.right - dropRect.left, 46);
    // Each entry lies left of the scroll bar, wide enough for its digits.
    CControlUI* last = combo->GetItemAt(13);
    auto* list = static_cast<CContainerUI*>(last->GetParent());
    ASSERT_NE(list->GetVerticalScrollBar(), nullptr);
    ASSERT_TRUE(list->GetVerticalScrollBar()->IsVisible());
    EXPECT_LE(last->GetPos().right, list->GetVerticalScrollBar()->GetPos().left);
    TPaintedText text;
    ASSERT_TRUE(last->GetPaintedText(text));
    EXPECT_GE(text.rc.right - text.rc.left, CRenderEngine::GetTextSize(nullptr, last->GetManager(), L"72", -1,
                                                                       DT_SINGLELINE).cx);
    combo->CloseDropDown();
}

TEST_F(ComboTest, TheListClosesWithoutAChoice) {
    struct Case {
        const char* what;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"escape", [&] { backend->key(combo->GetDropWindow(), win::VK_ESCAPE); }},
        {"a click elsewhere in the window", [&] { click(POINT{200, 200}); }},
        {"disabling the combo", [&] { combo->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        combo->SetEnabled(true);
        click(combo);
        ASSERT_TRUE(combo->IsDropped()) << c.what;
        const HWND drop = combo->GetDropWindow();
        recorder.seen.clear();
        c.close();
        backend->pumpUntilIdle();
        EXPECT_FALSE(combo->IsDropped()) << c.what;
        EXPECT_FALSE(win::IsWindow(drop)) << c.what;
        EXPECT_TRUE(recorder.of("itemselect").empty()) << c.what;
        EXPECT_EQ(combo->GetItemAt(0)->GetManager(), &pm()) << c.what;
    }
}

// A page's "itemselect" handler may show a message box: the box takes the activation, which
// closes the list while the list is still handling the release that chose; the list and its
// window object stay usable until that handling is over, and the pointer then goes on.
TEST_F(ComboTest, AMessageBoxShownOnTheChoiceClosesTheListUnderItsOwnHandling) {
    struct Case {
        const char* what;
        std::function<void(HWND drop, POINT at)> choose;
    };
    const Case cases[] = {
        {"a click", [&](HWND drop, POINT at) { clickIn(drop, at); }},
        {"the down key", [&](HWND drop, POINT) { backend->key(drop, win::VK_DOWN); }},
    };
    for (const Case& c : cases) {
        combo->SelectItem(1);
        HostWindow box;
        int shown = 0;
        recorder.onNotify = [&](TNotifyUI& msg) {
            if (msg.sType != DUI_MSGTYPE_ITEMSELECT)
                return;
            ++shown;
            ASSERT_NE(box.Create(hwnd, L"notice", win::WS_POPUP | win::WS_VISIBLE, 0, 100, 100, 120, 60), nullptr);
            backend->expectModal([&](HWND modal) {
                EXPECT_FALSE(combo->IsDropped()) << c.what << ": the box took the activation from the list";
                win::DestroyWindow(modal);
            });
            box.ShowModal();
        };
        click(combo);
        ASSERT_TRUE(combo->IsDropped()) << c.what;
        const HWND drop = combo->GetDropWindow();
        RECT dropRect;
        win::GetWindowRect(drop, &dropRect);
        c.choose(drop, centre(combo->GetItemAt(3)));
        backend->pumpUntilIdle();
        recorder.onNotify = nullptr;
        EXPECT_EQ(shown, 1) << c.what;
        EXPECT_FALSE(combo->IsDropped()) << c.what;
        EXPECT_FALSE(win::IsWindow(drop)) << c.what;
        EXPECT_EQ(combo->GetItemAt(3)->GetManager(), &pm()) << c.what;

        // The pointer where the list was: the combo's window takes it.
        POINT at{(dropRect.left + dropRect.right) / 2, (dropRect.top + dropRect.bottom) / 2};
        win::ScreenToClient(hwnd, &at);
        backend->mouseMove(hwnd, at.x, at.y);
        backend->click(hwnd, at.x, at.y);
        backend->wheel(hwnd, at.x, at.y, -120);
        backend->pumpUntilIdle();
        EXPECT_FALSE(combo->IsDropped()) << c.what;
    }
}

TEST_F(ComboTest, KeysStepThroughTheItems) {
    combo->GetItemAt(1)->SetEnabled(false);
    combo->SelectItem(0);
    combo->SetFocus();
    recorder.seen.clear();
    key(win::VK_DOWN);
    EXPECT_EQ(combo->GetCurSel(), 2);
    key(win::VK_UP);
    EXPECT_EQ(combo->GetCurSel(), 0);
    key(win::VK_UP);
    EXPECT_EQ(combo->GetCurSel(), 0);
    EXPECT_EQ(recorder.of("itemselect").size(), 2u);
    // In the open list the keys move the selection too.
    click(combo);
    backend->key(combo->GetDropWindow(), win::VK_DOWN);
    EXPECT_EQ(combo->GetCurSel(), 2);
    backend->key(combo->GetDropWindow(), win::VK_RETURN);
    backend->pumpUntilIdle();
    EXPECT_FALSE(combo->IsDropped());
    EXPECT_EQ(combo->GetCurSel(), 2);
}

TEST_F(ComboTest, ChangingItemsKeepsIndicesAndSelection) {
    combo->SelectItem(3);
    combo->RemoveAt(1);
    EXPECT_EQ(combo->GetCurSel(), 2);
    EXPECT_EQ(narrow(combo->GetText()), "14");
    for (int i = 0; i < combo->GetCount(); ++i)
        EXPECT_EQ(item(i)->GetIndex(), i);
    auto* first = new CListLabelElementUI;
    first->SetText(L"8");
    combo->AddAt(first, 0);
    EXPECT_EQ(combo->GetCurSel(), 3);
    EXPECT_EQ(item(0)->GetOwner(), static_cast<IListOwnerUI*>(combo));
    combo->RemoveAt(3);
    EXPECT_EQ(combo->GetCurSel(), -1);
    EXPECT_EQ(narrow(combo->GetText()), "");
    // Removing the items while the list is open closes it first.
    click(combo);
    ASSERT_TRUE(combo->IsDropped());
    const HWND drop = combo->GetDropWindow();
    combo->RemoveAll();
    backend->pumpUntilIdle();
    EXPECT_FALSE(win::IsWindow(drop));
    EXPECT_EQ(combo->GetCount(), 0);
}

TEST_F(ComboTest, DestroyingTheOpenComboTakesItsListAlong) {
    click(combo);
    const HWND drop = combo->GetDropWindow();
    ASSERT_TRUE(win::IsWindow(drop));
    static_cast<CContainerUI*>(combo->GetParent())->Remove(combo);
    backend->pumpUntilIdle();
    EXPECT_FALSE(win::IsWindow(drop));
}

TEST_F(ComboTest, TheSelectedTextIsDrawnInTheCombo) {
    auto* block = new CListLabelElementUI;
    block->SetText(L"\u2588\u2588");
    combo->Add(block);
    combo->SetSelectedItemTextColor(0xFFFF0000);
    combo->SetItemTextColor(0xFF0000FF);
    // Left of the arrow the combo draws itself.
    const RECT textPart{combo->GetPos().left, combo->GetPos().top, combo->GetArrowRect().left, combo->GetPos().bottom};
    const RECT nothing = ink(textPart, kWhite);
    EXPECT_EQ(nothing.right, nothing.left) << show(nothing);
    combo->SelectItem(combo->GetCount() - 1);
    const RECT text = ink(textPart, kWhite);
    ASSERT_GT(text.right, text.left);
    EXPECT_EQ(pixel((text.left + text.right) / 2, (text.top + text.bottom) / 2), 0xFFFF0000u);
}

// A combo whose skin gives it no picture draws its own arrow at its right end at every width that
// holds one, so that it does not read as a text box, and a long text stops short of the arrow; a
// picture of the skin takes the arrow's place.
TEST_F(ComboTest, WithoutAPictureTheComboDrawsItsOwnArrowAndTheTextStopsShortOfIt) {
    auto* block = new CListLabelElementUI;
    block->SetText(L"\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588");
    combo->Add(block);
    combo->SetSelectedItemTextColor(0xFFFF0000);
    combo->SelectItem(combo->GetCount() - 1);
    for (const int width : {24, 60, 110, 200}) {
        combo->SetFixedWidth(width);
        backend->pumpUntilIdle();
        const RECT pos = combo->GetPos();
        const RECT arrow = combo->GetArrowRect();
        const std::string what = "width " + std::to_string(width) + ", arrow at " + show(arrow);
        ASSERT_FALSE(IsRectEmpty(arrow)) << what;
        EXPECT_GE(arrow.left, pos.right - 20) << what;
        EXPECT_LE(arrow.right, pos.right) << what;
        const RECT drawn = ink(arrow, kWhite);
        EXPECT_GT(drawn.right, drawn.left) << what;
        // No red of the text in the arrow's room.
        for (long x = pos.right - 20; x < pos.right - 1; ++x)
            for (long y = pos.top + 1; y < pos.bottom - 1; ++y)
                ASSERT_NE(pixel(x, y), 0xFFFF0000u) << what << " at " << x << "," << y;
    }
    combo->SetNormalImage(L"file='arrow.png' dest='40,6,56,22'");
    combo->SetFixedWidth(60);
    backend->pumpUntilIdle();
    EXPECT_EQ(show(combo->GetArrowRect()), "(40,6,56,22)");
}

// A combo of the program's kind: its own selection routine and text painting.
class OwnCombo : public CComboUI {
public:
    bool SelectItem(int iIndex, bool bTakeFocus) override {
        asked.emplace_back(iIndex, bTakeFocus);
        return CComboUI::SelectItem(iIndex, bTakeFocus);
    }
    void PaintText(HDC) override { ++paints; }

    std::vector<std::pair<int, bool>> asked;
    int paints = 0;
};

TEST_F(ComboTest, TheListAndTheKeysUseTheCombosOwnSelectionAndPainting) {
    auto* own = new OwnCombo;
    own->SetFixedHeight(20);
    for (const wchar_t* text : {L"a", L"b", L"c"}) {
        auto* entry = new CListLabelElementUI;
        entry->SetText(text);
        entry->SetFixedHeight(16);
        own->Add(entry);
    }
    static_cast<CContainerUI*>(pm().GetRoot())->Add(own);
    backend->pumpUntilIdle();
    EXPECT_GT(own->paints, 0);
    click(own);
    const RECT second = own->GetItemAt(1)->GetPos();
    clickIn(own->GetDropWindow(), POINT{(second.left + second.right) / 2, (second.top + second.bottom) / 2});
    own->SetFocus();
    key(win::VK_DOWN);
    EXPECT_EQ(own->asked, (std::vector<std::pair<int, bool>>{{1, true}, {2, false}}));
    EXPECT_EQ(own->GetCurSel(), 2);
}

}  // namespace
}  // namespace zth::duilib::test
