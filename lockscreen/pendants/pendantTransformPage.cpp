// Loading, collecting and previewing a transform animation, and the page's notifications.
#include "lockscreen/pendants/pendantTransformPage.h"

#include <cstdio>

#include "editkit/canvas/drawPendant.h"
#include "editkit/pictures/zResPicturePage.h"
#include "lockscreen/pendants/pendantAttributes.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/comboUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/progressUI.h"
#include "ui/buttonGifUI.h"
#include "ui/checkUploadImage.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/uiHelpers.h"

namespace {

// Fills, previews and collects the inputs of one transform animation page, with a sheet describing
// what differs between the pages. initControls finds the controls and loads them from the stored
// attributes or from the preview item; notifications then keep the percentages, the explanation
// and the edit info in step. buildPreviewItem passes the inputs to the canvas item, and
// collectAnimationAttributes turns them into the attribute map. Entry i of _values belongs to
// entry i of _sheet.values throughout, so the order set up in findControls must be kept.
constexpr const wchar_t* kDefaultDuration = L"3000";
constexpr int kSliderRange = 100;

// The slider runs against the alpha: position 0 is alpha 1, position 30 is 0.7 and position 100 is
// 0.
float alphaOfPosition(int position) { return static_cast<float>((kSliderRange - position) * 1.0 / kSliderRange); }

// Null both for a missing control and for one that is no slider; callers use this to tell sliders
// from text inputs.
CProgressUI* sliderOf(CControlUI* control) { return dynamic_cast<CProgressUI*>(control); }

// A missing control reads as empty text, which pendantPivot takes as "no size known".
std::wstring textOf(const CControlUI* control) {
    return control != nullptr ? std::wstring(control->GetText().GetData()) : std::wstring();
}

void setText(CControlUI* control, const std::wstring& text) {
    if (control != nullptr)
        control->SetText(text.c_str());
}

// The index must lie within kInterpolators: selectInterpolator takes it from its loop and
// showExplanation tests it first.
std::wstring gifOf(const TransformPageSheet& sheet, int index) {
    return std::wstring(kInterpolatorGifFolder) + sheet.gifPrefix + kInterpolators[index].name + L".gif";
}

}  // namespace

CPendantTransformPage::CPendantTransformPage(CPaintManagerUI* manager, const TransformPageSheet& sheet, int pageIndex,
                                             bool fromItem)
    : CPendantEffectPage(manager, sheet.layoutFile, sheet.initNotification, pageIndex, fromItem, sheet.effect),
      _sheet(sheet) {}

// Lookups go by this name, so the sheet's stem must match the control names in its layout file.
std::wstring CPendantTransformPage::controlName(const wchar_t* suffix) const {
    return std::wstring(L"ResEditUnlockChange") + _sheet.stem + suffix;
}

void CPendantTransformPage::loadStoredEffect(const StringMap& animation, const std::vector<StringMap>&,
                                             PendantEditInfo*) {
    setAnimationAttributes(animation);
}

void CPendantTransformPage::setEditInfo(PendantEditInfo* info) {
    CPendantEffectPage::setEditInfo(info);
    // The base class receives a null info too; only the filling of the controls needs a real one.
    if (info == nullptr)
        return;
    setText(_interval, info->interval);
    setText(_delay, info->delay);
    showGridPicture(info->picturePath);
}

void CPendantTransformPage::initControls() {
    // A second run would append to _values again and add the page suffix to names that already
    // carry it.
    if (_initialised)
        return;
    createPictureGrid(controlName(L"Picture"), controlName(L"ResPicture%d").c_str());
    findControls();
    // Renaming has to follow findControls, which looks the controls up by their unsuffixed names.
    // On page 2 each of these inputs gets "_2" at its end.
    if (_sheet.renameInputs) {
        std::vector<CControlUI*> renamed = _values;
        renamed.insert(renamed.end(), {_duration, _interval, _delay, _combo});
        const std::wstring suffix = L"_" + std::to_wstring(pageIndex());
        for (CControlUI* control : renamed)
            if (control != nullptr)
                control->SetName((std::wstring(control->GetName().GetData()) + suffix).c_str());
    }
    _initialised = true;
    if (isFromItem())
        loadFromPreviewItem();
    else
        loadFromAttributes();
    // The percentages and the explanation are derived from the slider positions and the combo's
    // selection, so both steps come after loading.
    showPercentages();
    applyLabelTexts(_sheet.languageKeys);
    showExplanation();
    capWidths(_sheet.rowCaps);
    capInputWidths();
}

