// The theme error page on the headless backend: the lines it makes of an error list (numbering,
// left-out entries, translated segments), the view's height, the language switch, and the report
// it saves through the save dialog.
#include "ui/resEditErrorPage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/theme/themeNode.h"
#include "model/utils/resultCodes.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/scrollBarUI.h"
#include "platform/sys/utf.h"
#include "support/fileSizeLimit.h"
#include "support/pageFixture.h"
#include "support/skinLayoutCheck.h"
#include "ui/dialogBuilderCallbackEx.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/zLinesView.h"
#include "support/buildFolders.h"
#include "support/coverCheck.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::string>;

constexpr PageCreator kErrorPageTable[] = {
    {L"errorPage", TagMatch::exact, &CreatePageOf<CResEditErrorPage>},
};

// Language texts of the test, so that every expected line can be read here.
constexpr const char* kChineseTexts =
    "kEmport=导出\n"
    "kDialog_Title_save_report=保存\n"
    "ZRTheme=主题\n"
    "contacts=联系人\n"
    "image=图片\n"
    "preview=预览\n"
    "preview_mms_0.jpg=短信预览\n"
    "preview_mms_0.jpg_9=短信预览(9.1)\n"
    "-2=文件缺失\n"
    "-22=尺寸不符\n";
constexpr const char* kEnglishTexts =
    "kEmport=Export\n"
    "kDialog_Title_save_report=Save\n"
    "ZRTheme=Theme\n"
    "contacts=Contacts\n"
    "image=Pictures\n"
    "preview=Preview\n"
    "preview_mms_0.jpg=Messages preview\n"
    "preview_mms_0.jpg_9=Messages preview (9.1)\n"
    "-2=File missing\n"
    "-22=Wrong size\n";

constexpr const wchar_t* kTime = L"2026-12-13 09:05:07";

class ErrorPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        writeProgramFile("skin/ZRThemeDesign/Chinese.ini", kChineseTexts);
        writeProgramFile("skin/ZRThemeDesign/English.ini", kEnglishTexts);
        useLanguage(0);
        InstallPageCreators(kErrorPageTable);
        backend->clock().setLocalTime(sys::CalendarTime{2026, 12, 13, 0, 9, 5, 7, 0});
    }

    // The page beside the title label and the toggle it gives its picture, as in the main window.
    // Once per test.
    void openPage(const wchar_t* title = L"VEXO9.1:Ocean") {
        openLayout(L"<HorizontalLayout><VerticalLayout width=\"200\">"
                   L"<Label name=\"ThemeTitle\" height=\"30\" /><Button name=\"ResGlobleErrorBtn\" height=\"40\" />"
                   L"</VerticalLayout><errorPage name=\"errorPage\" /></HorizontalLayout>",
                   700, 775);
        setTitle(title);
        page = dynamic_cast<CResEditErrorPage*>(pm().FindControl(L"errorPage"));
        ASSERT_NE(page, nullptr);
        auto* layout = dynamic_cast<CContainerUI*>(pm().FindControl(L"errorVerLayout"));
        ASSERT_NE(layout, nullptr);
        view = dynamic_cast<ZLinesView*>(layout->GetItemAt(0));
        ASSERT_NE(view, nullptr);
        ASSERT_NE(page->exportButton(), nullptr);
    }

    void setTitle(const wchar_t* title) {
        pm().FindControl(L"ThemeTitle")->SetText(title);
        backend->pumpUntilIdle();
    }

    // The theme of the version made and opened; -1 closes the open theme.
    void useTheme(int version) {
        if (version >= 0) {
            ASSERT_NE(openTemplateTheme(version), nullptr) << version;
        } else {
            delete g_currentTheme;
            g_currentTheme = nullptr;
        }
    }

    void sendList(const Entries& errors, const std::wstring& theme = L"Ocean", CControlUI* sender = nullptr) {
        pm().SendNotify(sender != nullptr ? sender : page, kNotifyErrorListMsg, reinterpret_cast<WPARAM>(&errors),
                        reinterpret_cast<LPARAM>(&theme));
    }

    std::wstring shown() const { return view->GetText().str(); }

    // Drags the thumb of the report's bar past the bottom of the bar.
    void dragThumbToTheBottom(CScrollBarUI* bar) {
        const RECT thumb = bar->GetThumbRect();
        const int x = (thumb.left + thumb.right) / 2;
        backend->mouseDown(hwnd, x, (thumb.top + thumb.bottom) / 2);
        backend->mouseMove(hwnd, x, bar->GetPos().bottom + 100);
        backend->mouseUp(hwnd, x, bar->GetPos().bottom + 100);
        backend->pumpUntilIdle();
    }

    // Clicks the export button, the save dialog answered with the path (empty: cancelled).
    void exportTo(const std::string& path) {
        backend->answerSaveFile(sys::utf8ToWide(path));
        click(page->exportButton());
        backend->pumpUntilIdle();
        EXPECT_EQ(backend->pendingDialogAnswers(), 0u);
    }

    CResEditErrorPage* page = nullptr;
    ZLinesView* view = nullptr;
};

