// The table of the library's control classes with the tags that layouts give them.
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/comboUI.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/dialogBuilder.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/listLabelElementUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/progressUI.h"
#include "platform/duilib/richEditUI.h"
#include "platform/duilib/scrollBarUI.h"
#include "platform/duilib/sliderUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/duilib/textUI.h"
#include "platform/duilib/verticalLayoutUI.h"

namespace zth::duilib {

namespace {

// Supplies the factories through which controls can be created by tag. One template yields a
// creating function for each class, a constant table pairs those functions with the tags, and the
// registration function hands the rows to registerControlClass in table order. Registering
// constructs no control; one comes into being when its factory is called.
template <class T>
CControlUI* make() {
    // T needs a default constructor and must convert to CControlUI*. The pointer is a bare one
    // from new, so whoever calls the factory takes over the object.
    return new T;
}

struct StandardControl {
    const wchar_t* tag;
    ControlFactory factory;
};

// The rows hold only literals and function addresses, so the table is ready without any run-time
// initialisation.
constexpr StandardControl kStandardControls[] = {
    {L"Control", &make<CControlUI>},
    {L"Container", &make<CContainerUI>},
    {L"VerticalLayout", &make<CVerticalLayoutUI>},
    {L"HorizontalLayout", &make<CHorizontalLayoutUI>},
    {L"TabLayout", &make<CTabLayoutUI>},
    {L"Label", &make<CLabelUI>},
    {L"Text", &make<CTextUI>},
    {L"Button", &make<CButtonUI>},
    {L"Option", &make<COptionUI>},
    {L"CheckBox", &make<CCheckBoxUI>},
    {L"Edit", &make<CEditUI>},
    {L"RichEdit", &make<CRichEditUI>},
    {L"Combo", &make<CComboUI>},
    {L"ListLabelElement", &make<CListLabelElementUI>},
    {L"Progress", &make<CProgressUI>},
    {L"Slider", &make<CSliderUI>},
    {L"ScrollBar", &make<CScrollBarUI>},
};

}  // namespace

void registerStandardControls() {
    for (const StandardControl& control : kStandardControls)
        registerControlClass(control.tag, control.factory);
}

}  // namespace zth::duilib
