// The layout check: texts measured with the render engine's own text layout, texts and placed
// pictures that run into a text, sibling overlaps, controls outside their parents and the lists of
// drop-downs, named by control and skin layout.
#include "support/layoutCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>

#include "platform/duilib/buttonUI.h"
#include "platform/duilib/comboUI.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/duilib/scrollBarUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/utf.h"
#include "platform/win/standardControls.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "support/buildFolders.h"
#include "support/controlFixture.h"

namespace zth::test {

namespace {

using win::HWND;
using win::POINT;
using win::RECT;
using duilib::CContainerUI;
using duilib::CControlUI;
using duilib::CTabLayoutUI;

// The skin layouts of the build's program folder that name each control, read once.
const std::map<std::string, std::string>& layoutsByName() {
    static const std::map<std::string, std::string> layouts = [] {
        namespace fs = std::filesystem;
        std::map<std::string, std::string> found;
        const fs::path skin = fs::path(zth::test::ProgramFolder()) / "skin";
        const std::regex name(R"(\sname\s*=\s*"([^"]+)\")");
        std::error_code ec;
        for (fs::recursive_directory_iterator it(skin, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file() || it->path().extension() != ".xml")
                continue;
            std::ifstream in(it->path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string file = it->path().filename().string();
            for (std::sregex_iterator match(text.begin(), text.end(), name), none; match != none; ++match) {
                std::string& files = found[(*match)[1]];
                if (files.find(file) == std::string::npos)
                    files += (files.empty() ? "" : ",") + file;
            }
        }
        return found;
    }();
    return layouts;
}

std::string nameOf(const CControlUI* control) { return sys::wideToUtf8(control->GetName().str()); }

// The nearest control with a name, the control itself first; null when none has one.
const CControlUI* namedAround(const CControlUI* control) {
    while (control != nullptr && control->GetName().IsEmpty())
        control = control->GetParent();
    return control;
}

// "Name", or "Class "text" in Name" for a control without one; the layout that names it first.
std::string describe(const CControlUI* control) {
    std::string description;
    const CControlUI* named = namedAround(control);
    if (named != nullptr) {
        const auto found = layoutsByName().find(nameOf(named));
        if (found != layoutsByName().end())
            description = "[" + found->second + "] ";
    }
    if (named == control)
        return description + nameOf(control);
    description += sys::wideToUtf8(control->GetClass());
    const std::wstring text = control->GetText().str();
    if (!text.empty())
        description += " \"" + sys::wideToUtf8(text.substr(0, 24)) + "\"";
    return description + (named != nullptr ? " in " + nameOf(named) : std::string());
}

std::string size(const RECT& rc) { return std::to_string(rc.right - rc.left) + "x" + std::to_string(rc.bottom - rc.top); }

bool isEmpty(const RECT& rc) { return rc.right <= rc.left || rc.bottom <= rc.top; }

bool contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool shown(const CControlUI* control) { return control != nullptr && control->IsVisible(); }

CContainerUI* containerOf(CControlUI* control) {
    // The items of a combo are its drop-down list, which is not part of the window's tree.
    if (control->GetInterface(L"Combo") != nullptr)
        return nullptr;
    // A list view answers to no container name, yet its rows are controls of the window. The
    // cells of a picture grid are left to the grid's own tests, but for their texts' height
    // (checkTree).
    if (control->GetInterface(L"ZFlowView") != nullptr)
        return nullptr;
    return dynamic_cast<CContainerUI*>(control);
}

std::vector<CControlUI*> shownChildren(CContainerUI* container) {
    std::vector<CControlUI*> children;
    for (int i = 0; i < container->GetCount(); ++i) {
        CControlUI* child = container->GetItemAt(i);
        if (child->IsVisible() && !isEmpty(child->GetPos()))
            children.push_back(child);
    }
    return children;
}

void checkText(CControlUI* control, std::vector<std::string>& findings) {
    duilib::TPaintedText text;
    if (!control->GetPaintedText(text))
        return;
    RECT ink{};
    if (duilib::CRenderEngine::TextFits(control->GetManager(), text.rc, text.sText, text.iFont, text.uStyle, &ink))
        return;
    findings.push_back(describe(control) + ": text \"" + sys::wideToUtf8(text.sText.str()) + "\" needs " + size(ink) +
                       " at " + duilib::test::show(ink) + ", has " + duilib::test::show(text.rc));
}

// A text whose first character lies left of where it is drawn (centred or right-aligned in too
// narrow a rectangle, without the ellipsis that keeps its start) shows the reader neither its
// start nor, centred, its end: a worse cut than a text that runs out at its end.
void checkTextStart(CControlUI* control, std::vector<std::string>& findings) {
    duilib::TPaintedText text;
    if (!control->GetPaintedText(text) || text.sText.IsEmpty() || isEmpty(text.rc))
        return;
    // An ellipsis stands for a part after the start.
    if ((text.uStyle & (duilib::DT_END_ELLIPSIS | duilib::DT_PATH_ELLIPSIS | duilib::DT_WORD_ELLIPSIS)) != 0)
        return;
    RECT ink{};
    duilib::CRenderEngine::TextFits(control->GetManager(), text.rc, text.sText, text.iFont, text.uStyle, &ink);
    if (ink.left >= text.rc.left)
        return;
    findings.push_back(describe(control) + ": text \"" + sys::wideToUtf8(text.sText.str()) + "\" cut " +
                       (ink.right > text.rc.right ? "on both sides" : "at its start") + ", laid out at " +
                       duilib::test::show(ink) + " in " + duilib::test::show(text.rc));
}

// The letters of the Latin script that reach highest and lowest on their line: ascenders of "b",
// "d", "f", "h", "k", "l", descenders of "g", "j", "p", "q", "y".
constexpr const wchar_t* kTallAndDeepLetters = L"bdfhklgjpqy";

bool hasLatinLetter(const std::wstring& text) {
    return std::any_of(text.begin(), text.end(),
                       [](wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); });
}

// A one-line text whose control cuts the line of its font at the top or the bottom: a text in
// Latin letters may hold any of them (a theme named "errbig" where the test shows "theme1"), so
// its line is measured with the tallest and deepest of them; a text in other scripts with its own
// glyphs. What the text shown now needs is checkText's finding.
void checkGlyphsWhole(CControlUI* control, std::vector<std::string>& findings) {
    duilib::TPaintedText text;
    if (!control->GetPaintedText(text) || text.sText.IsEmpty() || isEmpty(text.rc) ||
        (text.uStyle & duilib::DT_SINGLELINE) == 0)
        return;
    RECT ink{};
    duilib::CRenderEngine::TextFits(control->GetManager(), text.rc, text.sText, text.iFont, text.uStyle, &ink);
    if (ink.top < text.rc.top || ink.bottom > text.rc.bottom)
        return;
    std::wstring line = text.sText.str();
    if (hasLatinLetter(line))
        line += kTallAndDeepLetters;
    duilib::CRenderEngine::TextFits(control->GetManager(), text.rc, line.c_str(), text.iFont, text.uStyle, &ink);
    const bool top = ink.top < text.rc.top;
    const bool bottom = ink.bottom > text.rc.bottom;
    if (!top && !bottom)
        return;
    findings.push_back(describe(control) + ": glyphs of text \"" + sys::wideToUtf8(text.sText.str()) + "\" cut at the " +
                       (top && bottom ? "top and bottom" : top ? "top" : "bottom") + ", its line inks " +
                       std::to_string(ink.top) + ".." + std::to_string(ink.bottom) + " in " +
                       duilib::test::show(text.rc));
}

// Texts of sibling controls closer than this across (in logical pixels) read as one.
constexpr int kLeastTextGap = 3;

// Where a control's text shows: the text as laid out, within the rectangle it is drawn in (what
// lies beyond is cut, which checkText reports). Empty for a control without text.
RECT shownTextRect(CControlUI* control) {
    duilib::TPaintedText text;
    if (!control->GetPaintedText(text) || text.sText.IsEmpty())
        return {};
    RECT ink{};
    duilib::CRenderEngine::TextFits(control->GetManager(), text.rc, text.sText, text.iFont, text.uStyle, &ink);
    RECT shown{};
    if (!duilib::IntersectRect(&shown, ink, text.rc))
        return {};
    return shown;
}

// Two boxes on one line closer than kLeastTextGap across, or overlapping.
bool runInto(const RECT& a, const RECT& b) {
    const bool oneLine = a.top < b.bottom && b.top < a.bottom;
    const long gap = std::max(b.left - a.right, a.left - b.right);
    return oneLine && gap < kLeastTextGap;
}

// Siblings, floating ones too, whose texts overlap or stand closer than kLeastTextGap on one line.
void checkTextsApart(const std::vector<CControlUI*>& children, std::vector<std::string>& findings) {
    std::vector<std::pair<CControlUI*, RECT>> texts;
    for (CControlUI* child : children)
        if (const RECT rc = shownTextRect(child); !isEmpty(rc))
            texts.emplace_back(child, rc);
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const RECT& a = texts[i].second;
            const RECT& b = texts[j].second;
            if (runInto(a, b))
                findings.push_back(describe(texts[i].first) + ": text at " + duilib::test::show(a) + " runs into " +
                                   describe(texts[j].first) + "'s text at " + duilib::test::show(b));
        }
}

// The places of the pictures that a control draws at a place of their own ("dest") within it: its
// background picture, and a button's normal and selected pictures. A picture without a place
// fills the control, a background for its text.
std::vector<RECT> placedPictures(CControlUI* control) {
    std::vector<std::wstring> images{control->GetBkImage()};
    if (auto* button = dynamic_cast<duilib::CButtonUI*>(control))
        images.emplace_back(button->GetNormalImage());
    if (auto* option = dynamic_cast<duilib::COptionUI*>(control))
        images.emplace_back(option->GetSelectedImage());
    const RECT& item = control->GetPos();
    std::vector<RECT> places;
    for (const std::wstring& image : images) {
        duilib::TDrawInfo info;
        if (image.empty() || !duilib::CRenderEngine::ParseImageString(image.c_str(), info))
            continue;
        const RECT& dest = info.rcDest;
        if (isEmpty(dest))
            continue;
        places.push_back(RECT{item.left + dest.left, item.top + dest.top, std::min(item.right, item.left + dest.right),
                              std::min(item.bottom, item.top + dest.bottom)});
    }
    return places;
}

// A picture placed beside a text, of its own control or of a sibling, that overlaps it or stands
// closer than kLeastTextGap on its line. A picture that holds the whole text lies behind it.
void checkPicturesApart(const std::vector<CControlUI*>& children, std::vector<std::string>& findings) {
    for (CControlUI* owner : children)
        for (const RECT& picture : placedPictures(owner))
            for (CControlUI* other : children) {
                const RECT text = shownTextRect(other);
                if (isEmpty(text) || contains(picture, text) || !runInto(picture, text))
                    continue;
                findings.push_back(describe(owner) + ": picture at " + duilib::test::show(picture) + " runs into " +
                                   (other == owner ? std::string("its") : describe(other) + "'s") + " text at " +
                                   duilib::test::show(text));
            }
}

// Siblings that the layout places side by side must not overlap; floating ones may.
void checkOverlaps(const std::vector<CControlUI*>& children, std::vector<std::string>& findings) {
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->IsFloat())
            continue;
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            RECT overlap;
            if (children[j]->IsFloat() || !duilib::IntersectRect(&overlap, children[i]->GetPos(), children[j]->GetPos()))
                continue;
            findings.push_back(describe(children[i]) + ": overlaps " + describe(children[j]) + " by " + size(overlap));
        }
    }
}