TEST_F(ErrorPageTest, NumbersTheShownEntriesUnderTheHeadingAndSizesTheView) {
    struct Case {
        const char* what;
        Entries errors;
        std::wstring lines;
        int height;
    };
    const Case cases[] = {
        {"common-setting pictures only",
         {"ZRTheme/phone/commonSetting/image/a.png/-2", "ZRTheme/recorder/commonSetting/image/b.png/-22",
          "ZRTheme/telecom/commonSetting/image/c.png/-2"},
         L"",
         100},
        {"three shown among the left-out",
         {"ZRTheme/contacts/image/a.png/-2", "ZRTheme/phone/commonSetting/image/x.png/-2",
          "ZRTheme/contacts/image/b.png/-22", "ZRTheme/contacts/-2"},
         L"1.主题/联系人/图片/a.png/文件缺失\n2.主题/联系人/图片/b.png/尺寸不符\n3.主题/联系人/文件缺失\n",
         250},
    };
    openPage();
    for (const Case& c : cases) {
        sendList(c.errors);
        EXPECT_EQ(shown(), std::wstring(L"VEXO5.0:Ocean\n") + kTime + L"\n" + c.lines) << c.what;
        EXPECT_EQ(view->GetFixedHeight(), c.height) << c.what;
    }
}

// A hostile theme's ten thousand errors: all of them in the report, numbered, while the page lays
// out only the lines the window shows, also after a scroll to the middle of the list.
TEST_F(ErrorPageTest, TenThousandErrorsAreShownLayingOutOnlyTheLinesInView) {
    constexpr int kErrors = 10000;
    Entries errors;
    for (int i = 0; i < kErrors; ++i)
        errors.push_back("ZRTheme/contacts/image/p" + std::to_string(i) + ".png/-2");
    openPage();
    sendList(errors);
    backend->pumpUntilIdle();
    EXPECT_EQ(view->GetFixedHeight(), (kErrors + 2) * 50);
    EXPECT_EQ(view->lineCount(), static_cast<std::size_t>(kErrors + 2));
    const std::wstring text = shown();
    EXPECT_NE(text.find(L"\n10000.主题/联系人/图片/p9999.png/文件缺失\n"), std::wstring::npos);
    // The window is 775 high: a few dozen lines of the report.
    EXPECT_LE(view->measuredLines(), 100u);
    auto* layout = dynamic_cast<CContainerUI*>(pm().FindControl(L"errorVerLayout"));
    // 50,000 pixels down: a few thousand lines, each laid out once on the way there.
    layout->SetScrollPos(SIZE{0, 50000});
    backend->pumpUntilIdle();
    EXPECT_GT(view->measuredLines(), 1000u);
    EXPECT_LT(view->measuredLines(), static_cast<std::size_t>(kErrors) / 2);
}

