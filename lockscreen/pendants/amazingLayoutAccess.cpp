// The amazing layout accessor over the open theme's lock-screen layout node: pendants, their
// animations and frames, the unlock mode, the preview's reads of clock, texts and music, and the commit.
#include "lockscreen/pendants/amazingLayoutAccess.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "lockscreen/pendants/pendantAttributes.h"
#include "model/amazing/amazingUnlockNode.h"
#include "model/amazing/pendantEffects.h"
#include "model/theme/themeResource.h"
#include "model/utils/resultCodes.h"
#include "model/utils/textUtils.h"
#include "platform/sys/utf.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/zassert.h"
#include "ui/colorTexts.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/uiHelpers.h"

namespace {

// commit() switches the node from layout() to writing only changes and then commits this path, so
// both must lead to the same node.
const NodePath kAmazingPath{"unlock", "amazing"};

// Kind 0, which a new accessor starts with, is outside the range, so selectLayer() and
// deletePendant() refuse it.
bool isListKind(std::int32_t kind) { return kind >= 1 && kind <= 3; }

// The clock pictures are the ten digits, then the colon.
constexpr size_t kMinClockFiles = 4;
// Positions in the list clockPictureFiles() gives: digit n stands at index n, so 08 takes files 0
// and 8, and the colon follows the digit 9 at index 10.
constexpr size_t kTensDigitFile = 0;
constexpr size_t kUnitsDigitFile = 8;
constexpr size_t kColonFile = 10;

// The swipe-up hint's fixed rectangle on the preview.
constexpr int kSmartIconX = 462;
constexpr int kSmartIconW = 155;
constexpr int kSmartIconH = 38;

}  // namespace

// Looked up again at each call and not kept in the object, so an accessor made before a theme was
// closed or changed reaches the theme open now. Callers test the result for null before they use
// it.
AmazingUnlockNode* AmazingLayoutAccess::layout() {
    if (g_currentTheme == nullptr)
        return nullptr;
    AmazingUnlockNode* node = g_currentTheme->amazing();
    ZASSERT(node);
    return node;
}

std::int32_t AmazingLayoutAccess::selectLayer(std::int32_t kind) {
    const AmazingUnlockNode* node = layout();
    if (node == nullptr || !isListKind(kind))
        return 0;
    _listKind = kind;
    return node->pendantCount();
}

std::int32_t AmazingLayoutAccess::addPendant(const StringMap& attrs) {
    // Without a theme no index is valid: 0 would name a pendant.
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->addPendant(attrs) : kResultNotDone;
}

bool AmazingLayoutAccess::replacePendant(std::int32_t d, const StringMap& attrs) {
    AmazingUnlockNode* node = layout();
    // The model's code is reduced to yes or no here, so a caller cannot tell a missing theme from
    // a refused picture or index.
    return node != nullptr && node->replacePendant(d, attrs) == kResultOk;
}

bool AmazingLayoutAccess::setPendantAttributes(std::int32_t d, const StringMap& attrs) {
    AmazingUnlockNode* node = layout();
    return node != nullptr && node->setPendantAttributes(d, attrs) == kResultOk;
}

// The kind is only checked for its range and does not choose a list; d counts through the model's
// one list whatever the kind.
std::int32_t AmazingLayoutAccess::deletePendant(std::int32_t d, std::int32_t kind) {
    AmazingUnlockNode* node = layout();
    if (node == nullptr || !isListKind(kind))
        return kResultNotDone;
    const std::int32_t code = node->deletePendant(d);
    // Leaving before the commit keeps a refused deletion from writing other changes that are still
    // pending.
    if (code != kResultOk)
        return code;
    // A failed commit reads the layout back from its file, so earlier uncommitted changes are lost
    // along with the deletion, and display indexes taken before may no longer fit.
    return commit() ? kResultOk : kResultFileNotWritable;
}

std::shared_ptr<const Decoration> AmazingLayoutAccess::copyPendant(std::int32_t d) const {
    const AmazingUnlockNode* node = layout();
    return node != nullptr ? node->pendantCopy(d) : nullptr;
}