void CPendantTransformPage::findControls() {
    // A control that isn't found is still pushed, as null, so that the indexes keep matching the
    // sheet's fields. Code that uses _values must therefore expect null entries.
    for (const TransformValueField& field : _sheet.values)
        _values.push_back(findControl(controlName(field.control)));
    for (int i = 0; i < 2; ++i)
        if (_sheet.percentLabels[i] != nullptr)
            _percentLabels[i] = findControl(controlName(_sheet.percentLabels[i]));
    _duration = findControl(controlName(L"ContinueEdt"));
    _interval = findControl(controlName(L"IntervalEdt"));
    _delay = findControl(controlName(L"ShowDelayEdt"));
    _combo = dynamic_cast<CComboUI*>(findControl(controlName(L"AccelerateTypeCom")));
    _explanation = findControl(controlName(L"TypeExplain"));
    _gif = dynamic_cast<CButtonGifUI*>(findControl(controlName(L"TypeGif")));
    _explanationPanel = findControl(controlName(L"TypeLayout"));
    _question = dynamic_cast<CCheckBoxUI*>(findControl(controlName(L"AccelerateTypeQBtn")));
    // These two boxes are looked up in the whole window by fixed names, without the sheet's stem.
    // pendantPivot reads them later; if either is missing it falls back on the picture's size.
    if (_sheet.pivotFromPendantSize && paintManager() != nullptr) {
        _pendantWidth = paintManager()->FindControl(L"Pendantpositionw");
        _pendantHeight = paintManager()->FindControl(L"Pendantpositionh");
    }
}

void CPendantTransformPage::loadFromAttributes() {
    std::vector<std::wstring> texts;
    std::wstring duration = kDefaultDuration;
    // An empty map means that there is no stored animation: the inputs take the sheet's defaults
    // and the default duration stays.
    if (_attributes.empty()) {
        for (const TransformValueField& field : _sheet.values)
            texts.emplace_back(field.defaultText);
    } else {
        for (const TransformValueField& field : _sheet.values) {
            if (field.kind == TransformInputKind::AlphaSlider) {
                float alpha = 0;
                GetPendantFloatAttr(&_attributes, field.attribute, alpha);
                // Adding 0.5 makes the cast round to the nearest position: alpha 0.7 gives about
                // 30.5 and so 30, even when the float product is slightly off.
                texts.push_back(std::to_wstring(static_cast<int>(kSliderRange - alpha * kSliderRange + 0.5f)));
            } else {
                std::wstring text;
                GetPendantStringAttr(&_attributes, field.attribute, text);
                texts.push_back(text);
            }
        }
        // Cleared so that the default cannot pass for the duration of a stored animation.
        duration.clear();
        GetPendantStringAttr(&_attributes, "duration", duration);
        std::wstring interpolator;
        GetPendantStringAttr(&_attributes, "interpolator", interpolator);
        selectInterpolator(interpolator);
    }
    for (std::size_t i = 0; i < _values.size(); ++i) {
        // std::stoi throws on text that doesn't begin with a number, so a sheet's default text for
        // a slider must be numeric.
        if (CProgressUI* slider = sliderOf(_values[i]); slider != nullptr)
            slider->SetValue(std::stoi(texts[i]));
        else
            setText(_values[i], texts[i]);
    }
    setText(_duration, duration);
    // Interval, delay, picture and rectangle come from the edit info and not from the attribute
    // map; without an edit info they are left alone.
    PendantEditInfo* info = editInfo();
    if (info == nullptr)
        return;
    setText(_interval, info->interval);
    setText(_delay, info->delay);
    selectInterpolator(info->interpolator);
    showGridPicture(info->picturePath);
    if (previewItem() != nullptr)
        previewItem()->setGeometry(info->x, info->y, info->w, info->h);
}