// Errors whose lines wrap in the view: a scroll to the end shows the last one (the view was as
// high as that many single lines: of ten thousand errors the scroll ended near error 9,809).
TEST_F(ErrorPageTest, AScrollToTheEndReachesTheLastOfManyWrappedErrors) {
    constexpr int kErrors = 2000;
    std::string longName;
    for (int word = 0; word < 40; ++word)
        longName += "picture ";
    Entries errors;
    for (int i = 0; i < kErrors; ++i)
        errors.push_back("ZRTheme/contacts/image/" + longName + std::to_string(i) + ".png/-2");
    openPage();
    sendList(errors);
    backend->pumpUntilIdle();
    auto* layout = dynamic_cast<CContainerUI*>(pm().FindControl(L"errorVerLayout"));
    ASSERT_NE(layout, nullptr);
    // As the designer drags the thumb to the bottom, again while the range still grows.
    for (int drag = 0; drag < 50; ++drag) {
        const int range = layout->GetScrollRange().cy;
        layout->SetScrollPos(SIZE{0, range});
        backend->pumpUntilIdle();
        if (view->measuredLines() == view->lineCount() && layout->GetScrollRange().cy == range)
            break;
    }
    ASSERT_EQ(view->measuredLines(), view->lineCount());
    // The text's end lies within the part of the page in view.
    const RECT inner = layout->GetPos();
    EXPECT_LE(view->GetPos().top + view->measuredHeight(), inner.bottom);
    EXPECT_GE(view->GetFixedHeight(), view->measuredHeight());
}

// Ten thousand errors, the thumb dragged to the bottom of its bar with the mouse: the view shows
// the last line whole, above the floating export button. The drag used to stop above the end by
// what the lines measured on the way added, and the button covered the last line.
TEST_F(ErrorPageTest, ThumbDraggedToTheBottomShowsTheLastLineWholeAboveTheExportButton) {
    Entries errors;
    for (int i = 0; i < 10000; ++i)
        errors.push_back("ZRTheme/contacts/image/x=\"bad" + std::to_string(i) + "\"/-2");
    openPage();
    sendList(errors);
    backend->pumpUntilIdle();
    auto* layout = dynamic_cast<CContainerUI*>(pm().FindControl(L"errorVerLayout"));
    ASSERT_NE(layout, nullptr);
    CScrollBarUI* bar = layout->GetVerticalScrollBar();
    ASSERT_TRUE(bar != nullptr && bar->IsVisible());
    dragThumbToTheBottom(bar);

    ASSERT_EQ(view->measuredLines(), view->lineCount());
    const int end = static_cast<int>(view->GetPos().top) + view->measuredHeight();
    const int button = static_cast<int>(page->exportButton()->GetPos().top);
    EXPECT_GT(end, layout->GetPos().top + 40) << "the end of the report is in view";
    EXPECT_LE(end, button) << "the report ends at " << end << ", the button's top at " << button;
    EXPECT_NE(shown().rfind(L"10000.主题/联系人/图片/x=\"bad9999\"/文件缺失\n"), std::wstring::npos);
    EXPECT_LAYOUT_CLEAN(page);
}

// Ten thousand errors, at rest at the top of the report and with the thumb at the bottom of its
// bar: the export button covers no line. The button floated over the report and its lines ran
// under it until the report reached its end.
TEST_F(ErrorPageTest, TheExportButtonCoversNoLineAtRestNorAtTheEnd) {
    Entries errors;
    for (int i = 0; i < 10000; ++i)
        errors.push_back("ZRTheme/lockscreen/lockscreen_layout/x=\"bad" + std::to_string(i) + "\"/-50");
    openPage();
    sendList(errors);
    backend->pumpUntilIdle();
    auto* layout = dynamic_cast<CContainerUI*>(pm().FindControl(L"errorVerLayout"));
    ASSERT_NE(layout, nullptr);
    const std::vector<std::string> atRest = CheckCoveredTexts(page);
    EXPECT_TRUE(atRest.empty()) << FindingLines(atRest);
    savePicture(hwnd, "error_page_at_rest.png");
    dragThumbToTheBottom(layout->GetVerticalScrollBar());
    const std::vector<std::string> atTheEnd = CheckCoveredTexts(page);
    EXPECT_TRUE(atTheEnd.empty()) << FindingLines(atTheEnd);
    savePicture(hwnd, "error_page_at_the_end.png");
    // The report still fills the page down to the button.
    const RECT shownPart = ShownPartOf(layout);
    EXPECT_GE(shownPart.bottom + 16, page->exportButton()->GetPos().top);
}

