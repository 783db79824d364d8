// The frame animation page of a pendant, driven in a window standing in for the pendant edit page:
// frames added through the grid's frame import, deleted, clicked, timed and replaced; the loop
// box and the delay; what the edit page collects and writes, read back from the layout file.
#include "lockscreen/pendants/resEditChangeUnlockPendantFrame.h"

#include <gtest/gtest.h>

#include <string>

#include "editkit/canvas/drawPendant.h"
#include "framePageFixture.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantAttributes.h"
#include "lockscreen/pendants/pendantEffectPages.h"
#include "platform/win/messages.h"
#include "platform/win/windowPlacement.h"
#include "support/messageBoxScript.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/ruleExplainDlg.h"

namespace zth::test {
namespace {

// Adds to the frame page fixture the steps these tests share: reading a warning box, replacing or
// clicking a frame, and building frame records like those read from a layout. Answers to message
// boxes and file dialogs are queued before the click that opens them. A failed ASSERT inside a
// helper leaves only that helper, so the calling test carries on with its own checks.
class FrameAnimationPageTest : public FramePageTest {
protected:
    // The next message box is read into `warnings` and closed with OK.
    void expectWarning() {
        backend->expectModal([this](HWND box) {
            ShownMessageBox shown;
            EXPECT_TRUE(readMessageBox(box, shown));
            warnings.push_back(shown.text);
            pressMessageBoxOk(*backend, box);
        });
    }

    // Replaces the picture of frame `index` through its replace button and the open dialog.
    void replaceFrame(CResEditChangeUnlockPendantFrame* page, int index, const std::string& file) {
        // The cell is looked up by index on each call, so a cell pointer from before an earlier
        // change to the grid is not reused.
        CPictureViewCell* cell = PictureCellAt(page->pictureGrid(), index);
        ASSERT_NE(cell, nullptr);
        // Queued first, because the dialog opens during the click on the replace button and needs
        // its answer by then.
        backend->answerOpenFile({sys::utf8ToWide(file)});
        click(cell);
        click(cell->replaceButton());
        backend->pumpUntilIdle();
    }

    // After this the interval box shows the time of frame `index`, and what is typed there goes to
    // that frame until another one is clicked.
    void clickFrame(CResEditChangeUnlockPendantFrame* page, int index) {
        CPictureViewCell* cell = PictureCellAt(page->pictureGrid(), index);
        ASSERT_NE(cell, nullptr);
        click(cell->labelControl());
        backend->pumpUntilIdle();
    }

    // Each record has its own picture but the same duration. Tests that must tell the frames apart
    // by time overwrite "duration" in the returned records.
    std::vector<StringMap> storedFrames(int count, int duration = 100) {
        std::vector<StringMap> frames;
        for (const std::string& path : colourPictures(count))
            frames.push_back(storedFrame(path, duration));
        return frames;
    }

