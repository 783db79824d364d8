// Building control trees from XML layouts, and the registry of control classes by tag.
#include "platform/duilib/dialogBuilder.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cwctype>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "platform/duilib/containerUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"

namespace zth::duilib {

namespace {

// Layouts are small; anything beyond this is not one.
constexpr std::streamsize kMaxLayoutBytes = 8 * 1024 * 1024;

// Lowers one wchar_t at a time, by the rules of the current C locale. The registry and the
// defaults map both pass their keys through here when storing and when looking up, so "Button",
// "button" and "BUTTON" meet at one entry; a lookup that skipped it would miss.
std::wstring lowered(std::wstring_view text) {
    std::wstring result(text);
    for (wchar_t& ch : result)
        ch = static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(ch)));
    return result;
}

struct Registry {
    // Keyed by the lowered tag; a key holds one factory, so a later registration of the same tag
    // replaces the earlier one.
    std::map<std::wstring, ControlFactory> factories;
    bool standardRegistered = false;
};

// Fills the registry on first use. Every access goes through here, so the standard controls are in
// place before a caller adds or looks up a tag.
Registry& registry() {
    static Registry instance;
    if (!instance.standardRegistered) {
        // Set before the call below, not after it: a registerControlClass made from inside
        // registerStandardControls enters registry() again, and with the flag still false that
        // would start the registration over without end.
        instance.standardRegistered = true;
        registerStandardControls();
    }
    return instance;
}

// tinyxml2 answers null for an attribute the element does not have; here that becomes an empty
// text, so callers can pass the result of Attribute() straight in.
std::wstring wide(const char* text) { return sys::utf8ToWide(text != nullptr ? text : ""); }

// Writes to content just on success; on false the caller's string is as it was.
bool readLayout(const std::string& path, std::string* content) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream buffer;
    buffer << file.rdbuf();
    // The size is judged after the whole file has been read; exactly 8388608 bytes still pass. For
    // an empty file the insertion above fails and tellp() gives -1, which is under the limit, so
    // the result is true with an empty text, and it is the XML parser that then refuses it.
    if (file.bad() || buffer.tellp() > kMaxLayoutBytes)
        return false;
    *content = buffer.str();
    return true;
}

// Compared with case, unlike control tags: "Font" is a window part, while "font" is looked up as a
// control like any other tag.
bool isWindowPart(const char* tag) {
    const std::string name = tag;
    return name == "Font" || name == "Image" || name == "Default";
}

// Says on standard error what a layout holds that the library does not know, once for each place
// and name however often the layout is built.
void reportOnce(const std::string& file, std::size_t textKey, int line, const std::string& name,
                const std::string& what) {
    static std::mutex mutex;
    static std::set<std::string> reported;
    const std::string key = file + '\n' + std::to_string(textKey) + '\n' + std::to_string(line) + '\n' + name;
    {
        // Guards the set alone; the lock is released before the message is written.
        std::lock_guard<std::mutex> lock(mutex);
        if (!reported.insert(key).second)
            return;
    }
    std::cerr << "layout " << file << ':' << line << ": " << what << std::endl;
}

bool isAnyOf(const char* name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), std::string_view(name)) != names.end();
}

// A default attribute list with where it was declared.
struct DefaultList {
    // The text of name="value" pairs as declared; it is parsed anew for each control it is applied
    // to.
    std::wstring list;
    int line = 0;
};

// One build of a layout: where its text came from (for the reports), the defaults it declares and
// the callback and manager it builds for.
class LayoutBuild {
public:
    LayoutBuild(const std::string& file, std::size_t textKey, IDialogBuilderCallback* callback,
                CPaintManagerUI* manager)
        : _file(file), _textKey(textKey), _callback(callback), _manager(manager) {}

    // The window's own attributes, its fonts, declared pictures and default attributes.
    void applyWindow(const tinyxml2::XMLElement* window);
    // The control of one element with its children; null skips the element.
    CControlUI* build(const tinyxml2::XMLElement* element);

private:
    void report(int line, const char* name, const std::string& what) const {
        reportOnce(_file, _textKey, line, name, what);
    }
    // Reports the attributes of a part of the window whose names are not among the known ones.
    void checkAttributes(const tinyxml2::XMLElement* element, std::initializer_list<std::string_view> known) const;
    void addFont(const tinyxml2::XMLElement* font) const;
    void addImage(const tinyxml2::XMLElement* image) const;
    void addDefault(const tinyxml2::XMLElement* element);
    // The class's defaults, then the element's own attributes, each reported when the control
    // takes none of them.
    void applyAttributes(CControlUI* control, const tinyxml2::XMLElement* element) const;