// Ten thousand errors whose lines wrap, scrolled to their end, then the theme checked again and
// scrolled to the end as before, the wheel turned on: the last line is in view. The page's scroll
// stayed at the end of the range that the new report's foreseen height gave, while its wrapped
// lines, all measured at once from there, needed more: the last two hundred were out of reach,
// and the wheel and the thumb at the bottom of its bar moved nothing.
TEST_F(ErrorPageTest, TheEndOfTheListIsReachedAfterASecondCheck) {
    std::string longName;
    for (int word = 0; word < 20; ++word)
        longName += "picture ";
    Entries errors;
    for (int i = 0; i < 10000; ++i)
        errors.push_back("ZRTheme/contacts/image/" + longName + std::to_string(i) + ".png/-2");
    openPage();
    auto* layout = dynamic_cast<CContainerUI*>(pm().FindControl(L"errorVerLayout"));
    ASSERT_NE(layout, nullptr);
    CScrollBarUI* bar = layout->GetVerticalScrollBar();
    sendList(errors);
    backend->pumpUntilIdle();
    ASSERT_TRUE(bar != nullptr && bar->IsVisible());
    dragThumbToTheBottom(bar);
    ASSERT_EQ(view->measuredLines(), view->lineCount());

    sendList(errors);
    backend->pumpUntilIdle();
    dragThumbToTheBottom(bar);
    const RECT area = layout->GetPos();
    for (int notch = 0; notch < 40; ++notch) {
        backend->wheel(hwnd, (area.left + area.right) / 2, (area.top + area.bottom) / 2, -120);
        backend->pumpUntilIdle();
    }
    ASSERT_EQ(view->measuredLines(), view->lineCount());
    const int end = static_cast<int>(view->GetPos().top) + view->measuredHeight();
    const int button = static_cast<int>(page->exportButton()->GetPos().top);
    EXPECT_GT(end, area.top + 40) << "the end of the report is in view";
    EXPECT_LE(end, button) << "the report ends at " << end << ", the button's top at " << button;
    EXPECT_LAYOUT_CLEAN(page);
}

TEST_F(ErrorPageTest, HeadingHoldsTheOpenThemesVersionAndTheNameFromTheTitle) {
    struct Case {
        int version;  // -1: no theme open
        const wchar_t* title;
        const wchar_t* heading;
    };
    const Case cases[] = {
        {kVersionVexo91, L"VEXO9.1:Ocean", L"VEXO9.1:Ocean"}, {kVersionVexo80, L"VEXO8.0:Sea", L"VEXO8.0:Sea"},
        {kVersionVexo50, L"VEXO5.0:Lake", L"VEXO5.0:Lake"},   {-1, L"Ocean", L"VEXO5.0:"},
        {kVersionVexo91, L"", L"VEXO9.1:"},
    };
    openPage();
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.version) + " " + sys::wideToUtf8(c.title);
        useTheme(c.version);
        setTitle(c.title);
        sendList({"ZRTheme/-2"});
        EXPECT_EQ(shown(), std::wstring(c.heading) + L"\n" + kTime + L"\n1.主题/文件缺失\n") << what;
    }
}

TEST_F(ErrorPageTest, PreviewSegmentIsLeftOutAndTheMessagingPreviewHasItsOwnTextOnVexo91) {
    struct Case {
        int version;
        const wchar_t* line;
    };
    const Case cases[] = {
        {kVersionVexo91, L"1.主题/短信预览(9.1)/文件缺失\n"},
        {kVersionVexo80, L"1.主题/短信预览/文件缺失\n"},
    };
    openPage();
    for (const Case& c : cases) {
        useTheme(c.version);
        sendList({"ZRTheme/preview/preview_mms_0.jpg/-2"});
        const std::wstring text = shown();
        EXPECT_EQ(text.substr(text.find(L"1.")), c.line) << c.version;
    }
}

