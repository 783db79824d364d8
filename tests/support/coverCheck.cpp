// The cover check: the visible controls in the order they paint, with the part of each that its
// containers show; and the buttons' captions measured whole against their room.
#include "support/coverCheck.h"

#include "platform/duilib/buttonUI.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/sys/utf.h"
#include "support/controlFixture.h"
#include "support/layoutCheck.h"

namespace zth::test {

namespace {

using duilib::CContainerUI;
using duilib::CControlUI;
using win::RECT;

bool hasNoArea(const RECT& rc) { return rc.right <= rc.left || rc.bottom <= rc.top; }

std::string sizeText(const RECT& rc) { return std::to_string(rc.right - rc.left) + "x" + std::to_string(rc.bottom - rc.top); }

CContainerUI* paintedContainer(CControlUI* control) {
    // The items of a combo are its drop-down list, which is not part of the window's tree.
    if (control->GetInterface(L"Combo") != nullptr)
        return nullptr;
    return dynamic_cast<CContainerUI*>(control);
}

// A visible control and the part of it that shows.
struct Painted {
    CControlUI* control;
    RECT shown;
};

// As a container paints: itself, then the children it lays out within its inset and bars, then the
// floating ones within its rectangle.
void inPaintOrder(CControlUI* control, const RECT& clip, std::vector<Painted>& order) {
    RECT shown{};
    if (!control->IsVisible() || !duilib::IntersectRect(&shown, control->GetPos(), clip))
        return;
    order.push_back({control, shown});
    CContainerUI* container = paintedContainer(control);
    if (container == nullptr)
        return;
    RECT inner{};
    const bool laidOut = duilib::IntersectRect(&inner, ShownPartOf(container), shown);
    for (const bool floating : {false, true})
        for (int i = 0; i < container->GetCount(); ++i) {
            CControlUI* child = container->GetItemAt(i);
            if (child->IsFloat() == floating && (floating || laidOut))
                inPaintOrder(child, floating ? shown : inner, order);
        }
}

bool inside(const CControlUI* control, const CControlUI* around) {
    for (const CControlUI* node = control; node != nullptr; node = node->GetParent())
        if (node == around)
            return true;
    return false;
}

// What a control paints its text in, within the part of it that shows.
RECT textPart(const Painted& painted) {
    RECT text = ShownTextRectOf(painted.control);
    duilib::TPaintedText laidOut;
    if (hasNoArea(text) && !painted.control->GetPaintedText(laidOut) && !painted.control->GetText().IsEmpty() &&
        paintedContainer(painted.control) == nullptr)
        text = painted.control->GetPos();
    RECT part{};
    duilib::IntersectRect(&part, text, painted.shown);
    return part;
}

bool paintsBackground(const CControlUI* control) {
    return (control->GetBkColor() & 0xFF000000u) != 0 || !std::wstring(control->GetBkImage()).empty();
}

// The room a button's size gives its caption: where it is laid out, or (hidden until the pointer
// shows it) its fixed size, less the text's padding.
bool captionRoom(duilib::CButtonUI* button, duilib::TPaintedText& text) {
    if (button->GetText().IsEmpty())
        return false;
    if (!hasNoArea(button->GetPos()))
        return button->GetPaintedText(text);
    if (button->GetFixedWidth() <= 0 || button->GetFixedHeight() <= 0)
        return false;
    const RECT padding = button->GetTextPadding();
    text = duilib::TPaintedText{button->GetText(),
                                RECT{padding.left, padding.top, button->GetFixedWidth() - padding.right,
                                     button->GetFixedHeight() - padding.bottom},
                                button->GetFont(), button->GetTextStyle()};
    return true;
}

void findCutCaptions(CControlUI* control, std::vector<std::string>& findings) {
    if (auto* button = dynamic_cast<duilib::CButtonUI*>(control)) {
        duilib::TPaintedText text;
        RECT ink{};
        if (captionRoom(button, text) &&
            !duilib::CRenderEngine::TextFits(button->GetManager(), text.rc, text.sText, text.iFont, text.uStyle, &ink))
            findings.push_back(DescribeControl(button) + ": caption \"" + sys::wideToUtf8(text.sText.str()) +
                               "\" needs " + sizeText(ink) + ", has " + sizeText(text.rc) +
                               (button->IsVisible() ? "" : " (shown under the pointer)"));
    }
    CContainerUI* container = paintedContainer(control);
    if (container == nullptr)
        return;
    for (int i = 0; i < container->GetCount(); ++i) {
        CControlUI* child = container->GetItemAt(i);
        // A hidden button is one the pointer shows; what a hidden container holds is not shown.
        if (child->IsVisible())
            findCutCaptions(child, findings);
        else if (dynamic_cast<duilib::CButtonUI*>(child) != nullptr)
            findCutCaptions(child, findings);
    }
}

}  // namespace

std::vector<std::string> CheckCoveredTexts(CControlUI* root) {
    std::vector<std::string> findings;
    if (root == nullptr)
        return findings;
    std::vector<Painted> order;
    inPaintOrder(root, root->GetPos(), order);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const RECT text = textPart(order[i]);
        if (hasNoArea(text))
            continue;
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            CControlUI* over = order[j].control;
            RECT covered{};
            if (inside(over, order[i].control) || !paintsBackground(over) ||
                !duilib::IntersectRect(&covered, text, order[j].shown))
                continue;
            findings.push_back(DescribeControl(order[i].control) + ": text at " + duilib::test::show(text) +
                               " covered by " + DescribeControl(over) + " at " + duilib::test::show(order[j].shown) +
                               ", " + sizeText(covered));
        }
    }
    return findings;
}

std::vector<std::string> CheckCommandCaptions(CControlUI* root) {
    std::vector<std::string> findings;
    if (root != nullptr && root->IsVisible())
        findCutCaptions(root, findings);
    return findings;
}

}  // namespace zth::test