    // Texts in the order the boxes appeared. Nothing clears the list within a test, so comparing
    // it with a one-element list also shows that no second warning was read.
    std::vector<std::wstring> warnings;
};

// Runs once with the default picture and once with the pendant's own. In both cases the picture
// counts as a real frame, so the page has one frame to write before the user adds any.
TEST_F(FrameAnimationPageTest, ANewAnimationStartsWithOneFrameOf100Ms) {
    openHost();
    for (bool defaultPicture : {true, false}) {
        // Set before the page is made, because a page without stored frames takes its first frame
        // from the edit info.
        info.picturePath = defaultPicture ? GetDefaultPicturePath() : sys::utf8ToWide(halvesPicture("own.png"));
        CResEditChangeUnlockPendantFrame* page = addFramePage(defaultPicture ? 1 : 2);
        EXPECT_EQ(shownPictures(page), std::vector<std::wstring>{info.picturePath}) << defaultPicture;
        EXPECT_EQ(interval(page)->GetText().str(), L"100");
        EXPECT_EQ(addCells(page->pictureGrid()), 1);
        ASSERT_EQ(page->frameCount(), 1);
        EXPECT_EQ(page->frameAttributes(0).at("duration"), "100");
    }
}

// With the default picture standing in, added frames take its place; with the pendant's own
// picture, that picture stays the first frame and leaves room for nine more. The grid refuses
// more frames than there is room for, and a GIF's frames replace the frames before them.
TEST_F(FrameAnimationPageTest, AddedFramesReplaceTheStandInAndStopAtTen) {
    openHost();
    // The test supplies the picker, so no user has to choose frames. The GIF holds twelve frames,
    // the picker is made with 10, and ten frames arrive in the grid.
    SetPendantPickerMaker([] { return std::make_unique<TickingPendantPicker>(10); });
    info.picturePath = GetDefaultPicturePath();
    CResEditChangeUnlockPendantFrame* page = addFramePage(1);
    addThroughGrid(page, {gifPicture("twelve.gif", 12)});
    std::vector<std::wstring> shown = shownPictures(page);
    ASSERT_EQ(shown.size(), 10u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the path begins with this prefix.
    for (const std::wstring& path : shown)
        EXPECT_EQ(path.rfind(sys::utf8ToWide(programFolder()) + L"GifToImage/GifToPic", 0), 0u);
    EXPECT_EQ(addCells(page->pictureGrid()), 0) << "no add cell at ten frames";
    // The default picture was replaced, so the pendant's picture and size now follow the first
    // imported frame: 4 by 4 here, against 100 by 100 for the own picture further down.
    EXPECT_EQ(info.picturePath, shown[0]);
    EXPECT_EQ(std::vector<int>({info.w, info.h}), (std::vector<int>{4, 4}));
    EXPECT_EQ(page->frameCount(), 10);
    // One notification covers the whole import, not one for each of the ten frames.
    EXPECT_EQ(recorder.of("Replace_ResEditChangeUnlockPendantFrame").size(), 1u);

    const std::wstring own = sys::utf8ToWide(halvesPicture("own.png"));
    info.picturePath = own;
    page = addFramePage(2);
    const std::vector<std::string> twelve = colourPictures(12);
    expectWarning();
    // One frame is present, so twelve more would make thirteen. The choice is refused as a whole
    // instead of being cut down to the nine that would fit.
    addThroughGrid(page, twelve, true);
    EXPECT_EQ(warnings, std::vector<std::wstring>{GetLanguageText(L"kWarn_frame_upload_tenpicture")});
    EXPECT_EQ(shownPictures(page), std::vector<std::wstring>{own}) << "nothing taken of a refused choice";
    // Nine more bring the page to exactly ten. The own picture holds index 0, so each added
    // picture sits one place later than in the list: twelve[8] becomes shown[9].
    addThroughGrid(page, std::vector<std::string>(twelve.begin(), twelve.begin() + 9));
    shown = shownPictures(page);
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown[0], own);
    EXPECT_EQ(shown[9], sys::utf8ToWide(twelve[8]));
    EXPECT_EQ(addCells(page->pictureGrid()), 0);
    EXPECT_EQ(info.picturePath, own);
    EXPECT_EQ(std::vector<int>({info.w, info.h}), (std::vector<int>{100, 100}));
    EXPECT_EQ(page->frameAttributes(9).at("duration"), "100");
}

// The add cell is hidden at ten frames and returns at nine. The second deletion, from nine to
// eight, starts with the cell already there and must not add another.
TEST_F(FrameAnimationPageTest, DeletingOneOfTenFramesShowsTheAddCellOnce) {
    openHost();
    CResEditChangeUnlockPendantFrame* page = addFramePage(1, storedFrames(10));
    ASSERT_EQ(addCells(page->pictureGrid()), 0);
    CPictureViewCell* cell = PictureCellAt(page->pictureGrid(), 3);
    ASSERT_NE(cell, nullptr);
    click(cell->labelControl());
    click(cell->deleteButton());
    backend->pumpUntilIdle();
    EXPECT_EQ(addCells(page->pictureGrid()), 1);
    EXPECT_EQ(page->frameCount(), 9);
    EXPECT_EQ(recorder.of("Del_ResEditChangeUnlockPendantFrame").size(), 1u);
    // Looked up again, since the cell held until now belonged to the deleted frame and the cells
    // after it have moved up.
    cell = PictureCellAt(page->pictureGrid(), 0);
    click(cell->labelControl());
    click(cell->deleteButton());
    backend->pumpUntilIdle();
    EXPECT_EQ(addCells(page->pictureGrid()), 1) << "still once";
    EXPECT_EQ(page->frameCount(), 8);
}

// The limit of ten holds for adding frames, not for loading them: a stored animation with more
// keeps every frame, with its own picture and time.
TEST_F(FrameAnimationPageTest, AStoredAnimationOfTwelveFramesShowsThemAll) {
    openHost();
    const std::vector<StringMap> frames = storedFrames(12, 80);
    CResEditChangeUnlockPendantFrame* page = addFramePage(1, frames);
    EXPECT_EQ(page->pictureGrid()->pictureCount(), 12);
    EXPECT_EQ(addCells(page->pictureGrid()), 0);
    EXPECT_EQ(page->frameCount(), 12);
    EXPECT_EQ(info.picturePath, sys::utf8ToWide(frames[0].at("src"))) << "the first frame is the pendant's picture";
    for (int n = 0; n < 12; ++n)
        EXPECT_EQ(page->frameAttributes(n), frames[static_cast<std::size_t>(n)]) << n;
    // Eleven left are still more than the add cell may take: it stays hidden, and the last frame
    // is not taken for it.
    CPictureViewCell* cell = PictureCellAt(page->pictureGrid(), 1);
    click(cell->labelControl());
    click(cell->deleteButton());
    backend->pumpUntilIdle();
    EXPECT_EQ(addCells(page->pictureGrid()), 0);
    EXPECT_EQ(page->frameCount(), 11);
    // Twelve frames less the one at index 1 leave eleven, so the old frame 11 is now at index 10.
    // Were the last cell mistaken for the add cell, this frame would be lost when the layout is
    // written.
    EXPECT_EQ(page->frameAttributes(10), frames[11]);
}

TEST_F(FrameAnimationPageTest, AClickedFramesDisplayTimeIsTypedAndSaved) {
    openHost();
    std::vector<StringMap> frames = storedFrames(3);
    // Three different times, 100, 200 and 300, make it visible if the page shows or changes the
    // time of the wrong frame.
    frames[1]["duration"] = "200";
    frames[2]["duration"] = "300";
    CResEditChangeUnlockPendantFrame* page = addFramePage(1, frames);
    clickFrame(page, 2);
    EXPECT_EQ(interval(page)->GetText().str(), L"300");
    typeInto(interval(page), L"250");
    ASSERT_EQ(page->frameCount(), 3);
    // Only the clicked frame takes the 250; its picture stays, and frame 1 keeps its 200.
    EXPECT_EQ(page->frameAttributes(2), storedFrame(frames[2].at("src"), 250));
    EXPECT_EQ(page->frameAttributes(1).at("duration"), "200");
    // With three frames the valid indexes are 0 to 2. An index just past either end gives an empty
    // record instead of failing.
    EXPECT_EQ(page->frameAttributes(3), StringMap{});
    EXPECT_EQ(page->frameAttributes(-1), StringMap{});
    // A time that is no number counts 0; a negative one too, as it would never end the frame.
    for (const wchar_t* typed : {L"abc", L"-40"}) {
        // Frame 2 is still the clicked one, so both texts go to it.
        typeInto(interval(page), typed);
        // The result is dropped on purpose: the frames are counted again after typing, so the
        // attributes below are read after that count, in the same order as when a layout is
        // written.
        page->frameCount();
        EXPECT_EQ(page->frameAttributes(2).at("duration"), "0") << sys::wideToUtf8(typed);
    }
}

TEST_F(FrameAnimationPageTest, TheLoopBoxShowsAndWritesOneShot) {
    openHost();
    struct Case {
        const char* stored;
        bool checked;
    };
    // Only the exact text "false" ticks the loop box. An empty value, "False" with a capital and a
    // missing attribute, given here as a null pointer, all count as playing once.
    const Case cases[] = {{"false", true}, {"true", false}, {"", false}, {"False", false}, {nullptr, false}};
    int index = 1;
    for (const Case& c : cases) {
        StringMap attributes{{"delay", "300"}};
        if (c.stored != nullptr)
            attributes["oneShot"] = c.stored;
        // The page of the previous case is removed first, so each case is read from a window
        // holding only its own page.
        clearHost();
        CResEditChangeUnlockPendantFrame* page = addFramePage(index++, storedFrames(1), &attributes);
        const std::string what = c.stored != nullptr ? c.stored : "none";
        EXPECT_EQ(loopBox(page)->IsSelected(), c.checked) << what;
        // The written value is the opposite of the box: ticked gives "false", unticked gives
        // "true". Whatever was stored therefore comes back as one of these two, for example
        // "False" as "true", while the delay passes through unchanged.
        EXPECT_EQ(page->collectAnimationAttributes(),
                  (StringMap{{"delay", "300"}, {"oneShot", c.checked ? "false" : "true"}}))
            << what;
        // The click flips the box, and collecting again must read its present state rather than
        // the value loaded.
        click(loopBox(page));
        EXPECT_EQ(page->collectAnimationAttributes().at("oneShot"), c.checked ? "true" : "false") << what;
    }
}

// The edit page reaches every effect page through the page base alone: what it loads into a
// page comes back from the same page, and a still picture keeps none of it.
TEST_F(FrameAnimationPageTest, AStoredEffectLoadedThroughThePageBaseComesBackFromIt) {
    openHost();
    const StringMap stored{{"delay", "300"}, {"oneShot", "false"}};
    const std::vector<StringMap> frames = storedFrames(3);
    struct Case {
        PendantEffect effect;
        StringMap animation;
        std::vector<StringMap> frames;
    };
    // Both pages get the same stored animation and frames. The frame page must return them
    // unchanged, the still page must return two empty collections.
    const Case cases[] = {{PendantEffect::Frames, stored, frames}, {PendantEffect::Still, {}, {}}};
    int index = 1;
    for (const Case& c : cases) {
        clearHost();
        CPendantEffectPage* page = MakePendantEffectPage(c.effect, &pm(), index++, false);
        ASSERT_NE(page, nullptr) << PendantPageCode(c.effect);
        // The stored effect is loaded before the page joins the window, so the page already has
        // its frames and attributes when its controls are set up.
        page->loadStoredEffect(stored, frames, &info);
        page->setEditInfo(&info);
        addToHost(page);
        EXPECT_EQ(page->collectAnimationAttributes(), c.animation) << PendantPageCode(c.effect);
        EXPECT_EQ(page->collectFrames(), c.frames) << PendantPageCode(c.effect);
        EXPECT_NE(page->buildPreviewItem(), nullptr) << PendantPageCode(c.effect);
    }
}

TEST_F(FrameAnimationPageTest, TheDelayGoesIntoTheEditInfo) {
    openHost();
    const StringMap stored{{"delay", "300"}, {"oneShot", "true"}};
    CResEditChangeUnlockPendantFrame* page = addFramePage(1, storedFrames(2), &stored);
    EXPECT_EQ(delay(page)->GetText().str(), L"300");
    // Loading alone already carries the stored delay into the edit info; nothing has been typed or
    // collected yet.
    EXPECT_EQ(info.delay, L"300");
    typeInto(delay(page), L"450");
    EXPECT_EQ(page->collectAnimationAttributes().at("delay"), "450");
    EXPECT_EQ(info.delay, L"450");
    // The preview item keeps the delay as the third of its four timing values. It must not turn up
    // as a repeat interval, which stays 0.
    EXPECT_EQ(page->buildPreviewItem()->getRepeatInterval(), 0);
    int timing[4];
    page->buildPreviewItem()->getAllTiming(timing[0], timing[1], timing[2], timing[3]);
    EXPECT_EQ(timing[2], 450);
    // A new animation has no delay of its own yet: the pendant's stays.
    info.delay = L"120";
    CResEditChangeUnlockPendantFrame* fresh = addFramePage(2);
    EXPECT_EQ(delay(fresh)->GetText().str(), L"120");
    EXPECT_EQ(info.delay, L"120");
}

// Replaces frame 1, then frame 0, then tries frame 2 with a refused file. Only the change to frame
// 0 may reach the edit info, and the refused one must leave no trace.
TEST_F(FrameAnimationPageTest, ReplacingAFrameTakesTheShownTimeAndOnlyFrameZeroIsThePendants) {
    openHost();
    CResEditChangeUnlockPendantFrame* page = addFramePage(1, storedFrames(3));
    const std::wstring pendantPicture = info.picturePath;
    ASSERT_EQ(std::vector<int>({info.w, info.h}), (std::vector<int>{100, 100}));
    clickFrame(page, 1);
    typeInto(interval(page), L"350");
    // 60 by 40 differs from the pendant's 100 by 100, so a size wrongly taken from frame 1 would
    // show in the checks below. The next picture has yet another size for the same reason.
    const std::string star = colourPicture("star.png", 0xFF808000, 60, 40);
    replaceFrame(page, 1, star);
    page->frameCount();
    // The new picture takes the 350 typed for the old one; it does not fall back to 100.
    EXPECT_EQ(page->frameAttributes(1), storedFrame(star, 350));
    EXPECT_EQ(page->pictureGrid()->items()[1].displayName, sys::utf8ToWide(star));
    EXPECT_EQ(info.picturePath, pendantPicture);
    EXPECT_EQ(std::vector<int>({info.w, info.h}), (std::vector<int>{100, 100}));

    const std::string moon = colourPicture("moon.png", 0xFF008080, 70, 50);
    replaceFrame(page, 0, moon);
    EXPECT_EQ(info.picturePath, sys::utf8ToWide(moon));
    EXPECT_EQ(std::vector<int>({info.w, info.h}), (std::vector<int>{70, 50}));
    // One notification for each accepted replacement. The count is still two after the refused
    // file at the end.
    EXPECT_EQ(recorder.of("Replace_ResEditChangeUnlockPendantFrame").size(), 2u);

    page->frameCount();
    const StringMap before = page->frameAttributes(2);
    ShownMessageBox box;
    backend->expectModal([&](HWND hwnd) {
        readMessageBox(hwnd, box);
        pressMessageBoxOk(*backend, hwnd);
    });
    // This file name is refused with a message. The frame's record must be the same as before, its
    // time included.
    replaceFrame(page, 2, colourPicture("number_3.png", 0xFF000000, 20, 20));
    EXPECT_EQ(box.text, GetLanguageText(L"kWarn_without_music_number"));
    page->frameCount();
    EXPECT_EQ(page->frameAttributes(2), before);
    EXPECT_EQ(recorder.of("Replace_ResEditChangeUnlockPendantFrame").size(), 2u);
}

// The pendant keeps the first frame as its picture, whichever frame was clicked last.
TEST_F(FrameAnimationPageTest, CollectingKeepsTheFirstFrameAsThePendantsPicture) {
    openHost();
    const std::vector<StringMap> frames = storedFrames(3);
    CResEditChangeUnlockPendantFrame* page = addFramePage(1, frames);
    // The last frame is left as the clicked one, so a page that wrote the clicked frame's picture
    // into the edit info would fail here.
    clickFrame(page, 2);
    page->collectAnimationAttributes();
    EXPECT_EQ(info.picturePath, sys::utf8ToWide(frames[0].at("src")));
}

// Typed on the page, written by the edit page's steps to a still pendant, read back from the file,
// and shown again by a page loaded from what was read.
TEST_F(FrameAnimationPageTest, AnAnimationSurvivesTheLayoutFileAndComesBackOnAPage) {
    ASSERT_NE(openLayout(kVersionVexo80,
                         "<image name=\"still\" src=\"still.png\" x=\"10\" y=\"20\" w=\"100\" "
                         "h=\"100\"/>\n"),
              nullptr);
    writeProgramFile("res/t/unlock/drawable-hdpi/still.png", "still");
    openHost();
    // With the default picture the three imported frames replace it, so the page ends with three
    // frames and not four.
    info.picturePath = GetDefaultPicturePath();
    CResEditChangeUnlockPendantFrame* page = addFramePage(1);
    const std::vector<std::string> pictures = colourPictures(3);
    addThroughGrid(page, pictures);
    ASSERT_EQ(shownPictures(page).size(), 3u);
    const int durations[] = {100, 250, 400};
    // Frame 0 keeps the 100 ms it was given on import, so only frames 1 and 2 need typing.
    for (int n = 1; n < 3; ++n) {
        clickFrame(page, n);
        typeInto(interval(page), std::to_wstring(durations[n]));
    }
    click(loopBox(page));
    typeInto(delay(page), L"200");

    AmazingLayoutAccess access;
    ASSERT_NE(page->buildPreviewItem(), nullptr);
    // The animation's attributes are written first, turning the still pendant at index 0 into an
    // animated one, and the frames are then added to it in order. Each added frame returns its own
    // index.
    EXPECT_EQ(access.setPendantFrameAnimation(0, page->collectAnimationAttributes()), 0);
    const int count = page->frameCount();
    ASSERT_EQ(count, 3);
    for (int n = 0; n < count; ++n)
        EXPECT_EQ(access.addPendantFrame(0, page->frameAttributes(n)), n);
    access.commit();
    // The theme is closed and opened again after the commit, so what is read below comes from the
    // file and not from memory. The global is a raw owning pointer: the old theme is deleted by
    // hand and the new one released into it.
    delete g_currentTheme;
    g_currentTheme = ThemeResource::open("t", true, "").release();
    ASSERT_NE(g_currentTheme, nullptr);

    StringMap stored;
    std::uint32_t bit = 0;
    access.getPendantAnimation(0, 0, stored, bit);
    EXPECT_EQ(bit, 32u);
    EXPECT_EQ(stored.at("delay"), "200");
    EXPECT_EQ(stored.at("oneShot"), "false");
    ASSERT_EQ(access.getPendantFrameCount(0), 3);
    std::vector<StringMap> frames;
    for (int n = 0; n < 3; ++n) {
        StringMap frame;
        access.getPendantFrame(0, n, frame);
        EXPECT_EQ(frame.at("duration"), std::to_string(durations[n])) << n;
        // Copied into the layout's folder ("src" is read relative to the program folder).
        EXPECT_NE(frame.at("src").find("res/t/unlock/"), std::string::npos) << frame.at("src");
        // Compares the contents of the files, since the copies in the layout's folder have paths
        // of their own.
        EXPECT_EQ(TempDir::read(frame.at("src")), TempDir::read(pictures[static_cast<std::size_t>(n)])) << n;
        frames.push_back(frame);
    }

    // The second page gets only what was read back from the file, which closes the circle from
    // typed values to shown ones. The interval box starts with the time of the first frame, 100.
    CResEditChangeUnlockPendantFrame* loaded = addFramePage(2, frames, &stored);
    EXPECT_EQ(interval(loaded)->GetText().str(), L"100");
    EXPECT_TRUE(loopBox(loaded)->IsSelected());
    EXPECT_EQ(delay(loaded)->GetText().str(), L"200");
    EXPECT_EQ(loaded->collectAnimationAttributes(), stored);
    ASSERT_EQ(loaded->frameCount(), 3);
    for (int n = 0; n < 3; ++n) {
        StringMap expected = frames[static_cast<std::size_t>(n)];
        EXPECT_EQ(loaded->frameAttributes(n).at("duration"), expected.at("duration")) << n;
        EXPECT_EQ(loaded->frameAttributes(n).at("src"), expected.at("src")) << n;
    }
}

TEST_F(FrameAnimationPageTest, EachPageSetsItselfUpOnceAndTellsTheEditPageItsIndex) {
    openHost();
    // An index other than the first shows that the notification carries the page's own number and
    // not a fixed one.
    addFramePage(6);
    ASSERT_EQ(recorder.of("Init_ResEditChangeUnlockPendantFrame").size(), 1u);
    const std::vector<duilib::test::Seen> done = recorder.of("Init_ResEditChangeUnlockPendant_Success");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].wParam, 6u);
}