// Where a container lays out its children: its rectangle less its inset.
RECT insideInset(CContainerUI* container) {
    const RECT outer = container->GetPos();
    const RECT inset = container->GetInset();
    return RECT{outer.left + inset.left, outer.top + inset.top, outer.right - inset.right, outer.bottom - inset.bottom};
}

// A child lies within its parent: a floating one within the parent's rectangle, the others
// within it less the inset, except along a direction in which the parent scrolls.
void checkInside(CContainerUI* parent, const std::vector<CControlUI*>& children, std::vector<std::string>& findings) {
    const RECT outer = parent->GetPos();
    if (isEmpty(outer))
        return;
    const RECT inner = insideInset(parent);
    const bool scrollsDown = shown(parent->GetVerticalScrollBar());
    const bool scrollsAcross = shown(parent->GetHorizontalScrollBar());
    for (CControlUI* child : children) {
        RECT area = child->IsFloat() ? outer : inner;
        if (scrollsDown) {
            area.top = std::min(area.top, child->GetPos().top);
            area.bottom = std::max(area.bottom, child->GetPos().bottom);
        }
        if (scrollsAcross) {
            area.left = std::min(area.left, child->GetPos().left);
            area.right = std::max(area.right, child->GetPos().right);
        }
        if (!contains(area, child->GetPos()))
            findings.push_back(describe(child) + ": " + duilib::test::show(child->GetPos()) + " outside " +
                               describe(parent) + " " + duilib::test::show(area));
    }
}