bool AmazingLayoutAccess::getPendantRect(std::int32_t d, int& x, int& y, int& w, int& h) const {
    const AmazingUnlockNode* node = layout();
    const StringMap attrs = node != nullptr ? node->pendantAt(d) : StringMap();
    // An empty map is how the model's answer shows that there is no pendant at d; the caller's
    // rectangle stays untouched then.
    if (attrs.empty())
        return false;
    std::wstring picture;
    // The answer of readGeometry() is ignored on purpose: it tells whether "src" was read, and a
    // pendant without a picture still has a rectangle.
    readGeometry(attrs, x, y, w, h, picture);
    return true;
}

std::int32_t AmazingLayoutAccess::movePendantLayer(std::int32_t a, std::int32_t b) {
    AmazingUnlockNode* node = layout();
    if (node == nullptr)
        return kResultNotDone;
    // Both indexes go to the model unchecked; its code decides, and anything but kResultOk ends
    // the call before the commit.
    const std::int32_t code = node->swapPendants(a, b);
    if (code != kResultOk)
        return code;
    return commit() ? kResultOk : kResultFileNotWritable;
}

std::int32_t AmazingLayoutAccess::addPendantAnimation(std::int32_t d, const StringMap& attrs) {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->addPendantAnimation(d, attrs) : kResultNotDone;
}

std::int32_t AmazingLayoutAccess::setPendantAnimationSet(std::int32_t d, const StringMap& attrs) {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->setPendantAnimationSet(d, attrs) : kResultNotDone;
}

std::int32_t AmazingLayoutAccess::setPendantFrameAnimation(std::int32_t d, const StringMap& attrs) {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->setPendantFrameAnimation(d, attrs) : kResultNotDone;
}

std::int32_t AmazingLayoutAccess::addPendantFrame(std::int32_t d, const StringMap& attrs) {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->addPendantFrame(d, attrs) : kResultNotDone;
}

std::int32_t AmazingLayoutAccess::getPendantAnimationCount(std::int32_t d) const {
    const AmazingUnlockNode* node = layout();
    return node != nullptr ? node->pendantAnimationCount(d) : 0;
}

void AmazingLayoutAccess::getPendantAnimation(std::int32_t d, std::int32_t n, StringMap& out,
                                              std::uint32_t& type) const {
    const AmazingUnlockNode* node = layout();
    if (node == nullptr)
        return;
    // Set before the effect is looked up, so the caller gets the model's bit even when no effect
    // belongs to it and `out` keeps its old content.
    type = node->pendantAnimationType(d, n);
    const std::optional<PendantEffect> effect = AnimationEffectOfBit(type);
    if (!effect)
        return;
    // Each animation of the set has an attribute map of its own; the frames share theirs.
    if (IsAnimationSetEffect(*effect))
        out = node->pendantAnimationAt(d, n);
    else
        out = node->pendantFrameAnimation(d);
}

void AmazingLayoutAccess::getPendantAnimationSet(std::int32_t d, StringMap& out) const {
    // The assignment replaces the whole map, so entries the caller had put in are gone; without a
    // theme they stay.
    if (const AmazingUnlockNode* node = layout())
        out = node->pendantAnimationSet(d);
}

std::int32_t AmazingLayoutAccess::getPendantFrameCount(std::int32_t d) const {
    const AmazingUnlockNode* node = layout();
    return node != nullptr ? node->pendantFrameCount(d) : 0;
}

void AmazingLayoutAccess::getPendantFrame(std::int32_t d, std::int32_t n, StringMap& out) const {
    if (const AmazingUnlockNode* node = layout())
        out = node->pendantFrameAt(d, n);
}

bool AmazingLayoutAccess::getPendantSummaryAt(std::int32_t d, StringMap& summary, StringMap& attrs,
                                              std::uint32_t& kindBits, std::int32_t& animationCount) const {
    // Emptied before any test, so a caller that reuses its maps in a loop never sees the previous
    // pendant's values after a false answer. animationCount is not reset and means something only
    // when the answer is true.
    summary.clear();
    attrs.clear();
    kindBits = 0;
    const AmazingUnlockNode* node = layout();
    // With three pendants the indexes 0 to 2 pass; -1 and 3 are refused before the model is asked.
    if (node == nullptr || d < 0 || d >= node->pendantCount())
        return false;
    summary = node->pendantSummary(d);
    attrs = node->pendantAt(d);
    kindBits = node->pendantKind(d);
    animationCount = node->pendantAnimationCount(d);
    return true;
}

