// The explanations under the lock-screen previews: which text each element kind shows, when the
// general explanation comes back, and the text elements' kind and colour helpers.
#include "lockscreen/shared/lockElementKinds.h"

#include <gtest/gtest.h>

#include <memory>

#include "editkit/canvas/drawItem.h"
#include "lockScreenFixture.h"
#include "platform/duilib/labelUI.h"
#include "ui/colorPickerState.h"
#include "ui/languageTables.h"

namespace zth::test {
namespace {

// The tests pass an item of a chosen kind to the explain and reset functions, then read back the
// label's text and the remembered kind. The label pointers and that kind are globals shared by the
// whole test program, so each test starts with the amazing label in place, no video label and no
// remembered kind, and puts them back afterwards.
class LockElementKindsTest : public LockScreenTest {
protected:
    void SetUp() override {
        LockScreenTest::SetUp();
        g_amazingPreviewDesc = &amazingLabel;
        g_lastExplainedKind = kLockElementNone;
    }
    void TearDown() override {
        // The labels are members of the fixture and are destroyed with it, so a pointer left here
        // would dangle in the next test. The video pointer is cleared too, because a test may have
        // set it.
        g_amazingPreviewDesc = nullptr;
        g_videoPreviewDesc = nullptr;
        g_lastExplainedKind = kLockElementNone;
        LockScreenTest::TearDown();
    }

    // The kind travels in pageValue. The caller owns the item: a temporary passed with get() lives
    // until the end of that statement, long enough for the call.
    std::unique_ptr<CDrawItem> itemOfKind(int kind) {
        auto item = std::make_unique<CDrawItem>(0, 0, 10, 10);
        item->pageValue = kind;
        return item;
    }

    std::wstring shown(const CLabelUI& label) const { return label.GetText().str(); }