// The controls below a container that scrolls down (its own children and, through the containers
// that do not scroll themselves, theirs) come whole into view at the scroll's end: moved up by
// what is left of the range, each ends within the container's visible area (the inner rectangle
// less the bar across the bottom). A range short of the content, or a stretched child whose
// content needs more than it gets (the range counts none of that), leaves the last rows cut
// however far one scrolls. Only the outermost control cut is named.
void findCutAtScrollEnd(CContainerUI* scroller, CContainerUI* container, long leftToScroll, long visibleBottom,
                        std::vector<std::string>& findings) {
    for (CControlUI* child : shownChildren(container)) {
        if (child->IsFloat())
            continue;
        // A control that grew after it was placed needs its new height, which the range may not
        // have followed.
        const RECT& rc = child->GetPos();
        const long bottom = std::max<long>(rc.bottom, rc.top + child->GetFixedHeight());
        const long bottomAtEnd = bottom - leftToScroll;
        if (bottomAtEnd > visibleBottom) {
            findings.push_back(describe(child) + ": ends at " + std::to_string(bottomAtEnd) +
                               " with the scroll at its end, below the visible bottom " +
                               std::to_string(visibleBottom) + " of " + describe(scroller));
            continue;
        }
        CContainerUI* inner = containerOf(child);
        if (inner != nullptr && inner->GetVerticalScrollBar() == nullptr)
            findCutAtScrollEnd(scroller, inner, leftToScroll, visibleBottom, findings);
    }
}

