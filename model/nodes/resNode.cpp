// The resource node tree: links, lookups by name and path, mask tests and post-order walks.
#include "model/nodes/resNode.h"

#include "platform/sys/zassert.h"

// Keeps an owning tree in which siblings form a doubly linked list and the parent holds both ends.
// Constructors that take a parent set only the upward link, so a node can reach the root while it
// is being built; addChild then puts it in the list. Deleting a node deletes its subtree, and
// unlinking comes before deletion so that a destructor does not touch the list again. Lookups go
// down by name, while root data such as the theme folder is found by climbing.
ResNode::ResNode() = default;
ResNode::ResNode(const std::string& name) : _name(name) {}
ResNode::ResNode(const std::string& name, const std::string& value) : _value(value), _name(name) {}
ResNode::ResNode(uint32_t flags) : _flags(flags) {}
ResNode::ResNode(uint32_t flags, const std::string& name) : _name(name), _flags(flags) {}
ResNode::ResNode(uint32_t flags, const std::string& name, const std::string& value)
    : _value(value), _name(name), _flags(flags) {}
// The parent's child list is untouched here; until addChild or replaceChild links the node, the
// parent will not delete it.
ResNode::ResNode(ResNode* parent) : _parent(parent) {}
ResNode::ResNode(ResNode* parent, uint32_t flags, const std::string& name)
    : _parent(parent), _name(name), _flags(flags) {}
ResNode::ResNode(ResNode* parent, uint32_t flags, const std::string& name, const std::string& value)
    : _parent(parent), _value(value), _name(name), _flags(flags) {}

// Deletes the subtree, then leaves the parent's list. An only child has no sibling links, so it is
// recognised by the parent's _firstChild.
ResNode::~ResNode() {
    clearChildren();
    // A node built with a parent but never linked is not in the parent's list.
    if (_parent != nullptr && (_prev != nullptr || _next != nullptr || _parent->_firstChild == this))
        _parent->unlinkChild(this);
}

bool ResNode::save(bool) { return true; }
int32_t ResNode::validate(const std::string&) { return 0; }
int32_t ResNode::setValue(const std::string& value) {
    _value = value;
    return 0;
}
std::string ResNode::defaultValue() { return {}; }

// Appends at the end and takes ownership; returns the node, or null when an assertion fails. The
// node must not be in a list already, as its old links are overwritten without unlinking.
ResNode* ResNode::addChild(ResNode* addNode) {
    if (!ZASSERT(addNode))
        return nullptr;
    if (_lastChild != nullptr) {
        if (!ZASSERT(_firstChild) || !ZASSERT(_lastChild->_next == nullptr))
            return nullptr;
        _lastChild->_next = addNode;
        addNode->_prev = _lastChild;
        _lastChild = addNode;
    } else {
        if (!ZASSERT(_firstChild == nullptr))
            return nullptr;
        _firstChild = _lastChild = addNode;
        addNode->_prev = nullptr;
    }
    addNode->_next = nullptr;
    addNode->_parent = this;
    return addNode;
}

// Takes the child out without deleting it, so the caller then owns it. Both ends are tested
// because an only child is first and last at once.
void ResNode::unlinkChild(ResNode* child) {
    if (!ZASSERT(child))
        return;
    if (child == _firstChild)
        _firstChild = child->_next;
    if (child == _lastChild)
        _lastChild = child->_prev;
    if (child->_prev != nullptr)
        child->_prev->_next = child->_next;
    if (child->_next != nullptr)
        child->_next->_prev = child->_prev;
    // A null parent is what keeps the child's destructor from unlinking a second time.
    child->_parent = nullptr;
    child->_prev = nullptr;
    child->_next = nullptr;
}

void ResNode::deleteChild(ResNode* node) {
    if (!ZASSERT(node) || !ZASSERT(node->_parent == this))
        return;
    unlinkChild(node);
    ZASSERT(node->_parent == nullptr);
    ZASSERT(node->_prev == nullptr);
    ZASSERT(node->_next == nullptr);
    delete node;
}

void ResNode::replaceChild(ResNode* child, ResNode* with) {
    // The new node must be built with this parent but not yet linked. The _firstChild test catches
    // an only child, which has no sibling links to give it away.
    if (!ZASSERT(child) || !ZASSERT(with) || !ZASSERT(child->_parent == this) || !ZASSERT(with->_parent == this) ||
        !ZASSERT(with->_prev == nullptr && with->_next == nullptr && _firstChild != with))
        return;
    with->_prev = child->_prev;
    with->_next = child->_next;
    (child->_prev != nullptr ? child->_prev->_next : _firstChild) = with;
    (child->_next != nullptr ? child->_next->_prev : _lastChild) = with;
    // The links are cleared by hand, since unlinkChild would join the old neighbours and drop the
    // new node.
    child->_parent = nullptr;
    child->_prev = nullptr;
    child->_next = nullptr;
    delete child;
}

// The loop advances because unlinkChild moves _firstChild on.
void ResNode::clearChildren() {
    while (_firstChild != nullptr) {
        if (!ZASSERT(_lastChild))
            return;
        deleteChild(_firstChild);
    }
    _firstChild = _lastChild = nullptr;
}

// Passing the previous hit as after steps through children of the same name.
ResNode* ResNode::findChild(const std::string& name, const ResNode* after) const {
    for (ResNode* child = after != nullptr ? after->_next : _firstChild; child != nullptr; child = child->_next) {
        if (child->_name == name)
            return child;
    }
    return nullptr;
}

