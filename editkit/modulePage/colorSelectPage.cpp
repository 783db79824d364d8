// Building, fitting, version rules, swatches and colour picks of the colour selection pages.
#include "editkit/modulePage/colorSelectPage.h"

#include <map>
#include <set>

#include "editkit/colours/colorPick.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/uiEvents.h"
#include "platform/sys/utf.h"
#include "platform/win/screen.h"
#include "ui/colorHelpers.h"
#include "ui/notifyTypes.h"
#include "ui/uiHelpers.h"

namespace {

// Narrow screens: below this width the list gets its top padding, at or below this height its cap.
constexpr int kWideScreenWidth = 1280;
// At or below this width the list takes the sheet's narrow width, and the extra control takes
// kNarrowExtraWidth.
constexpr int kNarrowScreenWidth = 1024;
constexpr int kLowScreenHeight = 768;
constexpr int kListHeightCap = 520;
constexpr int kNarrowExtraWidth = 520;
// Left, top, right, bottom: only the top is moved, by 20.
constexpr RECT kListTopPadding{0, 20, 0, 0};

NodePath nodePathOf(std::span<const char* const> names) { return NodePath(names.begin(), names.end()); }

}  // namespace

CColorSelectPage::CColorSelectPage(CPaintManagerUI* manager, const ColorSelectPageSheet& sheet)
    : ZLayoutPage(manager, sheet.layoutFile), _sheet(sheet) {}

// Buttons count from 1, as their names do. Null comes back for 0, for a number past the last, and
// for a button the layout lacks.
CControlUI* CColorSelectPage::button(std::size_t k) const {
    return k >= 1 && k <= _buttons.size() ? _buttons[k - 1] : nullptr;
}

void CColorSelectPage::initControls() {
    _buttons.clear();
    _elementButtonMap.clear();
    for (std::size_t k = 1; k <= _sheet.resources.size(); ++k) {
        const std::string name = _sheet.buttonPrefix + std::to_string(k);
        // A control that is not found is stored as null all the same, so that _buttons[k - 1] and
        // resources[k - 1] keep belonging together. Code that walks the buttons has to test for
        // null.
        _buttons.push_back(paintManager()->FindControl(zth::sys::utf8ToWide(name).c_str()));
        _elementButtonMap.emplace(name, _sheet.resources[k - 1]);
    }
    _list = paintManager()->FindControl(_sheet.listName);
    FitListToScreen();
}

// The limits overlap: a width of 1024 gets both the top padding and the narrow width, 1200 only
// the padding, 1280 neither, each only where the sheet asks for it.
void CColorSelectPage::FitListToScreen() {
    if (_list == nullptr)
        return;
    const int width = zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN);
    if (_sheet.topPadding && width < kWideScreenWidth)
        _list->SetPadding(kListTopPadding);
    if (_sheet.widthRule)
        FitControlToScreen(_list, _sheet.widthMargin);
    // This comes after the width rule, so on a narrow screen the sheet's own width is the last one
    // set. A sheet width of 0 means no narrow width, and the extra control is then left alone too.
    if (width <= kNarrowScreenWidth && _sheet.narrowListWidth != 0) {
        _list->SetMaxWidth(_sheet.narrowListWidth);
        if (CControlUI* extra = paintManager()->FindControl(_sheet.narrowExtraControl))
            extra->SetMaxWidth(kNarrowExtraWidth);
    }
    if (_sheet.heightCap && zth::win::GetSystemMetrics(zth::win::SM_CYFULLSCREEN) <= kLowScreenHeight)
        _list->SetMaxHeight(kListHeightCap);
}

// A notice without a sender is a general one, such as the data reload; one with a sender comes
// from a control. A page that does not handle itself only follows the version rule on general
// notices and ignores clicks, leaving colours and tooltips alone.
void CColorSelectPage::onNotify(TNotifyUI& msg) {
    if (msg.pSender == nullptr) {
        const bool reload = msg.sType == kNotifyReloadDataMsg;
        if (!selfHandling()) {
            if (reload || _sheet.versionRuleOnEveryNotice)
                ShowRowsForVersion();
            return;
        }
        if (reload) {
            if (_sheet.reloadRereadsColors)
                ReloadColors();
            ApplyTooltips(_elementButtonMap, paintManager());
        }
        return;
    }
    if (!selfHandling())
        return;
    // A sheet without an init message leaves the pointer null, and it is tested before the
    // comparison.
    if (msg.sType == DUI_MSGTYPE_CLICK)
        OnClick(msg);
    else if (_sheet.initMessage != nullptr && msg.sType == _sheet.initMessage)
        ReloadColors();
}

