// The colour a control is painted on.
#include "platform/duilib/paintBackdrop.h"

#include <typeinfo>

#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/duilib/verticalLayoutUI.h"

namespace zth::duilib {

namespace {

// Keeps one colour per thread, which nested scopes set and then restore in reverse order, and
// tells plain controls by their exact type.
thread_local DWORD g_backdrop = 0;

}  // namespace

PaintBackdrop::PaintBackdrop(DWORD colour) : _previous(g_backdrop) {
    g_backdrop = colour;
}

PaintBackdrop::~PaintBackdrop() {
    g_backdrop = _previous;
}

DWORD PaintBackdrop::current() {
    return g_backdrop;
}

bool PaintsPlainly(const CControlUI& control) {
    // typeid gives the dynamic type, so a class derived from one of these compares unequal and
    // counts as not plain.
    const std::type_info& type = typeid(control);
    return type == typeid(CControlUI) || type == typeid(CContainerUI) || type == typeid(CVerticalLayoutUI) ||
           type == typeid(CHorizontalLayoutUI) || type == typeid(CTabLayoutUI);
}

}  // namespace zth::duilib