    std::string _file;
    std::size_t _textKey;
    // Both pointers are borrowed and may be null. Without a callback, unregistered tags are
    // reported at once; without a manager, the layout is still checked and built, but window
    // settings, fonts and pictures go nowhere.
    IDialogBuilderCallback* _callback;
    CPaintManagerUI* _manager;
    // By the class name in lower case.
    std::map<std::wstring, DefaultList> _defaults;
};

void LayoutBuild::checkAttributes(const tinyxml2::XMLElement* element,
                                  std::initializer_list<std::string_view> known) const {
    // This reports and changes nothing: the caller goes on with the element whatever is found. The
    // names are compared with case.
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
        if (!isAnyOf(a->Name(), known))
            report(a->GetLineNum(), a->Name(),
                   std::string("unknown attribute \"") + a->Name() + "\" of <" + element->Name() + ">");
    }
}

// Runs before any control is built, because build() reads the defaults collected here. A <Default>
// written after the root control in the file therefore still applies to it.
void LayoutBuild::applyWindow(const tinyxml2::XMLElement* window) {
    checkAttributes(window, {"size", "caption", "roundcorner", "sizebox", "mininfo", "maxinfo"});
    // The check above and the parts below do not depend on the manager, so a build without one
    // gives the same reports and still collects its defaults.
    if (_manager != nullptr) {
        for (const tinyxml2::XMLAttribute* a = window->FirstAttribute(); a != nullptr; a = a->Next()) {
            const std::string name = a->Name();
            const std::wstring value = wide(a->Value());
            if (name == "size") {
                const SIZE size = ParseSizeAttribute(value.c_str());
                _manager->SetInitSize(size.cx, size.cy);
            } else if (name == "caption") {
                _manager->SetCaptionRect(ParseRectAttribute(value.c_str()));
            } else if (name == "roundcorner") {
                const SIZE size = ParseSizeAttribute(value.c_str());
                _manager->SetRoundCorner(size.cx, size.cy);
            } else if (name == "sizebox") {
                _manager->SetSizeBox(ParseRectAttribute(value.c_str()));
            } else if (name == "mininfo") {
                const SIZE size = ParseSizeAttribute(value.c_str());
                _manager->SetMinInfo(size.cx, size.cy);
            } else if (name == "maxinfo") {
                const SIZE size = ParseSizeAttribute(value.c_str());
                _manager->SetMaxInfo(size.cx, size.cy);
            }
        }
    }
    for (const tinyxml2::XMLElement* part = window->FirstChildElement(); part != nullptr;
         part = part->NextSiblingElement()) {
        const std::string tag = part->Name();
        if (tag == "Font")
            addFont(part);
        else if (tag == "Image")
            addImage(part);
        else if (tag == "Default")
            addDefault(part);
    }
}

void LayoutBuild::addFont(const tinyxml2::XMLElement* font) const {
    checkAttributes(font, {"id", "name", "size", "bold", "underline", "italic", "default"});
    if (_manager == nullptr)
        return;
    const std::wstring name = wide(font->Attribute("name"));
    // 12 stands in when the size is missing or is not a number.
    const int size = font->IntAttribute("size", 12);
    const bool bold = ParseBoolAttribute(wide(font->Attribute("bold")).c_str());
    const bool underline = ParseBoolAttribute(wide(font->Attribute("underline")).c_str());
    const bool italic = ParseBoolAttribute(wide(font->Attribute("italic")).c_str());
    // The presence of the id picks the overload; an id that is present but not a number counts as
    // 0.
    if (font->Attribute("id") != nullptr)
        _manager->AddFont(font->IntAttribute("id"), name.c_str(), size, bold, underline, italic);
    else
        _manager->AddFont(name.c_str(), size, bold, underline, italic);
    // The default font is handed over by its five values, separately from the AddFont above, and
    // not by id.
    if (ParseBoolAttribute(wide(font->Attribute("default")).c_str()))
        _manager->SetDefaultFont(name.c_str(), size, bold, underline, italic);
}

