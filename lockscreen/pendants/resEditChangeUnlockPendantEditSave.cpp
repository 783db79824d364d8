// The pendant edit page's save: the one effect it writes (a scale animation before a rotate one
// before the first effect), checked whole before the first write and written in one commit; a
// step the layout refuses puts the pendant back as it was, and the page shows it so.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editkit/canvas/drawPendant.h"
#include "editkit/canvas/drawPreview.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/pendantEffectPage.h"
#include "lockscreen/pendants/resDynamicPendant.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantEdit.h"
#include "model/amazing/decoration.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/paintManagerUI.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/pendingEdits.h"

namespace {

constexpr const wchar_t* kTypeWarning = L"kWarn_edit_theme_pendant_type_warning";
constexpr const wchar_t* kEmptyWarning = L"kWarn_parameter_cannot_empty";

bool hasEmptyValue(const StringMap& map) {
    return std::any_of(map.begin(), map.end(),
                       [](const auto& pair) { return pair.first != "interpolator" && pair.second.empty(); });
}

// The position of the effect written: the last scale effect, else the last rotate effect, else
// the first one.
std::size_t writtenEffect(const std::vector<PendantEffectEntry>& effects) {
    int scale = -1;
    int rotate = -1;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        if (effects[i].effect == PendantEffect::Scale)
            scale = static_cast<int>(i);
        else if (effects[i].effect == PendantEffect::Rotate)
            rotate = static_cast<int>(i);
    }
    if (scale >= 0)
        return static_cast<std::size_t>(scale);
    return rotate >= 0 ? static_cast<std::size_t>(rotate) : 0;
}

}  // namespace

struct CResEditChangeUnlockPendantEdit::SaveSet {
    PendantEffect effect = PendantEffect::Still;
    // The frameAnimation's or the transform animation's attributes; the frames' own.
    StringMap animation;
    std::vector<StringMap> frames;
    RECT bounds{0, 0, 0, 0};
};

void CResEditChangeUnlockPendantEdit::save() {
    if (_tabs == nullptr || _effects == nullptr)
        return;
    SaveSet set;
    if (!gatherSave(set) || !writeSave(set))
        return;
    emptyPositionFields();
    warn(L"kWarn_save_theme_pendant_sucess");
    if (_canvas != nullptr)
        _canvas->removeAllItems();
    forgetPreviewItems();
    if (_host != nullptr)
        paintManager()->SendNotify(_host, kNotifySaveEidtPendantClick, reinterpret_cast<WPARAM>(this), 0, true);
}

void CResEditChangeUnlockPendantEdit::applyPendingEdits(PendingEdits& pending) {
    if (_tabs == nullptr || _effects == nullptr || !hasPreview())
        return;
    if (_isNew && _displayIndex < 0) {
        pending.unsaved.push_back(GetLanguageText(L"kWarn_save_theme_new_pendant_not_saved"));
        return;
    }
    if (!_typedPending)
        return;
    SaveSet set;
    if (!gatherSave(set) || !writeSave(set))
        pending.unsaved.push_back(GetLanguageText(L"kWarn_save_theme_pendant_not_saved"));
}

bool CResEditChangeUnlockPendantEdit::isEffectInput(const CControlUI* sender) const {
    for (const CControlUI* control = sender; control != nullptr && _tabs != nullptr; control = control->GetParent())
        if (control == _tabs)
            return true;
    return false;
}

