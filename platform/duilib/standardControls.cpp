// The table of the library's control classes with the tags that layouts give them.
#include "platform/duilib/containerUI.h"
#include "platform/duilib/dialogBuilder.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/duilib/verticalLayoutUI.h"

namespace zth::duilib {

namespace {

template <class T>
CControlUI* make() {
    return new T;
}

struct StandardControl {
    const wchar_t* tag;
    ControlFactory factory;
};

constexpr StandardControl kStandardControls[] = {
    {L"Control", &make<CControlUI>},
    {L"Container", &make<CContainerUI>},
    {L"VerticalLayout", &make<CVerticalLayoutUI>},
    {L"HorizontalLayout", &make<CHorizontalLayoutUI>},
    {L"TabLayout", &make<CTabLayoutUI>},
};

}  // namespace

void registerStandardControls() {
    for (const StandardControl& control : kStandardControls)
        registerControlClass(control.tag, control.factory);
}

}  // namespace zth::duilib
