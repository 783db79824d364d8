// The simple pages' batch upload, driven through the tests' simple page: files chosen in the
// dialog, 9-patch files crunched by a packaging tool that the test writes into its program folder
// (one that copies, one that fails, one that is slow), the hand-over pumped inside the wait
// window's modal loop, the summary box and the error list.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "editkit/device/resApkPackLoading.h"
#include "editkit/simple/pictrueArrySetPage.h"
#include "editkit/simple/pictureItem.h"
#include "model/theme/themeResource.h"
#include "platform/win/windowSystem.h"
#include "simplePageFixture.h"
#include "support/pictureHeaderBytes.h"
#include "support/tempDir.h"
#include "ui/languageTables.h"
#include "ui/resEditErrorPage.h"
#include "ui/shellState.h"
#include "ui/shellWorkers.h"
#include "ui/uiHelpers.h"

namespace zth::test {
namespace {

using namespace simplepage;

constexpr const char* kCopyingTool = "#!/bin/sh\ncp \"$3\" \"$5\"\n";
constexpr const char* kFailingTool = "#!/bin/sh\nexit 3\n";
// Copies once the test has put the file "go" beside it: the wait window gives up first.
constexpr const char* kSlowTool =
    "#!/bin/sh\nwhile [ ! -f \"$(dirname \"$0\")/go\" ]; do sleep 0.02; done\ncp \"$3\" \"$5\"\n";

std::string narrow(const std::wstring& text) {
    return sys::wideToUtf8(text);
}

class BatchUploadTest : public ManagerPageTest {
protected:
    void SetUp() override {
        ManagerPageTest::SetUp();
        g_batchResults.clear();
    }
    void TearDown() override {
        JoinShellWorkers();
        g_batchResults.clear();
        g_errorPage = nullptr;
        ManagerPageTest::TearDown();
    }

    void installTool(const char* script) {
        fs::permissions(writeProgramFile("tools/aapt", script), fs::perms::owner_all);
    }

    // A window with the error area and the error page above a systemui page whose first preview
    // lists the pictures; each picture is a batch target.
    void openBatchPage(const std::vector<std::string>& pictures) {
        ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
        writeSamples("systemui", kSystemuiPreviews);
        auto* root = new ZVerticalBox;
        errorArea = new CControlUI;
        errorArea->SetName(L"ResEditErrorHorLayout");
        errorArea->SetFixedHeight(10);
        root->Add(errorArea);
        errorPage = new CResEditErrorPage(&pm());
        errorPage->SetFixedHeight(10);
        root->Add(errorPage);
        openWith(root, 1400, 640);
        g_errorPage = errorPage;
        page = new TestSimplePage(&pm(), kSystemuiPreviews);
        page->setPreviewViewSize(140, 280);
        for (const std::string& name : pictures) {
            SimplePictureEntry entry;
            entry.pictureName = wide(name);
            entry.formatText = name.ends_with(".9.png") ? L"Format: .9.png" : L"Format: .png";
            page->pictureEntries.push_back(entry);
        }
        root->Add(page);
        choose("systemui");
        showPictureTab(page->setPages()[0]);
        recorder.onNotify = [this](TNotifyUI& msg) {
            if (msg.sType == kNotifyErrorListMsg)
                errors = *reinterpret_cast<const std::vector<std::string>*>(msg.wParam);
            if (msg.sType == kNotifyDragFileSimple && msg.lParam == 2)
                reportsBeforeImport.push_back(recorder.of("Notify_Drag_File_Simple_9PNG").size());
        };
    }

    void addTargets(const std::vector<std::string>& names, int width = 0, int height = 0, int rule = 0) {
        page->addBatchTarget(names, width, height, rule, L"name");
        page->publishBatchTargets();
    }

    std::string picture(const std::string& name, int width = 10, int height = 10) {
        const std::string path = programFolder() + "in/" + name;
        writePng(path, width, height, 0xFF336699);
        return path;
    }

    // Chooses the files for a batch upload and answers the summary with its first or second button.
    void upload(const std::vector<std::string>& files, bool firstButton = false) {
        std::vector<std::wstring> paths;
        for (const std::string& file : files)
            paths.push_back(wide(file));
        backend->answerOpenFile(paths);
        expectBatch(firstButton);
        click(page->setPages()[0]->uploadButton());
        backend->pumpUntilIdle();
    }

    std::vector<long> sliceReports() const {
        std::vector<long> slices;
        for (const auto& seen : recorder.of("Notify_Drag_File_Simple_9PNG"))
            slices.push_back(static_cast<long>(seen.lParam));
        std::sort(slices.begin(), slices.end());
        return slices;
    }