TEST_F(ErrorPageTest, SegmentsWithoutTextStayAsWrittenAndAReasonWithoutTextIsEmpty) {
    struct Case {
        const char* entry;
        const wchar_t* line;
    };
    const Case cases[] = {
        {"ZRTheme/unknownModule/a.png/-2", L"1.主题/unknownModule/a.png/文件缺失\n"},
        {"ZRTheme/contacts/-99", L"1.主题/联系人/\n"},
        {"-2", L"1.文件缺失\n"},
        {"nothing", L"1.\n"},
        {"ZRTheme//-2", L"1.主题//文件缺失\n"},
    };
    openPage();
    for (const Case& c : cases) {
        sendList({c.entry});
        const std::wstring text = shown();
        EXPECT_EQ(text.substr(text.find(L"1.")), c.line) << c.entry;
    }
}

// The causes the check names with a figure: a layout that its save would print past the bound it
// is read back with, a picture whose header claims more than a screen shows, a quotient that
// overflows. Each line keeps its figure and ends in its cause, in both languages.
TEST_F(ErrorPageTest, CausesWithTheirFiguresAreShownInBothLanguages) {
    struct Case {
        const char* entry;
        const wchar_t* figure;
        const wchar_t* code;
    };
    const Case cases[] = {
        {"ZRTheme/unlock/amazing/layout-hdpi/layout1.xml/4400000 B/-56", L"/layout1.xml/4400000 B/", L"-56"},
        {"ZRTheme/unlock/amazing/drawable-hdpi/huge.png/100000 x 100000/-53", L"/huge.png/100000 x 100000/", L"-53"},
        {"ZRTheme/unlock/amazing/image[1]/x=\"-2147483648/-1\"/-57", L"/x=\"-2147483648/-1\"/", L"-57"},
    };
    // These causes are read from the program's own language files, not the fixture's short ones.
    for (const char* file : {"Chinese.ini", "English.ini"})
        std::filesystem::copy_file(std::filesystem::path(ProgramFolder()) / "skin/ZRThemeDesign" / file,
                                   std::filesystem::path(programFolder()) / "skin/ZRThemeDesign" / file,
                                   std::filesystem::copy_options::overwrite_existing);
    openPage();
    for (const int language : {0, 1}) {
        useLanguage(language);
        for (const Case& c : cases) {
            sendList({c.entry});
            const std::wstring text = shown();
            const std::wstring cause = GetLanguageText(c.code);
            ASSERT_FALSE(cause.empty()) << c.entry;
            EXPECT_NE(text.find(std::wstring(c.figure) + cause + L"\n"), std::wstring::npos)
                << c.entry << " in language " << language << ": " << sys::wideToUtf8(text);
        }
    }
}

TEST_F(ErrorPageTest, LanguageSwitchShowsTheStoredListAgainInTheNewLanguage) {
    openPage();
    // Without a stored list the refresh changes nothing.
    useLanguage(1);
    pm().SendNotify(page, kNotifyErrorListRefresh);
    EXPECT_EQ(shown(), L"");
    EXPECT_EQ(page->exportButton()->GetText().str(), L"导出");

    useLanguage(0);
    sendList({"ZRTheme/contacts/-2"});
    EXPECT_EQ(page->exportButton()->GetText().str(), L"导出");
    useLanguage(1);
    pm().SendNotify(page, kNotifyErrorListRefresh);
    EXPECT_EQ(shown(), std::wstring(L"VEXO5.0:Ocean\n") + kTime + L"\n1.Theme/Contacts/File missing\n");
    EXPECT_EQ(page->exportButton()->GetText().str(), L"Export");
}