ResNode* ResNode::findByPath(const NodePath& path) { return findByNameList(path.data(), path.size()); }

// Takes the first match at each level and does not go back: if only the second of two "a" nodes
// holds "b", the path a, b gives null. A count of 0 gives this node.
ResNode* ResNode::findByNameList(const std::string* names, size_t count) {
    ResNode* node = this;
    for (size_t i = 0; i < count && node != nullptr; ++i)
        node = node->findChild(names[i]);
    return node;
}

ResNode* ResNode::findByPathAndName(const NodePath& path, const std::string& name) {
    ResNode* parentNode = findByPath(path);
    return parentNode != nullptr ? parentNode->findChild(name) : nullptr;
}

// The occurrence counts from 1 and applies to the last name only: among children x, y, x,
// occurrence 2 is the third child.
ResNode* ResNode::findByPathString(const NodePath& names, int occurrence) {
    if (names.empty())
        return this;
    if (occurrence < 1)
        return nullptr;
    ResNode* parentNode = findByNameList(names.data(), names.size() - 1);
    if (parentNode == nullptr)
        return nullptr;
    int count = 0;
    for (ResNode* child = parentNode->_firstChild; child != nullptr; child = child->_next) {
        if (child->_name == names.back() && ++count == occurrence)
            return child;
    }
    return nullptr;
}

ResNode* ResNode::root() {
    ResNode* node = this;
    while (node->_parent != nullptr)
        node = node->_parent;
    return node;
}

// Counts from the parent: 0 is the parent, 1 the grandparent; null beyond the root.
ResNode* ResNode::ancestor(int n) const {
    ResNode* node = _parent;
    for (int i = 0; i < n && node != nullptr; ++i)
        node = node->_parent;
    return node;
}

std::string ResNode::rootPath() { return root()->_folder; }

uint32_t ResNode::rootFlags() { return root()->_flags; }

// Empty if either part is missing, so no half path gets out. No separator is added, so the root's
// folder must end in one.
std::string ResNode::absolutePath() {
    const std::string base = rootPath();
    if (base.empty() || _folder.empty())
        return {};
    return base + _folder;
}

// An empty result can mean a missing node as well as an empty default.
std::string ResNode::defaultValueAt(const NodePath& path, const std::string& name) {
    ResNode* node = findByPathAndName(path, name);
    return node != nullptr ? node->defaultValue() : std::string();
}

// Replaces earlier codes, so only the latest remains.
void ResNode::recordError(int32_t code) {
    _errorCodes.clear();
    _errorCodes.push_back(code);
}

namespace {

// The post-order walk on an explicit stack; the accessors decide which links the walk sees.
template <typename First, typename Last, typename Next, typename Visit>
void walkPostOrder(ResNode* start, First first, Last last, Next next, Visit visit) {
    std::vector<ResNode*> stack{start};
    const ResNode* lastPopped = nullptr;
    while (!stack.empty()) {
        ResNode* top = stack.back();
        ResNode* child = first(top);
        // A node whose last child was just popped is finished. For R with children A and B, and a
        // under A, the visits run a, A, B, R. First and last must skip the same nodes, or this
        // test would not match and the children would be walked again.
        if (child != nullptr && last(top) != lastPopped) {
            stack.push_back(child);
            continue;
        }
        stack.pop_back();
        lastPopped = top;
        visit(top);
        // Read after the visit, so the visit must not delete or unlink the node. The empty-stack
        // test keeps the walk off the start node's siblings.
        ResNode* sibling = next(top);
        if (sibling != nullptr && !stack.empty())
            stack.push_back(sibling);
    }
}

}  // namespace

std::vector<ResNode*> ResNode::collectAll() {
    std::vector<ResNode*> nodes;
    walkPostOrder(
        this, [](ResNode* n) { return n->firstChild(); }, [](ResNode* n) { return n->lastChild(); },
        [](ResNode* n) { return n->next(); }, [&](ResNode* n) { nodes.push_back(n); });
    return nodes;
}

// An excluded node hides its whole subtree, as the walk does not enter it. The flag test only
// limits what is collected: nodes below a failing one are still reached.
std::vector<ResNode*> ResNode::collectAllExcept(const std::unordered_set<const ResNode*>& excluded) {
    std::vector<ResNode*> nodes;
    if (excluded.count(this) != 0)
        return nodes;
    auto forward = [&](ResNode* n) {
        while (n != nullptr && excluded.count(n) != 0)
            n = n->next();
        return n;
    };
    auto backward = [&](ResNode* n) {
        while (n != nullptr && excluded.count(n) != 0)
            n = n->prev();
        return n;
    };
    const uint32_t mask = _flags;
    walkPostOrder(
        this, [&](ResNode* n) { return forward(n->firstChild()); },
        [&](ResNode* n) { return backward(n->lastChild()); }, [&](ResNode* n) { return forward(n->next()); },
        [&](ResNode* n) {
            if (n->hasFlags(mask))
                nodes.push_back(n);
        });
    return nodes;
}

// Keeps the walk's order, so leaves directly under one node come out in child order.
std::vector<ResNode*> ResNode::collectLeaves() {
    std::vector<ResNode*> leaves;
    for (ResNode* node : collectAll()) {
        if (node->isLeaf())
            leaves.push_back(node);
    }
    return leaves;
}
