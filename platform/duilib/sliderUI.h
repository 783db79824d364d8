// A slider: a progress bar with a thumb that the user drags, presses to or turns with the wheel.
#pragma once

#include "platform/duilib/progressUI.h"
#include "platform/duilib/stateImages.h"

namespace zth::duilib {

// Every change the user makes reports "valuechanged" (the new value as wParam); SetValue from
// code reports nothing.
class CSliderUI : public CProgressUI {
public:
    // A 10 x 10 thumb, a wheel step of 1.
    CSliderUI();

    LPCTSTR GetClass() const override;
    // The slider for "Slider".
    LPVOID GetInterface(LPCTSTR pstrName) override;
    void SetEnabled(bool bEnable = true) override;

    // How far a wheel notch moves the value.
    int GetChangeStep() const { return m_nStep; }
    void SetChangeStep(int step);
    SIZE GetThumbSize() const { return m_szThumb; }
    void SetThumbSize(SIZE szThumb);
    // The thumb's rectangle in client coordinates for the current value.
    RECT GetThumbRect() const;
    // The thumb's pictures: normal, pushed while dragged, hot under the pointer.
    void SetThumbImage(LPCTSTR pStrImage);
    void SetThumbHotImage(LPCTSTR pStrImage);
    void SetThumbPushedImage(LPCTSTR pStrImage);

    void DoEvent(TEventUI& event) override;
    // step, thumbsize, thumbimage, thumbhotimage, thumbpushedimage, and the progress bar's
    // attributes.
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintStatusImage(HDC hDC) override;

private:
    // The value under a client point (the thumb's centre there).
    int valueAt(POINT pt) const;
    // Sets a value the user chose and reports it when it changed.
    void userValue(int nValue);

    int m_nStep = 1;
    SIZE m_szThumb;
    bool m_bPushed = false;
    bool m_bHot = false;
    StateImages m_thumbImages;
};

}  // namespace zth::duilib
