// A progress bar: an integer value between a minimum and a maximum, drawn as the part of its
// foreground picture that the value covers (from the left, or from the bottom when vertical).
#pragma once

#include "platform/duilib/labelUI.h"

namespace zth::duilib {

class CProgressUI : public CLabelUI {
public:
    // Horizontal, 0 to 100, value 0, text centred.
    CProgressUI();

    LPCTSTR GetClass() const override;
    // The progress bar for "Progress".
    LPVOID GetInterface(LPCTSTR pstrName) override;

    bool IsHorizontal() const { return m_bHorizontal; }
    void SetHorizontal(bool bHorizontal = true);
    int GetMinValue() const { return m_nMin; }
    // The value is pulled into the new range.
    void SetMinValue(int nMin);
    int GetMaxValue() const { return m_nMax; }
    void SetMaxValue(int nMax);
    int GetValue() const { return m_nValue; }
    // Kept within the range; reports nothing.
    void SetValue(int nValue);
    // The picture of the done part: laid over the whole control, only the share that the value
    // covers is drawn.
    LPCTSTR GetForeImage() const { return m_sForeImage; }
    void SetForeImage(LPCTSTR pStrImage);

    // hor, min, max, value, foreimage, and the label's attributes.
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintStatusImage(HDC hDC) override;

protected:
    // The share of the range up to the value, 0 to 1.
    double fraction() const;

    bool m_bHorizontal = true;
    int m_nMin = 0;
    int m_nMax = 100;
    int m_nValue = 0;
    CDuiString m_sForeImage;
};

}  // namespace zth::duilib
