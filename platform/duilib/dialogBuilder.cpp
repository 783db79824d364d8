// Building control trees from XML layouts, and the registry of control classes by tag.
#include "platform/duilib/dialogBuilder.h"

#include <tinyxml2.h>

#include <cwctype>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/duilib/containerUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"

namespace zth::duilib {

namespace {

// Layouts are small; anything beyond this is not one.
constexpr std::streamsize kMaxLayoutBytes = 8 * 1024 * 1024;

std::wstring lowered(std::wstring_view text) {
    std::wstring result(text);
    for (wchar_t& ch : result)
        ch = static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(ch)));
    return result;
}

struct Registry {
    std::map<std::wstring, ControlFactory> factories;
    bool standardRegistered = false;
};

Registry& registry() {
    static Registry instance;
    if (!instance.standardRegistered) {
        instance.standardRegistered = true;
        registerStandardControls();
    }
    return instance;
}

std::wstring wide(const char* text) { return sys::utf8ToWide(text != nullptr ? text : ""); }

bool readLayout(const std::string& path, std::string* content) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream buffer;
    buffer << file.rdbuf();
    if (file.bad() || buffer.tellp() > kMaxLayoutBytes)
        return false;
    *content = buffer.str();
    return true;
}

// The window's own attributes and its font list.
void applyWindow(const tinyxml2::XMLElement* window, CPaintManagerUI* manager) {
    for (const tinyxml2::XMLAttribute* a = window->FirstAttribute(); a != nullptr; a = a->Next()) {
        const std::string name = a->Name();
        const std::wstring value = wide(a->Value());
        if (name == "size") {
            const SIZE size = ParseSizeAttribute(value.c_str());
            manager->SetInitSize(size.cx, size.cy);
        } else if (name == "caption") {
            manager->SetCaptionRect(ParseRectAttribute(value.c_str()));
        } else if (name == "roundcorner") {
            const SIZE size = ParseSizeAttribute(value.c_str());
            manager->SetRoundCorner(size.cx, size.cy);
        } else if (name == "sizebox") {
            manager->SetSizeBox(ParseRectAttribute(value.c_str()));
        } else if (name == "mininfo") {
            const SIZE size = ParseSizeAttribute(value.c_str());
            manager->SetMinInfo(size.cx, size.cy);
        } else if (name == "maxinfo") {
            const SIZE size = ParseSizeAttribute(value.c_str());
            manager->SetMaxInfo(size.cx, size.cy);
        }
    }
    for (const tinyxml2::XMLElement* font = window->FirstChildElement("Font"); font != nullptr;
         font = font->NextSiblingElement("Font")) {
        const std::wstring name = wide(font->Attribute("name"));
        const int size = font->IntAttribute("size", 12);
        const bool bold = ParseBoolAttribute(wide(font->Attribute("bold")).c_str());
        const bool underline = ParseBoolAttribute(wide(font->Attribute("underline")).c_str());
        const bool italic = ParseBoolAttribute(wide(font->Attribute("italic")).c_str());
        if (font->Attribute("id") != nullptr)
            manager->AddFont(font->IntAttribute("id"), name.c_str(), size, bold, underline, italic);
        else
            manager->AddFont(name.c_str(), size, bold, underline, italic);
        if (ParseBoolAttribute(wide(font->Attribute("default")).c_str()))
            manager->SetDefaultFont(name.c_str(), size, bold, underline, italic);
    }
}

bool isWindowPart(const char* tag) {
    const std::string name = tag;
    return name == "Font" || name == "Image" || name == "Default";
}

// The control of one element with its children; null skips the element.
CControlUI* build(const tinyxml2::XMLElement* element, IDialogBuilderCallback* callback) {
    const std::wstring tag = wide(element->Name());
    CControlUI* control = createRegisteredControl(tag);
    if (control == nullptr && callback != nullptr)
        control = callback->CreateControl(tag.c_str());
    if (control == nullptr)
        return nullptr;
    if (auto* container = static_cast<IContainerUI*>(control->GetInterface(L"IContainer"))) {
        for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            if (CControlUI* item = build(child, callback))
                container->Add(item);
        }
    }
    // After the children, so that attributes that refer to them (a tab's selected page) apply.
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next())
        control->SetAttribute(wide(a->Name()).c_str(), wide(a->Value()).c_str());
    return control;
}

}  // namespace

void registerControlClass(std::wstring_view tag, ControlFactory factory) {
    if (!tag.empty() && factory != nullptr)
        registry().factories[lowered(tag)] = factory;
}

CControlUI* createRegisteredControl(std::wstring_view tag) {
    const Registry& known = registry();
    const auto found = known.factories.find(lowered(tag));
    return found == known.factories.end() ? nullptr : found->second();
}

CDialogBuilder::CDialogBuilder() = default;

CControlUI* CDialogBuilder::Create(STRINGorID xml, LPCTSTR, IDialogBuilderCallback* pCallback,
                                   CPaintManagerUI* pManager, CControlUI* pParent) {
    m_xml.clear();
    m_sError.Empty();
    if (xml.m_lpstr == nullptr) {
        m_sError = L"layouts are read from files or text, not from resources";
        return nullptr;
    }
    std::wstring text = xml.m_lpstr;
    const std::size_t start = text.find_first_not_of(L" \t\r\n");
    if (start != std::wstring::npos && text[start] == L'<') {
        m_xml = sys::wideToUtf8(text);
    } else {
        for (wchar_t& ch : text)
            if (ch == L'\\')
                ch = L'/';
        const std::wstring path = !text.empty() && text.front() == L'/' ? text : CPaintManagerUI::GetResourcePath().str() + text;
        if (!readLayout(sys::wideToUtf8(path), &m_xml)) {
            m_sError = L"cannot read the layout " + path;
            return nullptr;
        }
    }
    return Create(pCallback, pManager, pParent);
}

CControlUI* CDialogBuilder::Create(IDialogBuilderCallback* pCallback, CPaintManagerUI* pManager, CControlUI* pParent) {
    m_sError.Empty();
    tinyxml2::XMLDocument document;
    if (document.Parse(m_xml.data(), m_xml.size()) != tinyxml2::XML_SUCCESS) {
        m_sError = L"the layout is not well-formed XML: " + wide(document.ErrorStr());
        return nullptr;
    }
    const tinyxml2::XMLElement* element = document.RootElement();
    if (element != nullptr && std::string(element->Name()) == "Window") {
        if (pManager != nullptr)
            applyWindow(element, pManager);
        element = element->FirstChildElement();
        while (element != nullptr && isWindowPart(element->Name()))
            element = element->NextSiblingElement();
    }
    CControlUI* root = nullptr;
    // The first element that makes a control is the root.
    for (; element != nullptr && root == nullptr; element = element->NextSiblingElement()) {
        if (!isWindowPart(element->Name()))
            root = build(element, pCallback);
    }
    if (root == nullptr) {
        m_sError = L"the layout holds no control";
        return nullptr;
    }
    if (pParent != nullptr) {
        if (auto* container = static_cast<IContainerUI*>(pParent->GetInterface(L"IContainer")))
            container->Add(root);
    }
    return root;
}

}  // namespace zth::duilib