// A container scrolls down when it has a vertical bar, shown or (while all fits) hidden.
void checkReachedAtScrollEnd(CContainerUI* scroller, std::vector<std::string>& findings) {
    const duilib::CScrollBarUI* bar = scroller->GetVerticalScrollBar();
    if (bar == nullptr || isEmpty(scroller->GetPos()))
        return;
    const duilib::CScrollBarUI* across = scroller->GetHorizontalScrollBar();
    const long visibleBottom = scroller->GetPos().bottom - scroller->GetInset().bottom -
                               (shown(across) ? across->GetFixedHeight() : 0);
    const long leftToScroll = shown(bar) ? bar->GetScrollRange() - bar->GetScrollPos() : 0;
    findCutAtScrollEnd(scroller, scroller, leftToScroll, visibleBottom, findings);
}

// Whether a control shows whole: each container on the way up holds it, except along a direction
// in which that container scrolls.
bool showsWhole(CControlUI* control) {
    for (CControlUI* node = control; node->GetParent() != nullptr; node = node->GetParent()) {
        auto* parent = dynamic_cast<CContainerUI*>(node->GetParent());
        if (parent == nullptr)
            continue;
        const RECT& outer = parent->GetPos();
        const RECT& rc = node->GetPos();
        const bool across = !shown(parent->GetHorizontalScrollBar()) && (rc.left < outer.left || rc.right > outer.right);
        const bool down = !shown(parent->GetVerticalScrollBar()) && (rc.top < outer.top || rc.bottom > outer.bottom);
        if (across || down)
            return false;
    }
    return true;
}

// The part of a container that shows its children: its rectangle less its inset and its shown bars.
RECT shownPart(CContainerUI* container) {
    RECT part = insideInset(container);
    if (const duilib::CScrollBarUI* bar = container->GetVerticalScrollBar(); shown(bar))
        part.right -= bar->GetFixedWidth();
    if (const duilib::CScrollBarUI* bar = container->GetHorizontalScrollBar(); shown(bar))
        part.bottom -= bar->GetFixedHeight();
    return part;
}

// How far a scroll along one direction moves a span into the part shown: its end in first, then
// its start (a span longer than the part shows its start).
long shiftIntoView(long start, long end, long partStart, long partEnd) {
    long shift = 0;
    if (end > partEnd)
        shift = end - partEnd;
    if (start - shift < partStart)
        shift = start - partStart;
    return shift;
}

// A card or cell (a child that holds controls of its own) that the right or bottom edge of its
// row cuts, where the row does not scroll that way: part of it shows, the rest is lost. A row
// that is cut itself is left to the finding about it.
void checkCutCards(CContainerUI* row, const std::vector<CControlUI*>& children, std::vector<std::string>& findings) {
    if (isEmpty(row->GetPos()) || !showsWhole(row))
        return;
    const RECT inner = insideInset(row);
    const bool scrollsDown = shown(row->GetVerticalScrollBar());
    const bool scrollsAcross = shown(row->GetHorizontalScrollBar());
    for (CControlUI* child : children) {
        CContainerUI* card = child->IsFloat() ? nullptr : containerOf(child);
        if (card == nullptr || card->GetCount() == 0)
            continue;
        const RECT& rc = child->GetPos();
        RECT part{};
        if (!duilib::IntersectRect(&part, rc, inner))
            continue;
        const bool right = !scrollsAcross && rc.right > inner.right;
        const bool bottom = !scrollsDown && rc.bottom > inner.bottom;
        if (right || bottom)
            findings.push_back(describe(child) + ": cut by the " + (right ? "right" : "bottom") + " edge of its row " +
                               describe(row) + ", " + size(part) + " of " + size(rc) + " shown");
    }
}

// The floating controls of a list and beside it.
std::vector<CControlUI*> floatsAround(CContainerUI* list) {
    std::vector<CControlUI*> floats;
    for (CControlUI* child : shownChildren(list))
        if (child->IsFloat())
            floats.push_back(child);
    if (auto* parent = dynamic_cast<CContainerUI*>(list->GetParent()))
        for (CControlUI* sibling : shownChildren(parent))
            if (sibling != list && sibling->IsFloat())
                floats.push_back(sibling);
    return floats;
}

