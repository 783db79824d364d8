// One element of the amazing lock-screen layout, at any depth: its tag, its attributes kept in
// name order, its owned child elements, its XML form and the picture files its "src" names.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/utils/stringMap.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

// Layout elements nest a few levels (MusicControl > button > NormalState > image); children
// deeper than this below an element being read are left out, which bounds the recursion of
// every walk over the tree whatever a file holds.
constexpr int kMaxLayoutElementDepth = 32;

// Layout files are tens of kilobytes; the parser holds a document at several times its size,
// so a larger file is refused before it is parsed.
constexpr uint64_t kMaxLayoutFileBytes = uint64_t{4} << 20;

// Loads a layout file into the document: 0, or the cause as loadXmlFile gives it, with
// kResultLayoutTooLarge for a file larger than kMaxLayoutFileBytes and kResultLayoutTooDeep for
// one nested deeper than the parser goes.
int32_t loadLayoutDocument(tinyxml2::XMLDocument* document, const std::string& path);

class AmazingChild {
public:
    using ChildList = std::vector<std::unique_ptr<AmazingChild>>;

    explicit AmazingChild(const std::string& tag);
    // The map is taken whole, empty values included.
    AmazingChild(const std::string& tag, const StringMap& attrs);
    // Reads the element and its child elements; a missing or nameless element gives an element
    // with an empty tag.
    explicit AmazingChild(const tinyxml2::XMLElement* element);
    // Deep: every child becomes a plain AmazingChild copy. The copy starts with no missing
    // pictures; an assigned element keeps its own list.
    AmazingChild(const AmazingChild& other);
    AmazingChild& operator=(const AmazingChild& other);
    virtual ~AmazingChild();

    // Copies the pictures of this element and its descendants from one folder to another (both
    // ending with '/'), but those named in `copied`, adding each name it copies: a picture that
    // many elements share is copied once. Stops at the first picture that cannot be copied and
    // returns false.
    virtual bool copyImages(const std::string& fromFolder, const std::string& toFolder,
                            std::unordered_set<std::string>& copied) const;
    // The same with nothing copied before.
    bool copyImages(const std::string& fromFolder, const std::string& toFolder) const {
        std::unordered_set<std::string> copied;
        return copyImages(fromFolder, toFolder, copied);
    }

    std::string getTag() const { return _tag; }
    StringMap getAttrs() const { return _attrs; }
    // Callers may reorder, insert or erase entries; an erased child is deleted with its entry.
    ChildList& children() { return _children; }
    const ChildList& children() const { return _children; }
    std::vector<std::string> missingImages() const { return _missingImages; }

    // The value, or the empty text when the attribute is absent.
    std::string getAttr(const std::string& name) const;
    std::string getSrc() const { return getAttr("src"); }
    // -1 for an empty name; else the value (which may be empty) is stored and the result is 0.
    int32_t setAttr(const std::string& name, const std::string& value);
    // Writes every pair whose value is not empty, so a map never deletes or empties an
    // attribute; always 0.
    int32_t setAttrs(const StringMap& attrs);
    void removeAttr(const std::string& name);
    // An existing empty value counts.
    bool hasAttr(const std::string& name) const;

    // The first direct child with this tag, or null.
    AmazingChild* findChildByTag(const std::string& tag) const;
    // Takes ownership and appends; returns the child.
    AmazingChild* addChild(std::unique_ptr<AmazingChild> child);
    // Empties the attributes and deletes the children; the tag stays.
    void clear();

    // Points an existing "src" at the file name part (after the last '/') of a non-empty path.
    void setSrcFileName(const std::string& path);

    // The picture names the "src" can produce; empty unless the tag is "image" or "frame".
    std::vector<std::string> imageFiles() const;
    // Looks up every picture of this element and its descendants in the folder (ending with
    // '/'); true when none is missing. Each missing one is listed in missingImages() as
    // "drawable-hdpi/" + name + "/-2"; a name that leads out of the folder with -49 instead, a
    // name longer than any file name with -55 (shown by its first bytes). `looked` holds whether
    // each picture of the folder looked up so far in this check is a readable file: a picture that
    // many elements name (pendants sharing one picture) is looked up once.
    using ReadablePictures = std::unordered_map<std::string, bool>;
    bool validate(const std::string& folder, ReadablePictures& looked);

    // The element and its subtree as new elements of the document; null for an empty tag. Names
    // are written in order; pairs with an empty name or value are left out.
    tinyxml2::XMLElement* writeXml(tinyxml2::XMLDocument* doc) const;

    // Over the element and its descendants: a non-empty "y" into its screen-height form, or any
    // "y" back into pixels with its move term kept.
    void yToScreenHeightForm(int32_t height);
    void yToPixels(int32_t height);

private:
    void readXml(const tinyxml2::XMLElement* element, int depth);
    bool hasPictures() const;
    // Adds the picture's item to missingImages() when it is not a readable file of the folder.
    void checkPicture(const std::string& folder, const std::string& name, ReadablePictures& looked);
    ChildList copyChildren() const;

    std::string _tag;
    StringMap _attrs;
    ChildList _children;
    std::vector<std::string> _missingImages;
};