std::vector<std::string> AmazingLayoutAccess::pendantNames() const {
    std::vector<std::string> names;
    // One entry is added for each pendant, nameless ones too, so that a position in the list is
    // also the display index.
    if (const AmazingUnlockNode* node = layout())
        for (std::int32_t d = 0; d < node->pendantCount(); ++d)
            names.push_back(node->pendantName(d));
    return names;
}

std::int32_t AmazingLayoutAccess::getUnlockerCount(std::int32_t group, std::int32_t& count) const {
    const AmazingUnlockNode* node = layout();
    if (node == nullptr)
        return kResultNotDone;
    if (group == 1)
        count = clickUnlockerCount();
    else if (group == 2)
        count = slideEndPointCount();
    return node->getUnlockMode();
}

std::int32_t AmazingLayoutAccess::setUnlockMode(std::int32_t mode) {
    AmazingUnlockNode* node = layout();
    if (node == nullptr)
        return kResultNotDone;
    // The model would move the unlockers to the end of the list: a layout in the mode already
    // keeps its order, so that a page opened on it changes nothing.
    return node->unlockModeInPlace(mode) ? kResultOk : node->setUnlockMode(mode);
}

void AmazingLayoutAccess::getTextElementAttributes(const std::string& key, StringMap& out) const {
    if (AmazingUnlockNode* node = layout())
        out = node->textElementFor(key);
}

void AmazingLayoutAccess::getClockElementAttributes(std::uint32_t bit, StringMap& out) const {
    if (const AmazingUnlockNode* node = layout())
        out = node->clockElement(bit);
}

// False has two meanings: the map was empty and nothing was read, or the rectangle was read but
// "src" was not. A caller that must tell them apart tests the map for emptiness first, as
// getPendantRect() does.
bool AmazingLayoutAccess::readGeometry(const StringMap& attrs, int& x, int& y, int& w, int& h, std::wstring& src) {
    if (attrs.empty())
        return false;
    GetPendantIntAttr(&attrs, "x", x);
    GetPendantIntAttr(&attrs, "y", y);
    GetPendantIntAttr(&attrs, "w", w);
    GetPendantIntAttr(&attrs, "h", h);
    return GetPendantStringAttr(&attrs, "src", src);
}

void AmazingLayoutAccess::getClockImageFiles(std::uint32_t bit, int& x, int& y, int& w, int& h,
                                             std::wstring& src) const {
    const std::vector<std::string> files = clockPictureFiles();
    // The rectangle is left alone too, so a caller should give its variables starting values
    // before the call.
    if (files.size() < kMinClockFiles)
        return;
    StringMap attrs;
    getClockElementAttributes(bit, attrs);
    if (attrs.empty())
        return;
    // This may fill src from the element's own attribute; the last line of the method always
    // replaces it with the chosen clock picture.
    readGeometry(attrs, x, y, w, h, src);
    // The preview reads 08:08. Files are taken by their number, so that a clock without colon
    // picture shows a digit neither in place of the colon nor of the 8.
    size_t file = files.size();
    // `file` starts one past the end of the list, so a bit that none of the branches knows ends
    // with an empty src.
    if (bit == kClockHour1 || bit == kClockMinute1)
        file = kTensDigitFile;
    else if (bit == kClockHour2 || bit == kClockMinute2)
        file = kUnitsDigitFile;
    else if (bit == kClockColon)
        file = kColonFile;
    // With only the ten digits, the colon's index 10 is not below 10 and src becomes empty, while
    // the rectangle read above stays valid. With five files the tens digit is still shown, but
    // index 8 gives no picture.
    src = file < files.size() ? zth::sys::pathToWide(files[file]) : std::wstring();
}

void AmazingLayoutAccess::getMusicButtons(bool show, int& x, int& y, int& w, int& h, std::wstring& src) const {
    const AmazingUnlockNode* node = layout();
    if (node == nullptr)
        return;
    StringMap attrs;
    if (show)
        node->getMusicShowButton(attrs);
    else
        node->getMusicHideButton(attrs);
    // When the model put nothing into the map, readGeometry() returns at once and the caller's
    // values stay.
    readGeometry(attrs, x, y, w, h, src);
}

