// Layout elements: attributes, owned children, XML form, pictures and "y" conversions.
#include "model/amazing/amazingChild.h"

#include <tinyxml2.h>

#include "model/utils/fileUtils.h"
#include "model/amazing/layoutValueRules.h"
#include "model/amazing/screenHeightForm.h"
#include "model/amazing/srcPictureNames.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/zassert.h"

namespace {

// Only a label in the missing-picture items; the folder that is searched comes from the caller.
const std::string kMissingPictureFolder = "drawable-hdpi/";

// A read-only picture is there all the same.
bool readablePicture(const std::string& folder, const std::string& name, AmazingChild::ReadablePictures& looked) {
    // The entry goes in as false and is corrected once the file has been tried, so each name
    // touches the disk once. The key is the name without its folder, so one map must serve one
    // folder only.
    const auto [found, added] = looked.try_emplace(name, false);
    if (added)
        found->second = CandidateFile(folder + name).readable();
    return found->second;
}

}  // namespace

// The order of the tests picks the code: an overlong name is refused before anything else looks at
// it, and only a bare name is joined to the folder. Empty, "." and ".." count as missing files,
// other names that are not bare as leading outside the theme.
void AmazingChild::checkPicture(const std::string& folder, const std::string& name, ReadablePictures& looked) {
    int32_t code = kResultOk;
    if (name.size() > kMaxFileNameBytes)
        code = kResultSrcTooLong;
    else if (!isBarePictureName(name))
        code = name.empty() || name == "." || name == ".." ? kResultFileMissing : kResultPictureOutsideTheme;
    else if (!readablePicture(folder, name, looked))
        code = kResultFileMissing;
    if (code == kResultOk)
        return;
    _missingImages.push_back(kMissingPictureFolder + shownCheckValue(name) + "/" + std::to_string(code));
}

// Only the two size causes are renamed to their layout codes; each other result of loadXmlFile
// passes through unchanged.
int32_t loadLayoutDocument(tinyxml2::XMLDocument* document, const std::string& path) {
    const int32_t result = loadXmlFile(document, path, kMaxLayoutFileBytes);
    if (result == kResultXmlTooLarge)
        return kResultLayoutTooLarge;
    return result == kResultXmlTooDeep ? kResultLayoutTooDeep : result;
}

AmazingChild::AmazingChild(const std::string& tag) : _tag(tag) {}

AmazingChild::AmazingChild(const std::string& tag, const StringMap& attrs) : _tag(tag), _attrs(attrs) {}

AmazingChild::AmazingChild(const tinyxml2::XMLElement* element) { readXml(element, 1); }

AmazingChild::AmazingChild(const AmazingChild& other)
    : _tag(other._tag), _attrs(other._attrs), _children(other.copyChildren()) {}

// The copies are made before anything is released, so assigning an element its own descendant
// is safe.
AmazingChild& AmazingChild::operator=(const AmazingChild& other) {
    if (this == &other)
        return *this;
    // An exception while copying also leaves this element as it was, since the members change only
    // afterwards.
    std::string tag = other._tag;
    StringMap attrs = other._attrs;
    ChildList children = other.copyChildren();
    _tag = std::move(tag);
    _attrs = std::move(attrs);
    _children = std::move(children);
    return *this;
}

AmazingChild::~AmazingChild() = default;

AmazingChild::ChildList AmazingChild::copyChildren() const {
    ChildList copies;
    copies.reserve(_children.size());
    // Copying a child runs the copy constructor, which calls copyChildren again, and so the whole
    // subtree is duplicated.
    for (const std::unique_ptr<AmazingChild>& child : _children)
        copies.push_back(std::make_unique<AmazingChild>(*child));
    return copies;
}

void AmazingChild::readXml(const tinyxml2::XMLElement* element, int depth) {
    // Returning here leaves the tag as the constructor set it, empty, and writeXml later skips
    // such an element with all its children.
    if (element == nullptr || element->Name() == nullptr || *element->Name() == '\0')
        return;
    _tag = element->Name();
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
        if (a->Name() == nullptr || *a->Name() == '\0')
            continue;
        // A name that comes twice keeps its last value.
        _attrs[a->Name()] = a->Value() != nullptr ? a->Value() : "";
    }
    // The test stands after the attributes: the element read first is level 1, and one at level 32
    // keeps its tag and attributes but gets no children.
    if (depth >= kMaxLayoutElementDepth)
        return;
    for (const tinyxml2::XMLElement* e = element->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
        // The child is made empty and then read with the depth passed on. The constructor that
        // takes an XML element would start again at level 1, and the limit would never be reached.
        auto child = std::make_unique<AmazingChild>(std::string());
        child->readXml(e, depth + 1);
        _children.push_back(std::move(child));
    }
}

std::string AmazingChild::getAttr(const std::string& name) const {
    const auto found = _attrs.find(name);
    return found == _attrs.end() ? std::string() : found->second;
}