void CPendantTransformPage::loadFromPreviewItem() {
    CDrawPendant* item = previewItem();
    if (item == nullptr)
        return;
    int duration = 0;
    int interval = 0;
    int delay = 0;
    int interpolator = 0;
    item->getAllTiming(duration, interval, delay, interpolator);
    SetControlTextInt(duration, _duration);
    SetControlTextInt(interval, _interval);
    SetControlTextInt(delay, _delay);
    // The three getters fill slots 0 to 3, 4 to 5 and 6 to 7. A field picks its number by
    // previewSlot, which must stay within 0 to 7.
    float values[8] = {};
    item->getTransformValues1to4(values[0], values[1], values[2], values[3]);
    item->getTransformValues5to6(values[4], values[5]);
    item->getTransformValues7to8(values[6], values[7]);
    for (std::size_t i = 0; i < _values.size(); ++i) {
        const TransformValueField& field = _sheet.values[i];
        const float value = values[field.previewSlot];
        if (field.kind == TransformInputKind::AlphaSlider) {
            // The reverse of alphaOfPosition: alpha 0.25 puts the slider at 75.
            if (CProgressUI* slider = sliderOf(_values[i]); slider != nullptr)
                slider->SetValue(static_cast<int>((1 - value) * kSliderRange));
        } else if (field.kind == TransformInputKind::DecimalText) {
            SetControlTextFloat(value, _values[i]);
        } else {
            SetControlTextInt(static_cast<int>(value), _values[i]);
        }
    }
    PendantEditInfo* info = editInfo();
    // A sheet with this flag shows the linear curve whatever the edit info names.
    if (_sheet.fromItemShowsLinear)
        selectInterpolator(kInterpolators[kLinearInterpolator].name);
    else if (info != nullptr)
        selectInterpolator(info->interpolator);
    if (info != nullptr) {
        // The item's picture replaces the path in the edit info, so the grid and the info agree
        // with what the canvas shows.
        info->picturePath = item->getImagePath();
        showGridPicture(info->picturePath);
    }
}

void CPendantTransformPage::selectInterpolator(const std::wstring& name) {
    if (_combo == nullptr)
        return;
    // The name must match a table entry exactly. An empty or unknown name falls out of the loop
    // and leaves the current selection as it is.
    for (int i = 0; i < static_cast<int>(std::size(kInterpolators)); ++i) {
        if (name != kInterpolators[i].name)
            continue;
        _combo->SetInternVisible(true);
        if (_gif != nullptr)
            _gif->SetAttribute(L"gifImage", gifOf(_sheet, i).c_str());
        // A changed selection reports "itemselect", which shows the rest and tells the other pages.
        _combo->SelectItem(i, false);
        return;
    }
}

void CPendantTransformPage::showExplanation() {
    const int index = _combo != nullptr ? _combo->GetCurSel() : -1;
    // Without a combo or a selection the index is -1, and the edit info keeps its interpolator.
    if (index < 0 || index >= static_cast<int>(std::size(kInterpolators)))
        return;
    if (_gif != nullptr) {
        // The running animation is stopped before its picture is exchanged and started again only
        // at the end, once the text and the edit info are set.
        _gif->stopAnimation();
        _gif->SetAttribute(L"gifImage", gifOf(_sheet, index).c_str());
        if (_sheet.showGifOnSelect)
            _gif->SetVisible(true);
    }
    setText(_explanation, GetLanguageText(kInterpolators[index].explanationKey));
    // From here the chosen curve reaches the edit info; the handler of kSelComBoxGifType reads it
    // back from there.
    if (editInfo() != nullptr)
        editInfo()->interpolator = kInterpolators[index].name;
    if (_gif != nullptr)
        _gif->startAnimation();
}

void CPendantTransformPage::showPercentages() {
    // Only the first two values can have a percentage label. Text inputs among them are passed
    // over because sliderOf gives null.
    for (std::size_t i = 0; i < 2 && i < _values.size(); ++i)
        if (CProgressUI* slider = sliderOf(_values[i]); slider != nullptr && _percentLabels[i] != nullptr)
            _percentLabels[i]->SetText((std::to_wstring(slider->GetValue()) + L"%").c_str());
}

void CPendantTransformPage::onQuestionClick() {
    // The click comes before the box changes: a checked box is being unchecked.
    const bool opening = !_question->IsSelected();
    if (opening)
        applyLabelTexts(_sheet.languageKeys);
    if (_explanationPanel != nullptr)
        _explanationPanel->SetVisible(opening);
}