void AmazingLayoutAccess::getMusicButtonImage(int n, int& x, int& y, int& w, int& h, std::wstring& src) const {
    AmazingUnlockNode* node = layout();
    if (node == nullptr)
        return;
    const StringMap rect = node->musicItemImageRect(n);
    if (rect.empty())
        return;
    readGeometry(rect, x, y, w, h, src);
    // Must follow readGeometry(), which would otherwise put a "src" of the rectangle's map over
    // this path.
    src = zth::sys::pathToWide(node->musicItemImagePath(n));
}

void AmazingLayoutAccess::getSmartIconColor(int& x, int& y, int& w, int& h, std::uint32_t& colour) const {
    if (layout() == nullptr)
        return;
    x = kSmartIconX;
    // Only "y" and the colour come from the layout. This "y" is the attribute's text and has to be
    // evaluated into pixels here, whereas the maps used by the other readers carry pixels already.
    y = EvaluateScreenHeightExpression(smartIconAttribute("y"));
    w = kSmartIconW;
    h = kSmartIconH;
    std::string text = smartIconAttribute("color");
    colour = TextToColor(text);
}

namespace {

// The number of LayoutEditAction objects alive. It and the flag below are plain globals without a
// lock, so actions and commits have to stay on one thread.
int g_openActions = 0;
// Whether the current outermost action has shown its warning; it counts only while g_openActions
// is above 0.
bool g_actionWarned = false;
// The managers of the pages that show the layout, once per LayoutRereadWatch.
std::vector<CPaintManagerUI*> g_rereadWatchers;

// Queued, so that the pages show the layout again once the handler that made the change (and the
// warning it raised) is done with what it drew; each manager once.
void tellRereadWatchers() {
    std::vector<CPaintManagerUI*> told;
    for (CPaintManagerUI* manager : g_rereadWatchers) {
        // For watches on A, B and A again, A is told once, at its first place.
        if (std::find(told.begin(), told.end(), manager) != told.end())
            continue;
        told.push_back(manager);
        // The last argument asks duilib to queue the message, so no handler runs inside this loop
        // and changes g_rereadWatchers under it. The sender is null: receivers must go by the
        // message type.
        manager->SendNotify(nullptr, kNotifyLockLayoutReread, 0, 0, true);
    }
}

}  // namespace

LayoutEditAction::LayoutEditAction() {
    // The old count is tested: the outermost action finds 0 and clears the flag, while a nested
    // one finds 1 or more and keeps what the outer action has already warned about.
    if (g_openActions++ == 0)
        g_actionWarned = false;
}

// The flag may stay set after the last action; commit() looks at the count first, and the next
// outermost action clears it.
LayoutEditAction::~LayoutEditAction() { --g_openActions; }

bool AmazingLayoutAccess::commit() {
    if (g_currentTheme == nullptr)
        return false;
    // A page's commit of a layout that holds nothing new writes nothing (opening a page changes
    // nothing), so a layout that cannot be written is not refused for it either.
    AmazingUnlockNode* node = layout();
    // Holds for this one commit only and is taken back right after it, before the result is looked
    // at, so a failure does not leave the node in this mode.
    if (node != nullptr)
        node->setWritesOnlyChanges(true);
    const bool written = g_currentTheme->commit(kAmazingPath);
    if (node != nullptr)
        node->setWritesOnlyChanges(false);
    if (written)
        return true;
    // The warning names the refused size, which the layout read back no longer knows.
    const std::wstring warning = notSavedText();
    // Drops everything not yet written, not just the latest change.
    g_currentTheme->rereadAmazing();
    // When two commits fail within one action, the first warns and sets the flag and the second
    // stays silent. With no action open, both warn.
    if (g_openActions == 0 || !g_actionWarned)
        WarnByKey(warning);
    g_actionWarned = g_openActions > 0;
    // Outside the condition above, because the layout was read back after a silent failure as well
    // and the pages must show it.
    tellRereadWatchers();
    return false;
}