    std::wstring summaryText(const wchar_t* key, std::vector<int> values) const {
        return FormatIntegersChecked(GetLanguageText(key), values);
    }

    const SimplePictureEntry* listed(const std::string& name) const {
        for (const SimplePictureEntry& entry : page->setPages()[0]->pictureList()->groups()->front().entries)
            if (entry.pictureName == wide(name))
                return &entry;
        return nullptr;
    }

    CControlUI* errorArea = nullptr;
    CResEditErrorPage* errorPage = nullptr;
    std::vector<std::string> errors;
    std::vector<std::size_t> reportsBeforeImport;
};

TEST(CrunchSlices, FiveFilesToASlice) {
    const std::pair<std::size_t, std::size_t> cases[] = {{0, 1}, {5, 1}, {6, 2}, {7, 2}, {100, 20}, {101, 21}};
    for (const auto& [files, slices] : cases)
        EXPECT_EQ(CColorAndPictureManagerPage::crunchSliceCount(files), slices) << files;
}

TEST_F(BatchUploadTest, NinePatchFilesAreCrunchedInSlicesAndImportedOnceAfterTheLastReport) {
    installTool(kCopyingTool);
    struct Case {
        int files;
        std::vector<long> slices;
    };
    const Case cases[] = {{3, {0}}, {7, {0, 1}}, {11, {0, 1, 2}}};
    std::vector<std::string> all;
    for (const Case& c : cases)
        for (int i = 0; i < c.files; ++i)
            all.push_back("n" + std::to_string(c.files) + "_" + std::to_string(i) + ".9.png");
    openBatchPage(all);
    addTargets(all);
    const PictureImportMap before = g_batchResults;

    for (const Case& c : cases) {
        recorder.seen.clear();
        reportsBeforeImport.clear();
        page->changes.clear();
        std::vector<std::string> files;
        for (int i = 0; i < c.files; ++i)
            files.push_back(picture("n" + std::to_string(c.files) + "_" + std::to_string(i) + ".9.png"));
        upload(files);
        // The crunching worker tells the reload after the last slice's report has started the import.
        backend->pumpUntil([this] { return !recorder.of("Notify_ReloadDataMsg").empty(); });
        EXPECT_EQ(sliceReports(), c.slices) << c.files;
        // One import, after every slice had reported.
        EXPECT_EQ(reportsBeforeImport, std::vector<std::size_t>{c.slices.size()}) << c.files;
        EXPECT_EQ(recorder.of("Notify_ReloadDataMsg").size(), 1u) << c.files;
        ASSERT_EQ(page->changes.size(), static_cast<std::size_t>(c.files)) << c.files;
        for (const std::string& change : page->changes)
            EXPECT_NE(change.find(programFolder() + "Temp9Png/"), std::string::npos) << change;
        EXPECT_EQ(shown.text, summaryText(L"kIcon_Simple_BatchUpload_Situation_suc", {c.files, c.files, 0}));
        EXPECT_EQ(shown.title, GetLanguageText(L"kDialog_Title_Desc_Info"));
        EXPECT_FALSE(page->batchRunning());
    }
    EXPECT_EQ(g_batchResults.size(), before.size());
    for (const auto& [name, target] : g_batchResults)
        EXPECT_EQ(target.code, kImportUntouched) << narrow(name) << ": the results do not outlive the batch";
}

TEST_F(BatchUploadTest, WithoutNinePatchFilesTheSummaryClosesTheWaitWindowAndNothingReloads) {
    openBatchPage({"a.png", "b.png"});
    addTargets({"a.png", "b.png"});
    upload({picture("a.png"), picture("b.png")});
    EXPECT_EQ(sliceReports(), std::vector<long>{0});
    EXPECT_TRUE(recorder.of("Notify_ReloadDataMsg").empty());
    EXPECT_EQ(win::FindWindowW(nullptr, L"ApkPackLoading"), nullptr);
    EXPECT_EQ(shown.text, summaryText(L"kIcon_Simple_BatchUpload_Situation_suc", {2, 2, 0}));
    EXPECT_EQ(page->changes.size(), 2u);
    EXPECT_FALSE(errorPage->IsVisible());
}

TEST_F(BatchUploadTest, ProblemsAreFlaggedListedAndCountedUntilReplacedByHand) {
    installTool(kFailingTool);
    openBatchPage({"pic_a.png", "icon_bg.png", "good.png", "bad.9.png"});
    addTargets({"pic_a.png"}, 100, 100, kSizeRuleExact);
    addTargets({"icon_bg.png", "good.png", "bad.9.png"});
    page->pictureResult = -7;
    upload({picture("pic_a.png", 101, 50), picture("Icon_bg.png"), picture("good.png"), picture("bad.9.png"),
            picture("photo.png")},
           true);

    // Each line names its cause (the codes' numbered texts of old named other faults: "-39" a
    // damaged picture for a name in the wrong case, "-23" an unreadable size for a failed copy).
    EXPECT_EQ(errors, (std::vector<std::string>{"name/ bad.9.png/kBatch_cause_crunch_failed", "name/ good.png/-3",
                                                "name/ icon_bg.png/kBatch_cause_name_case", "name/ pic_a.png/-22",
                                                "photo.png/kBatch_cause_no_such_picture"}));
    // Two were judged acceptable, but one could not be crunched and the other not stored.
    EXPECT_EQ(shown.text, summaryText(L"kIcon_Simple_BatchUpload_Situation", {5, 0, 5}));
    EXPECT_EQ(okText, GetLanguageText(L"kIcon_Simple_BatchUpload_Situation_btn"));
    EXPECT_TRUE(errorPage->IsVisible());
    EXPECT_TRUE(errorPage->shownFlag());
    EXPECT_TRUE(errorArea->IsVisible());
    for (const char* name : {"pic_a.png", "icon_bg.png", "good.png", "bad.9.png"}) {
        ASSERT_NE(listed(name), nullptr) << name;
        EXPECT_TRUE(listed(name)->highlighted) << name;
        EXPECT_TRUE(page->batchProblems().contains(wide(name))) << name;
    }
    // The crunch failed: the raw 9-patch was never handed to the module.
    EXPECT_EQ(std::count_if(page->changes.begin(), page->changes.end(),
                            [](const std::string& c) { return c.find("bad.9.png") != std::string::npos; }),
              0);
    for (const auto& [name, target] : g_batchResults)
        EXPECT_EQ(target.code, kImportUntouched) << narrow(name);

    // Replacing the picture by hand takes its flag off.
    page->pictureResult = 0;
    CControlUI* button = pm().FindControl(L"systemui|drop down notification|pic_a.png|picture|button");
    ASSERT_NE(button, nullptr);
    backend->answerOpenFile({wide(picture("hand.png"))});
    pm().SendNotify(button, DUI_MSGTYPE_CLICK);
    backend->pumpUntilIdle();
    EXPECT_FALSE(page->batchProblems().contains(L"pic_a.png"));
    EXPECT_FALSE(listed("pic_a.png")->highlighted);
}

// Each refused file of a batch is listed with its own cause, a text in both languages: the files
// that matched no picture were all "The step did not complete", and a damaged, empty or foreign
// file "Check failed".
TEST_F(BatchUploadTest, EachRefusedFileIsListedWithItsCause) {
    installTool(kCopyingTool);
    const std::vector<std::string> targets{"nodata.png", "empty.png", "text.png", "cut.png"};
    openBatchPage(targets);
    addTargets(targets);
    const auto file = [this](const std::string& name, const std::string& bytes) {
        return writeProgramFile("in/" + name, bytes);
    };
    const std::string header = bigEndian32(10) + bigEndian32(10) + std::string{8, 6, 0, 0, 0};
    const std::string noData = kPngSignature + pngChunk("IHDR", header) + pngChunk("IEND", "");
    const std::string cut = damagedPicture(Damage::PngCutInImageData, 10, 10);
    upload({file("nodata.png", noData), file("empty.png", ""), file("text.png", "no picture"), file("cut.png", cut),
            file("stray.png", cut), picture("other.png")},
           true);

    const std::vector<std::string> expected{"name/ cut.png/kWarn_upload_damaged_pic",
                                            "name/ empty.png/kWarn_upload_empty_cause",
                                            "name/ nodata.png/kWarn_upload_damaged_pic",
                                            "name/ text.png/kWarn_upload_kind_png_jpg",
                                            "stray.png/kWarn_upload_damaged_pic",
                                            "other.png/kBatch_cause_no_such_picture"};
    EXPECT_EQ(errors, expected);
    for (int language : {0, 1}) {
        useLanguage(language);
        for (const std::string& line : errors)
            EXPECT_FALSE(GetLanguageText(wide(line.substr(line.rfind('/') + 1))).empty()) << line << " in " << language;
    }
}

TEST_F(BatchUploadTest, TheSecondButtonHidesTheErrorPageAndItsArea) {
    openBatchPage({"a.png"});
    addTargets({"a.png"});
    errorPage->SetVisible(true);
    errorArea->SetVisible(true);
    upload({picture("stray.png")}, false);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(errorPage->IsVisible());
    EXPECT_FALSE(errorPage->shownFlag());
    EXPECT_FALSE(errorArea->IsVisible());
}

TEST_F(BatchUploadTest, ASummaryTextIsFilledWithNumbersOnly) {
    openBatchPage({"a.png"});
    addTargets({"a.png"});
    // A language text holding another conversion shows it as written.
    const std::string ini = programFolder() + "skin/ZRThemeDesign/Chinese.ini";
    // Both the text and its form for one count of pictures.
    const std::string text =
        std::regex_replace(TempDir::read(ini), std::regex("kIcon_Simple_BatchUpload_Situation_suc(_one)?=[^\n]*"),
                           "kIcon_Simple_BatchUpload_Situation_suc$1=%s: %d of %d (%d)");
    writeProgramFile("skin/ZRThemeDesign/Chinese.ini", text);
    useLanguage(0);
    upload({picture("a.png")});
    EXPECT_EQ(shown.text, L"%s: 1 of 1 (0)");
}

TEST_F(BatchUploadTest, AWaitWindowThatTimesOutLeavesTheWorkerToFinishAndRefusesAnotherBatch) {
    installTool(kSlowTool);
    openBatchPage({"slow.9.png"});
    addTargets({"slow.9.png"});
    backend->answerOpenFile({wide(picture("slow.9.png"))});
    page->setBatchWaitSeconds(1);
    backend->expectModal([this](HWND) { backend->advanceClock(1001); });
    click(page->setPages()[0]->uploadButton());
    backend->pumpUntilIdle();
    EXPECT_TRUE(page->batchRunning()) << "the worker is still crunching";
    EXPECT_TRUE(page->changes.empty());

    // Another batch is refused while the worker owns the files: no second wait window.
    pm().SendNotify(page, kNotifyDragFileSimple, 0, 0);
    EXPECT_EQ(RunningShellWorkers(), 1u);

    // The late hand-over runs the import and the summary without a wait window.
    answerBox(true);
    writeProgramFile("tools/go", "");
    backend->pumpUntil([this] { return !page->batchRunning() && backend->pendingModalActions() == 0; });
    EXPECT_EQ(page->changes.size(), 1u);
    EXPECT_EQ(shown.text, summaryText(L"kIcon_Simple_BatchUpload_Situation_suc", {1, 1, 0}));
}

// For a person to look at: a picture whose batch upload failed, framed red in its list, with its
// areas highlighted in the previews while the pointer is over it; and the summary of that batch.
TEST_F(BatchUploadTest, PicturesOfAHighlightedPictureAreaAndTheBatchSummary) {
    useLanguage(1);
    openBatchPage({"pic_a.png", "pic_b.png"});
    addTargets({"pic_a.png"}, 100, 100, kSizeRuleExact);
    addTargets({"pic_b.png"});
    std::vector<std::wstring> paths{wide(picture("pic_a.png", 101, 50)), wide(picture("pic_b.png")),
                                    wide(picture("photo.png"))};
    backend->answerOpenFile(paths);
    std::string summary;
    const auto onSummary = [&](HWND box) {
        summary = savePicture(box, "colorAndPictureManagerBatch-summary.png");
        answerBoxNow(box, false);
    };
    // The summary may come before the wait window's loop is idle (see expectBatch).
    backend->expectModal([&](HWND window) {
        if (messageBoxOf(window) != nullptr) {
            onSummary(window);
            return;
        }
        backend->expectModal(onSummary);
        backend->pumpUntil([this] { return !page->batchRunning(); });
    });
    click(page->setPages()[0]->uploadButton());
    backend->pumpUntilIdle();
    EXPECT_TRUE(fs::exists(summary));

    CControlUI* button = pm().FindControl(L"systemui|drop down notification|pic_a.png|picture|button");
    ASSERT_NE(button, nullptr);
    pm().SendNotify(reinterpret_cast<CPictureItem*>(button->GetTag()), kNotifyPicHint);
    backend->pumpUntilIdle();
    EXPECT_TRUE(fs::exists(savePicture(hwnd, "colorAndPictureManagerBatch-highlight.png")));
}

}  // namespace
}  // namespace zth::test
