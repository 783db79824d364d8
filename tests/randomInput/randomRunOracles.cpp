// The checks of the random-input run between and after its steps.
#include "randomInput/randomRunOracles.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "lockscreen/shared/timerElementGeometry.h"
#include "model/amazing/amazingChild.h"
#include "model/amazing/amazingRoleDefaults.h"
#include "model/amazingFixtures.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "platform/win/timers.h"
#include "ui/buttonGifUI.h"

namespace zth::test {

namespace {

using duilib::CControlUI;

// A file that cannot be opened gives an empty string, the same as an empty one, so callers that
// must tell them apart need the stamp as well. Binary mode keeps line ends as they are on disk.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The line of the text that holds the byte at `at`, cut to a length a report can show.
std::string lineAround(const std::string& text, std::size_t at) {
    // The position equals the size when this text ended first, being the beginning of the other
    // one.
    if (at >= text.size())
        return "<the end of the text>";
    const std::size_t start = text.rfind('\n', at);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    const std::size_t end = text.find('\n', at);
    std::string line = text.substr(from, (end == std::string::npos ? text.size() : end) - from);
    constexpr std::size_t kShown = 300;
    // The cut keeps the byte at `at` in view, with up to 150 characters before it. In a line of
    // 1000 with the byte at offset 600 the cut starts at 450; at offset 950 it starts at 700, the
    // last start that still fills 300.
    if (line.size() > kShown)
        line = line.substr(std::min(line.size() - kShown, at - from > kShown / 2 ? at - from - kShown / 2 : 0), kShown);
    return line;
}

std::string rectText(const RECT& rect) {
    return "x " + std::to_string(rect.left) + ", y " + std::to_string(rect.top) + ", w " +
           std::to_string(rect.right - rect.left) + ", h " + std::to_string(rect.bottom - rect.top);
}

// The rectangle of a pendant's "x", "y", "w" and "h" (pixels), as the preview places it.
RECT pendantRect(const StringMap& attrs) {
    // A missing attribute counts as 0, and so does one that does not begin with a number.
    const auto number = [&attrs](const char* key) {
        const auto found = attrs.find(key);
        return found == attrs.end() ? 0 : std::atoi(found->second.c_str());
    };
    const int x = number("x");
    const int y = number("y");
    return RECT{x, y, x + number("w"), y + number("h")};
}

// The place of the selected element in the layout, and which of x, y, w, h the panel shows of it;
// none for an element the check does not know.
struct ExpectedPlace {
    std::string what;
    RECT rect{0, 0, 0, 0};
    // When false, the width and height are still in the rectangle for the report, but they are not
    // compared with the panel.
    bool sizeShown = true;
};

// The canvas only tells which element is selected; the rectangle comes from the layout given. The
// layout is not const because looking up a text can add it from its defaults.
std::optional<ExpectedPlace> expectedPlace(const CDrawPreview& canvas, const CDrawItem& item, AmazingUnlockNode& layout) {
    if (item.pageMark == CDrawItem::PageMark::Text) {
        const std::string key = canvas.getItemName(&item);
        const StringMap attrs = layout.textElementFor(key);
        if (key.empty() || attrs.empty())
            return std::nullopt;
        return ExpectedPlace{"the text \"" + key + "\"", ElementPreviewRect(attrs)};
    }
    if (item.pageMark == CDrawItem::PageMark::Clock) {
        std::optional<RECT> extent;
        // The clock's place is the smallest rectangle around the parts the layout has; absent
        // parts are skipped. Parts spanning x 10 to 40 and 50 to 90 give 10 to 90.
        for (const std::uint32_t bit : {kClockHour1, kClockHour2, kClockColon, kClockMinute1, kClockMinute2}) {
            const StringMap attrs = layout.clockElement(bit);
            if (attrs.empty())
                continue;
            const RECT part = ElementPreviewRect(attrs);
            extent = extent ? RECT{std::min(extent->left, part.left), std::min(extent->top, part.top),
                                   std::max(extent->right, part.right), std::max(extent->bottom, part.bottom)}
                            : part;
        }
        if (!extent)
            return std::nullopt;
        return ExpectedPlace{"the clock", *extent, false};
    }
    // Pendants are looked up by their number, so a negative one has no place to check. Their
    // rectangle is taken straight from the attributes, unlike those of texts and clock parts,
    // which go through ElementPreviewRect.
    if (item.getKind() == CDrawItem::kKindPendant && item.elementId >= 0) {
        const StringMap attrs = layout.pendantAt(item.elementId);
        if (attrs.empty())
            return std::nullopt;
        return ExpectedPlace{"pendant " + std::to_string(item.elementId), pendantRect(attrs)};
    }
    return std::nullopt;
}

// The field's number; none when it shows no number.
std::optional<int> fieldNumber(const CControlUI* field) {
    if (field == nullptr || !field->IsVisible())
        return std::nullopt;
    const std::string text = sys::wideToUtf8(field->GetText().str());
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    // The whole text has to be a number: "-5" is read, while "12px" stops at the p and counts as
    // no number.
    if (end == text.c_str() || *end != '\0')
        return std::nullopt;
    return static_cast<int>(number);
}

// Searches the control and everything below it. A hidden control ends the search of its branch, so
// a playback inside a hidden container does not count.
bool playbackShows(CControlUI* control) {
    if (control == nullptr || !control->IsVisible())
        return false;
    if (auto* canvas = dynamic_cast<CDrawPreview*>(control); canvas != nullptr && canvas->isPlaybackRunning())
        return true;
    // A picture with a single frame stands still and is no playback.
    if (auto* gif = dynamic_cast<CButtonGifUI*>(control); gif != nullptr && gif->frameCount() > 1)
        return true;
    if (auto* container = dynamic_cast<duilib::CContainerUI*>(control))
        for (int i = 0; i < container->GetCount(); ++i)
            if (playbackShows(container->GetItemAt(i)))
                return true;
    return false;
}

}  // namespace

// --- FileBytesWatch ---

FileBytesWatch::FileBytesWatch(std::string path) : _path(std::move(path)), _seen(look(sys::StampOfFile(_path))) {}

// The stamp is passed in, so the one that was compared is also the one remembered. A missing file
// has no stamp and keeps the hash 0.
FileBytesWatch::Seen FileBytesWatch::look(std::optional<sys::FileStamp> stamp) const {
    Seen seen{stamp, 0};
    if (stamp)
        seen.hash = std::hash<std::string>{}(readBytes(_path));
    return seen;
}

bool FileBytesWatch::changed() {
    const std::optional<sys::FileStamp> stamp = sys::StampOfFile(_path);
    // A file that keeps its stamp was not written.
    if (stamp == _seen.stamp)
        return false;
    // A new stamp alone is not a change: a file rewritten with the same bytes gives false. Whether
    // the file exists is compared apart from the hash, so that appearing or vanishing counts by
    // itself.
    const Seen now = look(stamp);
    const bool differs = now.stamp.has_value() != _seen.stamp.has_value() || now.hash != _seen.hash;
    // Remembered even when the bytes are the same, so the next call can stop at the stamp, and a
    // change is reported once.
    _seen = now;
    return differs;
}

// --- WrittenLayout ---

WrittenLayout WrittenLayout::of(AmazingUnlockNode& node) {
    constexpr std::size_t kBulkValueBytes = 64 * 1024;
    WrittenLayout written;
    std::vector<const AmazingChild*> small;
    // The place counts all stored elements, large ones included. For A, a large B and C, the text
    // holds A and C and the bulk list holds B at place 1, so moving B among them still shows as a
    // difference.
    const std::vector<const AmazingChild*> stored = AmazingUnlockNodeTestAccess::storedElements(node);
    for (std::size_t place = 0; place < stored.size(); ++place) {
        const AmazingChild* element = stored[place];
        StringMap attrs = element->getAttrs();
        // Only an element without children is set aside, since a bulk entry holds just place, tag
        // and attributes. A value of exactly 65536 bytes still goes into the text.
        const bool bulk = element->children().empty() &&
                          std::any_of(attrs.begin(), attrs.end(),
                                      [](const auto& attr) { return attr.second.size() > kBulkValueBytes; });
        if (!bulk) {
            small.push_back(element);
            continue;
        }
        // The writer leaves out pairs with an empty name or value.
        std::erase_if(attrs, [](const auto& attr) { return attr.first.empty() || attr.second.empty(); });
        written.bulk.push_back(Bulk{place, element->getTag(), std::move(attrs)});
    }
    written.text = AmazingUnlockNode::layoutText(small);
    return written;
}

// --- FileLayout ---

FileLayout::FileLayout(std::string themeFolder, std::uint32_t themeFlags, std::string layoutName)
    : _themeFolder(std::move(themeFolder)),
      _themeFlags(themeFlags),
      _layoutName(std::move(layoutName)),
      _path(AmazingUnlockNode::layoutFolder(_themeFolder) + _layoutName + ".xml") {}

FileLayout::~FileLayout() = default;

// Reads the file on first use and whenever its stamp differs. This replaces the tree, so a node
// reference handed out earlier must not be used after a later call that reads again.
void FileLayout::readIfChanged() {
    const std::optional<sys::FileStamp> stamp = sys::StampOfFile(_path);
    if (_root != nullptr && stamp == _stamp)
        return;
    // The stamp is taken before the file is read. If the file is written in between, the next call
    // sees another stamp and reads again.
    _stamp = stamp;
    _root = amazingTree(_themeFolder, _themeFlags, "amazing", _layoutName);
    _node = amazingOf(_root.get());
    // Texts made from defaults lived in the old tree and went with it, so the list has to start
    // empty too.
    _madeDefaults.clear();
    _written = WrittenLayout::of(*_node);
}

AmazingUnlockNode& FileLayout::node() {
    readIfChanged();
    return *_node;
}

const WrittenLayout& FileLayout::written() {
    readIfChanged();
    return _written;
}

// Adds to the file's layout the default texts that the program holds and the file lacks, so that
// these alone do not count as a mismatch.
void FileLayout::makeDefaultTextsOf(const AmazingUnlockNode& program) {
    readIfChanged();
    const auto textsOf = [](const AmazingUnlockNode& node) {
        std::vector<std::string> bindings;
        for (const AmazingUnlockNode::ElementPtr& element : AmazingUnlockNodeTestAccess::elements(node))
            if (element->getTag() == "text")
                bindings.push_back(element->getSrc());
        return bindings;
    };
    const auto among = [](const std::vector<std::string>& list, const std::string& binding) {
        return std::find(list.begin(), list.end(), binding) != list.end();
    };
    // The texts that come from the file itself. Those made here by an earlier call are left out,
    // or they would look as if the file had them and drop out of the wanted list.
    std::vector<std::string> held;
    for (const std::string& binding : textsOf(*_node))
        if (!among(_madeDefaults, binding))
            held.push_back(binding);
    std::vector<std::string> wanted;
    // Kept in the program's order and without duplicates. A text that has no defaults is not
    // added, so its absence from the file still shows up as a mismatch.
    for (const std::string& binding : textsOf(program)) {
        const bool isDefault = std::any_of(kTextDefaults.begin(), kTextDefaults.end(),
                                           [&binding](const TextDefault& text) { return binding == text.binding; });
        if (isDefault && !among(held, binding) && !among(wanted, binding))
            wanted.push_back(binding);
    }
    if (wanted == _madeDefaults)
        return;
    // New texts can be appended only if those made so far begin the wanted list in the same order.
    // With A made, wanting A and B adds just B; wanting B and A, or only B, needs a fresh read.
    const bool onlyMore = wanted.size() > _madeDefaults.size() &&
                          std::equal(_madeDefaults.begin(), _madeDefaults.end(), wanted.begin());
    // The program let go of a text made from its defaults (its layout read back from the file):
    // the file's layout is read afresh without it.
    if (!onlyMore) {
        // Without a tree the next call reads even though the stamp is unchanged, and it clears the
        // list of made defaults.
        _root.reset();
        readIfChanged();
    }
    // Called for its effect of making the text in the file's layout; the returned attributes are
    // not needed.
    for (std::size_t i = onlyMore ? _madeDefaults.size() : 0; i < wanted.size(); ++i)
        _node->textElementFor(wanted[i]);
    _madeDefaults = wanted;
    // The written form has to be taken again here, because readIfChanged renews it only when it
    // reads the file.
    _written = WrittenLayout::of(*_node);
}

// Returns an empty string when both layouts would be written alike. The default texts are made
// first, since they change the file's side of the comparison.
std::string LayoutMismatch(AmazingUnlockNode& program, FileLayout& file) {
    file.makeDefaultTextsOf(program);
    const WrittenLayout held = WrittenLayout::of(program);
    const WrittenLayout& read = file.written();
    if (held.text == read.text) {
        if (held.bulk == read.bulk)
            return {};
        return "the program's layout is not the file's in its large elements (" + std::to_string(held.bulk.size()) +
               " in the program, " + std::to_string(read.bulk.size()) +
               " in the file; one differs in its place, tag or written attributes)";
    }
    const std::string& a = held.text;
    const std::string& b = read.text;
    // The position of the first differing byte. If one text begins the other, it is the length of
    // the shorter: "abc" against "abcd" gives 3, and the program's side is reported as the end of
    // the text.
    const std::size_t at = static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
    return "the program's layout (" + std::to_string(a.size()) + " bytes as written, large elements aside) is not the file's (" +
           std::to_string(b.size()) + " bytes):\n  program: " + lineAround(a, at) + "\n  file:    " + lineAround(b, at);
}

// The fields are expected in the order x, y, w, h. An empty result means that they agree or that
// there was nothing to compare, as with no selection or an element of unknown place.
std::string PanelMismatch(const CDrawPreview& canvas, const std::array<const CControlUI*, 4>& fields,
                          AmazingUnlockNode& layout) {
    const CDrawItem* item = canvas.getSelection();
    if (item == nullptr)
        return {};
    const std::optional<ExpectedPlace> place = expectedPlace(canvas, *item, layout);
    if (!place)
        return {};
    const RECT& r = place->rect;
    const int expected[] = {r.left, r.top, r.right - r.left, r.bottom - r.top};
    const char* const names[] = {"x", "y", "w", "h"};
    std::string shown;
    bool differs = false;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::optional<int> number = fieldNumber(fields[i]);
        shown += std::string(i == 0 ? "" : ", ") + names[i] + " " + (number ? std::to_string(*number) : "-");
        // A field that shows no number is reported as "-" but never counts as a difference. For
        // the clock only x and y are compared.
        if (number && (i < 2 || place->sizeShown) && *number != expected[i])
            differs = true;
    }
    if (!differs)
        return {};
    return "the position panel shows " + shown + " for " + place->what + ", the layout's file places it at " +
           rectText(r);
}