// The order matters: the version rule decides its rows first, then ShowLinesOfHeldResources may
// hide some of them but never shows one the rule has hidden.
void CColorSelectPage::ShowRowsForVersion() {
    if (_sheet.versionRule != nullptr)
        ApplyVersionLineRule(*_sheet.versionRule, _list, paintManager());
    if (selfHandling())
        ShowLinesOfHeldResources();
}

void CColorSelectPage::ShowLinesOfHeldResources() {
    // GetInterface returns an untyped pointer, null when the list is no container, and there are
    // then no lines to show or hide.
    auto* lines = _list != nullptr ? static_cast<CContainerUI*>(_list->GetInterface(L"Container")) : nullptr;
    if (lines == nullptr)
        return;
    // Without a theme every line shows, as the version rule shows its own.
    const StringMap held =
        g_currentTheme != nullptr ? g_currentTheme->getChildren(nodePathOf(_sheet.nodePath)) : StringMap();
    // A line may carry several buttons and shows when the theme holds at least one of their
    // resources. A new entry starts as false, so a line with one resource missing and one held
    // goes from false to true, whichever comes first. Lines without any of the page's buttons
    // never enter the map and keep their visibility.
    std::map<CControlUI*, bool> lineHeld;
    for (std::size_t k = 1; k <= _buttons.size(); ++k) {
        if (CControlUI* line = lineOf(_buttons[k - 1]))
            lineHeld[line] = lineHeld[line] || g_currentTheme == nullptr || held.contains(_sheet.resources[k - 1]);
    }
    std::set<CControlUI*> ruleLines;
    if (_sheet.versionRule != nullptr) {
        for (int row : _sheet.versionRule->rows)
            ruleLines.insert(lines->GetItemAt(row));
    }
    // A line of the version rule is shown as the rule says; this only takes away what the theme
    // does not hold.
    for (const auto& [line, anyHeld] : lineHeld) {
        if (!anyHeld)
            line->SetVisible(false);
        else if (ruleLines.count(line) == 0)
            line->SetVisible(true);
    }
}

// Climbs from the button to the ancestor that is a direct child of the list. The result is null
// for a null button or one outside the list. The list itself must exist, which the caller checks
// first.
CControlUI* CColorSelectPage::lineOf(CControlUI* button) const {
    CControlUI* line = button;
    while (line != nullptr && line->GetParent() != _list)
        line = line->GetParent();
    return line;
}

void CColorSelectPage::ReloadColors() {
    // The rows are settled before the swatches, which are then filled on hidden lines too, so a
    // line shown later already has its colour.
    ShowRowsForVersion();
    for (std::size_t k = 1; k <= _buttons.size(); ++k) {
        if (_buttons[k - 1] == nullptr)
            continue;
        std::string text = ReadColor(_sheet.resources[k - 1]);
        ShowColorOnControl(_buttons[k - 1], TextToColor(text));
    }
}

void CColorSelectPage::OnClick(TNotifyUI& msg) {
    // Button numbers start at 1, so 0 can stand for a click on something else.
    std::size_t clicked = 0;
    for (std::size_t k = 1; k <= _buttons.size() && clicked == 0; ++k)
        if (_buttons[k - 1] != nullptr && _buttons[k - 1] == msg.pSender)
            clicked = k;
    if (clicked == 0)
        return;
    const std::string resource = _sheet.resources[clicked - 1];
    // The callback captures this call's locals by reference, so it may only run before OnClick
    // returns.
    PickResourceColor(paintManager()->GetPaintWindow(), nodePathOf(_sheet.nodePath), resource,
                      {ColorWarnings::Refused::silent}, UnheldColor::refused, [&](std::uint32_t colour) {
                          // Several buttons may stand for the same resource. If buttons 2 and 5
                          // share one, a pick on either recolours both.
                          for (std::size_t k = 1; k <= _buttons.size(); ++k) {
                              if (_buttons[k - 1] != nullptr && resource == _sheet.resources[k - 1]) {
                                  ShowColorOnControl(_buttons[k - 1], colour);
                                  _buttons[k - 1]->Invalidate();
                              }
                          }
                      });
}

std::string CColorSelectPage::ReadColor(const std::string& resource) const {
    // Without an open theme the text is empty, so ReloadColors can run at any time.
    return g_currentTheme != nullptr ? g_currentTheme->getValue(nodePathOf(_sheet.nodePath), resource) : std::string();
}