int32_t AmazingChild::setAttr(const std::string& name, const std::string& value) {
    if (name.empty())
        return kResultNotDone;
    _attrs[name] = value;
    return 0;
}

int32_t AmazingChild::setAttrs(const StringMap& attrs) {
    for (const auto& [name, value] : attrs) {
        if (!value.empty())
            _attrs[name] = value;
    }
    return 0;
}

void AmazingChild::removeAttr(const std::string& name) {
    if (!name.empty())
        _attrs.erase(name);
}

bool AmazingChild::hasAttr(const std::string& name) const { return !name.empty() && _attrs.count(name) != 0; }

AmazingChild* AmazingChild::findChildByTag(const std::string& tag) const {
    for (const std::unique_ptr<AmazingChild>& child : _children) {
        if (child->_tag == tag)
            return child.get();
    }
    return nullptr;
}

AmazingChild* AmazingChild::addChild(std::unique_ptr<AmazingChild> child) {
    if (!ZASSERT(child != nullptr))
        return nullptr;
    _children.push_back(std::move(child));
    // The pointer stays good while the list grows, because each child has its own allocation; it
    // ends when the child's entry is erased.
    return _children.back().get();
}

void AmazingChild::clear() {
    _attrs.clear();
    _children.clear();
}

void AmazingChild::setSrcFileName(const std::string& path) {
    if (path.empty() || !hasAttr("src"))
        return;
    const size_t slash = path.rfind('/');
    // "a/b/bg.png" gives "bg.png", and a path ending in '/' gives an empty "src". A backslash is
    // not taken as a separator.
    _attrs["src"] = slash == std::string::npos ? path : path.substr(slash + 1);
}

// The tag decides, because the "src" of a "text" element holds a data binding and must not be
// looked up or copied as a file.
bool AmazingChild::hasPictures() const { return _tag == "image" || _tag == "frame"; }

std::vector<std::string> AmazingChild::imageFiles() const {
    if (!hasPictures())
        return {};
    return srcPictureNames(getSrc());
}

bool AmazingChild::copyImages(const std::string& fromFolder, const std::string& toFolder,
                              std::unordered_set<std::string>& copied) const {
    for (const std::string& name : imageFiles()) {
        if (copied.count(name) != 0)
            continue;
        // The name is tested before it is joined to either folder, so a name with a path in it
        // stops the copy. A failure undoes nothing: pictures copied earlier stay in the target
        // folder and in `copied`.
        if (!isBarePictureName(name) || !copyFile(fromFolder + name, toFolder + name))
            return false;
        copied.insert(name);
    }
    for (const std::unique_ptr<AmazingChild>& child : _children) {
        if (!child->copyImages(fromFolder, toFolder, copied))
            return false;
    }
    return true;
}

// Children are checked first, so their missing pictures stand before the element's own. The walk
// goes on after a missing picture so that the list is complete, and clearing it first lets the
// check be repeated without doubled items.
bool AmazingChild::validate(const std::string& folder, ReadablePictures& looked) {
    _missingImages.clear();
    for (const std::unique_ptr<AmazingChild>& child : _children) {
        if (!child->validate(folder, looked))
            _missingImages.insert(_missingImages.end(), child->_missingImages.begin(), child->_missingImages.end());
    }
    // An empty "src" names no picture and is not reported.
    if (hasPictures() && !getSrc().empty()) {
        for (const std::string& name : imageFiles())
            checkPicture(folder, name, looked);
    }
    return _missingImages.empty();
}

tinyxml2::XMLElement* AmazingChild::writeXml(tinyxml2::XMLDocument* doc) const {
    if (!ZASSERT(doc))
        return nullptr;
    if (_tag.empty())
        return nullptr;
    // The document owns the new element, but it is not yet linked into the tree; the caller has to
    // insert it.
    tinyxml2::XMLElement* element = doc->NewElement(_tag.c_str());
    for (const auto& [name, value] : _attrs) {
        if (!name.empty() && !value.empty())
            element->SetAttribute(name.c_str(), value.c_str());
    }
    for (const std::unique_ptr<AmazingChild>& child : _children) {
        // A child with an empty tag gives null and is left out together with its subtree.
        if (tinyxml2::XMLElement* written = child->writeXml(doc))
            element->InsertEndChild(written);
    }
    return element;
}

void AmazingChild::yToScreenHeightForm(int32_t height) {
    const std::string y = getAttr("y");
    if (!y.empty())
        _attrs["y"] = toScreenHeightForm(y, height);
    for (const std::unique_ptr<AmazingChild>& child : _children)
        child->yToScreenHeightForm(height);
}

void AmazingChild::yToPixels(int32_t height) {
    const auto y = _attrs.find("y");
    // The lookup does not create a "y" where there was none, so elements without a position stay
    // without one.
    if (y != _attrs.end())
        y->second = toPixelsKeepingMove(y->second, height);
    for (const std::unique_ptr<AmazingChild>& child : _children)
        child->yToPixels(height);
}