// With a list (a container that scrolls down) scrolled to its end, a floating control of the list
// or beside it that covers part of the list's last row: what lies under it there can never be
// scrolled out from under it (of a long text, its end).
void checkFloatsOverListEnd(CContainerUI* list, std::vector<std::string>& findings) {
    if (!shown(list->GetVerticalScrollBar()) || isEmpty(list->GetPos()))
        return;
    const std::vector<CControlUI*> floats = floatsAround(list);
    if (floats.empty())
        return;
    const SIZE before = list->GetScrollPos();
    list->SetScrollPos(SIZE{before.cx, list->GetScrollRange().cy});
    // A list that makes its rows as they come into view has made them anew.
    CControlUI* last = nullptr;
    for (CControlUI* child : shownChildren(list))
        if (!child->IsFloat() && (last == nullptr || child->GetPos().bottom > last->GetPos().bottom))
            last = child;
    if (last != nullptr) {
        const RECT& row = last->GetPos();
        for (CControlUI* floating : floats) {
            RECT over{};
            if (duilib::IntersectRect(&over, row, floating->GetPos()))
                findings.push_back(describe(floating) + ": floats over the last row of " + describe(list) +
                                   " scrolled to its end, " + size(over) + " of " + describe(last) + " at " +
                                   duilib::test::show(row));
        }
    }
    list->SetScrollPos(before);
}

// Whether a scroll from `pos` within `range` brings the span [start, end) whole into
// [viewStart, viewEnd). A span longer than the view is content to scroll through: its parts are
// checked on their own.
bool reachedBy(long start, long end, long viewStart, long viewEnd, long pos, long range) {
    if (end - start > viewEnd - viewStart)
        return true;
    return std::max(-pos, end - viewEnd) <= std::min(range - pos, start - viewStart);
}

// A control that no scroll brings whole into view: a container around it up to the nearest one
// that scrolls clips it, that one's range across falls short of it, or the window's edge cuts it.
// The parent that does not scroll is left to checkInside, the height of a container that scrolls
// down to checkReachedAtScrollEnd; a container that scrolls is checked as a control of its own.
void checkReached(CControlUI* control, std::vector<std::string>& findings, bool& reported) {
    const RECT rc = control->GetPos();
    if (reported || isEmpty(rc))
        return;
    const auto report = [&](const std::string& by, const RECT& view) {
        findings.push_back(describe(control) + ": " + duilib::test::show(rc) + " out of reach of every scroll, cut by " +
                           by + " showing " + duilib::test::show(view));
        reported = true;
    };
    for (CControlUI* node = control; node->GetParent() != nullptr; node = node->GetParent()) {
        auto* container = dynamic_cast<CContainerUI*>(node->GetParent());
        if (container == nullptr)
            continue;
        // A container clips a floating child at its edge, the others within its inset and bars.
        const RECT view = node->IsFloat() ? container->GetPos() : shownPart(container);
        const bool across = shown(container->GetHorizontalScrollBar());
        // A container with a bar down, shown or not, is checkReachedAtScrollEnd's down its height.
        const bool down = container->GetVerticalScrollBar() != nullptr;
        if (across || down) {
            const SIZE pos = container->GetScrollPos();
            const SIZE range = container->GetScrollRange();
            const bool reachedAcross = across ? reachedBy(rc.left, rc.right, view.left, view.right, pos.cx, range.cx)
                                              : rc.left >= view.left && rc.right <= view.right;
            if (!reachedAcross)
                report(describe(container), view);
            return;
        }
        if (node != control && !contains(view, rc)) {
            report(describe(container), view);
            return;
        }
    }
    if (control->GetManager() == nullptr)
        return;
    RECT client{};
    win::GetClientRect(control->GetManager()->GetPaintWindow(), &client);
    if (!isEmpty(client) && !contains(client, rc))
        report("the window", client);
}

// A scroll bar shown where there is nothing to scroll: a range no longer than the bar is thick,
// or than the room the container's other bar takes (what it holds fits but for that bar): the
// bar takes about as much as it brings into view.
void checkBarsNeeded(CContainerUI* container, std::vector<std::string>& findings) {
    const duilib::CScrollBarUI* down = container->GetVerticalScrollBar();
    const duilib::CScrollBarUI* across = container->GetHorizontalScrollBar();
    const auto thickness = [](const duilib::CScrollBarUI* bar) {
        const RECT& rc = bar->GetPos();
        return bar->IsHorizontal() ? rc.bottom - rc.top : rc.right - rc.left;
    };
    const auto check = [&](const duilib::CScrollBarUI* bar, const duilib::CScrollBarUI* other, const char* way) {
        if (!shown(bar))
            return;
        const long range = bar->GetScrollRange();
        const long room = std::max<long>(thickness(bar), shown(other) ? thickness(other) : 0);
        if (range > room)
            return;
        findings.push_back(describe(container) + ": scroll bar " + way + " at " + duilib::test::show(bar->GetPos()) +
                           " with nothing to scroll, range " + std::to_string(range) + " of " +
                           size(container->GetPos()));
    };
    check(across, down, "across");
    check(down, across, "down");
}

