// Builds a control tree from an XML layout, with the registry of the library's control classes by
// tag and the caller's callback for the tags it does not know.
#pragma once

#include <string>
#include <string_view>

#include "platform/duilib/controlUI.h"

namespace zth::duilib {

class CPaintManagerUI;

// Makes the controls of tags that the library does not know.
class IDialogBuilderCallback {
public:
    virtual ~IDialogBuilderCallback() = default;
    // `pstrClass` is the tag exactly as written in the file; null skips the element and its
    // children, and the builder reports the tag as unknown.
    virtual CControlUI* CreateControl(LPCTSTR pstrClass) = 0;
};

// A layout given by file name (relative to the resource path, or absolute) or as XML text
// (starting with '<'). Numbers stand for resources, which this library has none of.
class STRINGorID {
public:
    STRINGorID(LPCTSTR lpString) : m_lpstr(lpString) {}
    STRINGorID(UINT) : m_lpstr(nullptr) {}
    LPCTSTR m_lpstr;
};

// --- The control registry ---
using ControlFactory = CControlUI* (*)();
// Registers (or replaces) the class made for a tag; tags are compared without case.
void registerControlClass(std::wstring_view tag, ControlFactory factory);
// A new control for the tag; null when no class is registered for it.
CControlUI* createRegisteredControl(std::wstring_view tag);
// Registers the library's own control classes (the registry does it before its first lookup).
// Defined in standardControls.cpp, the table of every class with its tag.
void registerStandardControls();

class CDialogBuilder {
public:
    CDialogBuilder();

    // Reads the layout and builds its tree. The root "Window" element's attributes (size,
    // caption, roundcorner, sizebox, mininfo, maxinfo), its Font elements, its Image elements
    // (a picture by name: <Image name="okbk" file="png/ok.png" corner="4,4,4,4"/>) and its
    // Default elements (attributes every control of a tag gets first: <Default name="Button"
    // value='textcolor="#FF000000"'/>) go to the manager (when one is given); the layout's own
    // defaults apply even without one. Its first control element is the root returned. The
    // children of a container element are built and added first, then the defaults of its tag
    // (the layout's, else the manager's) and its own attributes go, in the order written, to its
    // control's SetAttribute. A tag that makes no control and an attribute that no class of the
    // control takes are reported on standard error with the file and line, once per place and
    // name in the process. The tree gets no manager here: it joins one when it is attached or
    // added to a managed container. When pParent is given, the root is added to it. Null when the
    // file cannot be read or parsed or has no control. `type` is accepted for the callers' sake.
    CControlUI* Create(STRINGorID xml, LPCTSTR type = nullptr, IDialogBuilderCallback* pCallback = nullptr,
                       CPaintManagerUI* pManager = nullptr, CControlUI* pParent = nullptr);
    // Builds again from the layout read by the last Create.
    CControlUI* Create(IDialogBuilderCallback* pCallback = nullptr, CPaintManagerUI* pManager = nullptr,
                       CControlUI* pParent = nullptr);

    // What went wrong in the last Create, for the caller's report; empty when it succeeded.
    const CDuiString& GetLastErrorMessage() const { return m_sError; }

private:
    // The layout's XML text (UTF-8) as read by the last Create.
    std::string m_xml;
    // The file it came from; empty for a layout given as text.
    std::string m_file;
    CDuiString m_sError;
};

}  // namespace zth::duilib