// Two frame pages in one window: each keeps its own inputs, and a help button shows its text once.
TEST_F(FrameAnimationPageTest, TwoPagesKeepTheirOwnInputsAndHelp) {
    openHost();
    CResEditChangeUnlockPendantFrame* first = addFramePage(1, storedFrames(1));
    CResEditChangeUnlockPendantFrame* second = addFramePage(2, storedFrames(1));
    // Both delays are typed before either is read. If the pages shared one input, the first would
    // return 22 as well.
    typeInto(delay(first), L"11");
    typeInto(delay(second), L"22");
    EXPECT_EQ(first->collectAnimationAttributes().at("delay"), "11");
    EXPECT_EQ(second->collectAnimationAttributes().at("delay"), "22");
    int shown = 0;
    std::wstring text;
    // Two answers are queued although one dialog is expected. A second dialog would then be closed
    // and counted instead of waiting for a user, and the one answer left over at the end confirms
    // that it never came.
    for (int i = 0; i < 2; ++i)
        backend->expectModal([&](HWND dialog) {
            ++shown;
            // The window keeps a pointer to its C++ object in its user data. The dynamic cast then
            // checks that the open dialog really is the help dialog.
            auto* rule = dynamic_cast<CRuleExplainDlg*>(
                reinterpret_cast<duilib::CWindowWnd*>(win::GetWindowLongPtrW(dialog, win::GWLP_USERDATA)));
            ASSERT_NE(rule, nullptr);
            // Read before the dialog is closed, while its controls still exist.
            text = rule->textArea()->GetText().str();
            rule->Close(2);
        });
    click(second->findControl(L"ResEditUnlockChangeFrameCirculationPlayBtn"));
    EXPECT_EQ(shown, 1);
    std::wstring expected = GetLanguageText(L"ResEditUnlockChangeFrameCirculationPlayBtn");
    // The language table marks a line break with "<n>", which the dialog shows as a real one. The
    // check also guards the replacement below, which would throw if the mark were not found.
    ASSERT_NE(expected.find(L"<n>"), std::wstring::npos);
    expected.replace(expected.find(L"<n>"), 3, L"\r\n");
    EXPECT_EQ(text, expected);
    EXPECT_EQ(backend->pendingModalActions(), 1u);
}

