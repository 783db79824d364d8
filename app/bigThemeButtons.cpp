/*
 * Applies one of two states to a fixed table of buttons, looking each up by name at every call and
 * keeping nothing between calls, so repeating a call with the same flag changes nothing.
 */
#include "app/bigThemeButtons.h"

#include "platform/duilib/paintManagerUI.h"

namespace {

struct BigThemeButtonPictures {
    const wchar_t* name;
    const wchar_t* big;
    const wchar_t* small;
};

// Both strings of a row share one dest rectangle, so a change of state swaps the picture without
// moving it.
constexpr BigThemeButtonPictures kBigThemeButtonPictures[] = {
    {L"ResEditGobleSetBtn", L"file='png\\shez.png' dest='37,16,60,37'", L"file='png\\shez1.png' dest='37,16,60,37'"},
    {L"ResEditContactsBtn", L"file='png\\lianx.png' dest='38,15,58,38'", L"file='png\\lianx1.png' dest='38,15,58,38'"},
    {L"ResEditMmsBtn", L"file='png\\duanx.png' dest='37,17,60,37'", L"file='png\\duanx1.png' dest='37,17,60,37'"},
    {L"ResEditSystemuiBtn", L"file='png\\tongzh.png' dest='37,17,61,38'",
     L"file='png\\tongzh1.png' dest='37,17,61,38'"},
};

}  // namespace

void ShowBigThemeButtons(CPaintManagerUI& paintManager, bool big) {
    for (const BigThemeButtonPictures& button : kBigThemeButtonPictures)
        if (CControlUI* control = paintManager.FindControl(button.name)) {
            control->SetEnabled(big);
            control->SetAttribute(L"bkimage", big ? button.big : button.small);
        }
}
