// The one way the lock-screen pages reach the amazing layout: a small value made on the stack for
// one task, whose operations forward to the open theme's lock-screen layout node and commit it.
// Every operation reads the open theme when it runs. Without one it does nothing and
// answers so, the same way everywhere: an operation that answers a code gives kResultNotDone, one
// that answers yes or no false (a commit too), a count 0, a text, map or copy is empty, and what
// it would have filled in stays as it was.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/utils/stringMap.h"
#include "ui/duiNames.h"

class AmazingChild;
class AmazingUnlockNode;
class Decoration;

class AmazingLayoutAccess {
public:
    // The pendant list kind, 1 to 3; the model keeps one list, so every kind reaches the same
    // pendants. Stored without a check.
    void setListKind(std::int32_t kind) { _listKind = kind; }
    std::int32_t listKind() const { return _listKind; }
    // Kinds 1 to 3: stores the kind and answers the pendant count; any other kind answers 0 and
    // stores nothing.
    std::int32_t selectLayer(std::int32_t kind);

    // The new display index, or the model's picture-check code.
    std::int32_t addPendant(const StringMap& attrs);
    // True when the model took the pendant in place of the one at d.
    bool replacePendant(std::int32_t d, const StringMap& attrs);
    // Merges the non-empty attributes ("y" into its screen-height form); true when the model
    // answered 0.
    bool setPendantAttributes(std::int32_t d, const StringMap& attrs);
    // Kinds 1 to 3: deletes the pendant and commits. 0 when written; the model's code when it
    // refused (nothing committed); kResultFileNotWritable when the layout could not be written
    // (warned and read back by commit, the pendant with it); kResultNotDone for other kinds.
    std::int32_t deletePendant(std::int32_t d, std::int32_t kind);
    // A copy of the pendant with its animations and frames, its texts as the layout holds them
    // (expressions included); null without pendant.
    std::shared_ptr<const Decoration> copyPendant(std::int32_t d) const;
    // The pendant's rectangle as the layout holds it ("y" in pixels), which a page shows again
    // when the layout refused its change; false, with nothing read, without the pendant.
    bool getPendantRect(std::int32_t d, int& x, int& y, int& w, int& h) const;
    // Exchanges the two pendants in the drawing order and commits; answers as deletePendant.
    std::int32_t movePendantLayer(std::int32_t a, std::int32_t b);

    // Animations and frames; the model's code passes through.
    std::int32_t addPendantAnimation(std::int32_t d, const StringMap& attrs);
    std::int32_t setPendantAnimationSet(std::int32_t d, const StringMap& attrs);
    // Creates the frame animation or updates its attributes.
    std::int32_t setPendantFrameAnimation(std::int32_t d, const StringMap& attrs);
    std::int32_t addPendantFrame(std::int32_t d, const StringMap& attrs);
    std::int32_t getPendantAnimationCount(std::int32_t d) const;
    // `type` gets the animation's model bit (0 for none); for bits 2, 4, 8 and 16 `out` gets the
    // animation's attributes, for 32 the frame animation's, for another bit it stays as it was.
    void getPendantAnimation(std::int32_t d, std::int32_t n, StringMap& out, std::uint32_t& type) const;
    void getPendantAnimationSet(std::int32_t d, StringMap& out) const;
    std::int32_t getPendantFrameCount(std::int32_t d) const;
    // The frame's attributes, "src" absolute.
    void getPendantFrame(std::int32_t d, std::int32_t n, StringMap& out) const;

    // Both maps emptied and the bits 0 first (with no theme too); false for an index outside the
    // pendants. Otherwise the summary ("name", "src" of the first picture, "type"), the attributes
    // ("src" absolute, "y" in pixels), the kind bits and the animation count.
    bool getPendantSummaryAt(std::int32_t d, StringMap& summary, StringMap& attrs, std::uint32_t& kindBits,
                             std::int32_t& animationCount) const;
    // The "name" of every pendant by display index (empty for one without); none without a theme.
    std::vector<std::string> pendantNames() const;

    // Group 1: the click unlockers' count; group 2: the slide end points' (-1 without a slide
    // unlocker); another group leaves `count`. Answers the unlock mode (-1 none, 1 click, 2 slide,
    // 3 both; kResultNotDone is -1).
    std::int32_t getUnlockerCount(std::int32_t group, std::int32_t& count) const;
    // Sets the unlock mode without committing; the model's code. A layout in the mode already,
    // its unlockers as the mode places them but for where they stand, is left as it is: 0.
    std::int32_t setUnlockMode(std::int32_t mode);

