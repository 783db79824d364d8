// A node of the open theme's resource tree: the base of every theme, module and resource node.
// A node owns its children, which form a doubly linked list under it.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

// Flag mask bits: for which themes a node exists (also the "type" key of the theme's side file).
constexpr uint32_t kFlagVexo50 = 0x00000001;
constexpr uint32_t kFlagVexo80 = 0x00000002;
constexpr uint32_t kFlagVexo91 = 0x00000004;
constexpr uint32_t kFlagChineseEdition = 0x10000000;
constexpr uint32_t kFlagEnglishEdition = 0x20000000;
constexpr uint32_t kFlagBigTheme = 0x40000000;
constexpr uint32_t kFlagSmallTheme = 0x80000000;
constexpr uint32_t kFlagsAllVersions = kFlagVexo50 | kFlagVexo80 | kFlagVexo91;
constexpr uint32_t kFlagsEveryTheme = 0xF0000007;

// Kind word of a node, read by the simple mode.
constexpr uint32_t kKindPlain = 0;
constexpr uint32_t kKindText = 1;
constexpr uint32_t kKindColor = 2;

// A node path: node names from a starting node down.
using NodePath = std::vector<std::string>;

constexpr uint32_t setMaskBits(uint32_t mask, uint32_t bits) { return mask | bits; }
constexpr uint32_t clearMaskBits(uint32_t mask, uint32_t bits) { return mask & ~bits; }
constexpr bool maskHasBits(uint32_t mask, uint32_t bits) { return (mask & bits) == bits; }

class ResNode {
public:
    ResNode();
    explicit ResNode(const std::string& name);
    ResNode(const std::string& name, const std::string& value);
    explicit ResNode(uint32_t flags);
    ResNode(uint32_t flags, const std::string& name);
    ResNode(uint32_t flags, const std::string& name, const std::string& value);
    explicit ResNode(ResNode* parent);
    ResNode(ResNode* parent, uint32_t flags, const std::string& name);
    ResNode(ResNode* parent, uint32_t flags, const std::string& name, const std::string& value);
    virtual ~ResNode();

    ResNode(const ResNode&) = delete;
    ResNode& operator=(const ResNode&) = delete;

    // Writes the node's file; allVersions writes every resource whatever its mask.
    virtual bool save(bool allVersions);
    // Checks a value against the node's rules; 0 or a negative result code.
    virtual int32_t validate(const std::string& value);
    // Validates, then takes the value (or copies the file in); 0 or a negative result code.
    virtual int32_t setValue(const std::string& value);
    virtual std::string defaultValue();

    // Tree operations.
    ResNode* addChild(ResNode* addNode);
    ResNode* appendChild(ResNode* addNode) { return addChild(addNode); }
    void unlinkChild(ResNode* child);
    void deleteChild(ResNode* node);
    // Puts `with` in the child's place among the children and deletes the child.
    void replaceChild(ResNode* child, ResNode* with);
    void clearChildren();

    // Lookups; a missing node is null.
    ResNode* findChild(const std::string& name, const ResNode* after = nullptr) const;
    ResNode* findByPath(const NodePath& path);
    ResNode* findByNameList(const std::string* names, size_t count);
    ResNode* findByPathAndName(const NodePath& path, const std::string& name);
    ResNode* findByPathString(const NodePath& names, int occurrence);
    ResNode* root();
    ResNode* ancestor(int n) const;
    std::string rootPath();
    uint32_t rootFlags();
    std::string absolutePath();
    std::string defaultValueAt(const NodePath& path, const std::string& name);

    ResNode* parent() const { return _parent; }
    ResNode* firstChild() const { return _firstChild; }
    ResNode* lastChild() const { return _lastChild; }
    ResNode* next() const { return _next; }
    ResNode* prev() const { return _prev; }
    bool isLeaf() const { return _firstChild == nullptr; }
    std::string name() const { return _name; }
    std::string value() const { return _value; }
    std::string path() const { return _folder; }
    uint32_t flags() const { return _flags; }
    uint32_t kind() const { return _kind; }
    std::vector<int32_t> errorCodes() const { return _errorCodes; }
    void setPath(const std::string& folder) { _folder = folder; }
    void setValueRaw(const std::string& value) { _value = value; }
    void clearValue() { _value.clear(); }
    void recordError(int32_t code);

    void setFlags(uint32_t flags) { _flags = flags; }
    void addFlags(uint32_t bits) { _flags = setMaskBits(_flags, bits); }
    void clearFlags(uint32_t bits) { _flags = clearMaskBits(_flags, bits); }
    bool hasFlags(uint32_t bits) const { return maskHasBits(_flags, bits); }

    // Post-order walks (children before their parent, the starting node last).
    std::vector<ResNode*> collectAll();
    // Without the excluded nodes and their subtrees, and only nodes whose mask holds this node's
    // mask. Each node is listed once; the order carries no meaning.
    std::vector<ResNode*> collectAllExcept(const std::unordered_set<const ResNode*>& excluded);
    std::vector<ResNode*> collectLeaves();

protected:
    ResNode* _parent = nullptr;
    ResNode* _firstChild = nullptr;
    ResNode* _lastChild = nullptr;
    ResNode* _prev = nullptr;
    ResNode* _next = nullptr;
    std::string _value;
    std::string _name;
    std::string _folder;
    uint32_t _flags = kFlagsEveryTheme;
    std::vector<int32_t> _errorCodes;
    uint32_t _kind = kKindPlain;
};