    CLabelUI amazingLabel;
    CLabelUI videoLabel;
};

TEST_F(LockElementKindsTest, EachKindShowsItsExplanation) {
    // The index is the kind: 0 is the am/pm text, 1 the time, 14 the pendant. The order therefore
    // matters.
    const wchar_t* keys[] = {
        L"kTransformation_lock_ampm",         L"kTransformation_lock_time",       L"kTransformation_lock_date",
        L"kTransformation_lock_mms",          L"kTransformation_lock_call",       L"kTransformation_lock_battery",
        L"kTransformation_lock_battery_text", L"kTransformation_lock_uslide",     L"kTransformation_lock_signature",
        L"kTransformation_lock_music_bk",     L"kTransformation_lock_music_pre",  L"kTransformation_lock_music_stop",
        L"kTransformation_lock_music_next",   L"kTransformation_lock_player_hide", L"kTransformation_lock_pendant",
    };
    for (int language : {0, 1}) {
        useLanguage(language);
        for (int kind = 0; kind < 15; ++kind) {
            ShowLockElementExplain(itemOfKind(kind).get(), false);
            // Without this check, an empty table text would match an empty label below.
            EXPECT_FALSE(GetLanguageText(keys[kind]).empty()) << kind;
            EXPECT_EQ(shown(amazingLabel), GetLanguageText(keys[kind])) << kind;
            EXPECT_EQ(g_lastExplainedKind, kind);
        }
        // 15 is the first kind past the table. The remembered kind is set to 3 before each call,
        // so that its return to none shows.
        for (int kind : {15, 99, -1}) {
            g_lastExplainedKind = 3;
            ShowLockElementExplain(itemOfKind(kind).get(), false);
            EXPECT_EQ(shown(amazingLabel), GetLanguageText(L"kTransformation_lock_explain")) << kind;
            EXPECT_EQ(g_lastExplainedKind, kLockElementNone) << kind;
        }
    }
}

TEST_F(LockElementKindsTest, VideoFlagChoosesTheVideoLabel) {
    ShowLockElementExplain(itemOfKind(1).get(), true);
    EXPECT_EQ(shown(amazingLabel), L"") << "no video label yet: nothing";
    EXPECT_EQ(g_lastExplainedKind, kLockElementNone);
    g_videoPreviewDesc = &videoLabel;
    ShowLockElementExplain(itemOfKind(1).get(), true);
    EXPECT_EQ(shown(videoLabel), GetLanguageText(L"kTransformation_lock_time"));
    EXPECT_EQ(shown(amazingLabel), L"");
    // Without an item the label keeps its text, here still empty.
    ShowLockElementExplain(nullptr, false);
    EXPECT_EQ(shown(amazingLabel), L"");
}

TEST_F(LockElementKindsTest, ResetKeepsTheClockAndTextPagesExplanations) {
    const std::wstring general = GetLanguageText(L"kTransformation_lock_explain");
    struct Case {
        int kind;
        bool reset;
    };
    // Kinds 0, 1, 2 and 8 keep their text through a reset. Kind 15 shows the general text already,
    // so its row looks the same before and after.
    const Case cases[] = {{0, false}, {1, false}, {2, false}, {8, false}, {14, true}, {3, true}, {15, true}};
    for (const Case& c : cases) {
        ShowLockElementExplain(itemOfKind(c.kind).get(), false);
        const std::wstring before = shown(amazingLabel);
        ResetLockElementExplain(false);
        EXPECT_EQ(shown(amazingLabel), c.reset ? general : before) << c.kind;
    }
    // The remembered kind stays 14 after a pendant: every later reset shows the general text.
    ShowLockElementExplain(itemOfKind(14).get(), false);
    ResetLockElementExplain(false);
    // The label already holds the general text, so it is overwritten to prove that the second
    // reset writes again.
    amazingLabel.SetText(L"other");
    ResetLockElementExplain(false);
    EXPECT_EQ(shown(amazingLabel), general);

    // The pendant explanation leaves the remembered kind: after a date, no reset.
    ShowLockElementExplain(itemOfKind(2).get(), false);
    // The label now shows the pendant text while the remembered kind is still 2, and the reset
    // goes by the kind.
    ShowPendantExplain();
    EXPECT_EQ(shown(amazingLabel), GetLanguageText(L"kTransformation_lock_pendant"));
    ResetLockElementExplain(false);
    EXPECT_EQ(shown(amazingLabel), GetLanguageText(L"kTransformation_lock_pendant"));
    EXPECT_EQ(g_lastExplainedKind, 2);
}

TEST_F(LockElementKindsTest, TextKeysSetTheirKind) {
    struct Case {
        const char* key;
        int kind;
    };
    // Items start at 15, so the last two rows hold whether the kind is left alone or set to 15.
    const Case cases[] = {{"system.date", 2}, {"system.time.ampm", 0}, {"system.ownerinfo.text", 8},
                          {"system.message.text", 15}, {"", 15}};
    for (const Case& c : cases) {
        auto item = itemOfKind(15);
        SetTextElementKindFromExpression(c.key, item.get());
        EXPECT_EQ(item->pageValue, c.kind) << c.key;
    }
    // A null item must merely be survived; there is nothing to compare.
    SetTextElementKindFromExpression("system.date", nullptr);
}

TEST_F(LockElementKindsTest, TextColourBecomesThePickersStartColour) {
    ASSERT_NE(openLayout(kVersionVexo80, R"(<text src="system.date" x="1" y="2" color="#80112233"/>)"
                                         "\n" + clockXml()),
              nullptr);
    g_colorPickerArgbText.clear();
    // Only the key is passed, so the colour comes from the open layout: #80112233 gives 80112233
    // with alpha and 112233 without.
    LoadTextElementColor("system.date");
    EXPECT_EQ(g_colorPickerArgbText, L"80112233");
    EXPECT_EQ(g_colorPickerRgbText, L"112233");
    // The picker texts are globals as well, emptied so that later tests don't inherit this colour.
    g_colorPickerArgbText.clear();
    g_colorPickerRgbText.clear();
}

}  // namespace
}  // namespace zth::test