// Work already queued and the settling time come first, so paints that belong to earlier input are
// not counted. Only those during watchMs are.
RestingActivity WatchAtRest(win::HeadlessBackend& backend, CControlUI* root, std::uint64_t settleMs,
                            std::uint64_t watchMs) {
    backend.pumpUntilIdle();
    backend.advanceClock(settleMs);
    const std::uint64_t paintsBefore = backend.paintCount();
    backend.advanceClock(watchMs);
    RestingActivity activity;
    activity.paints = backend.paintCount() - paintsBefore;
    activity.timers = win::LiveTimerCount();
    // The names only help the report. Without a root or a manager the list stays empty, while the
    // timer count still stands.
    if (duilib::CPaintManagerUI* manager = root != nullptr ? root->GetManager() : nullptr)
        for (const CControlUI* control : manager->TimerControls())
            activity.timerControls.push_back(sys::wideToUtf8(control->GetClass()) + " '" +
                                              sys::wideToUtf8(control->GetName().str()) + "'" +
                                              (control->IsVisible() ? "" : " (hidden)"));
    activity.playbackShows = playbackShows(root);
    return activity;
}

std::string RestingFault(const RestingActivity& activity) {
    // A visible playback excuses all painting and timers. Without one, a single paint or one live
    // timer is enough for a fault.
    if (activity.playbackShows || (activity.paints == 0 && activity.timers == 0))
        return {};
    std::ostringstream text;
    text << "left alone, with no playback showing, the program painted " << activity.paints << " times and keeps "
         << activity.timers << " timer(s) running";
    for (std::size_t i = 0; i < activity.timerControls.size(); ++i)
        text << (i == 0 ? ", of " : ", ") << activity.timerControls[i];
    return text.str();
}

}  // namespace zth::test
