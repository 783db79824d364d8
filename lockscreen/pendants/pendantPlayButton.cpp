// The pendant pages' play button.
#include "lockscreen/pendants/pendantPlayButton.h"

#include "editkit/canvas/drawPreview.h"
#include "ui/languageTables.h"

// Keeps the button's text in step with the playing flag. Stopping clears the flag before the text
// is set; without a canvas the flag stays, and the text follows it unchanged.
void setPlayButtonText(CControlUI* button, bool playing) {
    if (button == nullptr)
        return;
    button->SetText(
        GetLanguageText(playing ? L"kUnlock_change_unlock_stop_pendant" : L"kUnlock_change_unlock_play_pendant").c_str());
}

void stopPendantPreview(CDrawPreview* canvas, bool& playing, CControlUI* button) {
    if (canvas != nullptr) {
        canvas->stopPlayback();
        playing = false;
    }
    setPlayButtonText(button, playing);
}