    // The attributes of the text element bound to the key, or of the clock element of a bit,
    // "y" in pixels.
    void getTextElementAttributes(const std::string& key, StringMap& out) const;
    void getClockElementAttributes(std::uint32_t bit, StringMap& out) const;
    // "x", "y", "w", "h" and "src" of a map; false for an empty map, else whether "src" was read.
    static bool readGeometry(const StringMap& attrs, int& x, int& y, int& w, int& h, std::wstring& src);
    // The clock element's rectangle with the picture the preview shows for it: digit 0 for the
    // tens, digit 8 for the units, the colon picture for the colon (none when the clock has no
    // colon picture). Nothing with fewer than four clock pictures or without the element.
    void getClockImageFiles(std::uint32_t bit, int& x, int& y, int& w, int& h, std::wstring& src) const;
    // The music control's show (true) or hide button.
    void getMusicButtons(bool show, int& x, int& y, int& w, int& h, std::wstring& src) const;
    // Music picture n (0-5): its rectangle and absolute path; nothing when it has no rectangle.
    void getMusicButtonImage(int n, int& x, int& y, int& w, int& h, std::wstring& src) const;
    // The swipe-up hint: x 462, w 155, h 38, its "y" and its colour.
    void getSmartIconColor(int& x, int& y, int& w, int& h, std::uint32_t& colour) const;

    // The pendants' places in the layout beyond their own attributes, uncommitted. The count of
    // pendants; the whole visibility text of one ("false" hides it) or none; the pendants whose
    // text holds the expression (for "true", those always shown). The model's code passes through.
    std::int32_t pendantCount() const;
    std::int32_t setPendantVisibility(std::int32_t d, const std::string& expression);
    std::int32_t clearPendantVisibility(std::int32_t d);
    std::vector<std::int32_t> pendantsVisibleWhen(const std::string& expression) const;
    // Makes the pendant follow (or stop following) the drag of the element of that name on each
    // axis; the pendants that follow it.
    std::int32_t bindPendantMove(std::int32_t d, bool followX, bool followY, const std::string& name);
    std::vector<std::int32_t> pendantsMovedBy(const std::string& name) const;
    // The pendants whose attributes ("x", "y" in pixels) equal every pair of the map; a hidden
    // one never matches.
    std::vector<std::int32_t> pendantsMatching(const StringMap& attrs) const;
    // The model bit of animation n of the pendant (0 for none).
    std::uint32_t getPendantAnimationType(std::int32_t d, std::int32_t n) const;

    // The unlockers, uncommitted: the unlock mode (as getUnlockerCount answers it), and the check
    // of a group (1 click, 2 slide): 0 when its first unlocker has usable start and end areas.
    std::int32_t unlockMode() const;
    std::int32_t checkUnlockerGroup(std::int32_t group) const;
    // The click unlockers: how many there are; the name of the one that opens the target (empty
    // when none); a new one for the target (its name in `name`); the start and end areas of the
    // ones of a name; the start area of the last one that opens the target (0, or the model's
    // code with an empty map); the ones of a name removed.
    std::int32_t clickUnlockerCount() const;
    std::string clickUnlockerFor(const std::string& target) const;
    std::int32_t addClickUnlocker(const std::string& target, std::string& name);
    std::int32_t setClickUnlockerArea(const std::string& name, const StringMap& area);
    std::int32_t clickUnlockerArea(const std::string& target, StringMap& area) const;
    std::int32_t removeClickUnlocker(const std::string& name);
    // The slide unlocker: its name (empty when there is none); its start areas; the end area of a
    // target, created with the unlocker when missing, read, or removed; the targets of its end
    // points by number and their count (-1 when the group holds neither a start nor an end area).
    std::string slideUnlockerName() const;
    std::int32_t setSlideStartArea(const StringMap& area);
    std::int32_t placeSlideEndPoint(const std::string& target, const StringMap& area);
    std::int32_t slideEndPointArea(const std::string& target, StringMap& area) const;
    std::int32_t removeSlideEndPoint(const std::string& target);
    std::string slideEndTarget(std::int32_t n) const;
    std::int32_t slideEndPointCount() const;