// A drop-down shows the arrow that tells it from a text box, the most of it within the drop-down.
void checkDropArrow(CControlUI* control, std::vector<std::string>& findings) {
    auto* combo = static_cast<duilib::CComboUI*>(control->GetInterface(L"Combo"));
    if (combo == nullptr || isEmpty(combo->GetPos()))
        return;
    const RECT arrow = combo->GetArrowRect();
    RECT inside{};
    const auto area = [](const RECT& rc) { return isEmpty(rc) ? 0L : (rc.right - rc.left) * (rc.bottom - rc.top); };
    if (isEmpty(arrow))
        findings.push_back(describe(combo) + ": drop-down at " + duilib::test::show(combo->GetPos()) +
                           " shows no arrow");
    else if (!duilib::IntersectRect(&inside, arrow, combo->GetPos()) || 2 * area(inside) < area(arrow))
        findings.push_back(describe(combo) + ": drop-down arrow at " + duilib::test::show(arrow) + " outside it at " +
                           duilib::test::show(combo->GetPos()));
}

// A text that its control cuts at the top or the bottom.
void checkTextDown(CControlUI* control, std::vector<std::string>& findings) {
    duilib::TPaintedText text;
    if (!control->GetPaintedText(text) || text.sText.IsEmpty() || isEmpty(text.rc))
        return;
    RECT ink{};
    duilib::CRenderEngine::TextFits(control->GetManager(), text.rc, text.sText, text.iFont, text.uStyle, &ink);
    const bool top = ink.top < text.rc.top;
    const bool bottom = ink.bottom > text.rc.bottom;
    if (!top && !bottom)
        return;
    findings.push_back(describe(control) + ": text \"" + sys::wideToUtf8(text.sText.str()) + "\" cut at the " +
                       (top && bottom ? "top and bottom" : top ? "top" : "bottom") + ", inked " +
                       std::to_string(ink.top) + ".." + std::to_string(ink.bottom) + " in " +
                       duilib::test::show(text.rc));
}

// The texts of a picture grid's cells, cut at the top or the bottom (a caption that a cell cuts
// short across, as the file names, is the grid's own design).
void checkCellTexts(CControlUI* control, std::vector<std::string>& findings) {
    if (!control->IsVisible())
        return;
    checkTextDown(control, findings);
    checkGlyphsWhole(control, findings);
    if (CContainerUI* container = dynamic_cast<CContainerUI*>(control))
        for (int i = 0; i < container->GetCount(); ++i)
            checkCellTexts(container->GetItemAt(i), findings);
}

void checkTree(CControlUI* control, std::vector<std::string>& findings, bool unreached) {
    if (!control->IsVisible())
        return;
    checkText(control, findings);
    checkTextStart(control, findings);
    checkGlyphsWhole(control, findings);
    checkDropArrow(control, findings);
    checkReached(control, findings, unreached);
    // The captions under the pictures of a picture grid's cells.
    if (control->GetInterface(L"ZFlowView") != nullptr)
        checkCellTexts(control, findings);
    CContainerUI* container = containerOf(control);
    if (container == nullptr)
        return;
    const std::vector<CControlUI*> children = shownChildren(container);
    checkTextsApart(children, findings);
    checkPicturesApart(children, findings);
    checkOverlaps(children, findings);
    checkInside(container, children, findings);
    checkReachedAtScrollEnd(container, findings);
    checkCutCards(container, children, findings);
    checkFloatsOverListEnd(container, findings);
    checkBarsNeeded(container, findings);
    for (int i = 0; i < container->GetCount(); ++i)
        checkTree(container->GetItemAt(i), findings, unreached);
}

// The shown tab layouts from `control` down (the control itself when it is one) that no other
// tab layout on the way holds.
void outerTabsFrom(CControlUI* control, std::vector<CTabLayoutUI*>& tabs) {
    if (!control->IsVisible())
        return;
    if (auto* tab = dynamic_cast<CTabLayoutUI*>(control)) {
        tabs.push_back(tab);
        return;
    }
    if (CContainerUI* container = containerOf(control))
        for (int i = 0; i < container->GetCount(); ++i)
            outerTabsFrom(container->GetItemAt(i), tabs);
}