void CPendantTransformPage::onPageNotify(TNotifyUI& msg) {
    const std::wstring type = msg.sType.GetData();
    // Messages without a sender are handled apart and end here: a reload of the texts, and the
    // notice that a curve was selected.
    if (msg.pSender == nullptr) {
        if (type == kNotifyReloadDataMsg) {
            applyLabelTexts(_sheet.languageKeys);
            showExplanation();
        } else if (type == kSelComBoxGifType && editInfo() != nullptr) {
            // Answers the notice sent below on "itemselect". Selecting the entry already shown
            // must not report a new selection, or the notices would go round endlessly.
            selectInterpolator(editInfo()->interpolator);
        }
        return;
    }
    // The sender is not null from here on, so a control that was not found, and is held as null,
    // cannot match it.
    if (type == DUI_MSGTYPE_CLICK) {
        if (msg.pSender == _question && _question != nullptr)
            onQuestionClick();
        else
            showHelp(msg, _sheet.helpButtons, _sheet.helpHeight);
    } else if (type == DUI_MSGTYPE_VALUECHANGED) {
        showPercentages();
    } else if (type == DUI_MSGTYPE_KILLFOCUS && editInfo() != nullptr) {
        // Interval and delay enter the edit info when their box loses focus; until then only the
        // control holds the new text.
        if (msg.pSender == _interval && _interval != nullptr)
            editInfo()->interval = textOf(_interval);
        else if (msg.pSender == _delay && _delay != nullptr)
            editInfo()->delay = textOf(_delay);
    } else if (type == DUI_MSGTYPE_ITEMSELECT && msg.pSender == _combo && _combo != nullptr) {
        // showExplanation has to run before the notice goes out: it stores the curve's name that
        // the handler of the notice selects by.
        showExplanation();
        paintManager()->SendNotify(nullptr, kSelComBoxGifType, 0, 0, true);
    } else if (type == kReplacePictureNotify && msg.pSender == this) {
        replacePendantPicture(static_cast<int>(msg.lParam), _sheet.captionOnReplace);
    } else if (type == kReplaceResEditChangeUnlockPendantFrame && msg.pSender != this && editInfo() != nullptr) {
        // Another sender has replaced the picture, so this page only shows the path now in the
        // edit info and replaces nothing itself.
        showGridPicture(editInfo()->picturePath);
    }
}

std::wstring CPendantTransformPage::valueText(std::size_t i) const {
    if (_sheet.values[i].kind != TransformInputKind::AlphaSlider)
        return textOf(_values[i]);
    const CProgressUI* slider = sliderOf(_values[i]);
    // An alpha field without its slider yields empty text, not an alpha of 0.
    if (slider == nullptr)
        return {};
    wchar_t text[32];
    // Written as a decimal with six places: position 30 becomes "0.700000".
    std::swprintf(text, std::size(text), L"%f", alphaOfPosition(slider->GetValue()));
    return text;
}

void CPendantTransformPage::pendantPivot(int& x, int& y) {
    const std::wstring width = textOf(_pendantWidth);
    const std::wstring height = textOf(_pendantHeight);
    // Both boxes must hold text; with just one filled, the pair is taken from the picture file so
    // that the two sides don't mix sources.
    if (!width.empty() && !height.empty()) {
        // Whole-number halves: a size of 101 by 60 gives the pivot 50, 30.
        x = LeadingInt(WstringToUtf8(width)) / 2;
        y = LeadingInt(WstringToUtf8(height)) / 2;
        return;
    }
    int pictureWidth = 0;
    int pictureHeight = 0;
    if (ZResPicturePage* grid = pictureGrid(); grid != nullptr && grid->selectedItem() != nullptr)
        ReadPictureFileSize(grid->selectedItem()->filePath, pictureWidth, pictureHeight);
    // With no picture selected both sizes are still 0, and so is the pivot.
    x = pictureWidth / 2;
    y = pictureHeight / 2;
}