void AmazingLayoutAccess::discardChanges() {
    if (g_currentTheme == nullptr)
        return;
    // No warning is shown and g_actionWarned is not touched, so a commit that fails later in the
    // same action still warns.
    g_currentTheme->rereadAmazing();
    tellRereadWatchers();
}

LayoutRereadWatch::LayoutRereadWatch(CPaintManagerUI* manager) : _manager(manager) {
    // A null manager is never listed, so tellRereadWatchers() can use its entries without a test,
    // and the destructor of such a watch finds nothing to remove.
    if (manager != nullptr)
        g_rereadWatchers.push_back(manager);
}

LayoutRereadWatch::~LayoutRereadWatch() {
    // Takes out a single entry. If another watch names the same manager, its entry remains and the
    // manager goes on being told.
    const auto found = std::find(g_rereadWatchers.begin(), g_rereadWatchers.end(), _manager);
    if (found != g_rereadWatchers.end())
        g_rereadWatchers.erase(found);
}

std::wstring AmazingLayoutAccess::notSavedText() {
    const AmazingUnlockNode* node = layout();
    // 0 stands for no refusal by the layout itself, and also for no theme; both lead to the plain
    // text without a cause.
    const std::int32_t refusal = node != nullptr ? node->lastSaveRefusal() : 0;
    if (refusal == kResultLayoutWouldBeTooLarge) {
        // node is not null here, since without one the refusal is 0. The 64-bit size is capped
        // before the cast: 3,000,000,000 bytes would be shown as 2,147,483,647 and not as a
        // negative number.
        const int bytes = static_cast<int>(std::min<std::uint64_t>(node->refusedLayoutBytes(), INT32_MAX));
        // "With this change" only when a change took the layout past the bound: a layout the
        // writer alone takes past it is refused whatever changes.
        const wchar_t* key =
            node->readPastTheBound() ? L"kWarn_LockLayout_TooLargeAsRead" : L"kWarn_LockLayout_TooLarge";
        // The refused size goes first and the bound second; the language texts under both keys
        // have to take their numbers in that order.
        return FormatIntegersChecked(GetLanguageText(key),
                                     std::vector<int>{bytes, static_cast<int>(kMaxLayoutFileBytes)});
    }
    if (refusal == 0)
        return GetLanguageText(L"kWarn_LockLayout_NotSaved");
    // A layout file refused on reading is never written over: the text names why it was refused.
    std::wstring text = GetLanguageText(L"kWarn_LockLayout_NotSavedBecause");
    // The refusal code in decimal is itself the language key of its explanation. Only the first %s
    // is replaced, and a translation without one is shown as it is.
    if (const std::size_t at = text.find(L"%s"); at != std::wstring::npos)
        text.replace(at, 2, GetLanguageText(std::to_wstring(refusal)));
    return text;
}

std::wstring AmazingLayoutAccess::unwritableText() {
    AmazingUnlockNode* node = layout();
    // checkSave() has to run before notSavedText(), which takes the cause from the node's last
    // refusal; the order of the || ensures that.
    return node == nullptr || node->checkSave() ? std::wstring() : notSavedText();
}

void ReadTextPendantLayout(const AmazingLayoutAccess& access, const std::string& key, int& x, int& y, int& w, int& h,
                           int& size, int& align, std::uint32_t& colour) {
    StringMap attrs;
    access.getTextElementAttributes(key, attrs);
    if (attrs.empty())
        return;
    GetPendantIntAttr(&attrs, "x", x);
    GetPendantIntAttr(&attrs, "y", y);
    GetPendantIntAttr(&attrs, "w", w);
    GetPendantIntAttr(&attrs, "h", h);
    GetPendantIntAttr(&attrs, "size", size);
    // On a missing key the brackets add an empty text to this local copy, not to the layout; it
    // matches none of the names, so align keeps the caller's value.
    const std::string alignName = attrs["align"];
    if (alignName == "left")
        align = 0;
    else if (alignName == "center")
        align = 1;
    else if (alignName == "right")
        align = 2;
    std::string colourText = attrs["color"];
    // Unlike the values above, colour is written whenever the element exists, from an empty text
    // if it has no "color".
    colour = TextToColor(colourText);
}
