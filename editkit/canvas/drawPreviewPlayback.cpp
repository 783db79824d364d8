// Pendant playback of the preview canvas: a 20 ms control timer ticks on the UI thread while the
// canvas shows; each tick restarts the pendants that repeat, ends the run when all have finished
// and otherwise asks for a repaint, which advances the animations.
#include "editkit/canvas/drawPreview.h"

#include <cmath>
#include <vector>

#include "editkit/canvas/drawPendant.h"
#include "platform/duilib/paintManagerUI.h"
#include "ui/notifyTypes.h"

void CDrawPreview::startPlayback(CControlUI* stopTarget) {
    stopPlayback();
    if (!IsVisible())
        return;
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

void CDrawPreview::endPlaybackUnseen() {
    if (!_playbackRunning && !_playbackTimerSet)
        return;
    _playbackRunning = false;
    endPlayback();
    if (_stopTarget != nullptr && m_pManager != nullptr)
        m_pManager->SendNotify(_stopTarget, kNotifyPendatnPlayStopMsg, reinterpret_cast<WPARAM>(this), 0, true);
}

void CDrawPreview::SetVisible(bool bVisible) {
    CLabelUI::SetVisible(bVisible);
    if (!IsVisible())
        endPlaybackUnseen();
}

void CDrawPreview::SetInternVisible(bool bVisible) {
    CLabelUI::SetInternVisible(bVisible);
    if (!IsVisible())
        endPlaybackUnseen();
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
    if (!IsVisible()) {
        endPlaybackUnseen();
        return;
    }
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
        if (!invalidatePlayingPendants())
            Invalidate();
        return;
    }
    _playbackRunning = false;
    endPlayback();
    // Told once the run's end is complete, so that the handler may start another.
    if (_stopTarget != nullptr && m_pManager != nullptr)
        m_pManager->SendNotify(_stopTarget, kNotifyPendatnPlayStopMsg, reinterpret_cast<WPARAM>(this), 0, false);
}

bool CDrawPreview::keptPictureCurrent() const {
    return _shown != nullptr && !_wholeRepaint && _shownVersion == _contentVersion && _shownScaleX > 0 &&
           _shownScaleY > 0;
}

bool CDrawPreview::invalidatePlayingPendants() {
    if (!keptPictureCurrent())
        return false;
    cairo_matrix_t toRender;
    cairo_matrix_init_scale(&toRender, _shownScaleX, _shownScaleY);
    RECT damage = _damage;
    const auto add = [&damage](const RECT& rect) {
        if (!IsRectEmpty(rect))
            UnionRect(&damage, damage, rect);
    };
    std::vector<CDrawPendant*> advanced;
    for (CDrawPendant* pendant : _playbackList) {
        // Advanced by an earlier tick whose repaint has not come yet.
        if (pendant->hasKeptPose())
            continue;
        pendant->advance();
        if (!pendant->poseChanged()) {
            pendant->dropKeptPose();
            continue;
        }
        advanced.push_back(pendant);
        add(pendant->drawnExtent());
        const zth::gdiplus::Rect reached = pendant->poseExtent(toRender);
        add({reached.X, reached.Y, reached.X + reached.Width, reached.Y + reached.Height});
    }
    // The picture's own pixels, before its device scale, as the render's clip takes them.
    double deviceScaleX = 1;
    double deviceScaleY = 1;
    cairo_surface_get_device_scale(_shown, &deviceScaleX, &deviceScaleY);
    const RECT picture{0, 0, static_cast<LONG>(std::lround(cairo_image_surface_get_width(_shown) / deviceScaleX)),
                       static_cast<LONG>(std::lround(cairo_image_surface_get_height(_shown) / deviceScaleY))};
    if (!IntersectRect(&_damage, damage, picture)) {
        // Nothing of them shows: their poses count as drawn, and the next tick moves them on.
        for (CDrawPendant* pendant : advanced)
            pendant->dropKeptPose();
        return true;
    }
    RECT window;
    if (IsVisible() && m_pManager != nullptr &&
        IntersectRect(&window,
                      {m_rcItem.left + _damage.left, m_rcItem.top + _damage.top, m_rcItem.left + _damage.right,
                       m_rcItem.top + _damage.bottom},
                      m_rcItem))
        m_pManager->Invalidate(window);
    return true;
}