TEST_F(FrameAnimationPageTest, ALanguageChangeRelabelsThePage) {
    openHost();
    CResEditChangeUnlockPendantFrame* page = addFramePage();
    EXPECT_EQ(loopBox(page)->GetText().str(), GetLanguageText(L"kTransformation_lock_pendant_frameAnimation_YES"));
    useLanguage(1);
    // Sent without queuing, so the page has relabelled itself by the time the call returns. The
    // new language must be in place before this, because the page reads its texts again in answer
    // to the message.
    pm().SendNotify(nullptr, kNotifyReloadDataMsg, 0, 0, false);
    EXPECT_EQ(loopBox(page)->GetText().str(), L"Yes");
    EXPECT_EQ(page->findControl(L"ResEditUnlockChangeFrameIntervalLab")->GetText().str(), L"Frame time (ms)");
}

// Played as the edit page plays a frame animation: a pendant of the page's frames with one frame
// record, looping when "oneShot" is "false", on the preview canvas; each tick of the headless
// clock (20 ms) paints once and moves the frames on by 50 ms. The page's preview item is built
// twice, as the edit page rebuilds it before every play, and the pendant gets the frames twice.
TEST_F(FrameAnimationPageTest, FramesPlayInOrderAndLoopWhenTheBoxIsChecked) {
    openHost();
    info.x = info.y = 100;
    const RECT origin = canvas->GetPos();
    // One plain colour for each frame, so a single pixel tells which frame is on the canvas.
    const std::uint32_t colours[] = {0xFFFF0000, 0xFF00C000, 0xFF0000FF};
    std::vector<StringMap> frames;
    for (int n = 0; n < 3; ++n)
        frames.push_back(storedFrame(colourPicture("abc" + std::to_string(n) + ".png", colours[n]), 100));
    int index = 1;
    for (bool loop : {false, true}) {
        const StringMap stored{{"delay", "0"}, {"oneShot", loop ? "false" : "true"}};
        CResEditChangeUnlockPendantFrame* page = addFramePage(index++, frames, &stored);
        page->buildPreviewItem();
        CDrawPendant* built = page->buildPreviewItem();
        ASSERT_NE(built, nullptr);
        ASSERT_EQ(built->framePictures().size(), 3u) << "frames set twice are still three";
        const StringMap& attributes = page->collectAnimationAttributes();
        const int delayMs = LeadingInt(attributes.at("delay"));
        auto* pendant = new CDrawPendant(PendantEffect::Frames, 0, 0, 0, 0);
        pendant->setGeometry(info.x, info.y, info.w, info.h);
        pendant->setImagePath(built->getImagePath());
        pendant->setFramePictures(built->framePictures());
        pendant->setFramePictures(built->framePictures());
        pendant->setTiming(-1, delayMs, 0);
        // The loop flag is the reverse of "oneShot", just as the loop box writes it.
        pendant->setPlaybackOptions(attributes.at("oneShot") == "false", delayMs);
        PendantAnimation record;
        record.type = PendantEffect::Frames;
        pendant->addAnimation(record);
        canvas->addChildItem(pendant);
        // Cleared once the pendant is set up, so only notifications sent while playing are
        // counted.
        recorder.seen.clear();
        canvas->startPlayback(canvas);
        std::vector<std::uint32_t> shown;
        // A frame of 100 ms lasts two ticks of 50 ms, so three frames fill six ticks. The seventh
        // falls at 300 ms, where a looping pendant is back at its first frame and a single run is
        // over.
        for (int tick = 0; tick < 7; ++tick) {
            backend->advanceClock(20);
            // The pendant starts at 100, 100 on the canvas, so this point lies 50 pixels inside
            // its left and top edges.
            shown.push_back(pixel(origin.left + 150, origin.top + 150));
        }
        // Every frame shows for its time, the last one too.
        const std::vector<std::uint32_t> played = {colours[0], colours[0], colours[1],
                                                   colours[1], colours[2], colours[2]};
        EXPECT_EQ(std::vector<std::uint32_t>(shown.begin(), shown.begin() + 6), played) << "loop " << loop;
        // A single run reports its end exactly once within the seven ticks, and a looping one does
        // not report any.
        EXPECT_EQ(recorder.of("Notify_Pendatn_Play_Stop_Msg").size(), loop ? 0u : 1u) << "loop " << loop;
        if (loop) {
            EXPECT_EQ(shown[6], colours[0]) << "the first frame again after the last";
        }
        canvas->stopPlayback();
        // Playback is stopped first, so the canvas is no longer playing the pendant when it is
        // removed. The canvas does the removal, as the pendant was handed to it as a child item.
        canvas->deleteItem(pendant);
    }
}

}  // namespace
}  // namespace zth::test
