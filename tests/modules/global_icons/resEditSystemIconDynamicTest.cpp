// The dynamic icons page: its four grids, the three switches and the icon row they shape on the
// system icons preview, the text colours, single replaces and the batch upload by drop.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "editkit/canvas/drawItem.h"
#include "editkit/pictures/pictureViewCell.h"
#include "editkit/pictures/zResPicturePage.h"
#include "iconsPageFixture.h"
#include "model/theme/themeNode.h"
#include "model/theme/themeResource.h"
#include "modules/global_icons/resEditSystemIconDynamic.h"
#include "platform/win/dialogs.h"
#include "platform/win/messages.h"
#include "platform/win/shellDrop.h"
#include "platform/win/standardControls.h"
#include "platform/win/window.h"
#include "support/pictureFixtures.h"
#include "ui/colorHelpers.h"
#include "ui/colorPicker.h"
#include "ui/uiHelpers.h"
#include "support/moduleLayoutSweep.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;
using Dynamic = CResEditSystemIconDynamic;

// Parent node of the pictures: storedIcons() walks its children, and the tests read one picture by
// adding its file name. The launcher text node holds the text colours as strings such as
// "#ff336699".
const NodePath kDynamicIcons{"icons", "system", "dynamic_icons"};
const NodePath kLauncherText{"launcher", "text"};

// Turns the window's dropped files into the main window's "Notify_Drag_File" broadcast.
class DropBroadcast : public IMessageFilterUI {
public:
    // The manager is borrowed and must outlive the filter, since each drop goes through this
    // pointer.
    explicit DropBroadcast(CPaintManagerUI* manager) : _manager(manager) {}
    LRESULT MessageHandler(UINT message, WPARAM wParam, LPARAM, bool&) override {
        // wParam is the drop handle and travels on unchanged as the notification's wParam. The
        // last parameter is left as the caller set it, so the filter does not claim the message.
        if (message == win::WM_DROPFILES)
            _manager->SendNotify(nullptr, kNotifyDragFile, wParam, 0);
        return 0;
    }

private:
    CPaintManagerUI* _manager;
};

// Binary mode keeps line-end translation out of the comparison. A file that cannot be opened gives
// an empty string, so two missing files would compare as equal.
std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Drives the page through the hosted window and checks each action in three places: the theme's
// stored values, the grids' entries and the items drawn on the preview. Call showDynamicTab()
// first, because the other helpers rely on the window, the current theme and the page it sets up.
class DynamicIconsPageTest : public IconsPageTest {
public:
    // The module page (made by the first call) on the dynamic tab of a newly opened theme of the
    // version with its three switches on, drops broadcast as the main window broadcasts them.
    void showDynamicTab(int version, int language = 0, SIZE screen = {1280, 1024}) {
        // The window and the filter are set up once, so a test can loop over versions without
        // drops being broadcast twice. On later calls `screen` has no effect and `language`
        // reaches openTheme() only.
        if (host == nullptr) {
            hostPage(language, screen);
            pm().AddMessageFilter(&_drops);
            win::DragAcceptFiles(hwnd, true);
        }
        openTheme(version, language == 0);
        // The switches belong to the theme just opened, so they are set after openTheme() and
        // before the click that brings up the tab.
        g_currentTheme->setDeskclockDynamicIcon(true);
        g_currentTheme->setCalendarDynamicIcon(true);
        g_currentTheme->setWeatherDynamicIcon(true);
        choose(L"ResEditIconSystemDynamicBtn");
    }
    Dynamic* page() {
        auto* tabs = static_cast<CContainerUI*>(named(L"ResEditIconSystemModule"));
        // The dynamic page is the second tab, at index 1. The cast gives null if another type
        // stands there, and grid() uses the result unchecked.
        return dynamic_cast<Dynamic*>(tabs->GetItemAt(1));
    }
    ZResPicturePage* grid(Dynamic::Group group) { return page()->grid(group); }