CDrawPendant* CPendantTransformPage::buildPreviewItem() {
    CDrawPendant* item = previewItem();
    ZResPicturePage* grid = pictureGrid();
    // Without an item to fill or a selected picture there is nothing to preview. The test comes
    // before any setter, so the item is not left half changed.
    if (item == nullptr || grid == nullptr || grid->selectedItem() == nullptr)
        return nullptr;
    const int duration = DuiStringToInt(_duration);
    const int interval = DuiStringToInt(_interval);
    const int delay = DuiStringToInt(_delay);
    // Slots 6 and 7 start from the sheet's fixed values; a field with that previewSlot or the
    // pivot below can replace them.
    float values[8] = {0, 0, 0, 0, 0, 0, _sheet.fixedValue7, _sheet.fixedValue8};
    for (std::size_t i = 0; i < _values.size(); ++i) {
        const TransformValueField& field = _sheet.values[i];
        if (field.kind == TransformInputKind::AlphaSlider) {
            const CProgressUI* slider = sliderOf(_values[i]);
            values[field.previewSlot] = slider != nullptr ? alphaOfPosition(slider->GetValue()) : 0;
        } else {
            values[field.previewSlot] = DuiStringToFloat(_values[i]);
        }
    }
    // Comes after the loop over the fields, so the computed pivot wins over anything they put into
    // slots 6 and 7.
    if (_sheet.pivotFromPendantSize) {
        int x = 0;
        int y = 0;
        pendantPivot(x, y);
        values[6] = static_cast<float>(x);
        values[7] = static_cast<float>(y);
    }
    const std::wstring picture = grid->selectedItem()->filePath;
    item->setImagePathByValue(picture);
    // The preview item gets the curve as the combo's index, -1 without a combo or selection, while
    // the attribute map holds it as text.
    const int interpolator = _combo != nullptr ? _combo->GetCurSel() : -1;
    item->setTransformValues1to4(values[0], values[1], values[2], values[3]);
    item->setTransformValues7to8(values[6], values[7]);
    item->setTransformValues5to6(values[4], values[5]);
    item->setAllTiming(duration, interval, delay, interpolator);
    if (isFromItem() && editInfo() != nullptr)
        takeSizeOfPicture(picture);
    return item;
}

const StringMap& CPendantTransformPage::collectAnimationAttributes() {
    ZResPicturePage* grid = pictureGrid();
    // The picture isn't part of the attribute map; it is handed on through the edit info, and
    // without a selection the earlier path stays.
    if (editInfo() != nullptr && grid != nullptr && grid->selectedItem() != nullptr)
        editInfo()->picturePath = grid->selectedItem()->filePath;
    // The map is rebuilt from the controls, so attributes that were loaded but aren't set below
    // are dropped. The caller gets a reference to this member, and the next call changes what it
    // refers to.
    _attributes.clear();
    for (std::size_t i = 0; i < _values.size(); ++i)
        _attributes[_sheet.values[i].attribute] = WstringToUtf8(valueText(i));
    // Uses the same pivot as buildPreviewItem, so the stored animation turns or scales about the
    // point the preview showed, as long as the sizes haven't changed in between.
    if (_sheet.pivotFromPendantSize) {
        int x = 0;
        int y = 0;
        pendantPivot(x, y);
        _attributes["pivotX"] = std::to_string(x);
        _attributes["pivotY"] = std::to_string(y);
    }
    _attributes["duration"] = WstringToUtf8(textOf(_duration));
    // Stored as the combo's text, which loadFromAttributes later compares with the names in
    // kInterpolators; the entries must therefore read exactly like those names.
    _attributes["interpolator"] = WstringToUtf8(textOf(_combo));
    _attributes["type"] = PendantEffectTypeOf(_sheet.effect).typeName;
    _attributes["interval"] = WstringToUtf8(textOf(_interval));
    _attributes["delay"] = WstringToUtf8(textOf(_delay));
    return _attributes;
}

void CPendantTransformPage::capInputWidths() {
    for (std::size_t i = 0; i < _values.size(); ++i)
        capWidth(_values[i], _sheet.values[i].capWidth);
    // The order must match timingCapWidths in the sheet: duration, interval, delay, then the
    // curve's combo.
    CControlUI* const timing[] = {_duration, _interval, _delay, _combo};
    for (std::size_t i = 0; i < std::size(timing); ++i)
        capWidth(timing[i], _sheet.timingCapWidths[i]);
}
