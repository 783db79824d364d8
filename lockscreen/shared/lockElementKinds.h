// The kinds of lock-screen elements that the preview canvas's items carry (CDrawItem::pageValue),
// the explanation of each under the preview, and two helpers of the text elements.
#pragma once

#include <map>
#include <string>

#include "ui/duiNames.h"

class CDrawItem;

// Kind codes; a new canvas item has kLockElementNone.
constexpr int kLockElementAmPm = 0;
constexpr int kLockElementTime = 1;
constexpr int kLockElementDate = 2;
constexpr int kLockElementMessageText = 3;
constexpr int kLockElementCallText = 4;
constexpr int kLockElementBattery = 5;
constexpr int kLockElementChargeText = 6;
constexpr int kLockElementSwipeUp = 7;
constexpr int kLockElementSignature = 8;
constexpr int kLockElementPendant = 14;
constexpr int kLockElementNone = 15;

// Kind code to the language key of its explanation, kinds 0 to 14.
extern const std::map<int, std::wstring> g_lockElementKindKeys;
// The description labels under the amazing and the video page's previews; null until the pages
// that own them set them.
extern CControlUI* g_amazingPreviewDesc;
extern CControlUI* g_videoPreviewDesc;
// The kind whose explanation ShowLockElementExplain showed last; kLockElementNone at start.
extern int g_lastExplainedKind;

// The label (the video one when `video`) shows the explanation of the item's kind, or the general
// explanation for a kind without one; nothing without label or item.
void ShowLockElementExplain(CDrawItem* item, bool video);
// The amazing label shows the pendant explanation; the remembered kind stays.
void ShowPendantExplain();
// The label shows the general explanation again, unless the last kind explained belongs to the
// clock and text page (AM/PM, time, date, signature).
void ResetLockElementExplain(bool video);
// The label (the video one when `video`) shows the text of the key, an empty key no text; nothing
// without label. Every explanation is shown this way, so that a language switch reaches it.
void ShowLockExplainKey(bool video, const std::wstring& key);
// Each label shows the text of its key in the language loaded now (after a language switch).
void RelabelLockExplains();
// The kind of a text element's item from its key: date, AM/PM or signature; another key leaves it.
void SetTextElementKindFromExpression(const std::string& key, CDrawItem* item);
// The colour picker's next start colour is the text element's "color".
void LoadTextElementColor(const std::string& key);