    // A PNG of that side in the test's own folder (not the theme's).
    std::wstring icon(const std::string& name, int side, std::uint32_t colour = 0xFF2080C0u) {
        // The file name matters as much as the picture, because the batch stores a dropped file
        // under the resource of the same name.
        auto bitmap = makeBitmap(side, side, [colour](int, int) { return colour; });
        return sys::utf8ToWide(writeProgramFile("in/" + name, encodedBytes(*bitmap, L"image/png")));
    }
    // Keeps contents instead of paths, so a picture overwritten at the same path still shows up as
    // a change.
    std::map<std::string, std::string> storedIcons() {
        std::map<std::string, std::string> bytes;
        for (const auto& [name, path] : g_currentTheme->getChildren(kDynamicIcons))
            bytes[name] = contentsOf(path);
        return bytes;
    }
    // Near the control's top left corner: the lower part of a long area may lie below the window.
    void drop(const std::vector<std::wstring>& paths, CControlUI* on) {
        // A failed ASSERT leaves only this helper. The calling test runs on, with the failure
        // recorded.
        ASSERT_NE(on, nullptr);
        const RECT& area = on->GetPos();
        ASSERT_TRUE(backend->dropFiles(hwnd, paths, area.left + 10, area.top + 10));
        backend->pumpUntilIdle();
    }
    void dropOnWeather(const std::vector<std::wstring>& paths) {
        // The answer is queued before the drop because the batch's message box opens while drop()
        // is still running.
        backend->answerMessageBox(1);
        drop(paths, named(L"VerListDynamicWeather"));
    }
    std::size_t messageBoxes() {
        std::size_t count = 0;
        // The backend also records other kinds of dialog, so the message boxes are picked out by
        // kind.
        for (const auto& d : backend->dialogs())
            count += d.kind == win::HeadlessBackend::DialogKind::MessageBox ? 1 : 0;
        return count;
    }
    // The switch clicked as a user clicks it.
    void toggle(const wchar_t* box) { choose(box); }