void visitEveryTab(CControlUI* control, const std::function<void()>& settle,
                   const std::function<void(CControlUI*)>& visit) {
    std::vector<CTabLayoutUI*> tabs;
    outerTabsFrom(control, tabs);
    for (CTabLayoutUI* tab : tabs) {
        const int selected = tab->GetCurSel();
        for (int i = 0; i < tab->GetCount(); ++i) {
            tab->SelectItem(i);
            settle();
            visit(tab);
            visitEveryTab(tab->GetItemAt(i), settle, visit);
        }
        tab->SelectItem(selected);
        settle();
    }
}

// The shown, enabled combos from `control` down.
void shownCombos(CControlUI* control, std::vector<duilib::CComboUI*>& combos) {
    if (!control->IsVisible())
        return;
    if (auto* combo = static_cast<duilib::CComboUI*>(control->GetInterface(L"Combo"))) {
        if (combo->IsEnabled() && combo->GetCount() > 0)
            combos.push_back(combo);
        return;
    }
    if (CContainerUI* container = containerOf(control))
        for (int i = 0; i < container->GetCount(); ++i)
            shownCombos(container->GetItemAt(i), combos);
}

void findSidewaysScrolls(CControlUI* control, std::set<std::string>& findings) {
    if (!control->IsVisible())
        return;
    CContainerUI* container = containerOf(control);
    if (container == nullptr)
        return;
    if (const duilib::CScrollBarUI* bar = container->GetHorizontalScrollBar(); shown(bar))
        findings.insert(describe(container) + ": " + size(container->GetPos()) + " scrolls " +
                        std::to_string(bar->GetScrollRange()) + " px sideways at rest");
    for (int i = 0; i < container->GetCount(); ++i)
        findSidewaysScrolls(container->GetItemAt(i), findings);
}

void collectShownTexts(CControlUI* control, std::vector<ShownText>& texts) {
    if (!control->IsVisible())
        return;
    for (const std::wstring& text : {control->GetText().str(), control->GetToolTip().str()})
        if (!text.empty())
            texts.push_back({describe(control), text});
    if (CContainerUI* container = containerOf(control))
        for (int i = 0; i < container->GetCount(); ++i)
            collectShownTexts(container->GetItemAt(i), texts);
}

}  // namespace

std::vector<std::string> CheckLayout(CControlUI* root) {
    std::vector<std::string> findings;
    if (root != nullptr)
        checkTree(root, findings, false);
    std::sort(findings.begin(), findings.end());
    findings.erase(std::unique(findings.begin(), findings.end()), findings.end());
    return findings;
}

std::vector<std::string> CheckWindowLayout(HWND window) {
    const auto describeWindow = [](HWND child) {
        wchar_t name[32] = {};
        win::GetClassNameW(child, name, 32);
        return sys::wideToUtf8(name) + " " + std::to_string(win::GetWindowLongPtrW(child, win::GWLP_ID)) + " \"" +
               sys::wideToUtf8(win::GetWindowTextString(child)) + "\"";
    };
    // The shown children with their rectangles in the window's client coordinates.
    std::vector<std::pair<HWND, RECT>> children;
    for (HWND child = win::GetWindow(window, win::GW_CHILD); child != nullptr;
         child = win::GetWindow(child, win::GW_HWNDNEXT)) {
        if (!win::IsWindowVisible(child))
            continue;
        RECT rc;
        win::GetWindowRect(child, &rc);
        POINT topLeft{rc.left, rc.top};
        POINT bottomRight{rc.right, rc.bottom};
        win::ScreenToClient(window, &topLeft);
        win::ScreenToClient(window, &bottomRight);
        children.emplace_back(child, RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
    }
    RECT client;
    win::GetClientRect(window, &client);
    std::vector<std::string> findings;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto& [child, rc] = children[i];
        if (!win::StandardControlTextFits(child))
            findings.push_back(describeWindow(child) + ": text does not fit " + size(rc));
        if (!contains(client, rc))
            findings.push_back(describeWindow(child) + ": " + duilib::test::show(rc) + " outside the window " +
                               duilib::test::show(client));
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            RECT overlap;
            if (duilib::IntersectRect(&overlap, rc, children[j].second))
                findings.push_back(describeWindow(child) + ": overlaps " + describeWindow(children[j].first) + " by " +
                                   size(overlap));
        }
    }
    std::sort(findings.begin(), findings.end());
    return findings;
}

void ForEveryTab(CControlUI* root, const std::function<void()>& settle, const std::function<void(CControlUI*)>& visit) {
    if (root == nullptr)
        return;
    visit(root);
    visitEveryTab(root, settle, visit);
}