TEST_F(ErrorPageTest, AListWithoutSenderIsIgnored) {
    openPage();
    CControlUI* toggle = pm().FindControl(kErrorToggleName);
    const Entries errors{"ZRTheme/contacts/-2"};
    const std::wstring theme = L"Ocean";
    pm().SendNotify(nullptr, kNotifyErrorListMsg, reinterpret_cast<WPARAM>(&errors), reinterpret_cast<LPARAM>(&theme));
    EXPECT_EQ(shown(), L"");
    EXPECT_FALSE(page->matchesText(L"Ocean"));
    EXPECT_EQ(std::wstring(toggle->GetBkImage()), L"");

    sendList(errors, theme, toggle);
    EXPECT_TRUE(page->matchesText(L"Ocean"));
    EXPECT_EQ(std::wstring(toggle->GetBkImage()), kErrorToggleShownImage);
}

TEST_F(ErrorPageTest, MatchesOnlyTheThemeTextOfTheLastList) {
    openPage();
    struct Case {
        const wchar_t* text;
        bool before;  // before any list
        bool after;   // after a list for "Ocean"
    };
    const Case cases[] = {{L"", true, false}, {L"Ocean", false, true}, {L"ocean", false, false}, {L" ", false, false}};
    for (const Case& c : cases)
        EXPECT_EQ(page->matchesText(c.text), c.before) << sys::wideToUtf8(c.text);
    sendList({"ZRTheme/-2"});
    for (const Case& c : cases)
        EXPECT_EQ(page->matchesText(c.text), c.after) << sys::wideToUtf8(c.text);
}

TEST_F(ErrorPageTest, ExportWritesTitleTimeAndLinesAsUtf8WithCrLf) {
    struct Case {
        const char* what;
        Entries errors;
        std::string written;
    };
    const Case cases[] = {
        {"a list",
         {"ZRTheme/contacts/-2", "ZRTheme/phone/commonSetting/image/a.png/-2", "ZRTheme/image/-22"},
         "VEXO9.1:Ocean\r\n2026-12-13 09:05:07\r\n1.主题/联系人/文件缺失\r\n2.主题/图片/尺寸不符\r\n"},
        {"an empty list", {}, "VEXO9.1:Ocean\r\n"},
    };
    openPage();
    for (const Case& c : cases) {
        sendList(c.errors);
        const std::string path = programFolder() + "reports/" + std::to_string(&c - cases) + ".txt";
        fs::create_directories(programFolder() + "reports");
        exportTo(path);
        EXPECT_EQ(TempDir::read(path), c.written) << c.what;
        ASSERT_FALSE(backend->dialogs().empty());
        const auto& dialog = backend->dialogs().back();
        EXPECT_EQ(dialog.kind, win::HeadlessBackend::DialogKind::SaveFile);
        EXPECT_EQ(dialog.owner, nullptr);
        EXPECT_EQ(dialog.title, L"保存");
        EXPECT_EQ(dialog.filters, (std::vector<win::FileFilter>{{L"text file(*.txt)", L"*.txt"}}));
        EXPECT_EQ(dialog.defaultExtension, L"txt");
    }
}

TEST_F(ErrorPageTest, SaveDialogDecidesWhetherAndWhereTheReportIsWritten) {
    struct Case {
        const char* what;
        const char* answer;    // relative to the program folder; empty: cancelled
        const char* existing;  // the old contents of ocean.txt; null: none
        int overwrite;         // -1: no question expected; 0 no, 1 yes
        const char* file;      // the file to read afterwards
        const char* expected;  // its contents; null: it does not exist
    };
    const Case cases[] = {
        {"cancelled", "", nullptr, -1, "reports/ocean.txt", nullptr},
        {"a new name without extension", "reports/ocean", nullptr, -1, "reports/ocean.txt", "VEXO9.1:Ocean\r\n"},
        {"an old report replaced", "reports/ocean.txt", "old", 1, "reports/ocean.txt", "VEXO9.1:Ocean\r\n"},
        // "No" to the question lets the user choose again; cancelling then keeps the old report.
        {"an old report kept", "reports/ocean.txt", "old", 0, "reports/ocean.txt", "old"},
    };
    openPage();
    for (const Case& c : cases) {
        fs::remove_all(programFolder() + "reports");
        fs::create_directories(programFolder() + "reports");
        if (c.existing != nullptr)
            writeProgramFile("reports/ocean.txt", c.existing);
        backend->answerSaveFile(c.answer[0] != '\0' ? sys::utf8ToWide(programFolder() + c.answer) : L"");
        if (c.overwrite >= 0)
            backend->answerOverwrite(c.overwrite == 1);
        if (c.overwrite == 0)
            backend->answerSaveFile(L"");
        click(page->exportButton());
        backend->pumpUntilIdle();
        EXPECT_EQ(backend->pendingDialogAnswers(), 0u) << c.what;
        const std::string file = programFolder() + c.file;
        if (c.expected == nullptr) {
            EXPECT_FALSE(fs::exists(file)) << c.what;
        } else {
            EXPECT_EQ(TempDir::read(file), c.expected) << c.what;
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(programFolder() + "reports"), fs::directory_iterator()),
                  c.expected != nullptr ? 1 : 0)
            << c.what << ": nothing else is left in the folder";
    }
}