    // Null both when there is no preview and when the preview has no item of that name.
    CDrawItem* item(const char* name) { return preview() != nullptr ? preview()->findItem(name) : nullptr; }
    RECT boundsOf(const char* name) {
        CDrawItem* found = item(name);
        // EXPECT instead of ASSERT, because ASSERT cannot be used in a function that returns a
        // value. A missing item yields an empty rectangle and the test goes on.
        EXPECT_NE(found, nullptr) << name;
        return found != nullptr ? found->getBounds() : RECT{};
    }
    // The slot of an icon of the row on the VEXO5.0 and VEXO8.0 preview; -1 when it is not drawn.
    int slotOf(const char* name) {
        CDrawItem* found = item(name);
        // Slots start at 74 and repeat every 264: a left edge of 74 is slot 0, 338 slot 1, 602
        // slot 2 and 866 slot 3. The division drops the remainder, so an item set in a little from
        // its slot's edge still counts for that slot.
        return found != nullptr ? (found->getBounds().left - 74) / 264 : -1;
    }
    // The colour dialog answered with the typed digits when `swatch` is clicked.
    void pick(const wchar_t* swatch, const wchar_t* typed) {
        // Registered before the click, because the dialog runs modally inside clickNamed(). The
        // captured references are still valid then, as this function has not returned.
        backend->expectModal([&](HWND dialog) {
            HWND field = win::GetDlgItem(dialog, kColorPickerHexFieldId);
            backend->click(field, 2, 2);
            // Selects the whole field so that the typed digits replace the present value instead
            // of being added to it.
            win::SendMessageW(field, win::EM_SETSEL, 0, -1);
            backend->typeText(field, typed);
            backend->click(win::GetDlgItem(dialog, win::IDOK), 3, 3);
        });
        clickNamed(swatch);
        // The handler is used up only if the dialog really opened. Without this check, a click
        // that opens nothing would pass unnoticed here.
        EXPECT_EQ(backend->pendingModalActions(), 0u);
    }
    // The cell of a grid's entry, its buttons shown under the pointer.
    CPictureViewCell* showCell(ZResPicturePage* on, int index) {
        // Scrolls down in steps of 40 until the view holds a cell for the entry, and gives up with
        // a recorded failure at 4000. Cells are matched by index(), since a cell's place in the
        // view need not be its entry's place in the list.
        ZFlowView* view = on->flowView();
        for (int top = 0; top < 4000; top += 40) {
            view->SetScrollPos(SIZE{0, top});
            backend->pumpUntilIdle();
            for (int i = 0; i < view->cellCount(); ++i) {
                auto* cell = dynamic_cast<CPictureViewCell*>(view->cellAt(i));
                if (cell == nullptr || cell->index() != index)
                    continue;
                const RECT& rect = cell->GetPos();
                // The pointer goes to the middle of the cell so that its buttons are shown and the
                // caller can click them.
                backend->mouseMove(hwnd, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
                backend->pumpUntilIdle();
                return cell;
            }
        }
        ADD_FAILURE() << "no cell " << index;
        return nullptr;
    }
    // Unlike showCell(), this neither scrolls nor moves the pointer. It searches the cells the
    // view holds at the moment, so null does not prove that the grid lacks the entry.
    CPictureViewCell* cellOf(ZResPicturePage* on, const char* name) {
        ZFlowView* view = on->flowView();
        for (int i = 0; i < view->cellCount(); ++i) {
            auto* cell = dynamic_cast<CPictureViewCell*>(view->cellAt(i));
            if (cell != nullptr && sys::wideToUtf8(cell->entry().resourceName) == name)
                return cell;
        }
        return nullptr;
    }
    // The pointer leads into the grid's own list. Look the entry up again after a reload or a
    // replace instead of keeping the pointer.
    const PictureItemInfo* entryOf(ZResPicturePage* on, const char* name) {
        for (const PictureItemInfo& entry : on->items())
            if (sys::wideToUtf8(entry.resourceName) == name)
                return &entry;
        return nullptr;
    }
    // Whether the path names the template's picture of the resource.
    bool isTemplatePicture(const std::wstring& path, const char* name) {
        // fs::equivalent() asks whether both paths lead to the same file, however they are
        // spelled. With the error argument, a missing file gives false instead of an exception.
        std::error_code error;
        return fs::equivalent(fs::path(programFolder()) / g_currentTheme->getDefaultValue(kDynamicIcons, name),
                              fs::path(sys::wideToUtf8(path)), error);
    }

private:
    DropBroadcast _drops{&pm()};
};

TEST_F(DynamicIconsPageTest, TheSwitchesDecideWhichIconsTheRowShowsWithoutGaps) {
    struct Case {
        // A case that names fewer than three switches leaves the rest null, and the loop skips
        // those.
        const wchar_t* off[3];
        int clock;
        int calendar;
        int weather;
    };
    // The widget keeps slot 0 and the others close up behind it. With the calendar off, the
    // weather moves from slot 3 to slot 2, and an icon that is switched off is expected as -1.
    const Case cases[] = {
        {{}, 1, 2, 3},
        {{L"ResEditIconSystemDynamicLabCalendar_checkbox"}, 1, -1, 2},
        {{L"ResEditIconSystemDynamicLabCalendar_checkbox", L"ResEditIconSystemDynamicLabClock_checkbox",
          L"ResEditIconSystemDynamicLabSkyvane_checkbox"},
         -1,
         -1,
         -1},
    };
    for (const Case& c : cases) {
        // Reopening the theme turns the three switches back on, so a case does not inherit what
        // the previous one switched off.
        showDynamicTab(kVersionVexo80);
        for (const wchar_t* box : c.off)
            if (box != nullptr)
                toggle(box);
        // The widget is made of several pictures laid over each other, so its background and its
        // glow line share a slot.
        EXPECT_EQ(slotOf("ic_widget_bg.png"), 0);
        EXPECT_EQ(slotOf("ic_widget_glowline_safe.png"), 0);
        EXPECT_EQ(slotOf("deskclock_bg.png"), c.clock);
        EXPECT_EQ(slotOf("calendar_background.png"), c.calendar);
        EXPECT_EQ(slotOf("cloudy.png"), c.weather);
        // The theme's own flags must agree with the preview: an icon is drawn exactly when its
        // flag is set.
        EXPECT_EQ(g_currentTheme->isDynamicCalendar(), c.calendar >= 0);
        EXPECT_EQ(g_currentTheme->isDynamicClock(), c.clock >= 0);
        EXPECT_EQ(g_currentTheme->isDynamicWeather(), c.weather >= 0);
    }
}

TEST_F(DynamicIconsPageTest, ASwitchChangeReloadsOnlyItsOwnGrid) {
    showDynamicTab(kVersionVexo80);
    // A mark in each grid's entries that only a reload of that grid wipes out.
    for (int group = Dynamic::kOptimiser; group < Dynamic::kGroupCount; ++group)
        grid(static_cast<Dynamic::Group>(group))->items().front().extraText = L"mark";
    // The click must rebuild the calendar's entries, which drops the mark, while the other three
    // grids keep their entries untouched.
    toggle(L"ResEditIconSystemDynamicLabCalendar_checkbox");
    EXPECT_TRUE(grid(Dynamic::kCalendar)->items().front().extraText.empty());
    for (const Dynamic::Group other : {Dynamic::kOptimiser, Dynamic::kClock, Dynamic::kWeather})
        EXPECT_EQ(grid(other)->items().front().extraText, L"mark") << other;
    EXPECT_FALSE(g_currentTheme->isDynamicCalendar());
    EXPECT_FALSE(static_cast<CCheckBoxUI*>(named(L"ResEditIconSystemDynamicLabCalendar_checkbox"))->IsSelected())
        << "the box follows the switch after the grid's layout";
}

TEST_F(DynamicIconsPageTest, TheThirdSlotStandsWhereTheVersionPutsIt) {
    struct Case {
        int version;
        int left;
        int side;
    };
    // With the three switches on, the calendar is third, after the widget and the clock. On
    // VEXO8.0 its left edge is 74 + 2 * 264 = 602. VEXO9.1 draws a larger icon, from 599 to 745
    // instead of 602 to 741, around nearly the same centre.
    const Case cases[] = {{kVersionVexo91, 599, 146}, {kVersionVexo80, 602, 139}};
    for (const Case& c : cases) {
        showDynamicTab(c.version);
        const RECT slot2 = boundsOf("calendar_background.png");
        EXPECT_EQ(slot2.left, c.left) << c.version;
        EXPECT_EQ(slot2.right - slot2.left, c.side) << c.version;
        EXPECT_EQ(slot2.bottom - slot2.top, c.side) << c.version;
    }
}

TEST_F(DynamicIconsPageTest, OnVexo50TheDayTakesTheWeekdayColourAlsoAfterAPick) {
    showDynamicTab(kVersionVexo50);
    // This version has no colour button for the day. The weekday's button serves both texts, so
    // its label reads as the date.
    EXPECT_FALSE(named(L"ResEditIconSystemDynamicBtnDate")->IsVisible());
    EXPECT_FALSE(named(L"ResEditIconSystemDynamicLabDate")->IsVisible());
    EXPECT_EQ(named(L"ResEditIconSystemDynamicLabWeek")->GetText(), GetLanguageText(L"kicon_systemIcon_dynamic_icon_date"));
    ASSERT_NE(item("calendar_dynamic_date"), nullptr);
    EXPECT_EQ(item("calendar_dynamic_date")->getText(), L"31");
    // Read before the pick, to show that the day already follows the weekday's stored value and
    // does not merely pick it up on a change.
    std::string week = g_currentTheme->getValue(kLauncherText, "calendar_dynamic");
    EXPECT_EQ(item("calendar_dynamic_date")->getTextColor(), TextToColor(week));
    // The digits are typed without "#" in the order alpha, red, green, blue. The theme stores them
    // with "#", and both drawn texts must take 0xFF336699.
    pick(L"ResEditIconSystemDynamicBtnWeek", L"ff336699");
    EXPECT_EQ(g_currentTheme->getValue(kLauncherText, "calendar_dynamic"), "#ff336699");
    EXPECT_EQ(item("calendar_dynamic_date")->getTextColor(), 0xFF336699u);
    EXPECT_EQ(item("calendar_dynamic")->getTextColor(), 0xFF336699u);
}

TEST_F(DynamicIconsPageTest, OnNewerVersionsTheDayKeepsItsOwnColourButton) {
    // Language 1 makes the weekday text English, hence "Monday" below.
    showDynamicTab(kVersionVexo91, 1);
    EXPECT_TRUE(named(L"ResEditIconSystemDynamicBtnDate")->IsVisible());
    EXPECT_EQ(item("calendar_dynamic")->getText(), L"Monday");
    pick(L"ResEditIconSystemDynamicBtnDate", L"ff102030");
    EXPECT_EQ(g_currentTheme->getValue(kLauncherText, "calendar_dynamic_date"), "#ff102030");
    EXPECT_EQ(item("calendar_dynamic_date")->getTextColor(), 0xFF102030u);
    // The button shows the colour as it looks on white, with the alpha byte forced to opaque.
    EXPECT_EQ(named(L"ResEditIconSystemDynamicBtnDate")->GetBkColor(), 0xFF000000u | FlattenColorOnWhite(0xFF102030));
}

TEST_F(DynamicIconsPageTest, TheBatchTakesA256IconOnlyBeforeVexo91) {
    struct Case {
        int version;
        bool stored;
    };
    const Case cases[] = {{kVersionVexo80, true}, {kVersionVexo91, false}};
    for (const Case& c : cases) {
        showDynamicTab(c.version);
        // Taken after the theme is opened, so the comparison below covers just this drop.
        const auto before = storedIcons();
        const std::wstring sunny = icon("sunny.png", 256);
        dropOnWeather({sunny});
        ASSERT_FALSE(backend->dialogs().empty()) << c.version;
        // One file is dropped. Stored, it gives the counts 1, 1, 0, 0, 0, 0, 0; refused, it gives
        // 1, 0, 1, 0, 1, 0, 0. The expected text is built from them with the shared batch helpers,
        // so a change of wording does not break the test.
        BatchUploadCounts counts{1, c.stored ? 1 : 0, c.stored ? 0 : 1, 0, c.stored ? 0 : 1, 0, 0};
        EXPECT_EQ(backend->dialogs().back().text,
                  FormatIntegersChecked(GetLanguageText(GetBatchUploadResultKey(counts, true)),
                                        GetBatchUploadResultValues(counts)))
            << c.version;
        // Comparing the whole map also catches a file stored under a wrong name or a change to
        // another icon.
        auto expected = before;
        if (c.stored)
            expected["sunny.png"] = contentsOf(sys::wideToUtf8(sunny));
        EXPECT_EQ(storedIcons(), expected) << c.version;
        CPictureViewCell* cell = cellOf(grid(Dynamic::kWeather), "sunny.png");
        ASSERT_NE(cell, nullptr) << c.version;
        // A refused file leaves a mark on the cell of its name, while a stored one leaves none.
        EXPECT_EQ(cell->isMarked(), !c.stored) << c.version;
    }
}

TEST_F(DynamicIconsPageTest, TheBatchLeavesOutTheGroupOfASwitchThatIsOff) {
    showDynamicTab(kVersionVexo80);
    toggle(L"ResEditIconSystemDynamicLabCalendar_checkbox");
    const auto before = storedIcons();
    const std::wstring clock = icon("deskclock_bg.png", 192, 0xFF00FF00u);
    // Both files have the same size, so the calendar switch alone decides that one is left out.
    // Their colours differ, so storing the wrong file under the clock's name would be noticed.
    dropOnWeather({icon("calendar_background.png", 192), clock});
    auto expected = before;
    expected["deskclock_bg.png"] = contentsOf(sys::wideToUtf8(clock));
    EXPECT_EQ(storedIcons(), expected);
}

// The marks follow the entries by name: with a widget picture missing from the theme's map, the
// cells after it no longer stand at their names' places in the list.
TEST_F(DynamicIconsPageTest, ABatchFileIsStoredUnderItsOwnNameWhenAnEarlierNameIsMissing) {
    showDynamicTab(kVersionVexo80);
    ResNode* dynamic = g_currentTheme->tree()->findByPath(kDynamicIcons);
    ASSERT_NE(dynamic, nullptr);
    // The node is removed behind the page's back, so the broadcast is needed to make the grids
    // rebuild their lists without it.
    dynamic->deleteChild(dynamic->findChild("ic_widget_circle.png"));
    broadcast(kNotifyReloadDataMsg);
    const auto before = storedIcons();
    const std::wstring danger = icon("ic_widget_glowline_danger.png", 192, 0xFFFF0000u);
    dropOnWeather({danger});
    auto expected = before;
    expected["ic_widget_glowline_danger.png"] = contentsOf(sys::wideToUtf8(danger));
    EXPECT_EQ(storedIcons(), expected);
    // These neighbours are where a mark would land if it were placed by list position instead of
    // by name.
    for (CPictureViewCell* cell : {cellOf(grid(Dynamic::kOptimiser), "ic_widget_glowline_safe.png"),
                                   cellOf(grid(Dynamic::kOptimiser), "ic_widget_glowline_risk.png")}) {
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(cell->isMarked());
    }
    const PictureItemInfo* entry = entryOf(grid(Dynamic::kOptimiser), "ic_widget_glowline_danger.png");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(contentsOf(sys::wideToUtf8(entry->filePath)), contentsOf(sys::wideToUtf8(danger)));
}

TEST_F(DynamicIconsPageTest, AMissingWeatherPictureShowsTheTemplateUntilReplaced) {
    showDynamicTab(kVersionVexo80);
    // The entry must stay in the grid after its file is gone. Both the grid and the preview then
    // fall back to the template's picture.
    g_currentTheme->deleteNodeFile({"icons", "system", "dynamic_icons", "cloudy.png"});
    broadcast(kNotifyReloadDataMsg);
    ASSERT_NE(entryOf(grid(Dynamic::kWeather), "cloudy.png"), nullptr);
    EXPECT_TRUE(isTemplatePicture(entryOf(grid(Dynamic::kWeather), "cloudy.png")->filePath, "cloudy.png"));
    ASSERT_NE(item("cloudy.png"), nullptr);
    EXPECT_TRUE(isTemplatePicture(item("cloudy.png")->getImagePath(), "cloudy.png"));

    const std::wstring chosen = icon("cloudy.png", 192, 0xFF00FFFFu);
    // Entry 0 of the weather grid is cloudy.png, which the stored value read back below confirms.
    CPictureViewCell* cell = showCell(grid(Dynamic::kWeather), 0);
    ASSERT_NE(cell, nullptr);
    // The file dialog's answer must be waiting before the click, since the dialog opens while the
    // click is handled.
    backend->answerOpenFile({chosen});
    click(cell->replaceButton());
    backend->pumpUntilIdle();
    const std::string stored = g_currentTheme->getValue(kDynamicIcons, "cloudy.png");
    EXPECT_EQ(contentsOf(stored), contentsOf(sys::wideToUtf8(chosen)));
    // Shows that the grid and the preview now use the theme's stored file itself, and no longer
    // the template's picture.
    const auto isStored = [&stored](const std::wstring& path) {
        std::error_code error;
        return fs::equivalent(fs::path(stored), fs::path(sys::wideToUtf8(path)), error);
    };
    EXPECT_TRUE(isStored(entryOf(grid(Dynamic::kWeather), "cloudy.png")->filePath));
    EXPECT_TRUE(isStored(item("cloudy.png")->getImagePath()));
}

TEST_F(DynamicIconsPageTest, ARefusedReplaceWarnsAndKeepsThePicture) {
    struct Case {
        const char* file;
        const char* contents;
        const wchar_t* key;
    };
    // Each file breaks one rule: an upper-case extension on a valid 192 x 192 PNG, a PNG name on
    // bytes that are no picture, and a picture 100 wide by 192 high. Empty contents mean that the
    // loop draws a real picture.
    const Case cases[] = {
        {"clock.PNG", "", L"kWarn_upload_pic_lower"},
        {"garbled.png", "no picture", L"KWarn_upload_JPGPNG"},
        {"small.png", "", L"kWarn_upload_static_icon"},
    };
    // One theme serves the three cases, because a refused replace must leave it as it was.
    showDynamicTab(kVersionVexo80);
    for (const Case& c : cases) {
        std::string bytes = c.contents;
        if (bytes.empty()) {
            auto bitmap = makeBitmap(c.file == std::string("small.png") ? 100 : 192, 192,
                                     [](int, int) { return 0xFFFF0000u; });
            bytes = encodedBytes(*bitmap, L"image/png");
        }
        const std::wstring chosen = sys::utf8ToWide(writeProgramFile(std::string("in/") + c.file, bytes));
        const std::string before = contentsOf(g_currentTheme->getValue(kDynamicIcons, "deskclock_bg.png"));
        CPictureViewCell* cell = showCell(grid(Dynamic::kClock), 0);
        ASSERT_NE(cell, nullptr);
        std::vector<std::wstring> warnings;
        backend->answerOpenFile({chosen});
        // The box is modal and blocks the click until it is closed, so its text is read and OK is
        // pressed from inside this handler.
        backend->expectModal([this, &warnings](HWND box) {
            ShownMessageBox read;
            EXPECT_TRUE(readMessageBox(box, read));
            warnings.push_back(read.text);
            pressMessageBoxOk(*backend, box);
        });
        click(cell->replaceButton());
        backend->pumpUntilIdle();
        // Comparing the whole list requires exactly one warning with the right text; no warning at
        // all would fail too.
        EXPECT_EQ(warnings, std::vector<std::wstring>{GetLanguageText(c.key)}) << c.file;
        EXPECT_EQ(contentsOf(g_currentTheme->getValue(kDynamicIcons, "deskclock_bg.png")), before) << c.file;
    }
}

TEST_F(DynamicIconsPageTest, ANarrowScreenNarrowsTheListAndTheHint) {
    // The screen size counts because this is the test's first call, the one that makes the window.
    showDynamicTab(kVersionVexo80, 0, SIZE{1100, 800});
    EXPECT_EQ(named(L"listsystemdynamic")->GetMaxWidth(), 569);
    EXPECT_EQ(named(L"ResEditIconSystemDynamicLabPicture")->GetMaxWidth(), 370);
}

TEST_F(DynamicIconsPageTest, DropsOutsideTheWeatherAreaOrOnAHiddenTabDoNothing) {
    showDynamicTab(kVersionVexo80);
    const auto before = storedIcons();
    // The weather area is visible here, but the drop falls on the tab button instead.
    drop({icon("sunny.png", 192)}, named(L"ResEditIconSystemDynamicBtn"));
    choose(L"ResEditIconSystemTextBtn");
    // The dynamic tab is hidden by now, so a drop must not reach its weather area even where the
    // two pages cover the same part of the window.
    drop({icon("sunny.png", 192)}, named(L"ResEditIconSystemTextLayout"));
    // No answer was queued, and a batch that ran would have shown its result box.
    EXPECT_EQ(messageBoxes(), 0u);
    EXPECT_EQ(storedIcons(), before);
}

// For a person to look at: the dynamic tab of a VEXO9.1 theme in both languages, every switch on
// and the pictures in colours of their own.
TEST_F(DynamicIconsPageTest, Vexo91DynamicTabScreenshots) {
    const std::uint32_t colours[] = {0xFFE8453C, 0xFF3C8CE8, 0xFF34A853, 0xFFF9AB00, 0xFF9C27B0, 0xFF00ACC1};
    for (int language : {0, 1}) {
        showDynamicTab(kVersionVexo91, language);
        // The window is made once, in the first language, so the second pass has to switch the
        // language explicitly.
        showLanguage(language);
        int next = 0;
        for (const auto& [name, path] : g_currentTheme->getChildren(kDynamicIcons)) {
            // The widget's circle and glow line lie over its background: rings, not discs.
            const bool ring = name.rfind("ic_widget_", 0) == 0 && name != "ic_widget_bg.png";
            // The six colours repeat, so the seventh picture takes the first colour again.
            const std::uint32_t colour = colours[next++ % std::size(colours)];
            auto bitmap = makeBitmap(192, 192, [colour, ring](int x, int y) {
                // Squared distance from the centre at (96, 96), which avoids a square root. The
                // point (96, 20) gives 76 * 76 = 5776, between 4900 and 8100, so it is painted in
                // discs and rings alike. The centre gives 0, which a disc paints and a ring leaves
                // transparent.
                const int d = (x - 96) * (x - 96) + (y - 96) * (y - 96);
                return d < 90 * 90 && (!ring || d > 70 * 70) ? colour : 0u;
            });
            const std::string file = writeProgramFile("in/" + name, encodedBytes(*bitmap, L"image/png"));
            g_currentTheme->setValue(kDynamicIcons, name, file);
        }
        // The values were set directly in the theme, so the page has to be told to load the
        // pictures again before the screenshot.
        broadcast(kNotifyReloadDataMsg);
        choose(L"ResEditIconSystemDynamicBtn");
        savePicture(hwnd, std::string("dynamicTab91") + (language == 0 ? "Chinese" : "English") + ".png");
        // Besides saving the picture, the test sweeps the layout of the whole window, once in each
        // language.
        EXPECT_LAYOUT_CLEAN(pm().GetRoot());
    }
}

}  // namespace
}  // namespace zth::test
