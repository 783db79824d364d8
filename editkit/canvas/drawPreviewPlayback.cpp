// Pendant playback of the preview canvas: a 20 ms control timer ticks on the UI thread; each
// tick restarts the pendants that repeat, ends the run when all have finished and otherwise asks
// for a repaint, which advances the animations.
#include "editkit/canvas/drawPreview.h"

#include "editkit/canvas/drawPendant.h"
#include "platform/duilib/paintManagerUI.h"
#include "ui/notifyTypes.h"

void CDrawPreview::startPlayback(CControlUI* stopTarget) {
    stopPlayback();
    _stopTarget = stopTarget;
    _playbackRunning = true;
    _playbackList.clear();
    setPendantsPlaying(true);
    // Without pendants there is nothing to tick; the run stays open until stopPlayback.
    if (_playbackList.empty() || m_pManager == nullptr)
        return;
    _playbackTimerSet = m_pManager->SetTimer(this, kPlaybackTimerId, kPlaybackTickMs);
}

void CDrawPreview::stopPlayback() {
    // A run whose flag was cleared keeps its timer until the next tick; stopping ends it now.
    if (!_playbackRunning && !_playbackTimerSet)
        return;
    _playbackRunning = false;
    _storedText.clear();
    endPlayback();
}

void CDrawPreview::endPlayback() {
    if (_playbackTimerSet && m_pManager != nullptr)
        m_pManager->KillTimer(this, kPlaybackTimerId);
    _playbackTimerSet = false;
    setPendantsPlaying(false);
    _playbackList.clear();
    Invalidate();
}

void CDrawPreview::setPendantsPlaying(bool on) {
    for (CDrawItem* item : _items) {
        if (item == nullptr || item->getKind() != CDrawItem::kKindPendant)
            continue;
        auto* pendant = static_cast<CDrawPendant*>(item);
        pendant->setPlaying(on);
        _playbackList.push_back(pendant);
    }
}

void CDrawPreview::setStoredTextAndFlag(const std::wstring& text, bool flag) {
    _storedText = text;
    _playbackRunning = flag;
}

void CDrawPreview::playbackTick() {
    if (!_playbackRunning) {
        endPlayback();
        return;
    }
    bool allFinished = true;
    for (CDrawPendant* pendant : _playbackList) {
        bool finished = pendant->allAnimationsFinished();
        if (finished && (pendant->getRepeatInterval() > -1 || pendant->isLooping())) {
            pendant->restartAnimations();
            finished = false;
        }
        allFinished = allFinished && finished;
    }
    if (!allFinished) {
        Invalidate();
        return;
    }
    _playbackRunning = false;
    endPlayback();
    // Told once the run's end is complete, so that the handler may start another.
    if (_stopTarget != nullptr && m_pManager != nullptr)
        m_pManager->SendNotify(_stopTarget, kNotifyPendatnPlayStopMsg, reinterpret_cast<WPARAM>(this), 0, false);
}
