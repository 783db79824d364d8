// A transform animation page of a pendant (fade, rotate, scale or translate; its sheet says which):
// it shows one animation's values, gives the edit page the attribute map rebuilt from its inputs
// and a preview item loaded with the same values, and shares the pendant's interval, delay,
// interpolator and picture with the other pages through the edit info. It never touches the theme.
#pragma once

#include <string>
#include <vector>

#include "lockscreen/pendants/pendantEffectPage.h"
#include "lockscreen/pendants/transformPageSheet.h"
#include "model/utils/stringMap.h"

class CButtonGifUI;

class CPendantTransformPage : public CPendantEffectPage {
public:
    // The stored animation's attributes, read when the page sets itself up.
    void setAnimationAttributes(const StringMap& attributes) { _attributes = attributes; }
    // Also shows the edit info's interval, delay and picture.
    void setEditInfo(PendantEditInfo* info) override;
    // Takes the animation's attributes; a transform has no frames.
    void loadStoredEffect(const StringMap& animation, const std::vector<StringMap>& frames,
                          PendantEditInfo* info) override;

    // The preview item with the inputs' picture, values and timing (an input whose text is no
    // number becomes "0"); null without a preview item or a selected picture. It stays the page's.
    CDrawPendant* buildPreviewItem() override;
    // The attribute map from the inputs, with "type"; valid until the next call. The grid's
    // picture becomes the edit info's.
    const StringMap& collectAnimationAttributes() override;

    const TransformPageSheet& sheet() const { return _sheet; }

protected:
    CPendantTransformPage(CPaintManagerUI* manager, const TransformPageSheet& sheet, int pageIndex, bool fromItem);

    void initControls() override;
    void onPageNotify(TNotifyUI& msg) override;

private:
    // "ResEditUnlockChange" + the sheet's stem + suffix.
    std::wstring controlName(const wchar_t* suffix) const;
    void findControls();
    void loadFromAttributes();
    void loadFromPreviewItem();
    // Selects the interpolator of that name; an unknown or empty name changes nothing.
    void selectInterpolator(const std::wstring& name);
    // The GIF, explanation and edit info's interpolator of the combo's selection.
    void showExplanation();
    void onQuestionClick();
    void showPercentages();
    // The attribute text of value field i.
    std::wstring valueText(std::size_t i) const;
    // The scale pivot: half the pendant's size.
    void pendantPivot(int& x, int& y);
    void capInputWidths();

    const TransformPageSheet& _sheet;
    bool _initialised = false;
    StringMap _attributes;
    // By the sheet's value fields.
    std::vector<CControlUI*> _values;
    CControlUI* _percentLabels[2] = {};
    CControlUI* _duration = nullptr;
    CControlUI* _interval = nullptr;
    CControlUI* _delay = nullptr;
    CComboUI* _combo = nullptr;
    CControlUI* _explanation = nullptr;
    CButtonGifUI* _gif = nullptr;
    CControlUI* _explanationPanel = nullptr;
    CCheckBoxUI* _question = nullptr;
    // The edit page's pendant width and height inputs (scale page).
    CControlUI* _pendantWidth = nullptr;
    CControlUI* _pendantHeight = nullptr;
};
