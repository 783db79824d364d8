// The pendant pages' play button and the stop of the preview's playback.
#include "lockscreen/pendants/pendantPlayButton.h"

#include <gtest/gtest.h>

#include "editkit/canvas/drawPreview.h"
#include "platform/duilib/buttonUI.h"
#include "support/pageFixture.h"
#include "ui/languageTables.h"

namespace zth::test {
namespace {

// Checks that the button offers to stop while the preview plays and to play otherwise, in either
// language. stopPendantPreview takes the playing flag by reference: with a canvas it ends the
// playback, clears the flag and relabels the button from it.
class PendantPlayButtonTest : public PageTest {};

TEST_F(PendantPlayButtonTest, TextFollowsPlaybackInBothLanguages) {
    for (int language : {0, 1}) {
        useLanguage(language);
        CButtonUI button;
        setPlayButtonText(&button, true);
        EXPECT_EQ(button.GetText().str(), GetLanguageText(L"kUnlock_change_unlock_stop_pendant"));
        // Keeps the comparison above from passing on two empty texts.
        EXPECT_NE(button.GetText().str(), L"");
        setPlayButtonText(&button, false);
        EXPECT_EQ(button.GetText().str(), GetLanguageText(L"kUnlock_change_unlock_play_pendant"));
        setPlayButtonText(nullptr, true);

        CDrawPreview canvas(1080, 1920, false);
        bool playing = true;
        // Emptied so that the text checked below can only come from stopPendantPreview.
        button.SetText(L"");
        stopPendantPreview(&canvas, playing, &button);
        EXPECT_FALSE(playing);
        EXPECT_FALSE(canvas.isPlaybackRunning());
        EXPECT_EQ(button.GetText().str(), GetLanguageText(L"kUnlock_change_unlock_play_pendant"));
        playing = true;
        // The button is relabelled even without a canvas, from the flag that is still true, hence
        // the stop text.
        stopPendantPreview(nullptr, playing, &button);
        EXPECT_TRUE(playing) << "no canvas: the flag stays";
        EXPECT_EQ(button.GetText().str(), GetLanguageText(L"kUnlock_change_unlock_stop_pendant"));
    }
}

}  // namespace
}  // namespace zth::test
