// Lock element kinds and their explanations.
#include "lockscreen/shared/lockElementKinds.h"

#include "editkit/canvas/drawItem.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "ui/colorHelpers.h"
#include "ui/languageTables.h"

namespace {

// Used for two cases: an item whose kind has no row in the table, and the reset once a selection
// ends.
constexpr const wchar_t* kGeneralExplainKey = L"kTransformation_lock_explain";

CControlUI* labelFor(bool video) { return video ? g_videoPreviewDesc : g_amazingPreviewDesc; }

// The key whose text a label shows (empty: none), for the language switch; it belongs to the
// label it was shown on, so a page made anew (another theme opened) is not labelled with the key
// its predecessor showed.
struct ShownKey {
    const CControlUI* label = nullptr;
    std::wstring key;
};

// One record per label, kept for the whole run. The label pointer in it is only compared, never
// followed, so it may outlive the control it names.
ShownKey& shownKey(bool video) {
    static ShownKey amazing;
    static ShownKey videoKey;
    return video ? videoKey : amazing;
}

// Every explanation passes through here, because the record must be renewed together with the
// text. RelabelLockExplains later translates from the recorded key, not from what the label shows.
void showText(bool video, const std::wstring& key) {
    CControlUI* label = labelFor(video);
    shownKey(video) = {label, key};
    if (label == nullptr)
        return;
    label->SetText(key.empty() ? L"" : GetLanguageText(key).c_str());
    // The video page's label stands between its switch and its tabs: with nothing to explain it
    // takes no room there.
    if (video)
        label->SetVisible(!key.empty());
}

}  // namespace

const std::map<int, std::wstring> g_lockElementKindKeys{
    {0, L"kTransformation_lock_ampm"},         {1, L"kTransformation_lock_time"},
    {2, L"kTransformation_lock_date"},         {3, L"kTransformation_lock_mms"},
    {4, L"kTransformation_lock_call"},         {5, L"kTransformation_lock_battery"},
    {6, L"kTransformation_lock_battery_text"}, {7, L"kTransformation_lock_uslide"},
    {8, L"kTransformation_lock_signature"},    {9, L"kTransformation_lock_music_bk"},
    {10, L"kTransformation_lock_music_pre"},   {11, L"kTransformation_lock_music_stop"},
    {12, L"kTransformation_lock_music_next"},  {13, L"kTransformation_lock_player_hide"},
    {14, L"kTransformation_lock_pendant"},
};

CControlUI* g_amazingPreviewDesc = nullptr;
CControlUI* g_videoPreviewDesc = nullptr;
int g_lastExplainedKind = kLockElementNone;

void ShowLockElementExplain(CDrawItem* item, bool video) {
    CControlUI* label = labelFor(video);
    if (label == nullptr || item == nullptr)
        return;
    // A new canvas item carries kind 15, which has no row, so it gets the general text and the
    // remembered kind becomes kLockElementNone. A date item (2) finds its row and 2 is remembered
    // for ResetLockElementExplain.
    const auto row = g_lockElementKindKeys.find(item->pageValue);
    if (row == g_lockElementKindKeys.end()) {
        g_lastExplainedKind = kLockElementNone;
        showText(video, kGeneralExplainKey);
        return;
    }
    g_lastExplainedKind = row->first;
    showText(video, row->second);
}

// Because the remembered kind stays, a later reset still follows the element explained before:
// after a date, the pendant text remains.
void ShowPendantExplain() {
    if (g_amazingPreviewDesc != nullptr)
        showText(false, g_lockElementKindKeys.at(kLockElementPendant));
}

void ShowLockExplainKey(bool video, const std::wstring& key) {
    if (labelFor(video) != nullptr)
        showText(video, key);
}

// Sets the text directly, since neither the record nor the video label's visibility changes with
// the language. A cleared label has an empty key and is skipped.
void RelabelLockExplains() {
    for (const bool video : {false, true})
        if (const ShownKey& shown = shownKey(video);
            shown.label != nullptr && shown.label == labelFor(video) && !shown.key.empty())
            labelFor(video)->SetText(GetLanguageText(shown.key).c_str());
}

void ResetLockElementExplain(bool video) {
    // The remembered kind is shared by both labels, so the element explained last decides for
    // either one.
    const int kind = g_lastExplainedKind;
    if (kind == kLockElementAmPm || kind == kLockElementTime || kind == kLockElementDate ||
        kind == kLockElementSignature)
        return;
    if (labelFor(video) != nullptr)
        showText(video, kGeneralExplainKey);
}

// The kind written here is what ShowLockElementExplain later looks up.
void SetTextElementKindFromExpression(const std::string& key, CDrawItem* item) {
    if (item == nullptr)
        return;
    if (key == "system.date")
        item->pageValue = kLockElementDate;
    else if (key == "system.time.ampm")
        item->pageValue = kLockElementAmPm;
    else if (key == "system.ownerinfo.text")
        item->pageValue = kLockElementSignature;
}

void LoadTextElementColor(const std::string& key) {
    StringMap attrs;
    AmazingLayoutAccess().getTextElementAttributes(key, attrs);
    // Without attributes the picker keeps its present start colour; attributes lacking "color"
    // still load, with an empty text.
    if (attrs.empty())
        return;
    const auto found = attrs.find("color");
    std::string text = found == attrs.end() ? std::string() : found->second;
    // Copied before the conversion is handed the text, so the picker gets the theme's own spelling
    // whatever happens to that argument.
    const std::string stored = text;
    LoadColorValueForPicker(TextToColor(text), stored);
}