// Written whole or not at all: a disk that fills up in the middle of the report leaves the old
// report as it was and no part of the new one.
TEST_F(ErrorPageTest, AReportThatCannotBeWrittenWholeLeavesTheOldOne) {
    openPage();
    Entries errors;
    for (int i = 0; i < 200; ++i)
        errors.push_back("ZRTheme/contacts/image/picture_" + std::to_string(i) + ".png/-2");
    sendList(errors);
    const std::string old(100, 'o');
    const std::string path = writeProgramFile("reports/ocean.txt", old);
    {
        ScopedFileSizeLimit limit(4096);
        backend->answerSaveFile(sys::utf8ToWide(path));
        backend->answerOverwrite(true);
        click(page->exportButton());
        backend->pumpUntilIdle();
    }
    EXPECT_EQ(TempDir::read(path), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(programFolder() + "reports"), fs::directory_iterator()), 1);
}

// The skin's own language files against the lists that the theme check writes for generated
// themes whose files are all gone: every segment of a node's path and every code has its text.
class ErrorPageTextsTest : public PageTest {};

constexpr char kAmazingPath[] = "ZRTheme/unlock/amazing/";

TEST_F(ErrorPageTextsTest, BrokenThemesListsHaveATextForEveryNodeAndReasonInBothLanguages) {
    struct Case {
        int version;
        bool small;
        bool chineseEdition;
        const char* lockStyle;
    };
    const Case cases[] = {
        {kVersionVexo91, false, true, "amazing"}, {kVersionVexo91, true, false, "video"},
        {kVersionVexo80, false, true, "amazing"}, {kVersionVexo80, true, false, "slide"},
        {kVersionVexo50, false, true, "amazing"}, {kVersionVexo50, true, false, "video"},
    };
    InstallPageCreators(kErrorPageTable);
    openLayout(L"<HorizontalLayout><errorPage name=\"errorPage\" /></HorizontalLayout>", 500, 775);
    auto* page = dynamic_cast<CResEditErrorPage*>(pm().FindControl(L"errorPage"));
    ASSERT_NE(page, nullptr);
    auto* view = dynamic_cast<ZLinesView*>(static_cast<CContainerUI*>(pm().FindControl(L"errorVerLayout"))->GetItemAt(0));
    ASSERT_NE(view, nullptr);
    std::set<std::string> missing;
    int entries = 0;
    for (const Case& c : cases) {
        const std::string name = "broken" + std::to_string(&c - cases);
        ThemeResource* theme = openTemplateTheme(c.version, c.small, c.chineseEdition, name);
        ASSERT_NE(theme, nullptr);
        ASSERT_EQ(theme->tree()->findByPath({"unlock"})->setValue(c.lockStyle), 0) << name;
        for (const auto& file : fs::recursive_directory_iterator(programFolder() + "res/" + name)) {
            if (file.is_regular_file())
                fs::remove(file.path());
        }
        std::vector<std::string> errors;
        EXPECT_FALSE(theme->checkTheme(errors)) << name;
        entries += static_cast<int>(errors.size());
        for (int language : {0, 1}) {
            useLanguage(language);
            for (const std::string& entry : errors) {
                std::vector<std::string> segments;
                for (std::size_t start = 0;;) {
                    const std::size_t slash = entry.find('/', start);
                    segments.push_back(entry.substr(start, slash - start));
                    if (slash == std::string::npos)
                        break;
                    start = slash + 1;
                }
                // Below the amazing lock screen come the names of its layout's pictures, not of nodes.
                const bool amazing = entry.rfind(kAmazingPath, 0) == 0;
                const std::size_t nodes = amazing ? 3 : segments.size() - 1;
                for (std::size_t i = 0; i < nodes; ++i) {
                    if (GetLanguageText(sys::utf8ToWide(segments[i])).empty())
                        missing.insert(std::to_string(language) + " " + segments[i]);
                }
                if (GetLanguageText(sys::utf8ToWide(segments.back())).empty())
                    missing.insert(std::to_string(language) + " reason of " + entry);
            }
            // As shown: a line whose reason has no text ends with its last "/".
            const std::wstring theme = L"broken";
            pm().SendNotify(page, kNotifyErrorListMsg, reinterpret_cast<WPARAM>(&errors),
                            reinterpret_cast<LPARAM>(&theme));
            const std::wstring text = view->GetText().str();
            EXPECT_EQ(text.find(L"/\n"), std::wstring::npos) << name << " in language " << language;
        }
    }
    EXPECT_GT(entries, 100) << "the themes were not broken";
    std::string list;
    for (const std::string& m : missing)
        list += m + "\n";
    EXPECT_TRUE(missing.empty()) << missing.size() << " without text:\n" << list;
}