// <Image name="okbk" file="png/ok.png" corner="4,4,4,4"/>: the name stands for the file with
// those attributes wherever the window's image attributes write it.
void LayoutBuild::addImage(const tinyxml2::XMLElement* image) const {
    // The name, and the attributes of an image string.
    checkAttributes(image, {"name", "file", "source", "dest", "corner", "mask", "fade", "hole", "xtiled", "ytiled"});
    // Checked even without a manager, so that an incomplete <Image> is reported in every build.
    if (image->Attribute("name") == nullptr || image->Attribute("file") == nullptr) {
        report(image->GetLineNum(), "Image", "<Image> needs a name and a file");
        return;
    }
    std::wstring imageString;
    for (const tinyxml2::XMLAttribute* a = image->FirstAttribute(); a != nullptr; a = a->Next()) {
        // The name is the key the picture is stored under, not a part of the image string.
        if (std::string_view(a->Name()) == "name")
            continue;
        const std::wstring value = wide(a->Value());
        // Single quotes unless the value itself holds one, which would end it early: 4,4,4,4 is
        // written as corner='4,4,4,4', and a file called it's.png as file="it's.png".
        const wchar_t quote = value.find(L'\'') == std::wstring::npos ? L'\'' : L'"';
        imageString += wide(a->Name()) + L'=' + quote + value + quote + L' ';
    }
    if (_manager != nullptr)
        _manager->AddImageString(wide(image->Attribute("name")).c_str(), imageString.c_str());
}

// <Default name="Button" value='textcolor="#FF000000" font="1"'/>.
void LayoutBuild::addDefault(const tinyxml2::XMLElement* element) {
    checkAttributes(element, {"name", "value"});
    if (element->Attribute("name") == nullptr || element->Attribute("value") == nullptr) {
        report(element->GetLineNum(), "Default", "<Default> needs a name and a value");
        return;
    }
    const std::wstring name = wide(element->Attribute("name"));
    const std::wstring list = wide(element->Attribute("value"));
    // A second <Default> for the same class, in whatever case, replaces the first as a whole; the
    // two lists are not merged. The map is filled without a manager too, so the defaults work
    // within this build either way.
    _defaults[lowered(name)] = DefaultList{list, element->GetLineNum()};
    if (_manager != nullptr)
        _manager->AddDefaultAttributeList(name.c_str(), list.c_str());
}

// The order matters: defaults go first and the element's own attributes after them, so where both
// name the same attribute the control receives the element's value last.
void LayoutBuild::applyAttributes(CControlUI* control, const tinyxml2::XMLElement* element) const {
    const std::wstring tag = wide(element->Name());
    DefaultList defaults;
    // The layout's own list wins outright over the manager's: if the layout declares only font for
    // a class, a textcolor in the manager's list is not applied. The manager's list comes without
    // a line, so its reports carry the line of the element using it.
    if (const auto own = _defaults.find(lowered(tag)); own != _defaults.end())
        defaults = own->second;
    else if (LPCTSTR shared = _manager != nullptr ? _manager->GetDefaultAttributeList(tag.c_str()) : nullptr)
        defaults = DefaultList{shared, element->GetLineNum()};
    // Pairs before a malformed one are still applied, those after it are dropped.
    for (const auto& [name, value] : ParseAttributeList(defaults.list.c_str())) {
        if (!control->ApplyAttribute(name, value)) {
            const std::string attribute = sys::wideToUtf8(name.str());
            report(defaults.line, attribute.c_str(),
                   "unknown attribute \"" + attribute + "\" in the defaults of <" + element->Name() + ">");
        }
    }
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
        if (!control->ApplyAttribute(wide(a->Name()).c_str(), wide(a->Value()).c_str()))
            report(a->GetLineNum(), a->Name(),
                   std::string("unknown attribute \"") + a->Name() + "\" of <" + element->Name() + ">");
    }
}

// Calls itself for the children, so a whole subtree is complete before it is added to its parent.
CControlUI* LayoutBuild::build(const tinyxml2::XMLElement* element) {
    const std::wstring tag = wide(element->Name());
    CControlUI* control = createRegisteredControl(tag);
    // The callback is asked just for tags the registry yields nothing for, so it can add controls
    // but not replace a registered one.
    if (control == nullptr && _callback != nullptr)
        control = _callback->CreateControl(tag.c_str());
    if (control == nullptr) {
        report(element->GetLineNum(), element->Name(), std::string("unknown tag <") + element->Name() + ">");
        // The children of an unknown element are not visited, so the whole subtree is left out;
        // its siblings are still built.
        return nullptr;
    }
    // GetInterface hands back an untyped pointer, so the cast holds only if the class answers
    // "IContainer" with its IContainerUI part. Children of a control that answers null are passed
    // over without a report.
    if (auto* container = static_cast<IContainerUI*>(control->GetInterface(L"IContainer"))) {
        for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            if (CControlUI* item = build(child))
                container->Add(item);
        }
    }
    // After the children, so that attributes that refer to them (a tab's selected page) apply.
    applyAttributes(control, element);
    return control;
}

}  // namespace

