// The wheel check: one notch over a point of each control a scrolled view shows, the view's place
// compared before and after, and put back.
#include "support/wheelCheck.h"

#include <set>
#include <utility>

#include "platform/duilib/containerUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/scrollBarUI.h"
#include "support/layoutCheck.h"

namespace zth::test {

namespace {

using duilib::CContainerUI;
using duilib::CControlUI;
using win::POINT;
using win::RECT;
using win::SIZE;

CContainerUI* viewContainer(CControlUI* control) {
    // The items of a combo are its drop-down list, which is not part of the window's tree.
    if (control->GetInterface(L"Combo") != nullptr)
        return nullptr;
    return dynamic_cast<CContainerUI*>(control);
}

// The view moves that way: its bar that way shows, enabled, with range.
bool scrolls(CContainerUI* view, bool across) {
    const duilib::CScrollBarUI* bar = across ? view->GetHorizontalScrollBar() : view->GetVerticalScrollBar();
    return bar != nullptr && bar->IsVisible() && bar->IsEnabled() && bar->GetScrollRange() > 0;
}

// A point in the middle of each control below `container` as much of it as shows within `clip`;
// a view inside that scrolls the same way is passed over with what it holds.
void contentPoints(CContainerUI* container, const RECT& clip, bool across, std::vector<POINT>& points) {
    for (int i = 0; i < container->GetCount(); ++i) {
        CControlUI* child = container->GetItemAt(i);
        RECT part{};
        if (!child->IsVisible() || !duilib::IntersectRect(&part, child->GetPos(), clip))
            continue;
        CContainerUI* inner = viewContainer(child);
        if (inner != nullptr && scrolls(inner, across))
            continue;
        points.push_back(POINT{(part.left + part.right) / 2, (part.top + part.bottom) / 2});
        if (inner != nullptr)
            contentPoints(inner, part, across, points);
    }
}

// The control under the pointer belongs to the view's content: the view holds it, with no view
// between them that the wheel moves that way first.
bool inContentOf(CControlUI* hit, CContainerUI* view, bool across) {
    for (CControlUI* node = hit; node != nullptr; node = node->GetParent()) {
        if (node == view)
            return true;
        if (auto* inner = viewContainer(node); inner != nullptr && inner != hit && scrolls(inner, across))
            return false;
    }
    return false;
}

std::string place(SIZE pos, bool across) { return std::to_string(across ? pos.cx : pos.cy); }

void checkView(win::HeadlessBackend& backend, CContainerUI* view, bool across, std::vector<std::string>& findings) {
    duilib::CPaintManagerUI* manager = view->GetManager();
    if (manager == nullptr || !scrolls(view, across))
        return;
    std::vector<POINT> points;
    contentPoints(view, ShownPartOf(view), across, points);
    // What lies under each point, once each, before any wheel moves the view (a list may make its
    // rows anew as they scroll).
    std::vector<std::pair<POINT, std::string>> hits;
    std::set<CControlUI*> seen;
    for (const POINT& point : points) {
        CControlUI* hit = manager->FindControl(point);
        if (hit != nullptr && inContentOf(hit, view, across) && seen.insert(hit).second)
            hits.emplace_back(point, DescribeControl(hit));
    }
    const win::HWND window = manager->GetPaintWindow();
    for (const auto& [point, hit] : hits) {
        const SIZE before = view->GetScrollPos();
        const SIZE range = view->GetScrollRange();
        const bool towardsEnd = across ? before.cx < range.cx : before.cy < range.cy;
        // Away from the user the vertical wheel moves the view up; the horizontal wheel to the
        // right moves it right.
        const int delta = (towardsEnd == across) ? 120 : -120;
        backend.wheel(window, point.x, point.y, delta, across);
        const SIZE after = view->GetScrollPos();
        if (after.cx != before.cx || after.cy != before.cy)
            view->SetScrollPos(before);
        if ((across ? after.cx : after.cy) != (across ? before.cx : before.cy))
            continue;
        findings.push_back(hit + ": the wheel over it at (" + std::to_string(point.x) + "," + std::to_string(point.y) +
                           ") leaves " + DescribeControl(view) + " at " + place(before, across) + " of " +
                           place(range, across) + (across ? " across" : " down"));
    }
}

// The views inside first: a view's wheel may make the rows it holds anew.
void checkViewsBelow(win::HeadlessBackend& backend, CControlUI* control, std::vector<std::string>& findings) {
    if (!control->IsVisible())
        return;
    CContainerUI* container = viewContainer(control);
    if (container == nullptr)
        return;
    for (int i = 0; i < container->GetCount(); ++i)
        checkViewsBelow(backend, container->GetItemAt(i), findings);
    for (const bool across : {false, true})
        checkView(backend, container, across, findings);
}

}  // namespace

std::vector<std::string> CheckWheelOverContent(win::HeadlessBackend& backend, CControlUI* root) {
    std::vector<std::string> findings;
    // Only where the views lie counts here: the paints between the notches draw no pixel, and
    // what they covered is painted whole once the pointer has left.
    backend.setPixelsDrawn(false);
    if (root != nullptr)
        checkViewsBelow(backend, root, findings);
    backend.setPixelsDrawn(true);
    backend.mouseLeave();
    return findings;
}

std::vector<std::string> CheckWheelAllTabs(win::HeadlessBackend& backend, CControlUI* root,
                                           const std::function<void()>& settle) {
    std::set<std::string> findings;
    ForEveryTab(root, settle, [&](CControlUI* shown) {
        for (std::string& finding : CheckWheelOverContent(backend, shown))
            findings.insert(std::move(finding));
    });
    return {findings.begin(), findings.end()};
}

}  // namespace zth::test