// The save dialog of the report is titled in the program's language, from the skin's own language
// files. (It was titled in Chinese in both.)
TEST_F(ErrorPageTextsTest, TheReportsSaveDialogIsTitledInTheProgramsLanguage) {
    InstallPageCreators(kErrorPageTable);
    openLayout(L"<HorizontalLayout><errorPage name=\"errorPage\" /></HorizontalLayout>", 500, 775);
    auto* page = dynamic_cast<CResEditErrorPage*>(pm().FindControl(L"errorPage"));
    ASSERT_NE(page, nullptr);
    const std::pair<int, const wchar_t*> cases[] = {{0, L"保存"}, {1, L"Save"}};
    for (const auto& [language, title] : cases) {
        useLanguage(language);
        backend->answerSaveFile(L"");
        click(page->exportButton());
        backend->pumpUntilIdle();
        ASSERT_FALSE(backend->dialogs().empty()) << language;
        EXPECT_EQ(backend->dialogs().back().kind, win::HeadlessBackend::DialogKind::SaveFile) << language;
        EXPECT_EQ(backend->dialogs().back().title, title) << language;
    }
}

// Any named result code can end an entry: a node records what its check returned.
TEST_F(ErrorPageTextsTest, EveryNamedResultCodeHasATextInBothLanguages) {
    for (int language : {0, 1}) {
        useLanguage(language);
        for (int32_t code = -1; code >= -64; --code) {
            if (ResultCodeName(code)[0] != '\0') {
                EXPECT_FALSE(GetLanguageText(std::to_wstring(code)).empty()) << ResultCodeName(code) << " in " << language;
            }
        }
    }
}

TEST(ErrorPageSkin, TheLayoutHoldsTheContainerAndThePicturesOfTheToggleAreThere) {
    const std::string skin = zth::test::ProgramFolder() + "/skin/ZRThemeDesign/";
    for (const std::string& problem : checkSkinLayouts(skin, {{"res_edit_error_page.xml", {L"errorVerLayout"}}}))
        ADD_FAILURE() << problem;
    for (const char* file : {"png/back.png", "png/back-turnaround.png"})
        EXPECT_TRUE(fs::is_regular_file(skin + file)) << file;
}

}  // namespace
}  // namespace zth::test
