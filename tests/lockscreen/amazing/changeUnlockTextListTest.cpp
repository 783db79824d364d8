// The lock-screen text element list on the text and clock page: the preview items it places
// from the layout, and the colour, size and alignment choices of its rows, read back from the
// layout file of a theme opened anew.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "lockscreen/shared/combo.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/duilib/scrollBarUI.h"
#include "platform/win/gdi.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/standardControls.h"
#include "support/leakCheck.h"
#include "support/messageBoxScript.h"
#include "timerPageFixture.h"
#include "ui/colorPicker.h"
#include "ui/languageTables.h"

namespace zth::test {
namespace {

class TextListTest : public TimerPageTest {
protected:
    // Types over the whole text of the row's size edit, key by key as a user does.
    void typeSize(const std::string& key, const std::wstring& text) {
        CEditUI* edit = row(key)->fontSizeEdit;
        click(edit);
        edit->SetSel(0, static_cast<int>(edit->GetText().str().size()));
        if (text.empty())
            backend->key(hwnd, win::VK_BACK);
        else
            type(text);
        backend->pumpUntilIdle();
    }
    std::string storedSize(const std::string& key) { return storedText(key)["size"]; }
    // The window's pixels that are not the white of its background.
    int inkedPixels() {
        cairo_surface_t* surface = win::GetWindowSurface(hwnd);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        int inked = 0;
        for (int y = 0; y < cairo_image_surface_get_height(surface); ++y)
            for (int x = 0; x < cairo_image_surface_get_width(surface); ++x)
                inked += *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) != 0xFFFFFFFFu ? 1 : 0;
        return inked;
    }
    // Whether the button shows its selected picture.
    static bool lit(CButtonUI* button) { return std::wstring(button->GetBkImage()).find(L"sel_") != std::wstring::npos; }
};

TEST_F(TextListTest, TheDateSampleFollowsTheLanguage) {
    openPage(kVersionVexo80, kThreeTexts);
    EXPECT_EQ(item("system.date")->getText(), L"10月16日 星期一");
    showLanguage(1);
    broadcast(kNotifyReloadDataMsg);
    EXPECT_EQ(item("system.date")->getText(), L"Mon, Oct 16");
    EXPECT_EQ(item("system.ownerinfo.text")->getText(), GetLanguageText(L"kTransformation_lock_timer_sign"));
}

// Midnight to one o'clock is morning too, so the sample reads AM there.
TEST_F(TextListTest, TheAmPmSampleFollowsTheLocalTimeWithMidnightAsMorning) {
    struct Case {
        int hour, minute, second;
        const wchar_t* key;
    };
    const Case cases[] = {{0, 30, 0, L"kTransformation_lock_timer_am"},
                          {11, 59, 0, L"kTransformation_lock_timer_am"},
                          {12, 0, 0, L"kTransformation_lock_timer_am"},
                          {12, 0, 1, L"kTransformation_lock_timer_pm"},
                          {23, 59, 59, L"kTransformation_lock_timer_pm"}};
    openPage(kVersionVexo80, kThreeTexts);
    for (const Case& c : cases) {
        clock.setLocalTime({2026, 3, 2, 1, c.hour, c.minute, c.second, 0});
        broadcast(kNotifyReloadDataMsg);
        EXPECT_EQ(item("system.time.ampm")->getText(), GetLanguageText(c.key)) << c.hour << ":" << c.minute << ":"
                                                                               << c.second;
    }
}

TEST_F(TextListTest, ItemsAreCutAtTheScreenOfTheVersion) {
    struct Case {
        int version;
        RECT owner;
    };
    const Case cases[] = {{kVersionVexo80, {100, 1900, 400, 1920}}, {kVersionVexo91, {100, 1900, 400, 2160}}};
    openHost(kVersionVexo80);
    for (const Case& c : cases) {
        ASSERT_NE(openLayout(c.version, kThreeTexts), nullptr);
        broadcast(kNotifyReloadDataMsg);
        EXPECT_EQ(show(item("system.time.ampm")->getBounds()), show({1000, 400, 1080, 460})) << c.version;
        EXPECT_EQ(show(item("system.ownerinfo.text")->getBounds()), show(c.owner)) << c.version;
        EXPECT_EQ(item("system.date")->isZoneChecked(), c.version == kVersionVexo91);
        EXPECT_EQ(item("system.date")->pageValue, kLockElementDate);
        EXPECT_EQ(TimerPreviewItems().find("system.date"), item("system.date"));
    }
}

// The canvas takes no negative place: such an element shows no item and leaves no entry behind.
TEST_F(TextListTest, AnElementLeftOfTheScreenGetsNoItem) {
    openPage(kVersionVexo80, R"(<text src="system.date" x="-10" y="300" w="400" h="60" size="20"/>)" + kAmPmText);
    EXPECT_EQ(item("system.date"), nullptr);
    EXPECT_EQ(TimerPreviewItems().find("system.date"), nullptr);
    EXPECT_NE(item("system.time.ampm"), nullptr);
}

TEST_F(TextListTest, RowsShowTheStoredAttributes) {
    openPage(kVersionVexo80, kThreeTexts);
    CChangeUnlockTextListItem* date = row("system.date");
    EXPECT_EQ(date->nameLabel()->GetText().str(), GetLanguageText(L"kTransformation_lock_timer_date"));
    EXPECT_EQ(date->fontSizeEdit->GetText().str(), L"20");
    EXPECT_EQ(date->colorButton()->GetBkColor(), 0xFF112233u);
    EXPECT_EQ(item("system.time.ampm")->getFontSize(), 22);
    EXPECT_EQ(item("system.time.ampm")->getTextColor(), 0xFF445566u);
}

TEST_F(TextListTest, AChosenComboEntryWritesItsSize) {
    openPage(kVersionVexo80, kThreeTexts);
    row("system.date")->sizeCombo()->SelectItem(11);
    backend->pumpUntilIdle();
    EXPECT_EQ(storedSize("system.date"), "36");
    EXPECT_EQ(row("system.date")->fontSizeEdit->GetText().str(), L"36");
    EXPECT_EQ(item("system.date")->getFontSize(), 36);
}

// The combo is the arrow of the size box: its list opens under the whole box, the size edit
// included, as wide as the box, the entries' digits left of the list's scroll bar (it opened a
// list about 27 pixels wide under the arrow, its scroll bar over the digits).
TEST_F(TextListTest, TheSizeListOpensUnderTheSizeBoxAtItsWidth) {
    openPage(kVersionVexo80, kThreeTexts);
    Combo* combo = row("system.date")->sizeCombo();
    CControlUI* box = combo->GetParent();
    click(combo);
    backend->pumpUntilIdle();
    ASSERT_TRUE(combo->IsDropped());
    RECT drop;
    win::GetWindowRect(combo->GetDropWindow(), &drop);
    POINT boxBottomLeft{box->GetPos().left, box->GetPos().bottom};
    win::ClientToScreen(hwnd, &boxBottomLeft);
    EXPECT_EQ(drop.left, boxBottomLeft.x);
    EXPECT_EQ(drop.top, boxBottomLeft.y);
    EXPECT_EQ(drop.right - drop.left, box->GetPos().right - box->GetPos().left);
    CControlUI* entry = combo->GetItemAt(combo->GetCount() - 1);
    auto* list = static_cast<CContainerUI*>(entry->GetParent());
    ASSERT_NE(list->GetVerticalScrollBar(), nullptr);
    duilib::TPaintedText text;
    ASSERT_TRUE(entry->GetPaintedText(text));
    RECT ink{};
    EXPECT_TRUE(CRenderEngine::TextFits(entry->GetManager(), text.rc, text.sText, text.iFont, text.uStyle, &ink));
    if (list->GetVerticalScrollBar()->IsVisible()) {
        EXPECT_LE(text.rc.right, list->GetVerticalScrollBar()->GetPos().left);
    }
    combo->CloseDropDown();
}

// A layout that cannot be written (here a folder stands where the file was) keeps the item as it
// was, and the designer learns that nothing was saved.
TEST_F(TextListTest, AChoiceThatCannotBeSavedWarnsAndLeavesTheItem) {
    openPage(kVersionVexo80, kThreeTexts);
    const int before = item("system.date")->getFontSize();
    std::filesystem::remove(programFolder() + kLayoutFile);
    std::filesystem::create_directory(programFolder() + kLayoutFile);
    int warned = 0;
    backend->expectModal([&](HWND box) {
        ShownMessageBox read;
        EXPECT_TRUE(readMessageBox(box, read));
        EXPECT_EQ(read.text, GetLanguageText(L"kWarn_LockLayout_NotSaved"));
        ++warned;
        pressMessageBoxOk(*backend, box);
    });
    row("system.date")->sizeCombo()->SelectItem(11);
    backend->pumpUntilIdle();
    backend->clearModalActions();
    EXPECT_EQ(warned, 1);
    EXPECT_EQ(item("system.date")->getFontSize(), before);
}

// A size of 0 or none would hide the text on the phone: only a positive number is written.
TEST_F(TextListTest, OnlyATypedPositiveSizeIsWritten) {
    struct Case {
        const wchar_t* typed;
        const char* stored;
        int itemSize;
    };
    const Case cases[] = {{L"24", "24", 24}, {L"0", "24", 24}, {L"", "24", 24}, {L"007", "7", 7}};
    openPage(kVersionVexo80, kThreeTexts);
    for (const Case& c : cases) {
        typeSize("system.date", c.typed);
        EXPECT_EQ(storedSize("system.date"), c.stored) << sys::wideToUtf8(c.typed);
        EXPECT_EQ(item("system.date")->getFontSize(), c.itemSize) << sys::wideToUtf8(c.typed);
    }
    EXPECT_EQ(storedSize("system.time.ampm"), "22");
    EXPECT_EQ(storedSize("system.ownerinfo.text"), "24");
}

// The size box takes any digits and writes each size as it is typed; the preview draws a size past
// what a face can be scaled to at the largest it draws text at. A size no integer holds is
// written nowhere, as any other size that is not a positive number.
TEST_F(TextListTest, ASizeTooLargeToDrawIsKeptAsTypedAndThePreviewStillPaints) {
    struct Case {
        const wchar_t* typed;
        const char* stored;
    };
    const Case cases[] = {{L"999999999", "999999999"}, {L"2147483648", "214748364"}, {L"99999999999", "999999999"}};
    openPage(kVersionVexo80, kThreeTexts);
    ASSERT_EQ(LeaksFoundNow(), 0) << "leaks before the sizes were typed";
    for (const Case& c : cases) {
        typeSize("system.date", c.typed);
        EXPECT_EQ(storedSize("system.date"), c.stored) << sys::wideToUtf8(c.typed);
        EXPECT_EQ(item("system.date")->getFontSize(), std::stoi(c.stored)) << sys::wideToUtf8(c.typed);
        ASSERT_TRUE(win::InvalidateRect(hwnd, nullptr, false));
        ASSERT_TRUE(win::UpdateWindow(hwnd));
        backend->pumpUntilIdle();
        EXPECT_EQ(LeaksFoundNow(), 0) << "painting the preview at the size typed as " << sys::wideToUtf8(c.typed);
        // The window paints on: its drawing broke off at the text (two lines of the preview showed).
        EXPECT_GT(inkedPixels(), 20000) << sys::wideToUtf8(c.typed);
    }
}

TEST_F(TextListTest, APickedColourIsWrittenAndACancelledOneIsNot) {
    struct Case {
        const wchar_t* typed;  // null: cancelled
        const char* stored;
        DWORD swatch;
    };
    // Half-transparent red shows on white as a light red.
    const Case cases[] = {{L"80FF0000", "#80ff0000", 0xFFFE7E7E}, {nullptr, "#80ff0000", 0xFFFE7E7E}};
    openPage(kVersionVexo80, kThreeTexts);
    for (const Case& c : cases) {
        backend->expectModal([&](HWND dialog) {
            if (c.typed == nullptr) {
                backend->click(win::GetDlgItem(dialog, win::IDCANCEL), 3, 3);
                return;
            }
            const HWND field = win::GetDlgItem(dialog, kColorPickerHexFieldId);
            backend->click(field, 2, 2);
            win::SendMessageW(field, win::EM_SETSEL, 0, -1);
            backend->typeText(field, c.typed);
            backend->click(win::GetDlgItem(dialog, win::IDOK), 3, 3);
        });
        click(row("system.date")->colorButton());
        backend->pumpUntilIdle();
        EXPECT_EQ(storedText("system.date")["color"], c.stored);
        EXPECT_EQ(row("system.date")->colorButton()->GetBkColor(), c.swatch);
        EXPECT_EQ(item("system.date")->getTextColor(), 0x80FF0000u);
    }
}

TEST_F(TextListTest, TheStoredAlignmentLightsItsButtonAndAClickWritesAnother) {
    openPage(kVersionVexo80, kThreeTexts);
    for (const char* key : {"system.time.ampm", "system.ownerinfo.text"}) {
        const auto& buttons = row(key)->alignButtons();
        EXPECT_FALSE(lit(buttons[0]) || lit(buttons[1])) << key;
        EXPECT_TRUE(lit(buttons[2])) << key << ": right, or a word that is neither left nor center";
    }
    click(row("system.ownerinfo.text")->alignButtons()[0]);
    backend->pumpUntilIdle();
    EXPECT_EQ(storedText("system.ownerinfo.text")["align"], "left");
    EXPECT_TRUE(lit(row("system.ownerinfo.text")->alignButtons()[0]));
    EXPECT_FALSE(lit(row("system.ownerinfo.text")->alignButtons()[2]));
    EXPECT_EQ(storedText("system.time.ampm")["align"], "right");
}

TEST_F(TextListTest, SelectingARowSelectsOnlyItsItem) {
    openPage(kVersionVexo80, kThreeTexts);
    recorder.seen.clear();
    click(row("system.time.ampm")->nameLabel());
    backend->pumpUntilIdle();
    EXPECT_TRUE(item("system.time.ampm")->isSelected());
    for (const char* other : {"system.date", "system.ownerinfo.text", "ItemTimeShow"})
        EXPECT_FALSE(item(other)->isSelected()) << other;
    const auto sent = recorder.of("Nodfiy_SendMsg_Select_Item");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().sender, list());
    EXPECT_EQ(sent.front().wParam, reinterpret_cast<WPARAM>(item("system.time.ampm")));
    EXPECT_EQ(panel.xEdit->GetText().str(), L"1000");
    EXPECT_EQ(panel.widthEdit->GetText().str(), L"80");
    EXPECT_EQ(explanation.GetText().str(), GetLanguageText(L"kTransformation_lock_ampm"));
}

// The canvas emptied by its host and a reload without theme leave no entry of a deleted item.
TEST_F(TextListTest, SelectingAfterAReloadWithoutThemeTouchesNoDeletedItem) {
    openPage(kVersionVexo80, kThreeTexts);
    delete g_currentTheme;
    g_currentTheme = nullptr;
    canvas->removeAllItems();
    broadcast(kNotifyReloadDataMsg);
    click(row("system.date") != nullptr ? static_cast<CControlUI*>(row("system.date")) : list());
    backend->pumpUntilIdle();
    EXPECT_TRUE(TimerPreviewItems().items().empty());
}

}  // namespace
}  // namespace zth::test
