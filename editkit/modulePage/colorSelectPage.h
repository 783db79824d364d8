// A colour selection page of a module's screen page: the list of element lines of one preview
// item, each line with the swatches of its colour resources. Every page fits its list to small
// screens and shows or hides lines by theme version. A passive page leaves its swatches to the
// page that owns them; a self-handling page (its sheet names buttons, resources and a node) paints
// its swatches from the theme and answers their clicks with the colour dialog, writing the picked
// colour into the theme before it shows it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "editkit/modulePage/versionLineRule.h"
#include "editkit/pictures/tooltipHelpers.h"
#include "model/nodes/resNode.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

// What tells one colour selection page from another.
struct ColorSelectPageSheet {
    const wchar_t* layoutFile;
    // The list of element lines.
    const wchar_t* listName;
    // Taken from the list's width limit on narrow screens.
    int widthMargin;
    // Padding above the list on screens narrower than 1280.
    bool topPadding;
    // The list at most 520 high on screens of 768 or less.
    bool heightCap;
    // Applied on every data reload (and, on a self-handling page, on every module opening); null
    // for none.
    const VersionLineRule* versionRule;

    // A self-handling page: button k (1 to N) is `buttonPrefix` followed by k and edits resource
    // k of `resources`, in the colour file of the node `nodePath`; `initMessage` is the module's
    // opening notification. A passive page leaves these empty.
    const char* buttonPrefix = nullptr;
    std::span<const char* const> resources = {};
    std::span<const char* const> nodePath = {};
    const wchar_t* initMessage = nullptr;

    // On screens of 1024 or less the list is this wide in place of the width rule's, and
    // `narrowExtraControl` at most 520 (0 and null: the width rule alone).
    int narrowListWidth = 0;
    const wchar_t* narrowExtraControl = nullptr;
    // A passive page applies its version rule on every notification without a sender, not only
    // on the data reload.
    bool versionRuleOnEveryNotice = false;
    // False for a list that keeps its layout's width on every screen.
    bool widthRule = true;
    // A self-handling page re-reads its swatches on a data reload too; otherwise the reload only
    // renews the tooltips and the swatches wait for the module's opening.
    bool reloadRereadsColors = true;
};

class CColorSelectPage : public ZLayoutPage {
public:
    CColorSelectPage(CPaintManagerUI* manager, const ColorSelectPageSheet& sheet);

    // The list of element lines; null before initControls or when the layout lacks it.
    CControlUI* list() const { return _list; }
    // Element-line button k (1 to N) of a self-handling page; null when absent.
    CControlUI* button(std::size_t k) const;

    // The stored text of the resource in the page's node; empty without an open theme.
    std::string ReadColor(const std::string& resource) const;

protected:
    // Finds the list (and a self-handling page's buttons) and fits the list to the screen.
    void initControls() override;
    // A passive page applies its version rule on "Notify_ReloadDataMsg" without a sender (or on
    // every notification without one, as its sheet says). A self-handling page repaints on its
    // init message with a sender and, unless its sheet says otherwise, on the reload without one
    // (the reload also sets the tooltips), and answers the clicks on its buttons.
    void onNotify(TNotifyUI& msg) override;

private:
    bool selfHandling() const { return !_sheet.resources.empty(); }
    void FitListToScreen();
    // The version rule, then, on a self-handling page, the lines whose swatches edit only
    // resources the open theme does not hold (another skin version's) hidden: a colour picked
    // there would not be the theme's.
    void ShowRowsForVersion();
    void ShowLinesOfHeldResources();
    // The line of the list that holds the button; null outside the list.
    CControlUI* lineOf(CControlUI* button) const;
    // The version rows, then every button's swatch from the theme.
    void ReloadColors();
    void OnClick(TNotifyUI& msg);

    const ColorSelectPageSheet& _sheet;
    CControlUI* _list = nullptr;
    std::vector<CControlUI*> _buttons;
    ElementButtonMap _elementButtonMap;
};