bool CResEditChangeUnlockPendantEdit::gatherSave(SaveSet& set) {
    const std::vector<PendantEffectEntry>& entries = _effects->entries();
    if (entries.size() <= 1) {
        warnNotTaken();
        return false;
    }
    // After a save the preview is empty until the next open: nothing to save.
    if (!hasPreview())
        return false;
    const std::vector<PendantEffectEntry> effects(entries.begin(), entries.end() - 1);
    const PendantEffectEntry& effect = effects[writtenEffect(effects)];
    set.effect = effect.effect;
    CPendantEffectPage* page = pageAt(effect.index);
    CDrawPendant* item = page != nullptr ? effectItem(effect.index, false) : nullptr;
    if (page != nullptr) {
        set.animation = page->collectAnimationAttributes();
        set.frames = page->collectFrames();
    }
    bool empty = hasEmptyValue(set.animation) || std::any_of(set.frames.begin(), set.frames.end(), hasEmptyValue);
    if (set.effect == PendantEffect::Frames && set.frames.empty())
        empty = true;
    if (IsAnimationSetEffect(set.effect)) {
        for (std::wstring* value : {&_info.interval, &_info.delay})
            if (value->empty()) {
                *value = L"0";
                empty = true;
            }
    }
    if (empty) {
        warn(kEmptyWarning);
        return false;
    }
    if (item == nullptr) {
        warnNotTaken();
        return false;
    }
    set.bounds = previewItem()->getBounds();
    return true;
}

bool CResEditChangeUnlockPendantEdit::writeSave(const SaveSet& set) {
    stopPlayback();
    AmazingLayoutAccess access;
    LayoutEditAction action;
    access.setListKind(_listKind);
    const bool adding = _isNew && _displayIndex < 0;
    std::shared_ptr<const Decoration> stored = adding ? nullptr : access.copyPendant(_displayIndex);
    StringMap pendant = adding ? geometryOf(set.bounds) : changedGeometry(set.bounds);
    // A side the designer did not change keeps the text the layout holds, an expression included.
    for (const char* side : {"x", "y", "w", "h"})
        if (stored != nullptr && pendant.count(side) == 0)
            pendant[side] = stored->getAttr(side);
    if (set.effect != PendantEffect::Frames)
        pendant["src"] = WstringToUtf8(_info.picturePath);
    int d = _displayIndex;
    if (adding) {
        std::wstring name = _info.name;
        if (CControlUI* label = paintManager()->FindControl(L"ResEditUnlockChangePendantAddItemNameLab");
            label != nullptr && !label->GetText().IsEmpty())
            name = label->GetText().str();
        pendant["name"] = WstringToUtf8(name);
        pendant["visible"] = "false";
        d = access.addPendant(pendant);
        if (d < 0) {
            warnNotTaken();
            return false;
        }
    } else {
        pendant["name"] = WstringToUtf8(_info.name);
        if (const std::string& visible = _record.visibleExpression; !visible.empty())
            pendant["visible"] = visible;
        if (stored == nullptr || !access.replacePendant(d, pendant)) {
            warnNotTaken();
            if (!_isNew)
                reopenStored();
            return false;
        }
    }
    bool written = true;
    if (IsAnimationSetEffect(set.effect)) {
        written = access.addPendantAnimation(d, set.animation) >= 0 &&
                  access.setPendantAnimationSet(
                      d, {{"interval", WstringToUtf8(_info.interval)}, {"delay", WstringToUtf8(_info.delay)}}) >= 0;
    } else if (set.effect == PendantEffect::Frames) {
        written = access.setPendantFrameAnimation(d, set.animation) >= 0;
        for (std::size_t k = 0; written && k < set.frames.size(); ++k)
            written = access.addPendantFrame(d, set.frames[k]) >= 0;
    }
    // The commit warns itself when the file cannot be written, and reads the layout back; a
    // save the model took only in part is read back likewise.
    const bool committed = written && access.commit();
    if (!committed) {
        if (!written) {
            access.discardChanges();
            warnNotTaken();
        }
        // Nothing of the save is in the file: a stored pendant shows again what the file holds.
        // A new one is not in the file at all, and stays on the page to be saved.
        if (!_isNew)
            reopenStored();
        return false;
    }
    _displayIndex = d;
    _layoutBounds = set.bounds;
    _typedPending = false;
    return true;
}

void CResEditChangeUnlockPendantEdit::warnNotTaken() const {
    // A layout that cannot be written as it stands takes no pendant: that is the cause to name.
    const std::wstring cause = AmazingLayoutAccess::unwritableText();
    warn(cause.empty() ? kTypeWarning : cause.c_str());
}