std::vector<std::string> CheckDropDowns(CControlUI* root, const std::function<void()>& settle) {
    std::vector<duilib::CComboUI*> combos;
    if (root != nullptr)
        shownCombos(root, combos);
    std::vector<std::string> findings;
    for (duilib::CComboUI* combo : combos) {
        if (!combo->Activate())
            continue;
        settle();
        // While the list is open the items lie in its window, under the list's layout.
        CControlUI* list = combo->IsDropped() ? combo->GetItemAt(0)->GetParent() : nullptr;
        if (list != nullptr && list != combo) {
            const RECT& items = list->GetPos();
            RECT window{};
            win::GetClientRect(combo->GetDropWindow(), &window);
            if (!contains(window, items))
                findings.push_back("drop-down of " + describe(combo) + ": list " + duilib::test::show(items) +
                                   " outside its window " + duilib::test::show(window));
            for (const std::string& finding : CheckLayout(list))
                findings.push_back("drop-down of " + describe(combo) + ": " + finding);
        }
        combo->CloseDropDown();
        settle();
    }
    return findings;
}

std::vector<std::string> CheckLayoutAllTabs(CControlUI* root, const std::function<void()>& settle) {
    std::set<std::string> findings;
    ForEveryTab(root, settle, [&findings, &settle](CControlUI* shown) {
        for (std::string& finding : CheckLayout(shown))
            findings.insert(std::move(finding));
        for (std::string& finding : CheckDropDowns(shown, settle))
            findings.insert(std::move(finding));
    });
    return {findings.begin(), findings.end()};
}

std::vector<std::string> CheckFitsAcrossAllTabs(CControlUI* root, const std::function<void()>& settle) {
    std::set<std::string> findings;
    // The whole tree at each tab: a container around a tab layout scrolls by what the tab shows.
    ForEveryTab(root, settle, [&findings, root](CControlUI*) { findSidewaysScrolls(root, findings); });
    return {findings.begin(), findings.end()};
}

bool ScrollIntoView(const std::function<CControlUI*()>& find, const std::function<void()>& settle) {
    // A scroll may make the control anew (a list makes its rows as they come into view): each
    // scroll is followed by a new look-up and a new pass from the control outwards.
    constexpr int kMostScrolls = 16;
    for (int scrolls = 0; scrolls <= kMostScrolls; ++scrolls) {
        CControlUI* control = find();
        if (control == nullptr || !control->IsVisible())
            return false;
        const RECT rc = control->GetPos();
        CContainerUI* moved = nullptr;
        for (CControlUI* node = control->GetParent(); node != nullptr && moved == nullptr; node = node->GetParent()) {
            auto* container = dynamic_cast<CContainerUI*>(node);
            if (container == nullptr)
                continue;
            const bool down = shown(container->GetVerticalScrollBar());
            const bool across = shown(container->GetHorizontalScrollBar());
            if (!down && !across)
                continue;
            const RECT part = shownPart(container);
            const SIZE range = container->GetScrollRange();
            const SIZE before = container->GetScrollPos();
            SIZE scroll = before;
            if (across)
                scroll.cx = std::clamp<long>(scroll.cx + shiftIntoView(rc.left, rc.right, part.left, part.right), 0,
                                             range.cx);
            if (down)
                scroll.cy = std::clamp<long>(scroll.cy + shiftIntoView(rc.top, rc.bottom, part.top, part.bottom), 0,
                                             range.cy);
            if (scroll.cx != before.cx || scroll.cy != before.cy) {
                container->SetScrollPos(scroll);
                moved = container;
            }
        }
        settle();
        if (moved != nullptr)
            continue;
        // Nothing left to scroll: the control shows whole or cannot be reached.
        control = find();
        if (control == nullptr)
            return false;
        const RECT shownAt = control->GetPos();
        RECT client{};
        win::GetClientRect(control->GetManager()->GetPaintWindow(), &client);
        if (isEmpty(shownAt) || !contains(client, shownAt))
            return false;
        for (CControlUI* node = control->GetParent(); node != nullptr; node = node->GetParent()) {
            auto* container = dynamic_cast<CContainerUI*>(node);
            const bool scrolls = container != nullptr && (shown(container->GetVerticalScrollBar()) ||
                                                          shown(container->GetHorizontalScrollBar()));
            if (!contains(scrolls ? shownPart(container) : node->GetPos(), shownAt))
                return false;
        }
        return true;
    }
    return false;
}

std::vector<ShownText> ShownTexts(CControlUI* root) {
    std::vector<ShownText> texts;
    if (root != nullptr)
        collectShownTexts(root, texts);
    return texts;
}

std::string DescribeControl(const CControlUI* control) { return describe(control); }

RECT ShownPartOf(CContainerUI* container) { return shownPart(container); }

RECT ShownTextRectOf(CControlUI* control) { return shownTextRect(control); }

std::string FindingLines(const std::vector<std::string>& findings) {
    std::ostringstream lines;
    for (const std::string& finding : findings)
        lines << finding << '\n';
    return lines.str();
}

}  // namespace zth::test