// An empty tag or a null factory is ignored. The standard controls are registered first, so
// registering one of their tags here replaces the standard class.
void registerControlClass(std::wstring_view tag, ControlFactory factory) {
    if (!tag.empty() && factory != nullptr)
        registry().factories[lowered(tag)] = factory;
}

CControlUI* createRegisteredControl(std::wstring_view tag) {
    const Registry& known = registry();
    const auto found = known.factories.find(lowered(tag));
    // Null both for an unknown tag and when the factory itself returns null; build() treats the
    // two alike.
    return found == known.factories.end() ? nullptr : found->second();
}

CDialogBuilder::CDialogBuilder() = default;

// Loads the text into m_xml and leaves the building to the other overload, which can be called
// again to build another tree from the same text.
CControlUI* CDialogBuilder::Create(STRINGorID xml, LPCTSTR, IDialogBuilderCallback* pCallback,
                                   CPaintManagerUI* pManager, CControlUI* pParent) {
    // Cleared first, so that after a failed load no earlier layout is left to build from.
    m_xml.clear();
    m_file.clear();
    m_sError.Empty();
    if (xml.m_lpstr == nullptr) {
        m_sError = L"layouts are read from files or text, not from resources";
        return nullptr;
    }
    std::wstring text = xml.m_lpstr;
    // The first character that is not blank decides: "  <Window>" is layout text, "main.xml" a
    // file. The blanks are skipped for this test only; the text or path is used with them.
    const std::size_t start = text.find_first_not_of(L" \t\r\n");
    if (start != std::wstring::npos && text[start] == L'<') {
        m_xml = sys::wideToUtf8(text);
    } else {
        for (wchar_t& ch : text)
            if (ch == L'\\')
                ch = L'/';
        // A path starting with a slash is taken as it is, any other is joined to the resource path
        // with no separator added: "sub\main.xml" becomes the resource path followed directly by
        // "sub/main.xml".
        const std::wstring path = !text.empty() && text.front() == L'/' ? text : CPaintManagerUI::GetResourcePath().str() + text;
        if (!readLayout(sys::wideToUtf8(path), &m_xml)) {
            m_sError = L"cannot read the layout " + path;
            return nullptr;
        }
        // Set only for a layout read from a file; an empty m_file is how the other overload knows
        // it was given text.
        m_file = sys::wideToUtf8(path);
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
    // A layout given as text is told apart from other texts by its content.
    LayoutBuild build(m_file.empty() ? std::string("text") : m_file,
                      m_file.empty() ? std::hash<std::string>{}(m_xml) : 0, pCallback, pManager);
    const tinyxml2::XMLElement* element = document.RootElement();
    // A root element other than Window is itself the first candidate for the control, and the
    // layout then has no window attributes or defaults of its own.
    if (element != nullptr && std::string(element->Name()) == "Window") {
        build.applyWindow(element);
        element = element->FirstChildElement();
    }
    CControlUI* root = nullptr;
    // The first element that makes a control is the root.
    for (; element != nullptr && root == nullptr; element = element->NextSiblingElement()) {
        // Font, Image and Default were handled by applyWindow; passed to build() they would be
        // looked up as control tags. An element that yields no control does not end the search:
        // the next sibling is tried.
        if (!isWindowPart(element->Name()))
            root = build.build(element);
    }
    if (root == nullptr) {
        m_sError = L"the layout holds no control";
        return nullptr;
    }
    // A parent that is not a container is no error: the root is returned without having been
    // added. When it was added, it belongs to the parent, and the returned pointer is a second way
    // to reach it.
    if (pParent != nullptr) {
        if (auto* container = static_cast<IContainerUI*>(pParent->GetInterface(L"IContainer")))
            container->Add(root);
    }
    return root;
}

}  // namespace zth::duilib