    // The clock, texts, charge pictures and smart icon, uncommitted; maps carry "y" in pixels and
    // "src" as a path, and a "src" coming in names the designer's picture, which is copied.
    // The ten digit pictures, then the colon picture, as paths; picture n (0-9 the digits, 10 the
    // colon) replaced by the file; the clock element of a bit written.
    std::vector<std::string> clockPictureFiles() const;
    std::int32_t setClockPicture(std::int32_t n, const std::string& source);
    std::int32_t setClockElementAttributes(std::uint32_t bit, const StringMap& attrs);
    // One or several attributes of the text element bound to the key.
    std::int32_t setTextAttribute(const std::string& key, const std::string& name, const std::string& value);
    std::int32_t setTextAttributes(const std::string& key, const StringMap& attrs);
    // Charge-level picture n, 0 to 9.
    StringMap chargePicture(std::int32_t n) const;
    std::int32_t setChargePicture(std::int32_t n, const StringMap& attrs);
    // The smart icon's "y" or "color" (VEXO9.1 only; empty otherwise), and one of them written.
    std::string smartIconAttribute(const std::string& name) const;
    std::int32_t setSmartIconAttribute(const std::string& name, const std::string& value);
    // The screen height the layout's geometry is read and written against: 1920 or 2160.
    std::int32_t setScreenHeight(std::int32_t height);

    // The lock wallpaper, uncommitted: its switch (switching on creates the wallpaper); its change
    // period in minutes (1, 10 or 60; -1 without wallpaper or period; another period is ignored);
    // its two picture lists, for 1920-high and 2160-high screens, as paths; the file stored as
    // picture n of a list (n the list's length adds one), answering the stored path or empty; the
    // last picture of a list removed (the wallpaper goes with its last picture).
    bool lockWallpaperEnabled() const;
    void setLockWallpaperEnabled(bool enabled);
    std::int32_t wallpaperChangePeriod() const;
    void setWallpaperChangePeriod(std::int32_t minutes);
    void wallpaperPictures(std::vector<std::string>& list1920, std::vector<std::string>& list2160) const;
    std::string storeWallpaperPicture(std::int32_t n, const std::string& source, bool list1920);
    void removeLastWallpaperPicture(bool list1920);

    // Writes the layout: commits {"unlock", "amazing"}. True when the file was written, or holds
    // the layout already (nothing changed since it was read or last written, and nothing is
    // written). A layout that could not be written (too large, refused on reading, a full disk)
    // is read back from its file, so that no change it refused stays in the program whatever the
    // change was; the designer is warned with notSavedText(), once per LayoutEditAction, and every
    // LayoutRereadWatch's manager hears kNotifyLockLayoutReread. Without a theme there is nothing
    // to write: false, and no warning.
    bool commit();
    // Drops every change not written: the layout is read back from its file, and every
    // LayoutRereadWatch's manager hears kNotifyLockLayoutReread. For a change the model took only
    // in part; commit does it for a write that failed. Nothing without a theme.
    static void discardChanges();
    // The warning of a commit that wrote nothing, with its cause: the size the layout would have
    // grown to past the bound it is read back with (grown by the change, or by the writer alone
    // for a layout that was past it as it was read), or why the layout file was refused on reading.
    static std::wstring notSavedText();
    // Why the layout as it stands could not be written, as notSavedText() tells it; empty when it
    // could be, or without a theme. Weighs the layout and writes nothing.
    static std::wstring unwritableText();

private:
    // The open theme's layout node; null without a theme.
    static AmazingUnlockNode* layout();

    std::int32_t _listKind = 0;
};

// One action of the designer on a lock-screen page (a click, a drag): while one lives, only the
// first commit that fails warns. Scopes nest; the outermost one ends the action. Without one,
// every failed commit warns.
class LayoutEditAction {
public:
    LayoutEditAction();
    ~LayoutEditAction();
    LayoutEditAction(const LayoutEditAction&) = delete;
    LayoutEditAction& operator=(const LayoutEditAction&) = delete;
};

// Held by a page that shows the layout, for as long as it lives: after a write of the layout
// failed and the layout was read back from its file, the page's paint manager hears
// kNotifyLockLayoutReread, queued and once however many watches name it.
class LayoutRereadWatch {
public:
    explicit LayoutRereadWatch(CPaintManagerUI* manager);
    ~LayoutRereadWatch();
    LayoutRereadWatch(const LayoutRereadWatch&) = delete;
    LayoutRereadWatch& operator=(const LayoutRereadWatch&) = delete;

private:
    CPaintManagerUI* _manager;
};

// Reads the text element of the key for the preview: rectangle and size (each left as it was
// when missing), alignment 0 "left", 1 "center", 2 "right" (left as it was otherwise) and colour.
// Nothing when the element is missing.
void ReadTextPendantLayout(const AmazingLayoutAccess& access, const std::string& key, int& x, int& y, int& w, int& h,
                           int& size, int& align, std::uint32_t& colour);
