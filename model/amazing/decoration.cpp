// Pendants: their animation set, frame animation and kind.
#include "model/amazing/decoration.h"

#include "model/utils/resultCodes.h"

namespace {

const std::string kAnimationSetTag = "animationset";
const std::string kFrameAnimationTag = "frameAnimation";

// Accepts a null parent and any n, so callers can pass on the result of a lookup without testing
// it first.
AmazingChild* childAt(const AmazingChild* parent, int n) {
    if (parent == nullptr || n < 0 || static_cast<size_t>(n) >= parent->children().size())
        return nullptr;
    return parent->children()[static_cast<size_t>(n)].get();
}

// A missing element reads as an empty map, which looks the same as an element without attributes.
StringMap attrsOf(const AmazingChild* element) { return element != nullptr ? element->getAttrs() : StringMap(); }

}  // namespace

Decoration::Decoration(const std::string& tag, const StringMap& attrs) : AmazingChild(tag, attrs) {}

Decoration::Decoration(const tinyxml2::XMLElement* element) : AmazingChild(element) {}

Decoration::~Decoration() = default;

// The set is created on first use. The returned index counts within the set, so it differs from
// the position used by animationAt when the frame animation comes first: index 0 is then position
// 1.
int32_t Decoration::addAnimation(const StringMap& attrs) {
    AmazingChild* set = animationSet();
    if (set == nullptr) {
        const StringMap setAttrs{{"interval", "0"}, {"delay", "0"}};
        set = addChild(std::make_unique<AmazingChild>(kAnimationSetTag, setAttrs));
    }
    set->addChild(std::make_unique<AmazingChild>("animation", attrs));
    return static_cast<int32_t>(set->children().size() - 1);
}

// Frames need an existing frame animation, so setFrameAnimation has to come first; unlike
// addAnimation, this does not create the parent.
int32_t Decoration::addFrame(const StringMap& attrs) {
    AmazingChild* frames = frameAnimation();
    if (frames == nullptr)
        return kResultRequiredNodeMissing;
    frames->addChild(std::make_unique<AmazingChild>("frame", attrs));
    return static_cast<int32_t>(frames->children().size() - 1);
}

int32_t Decoration::setFrameAnimation(const StringMap& attrs) {
    if (AmazingChild* frames = frameAnimation())
        frames->setAttrs(attrs);
    else
        addChild(std::make_unique<AmazingChild>(kFrameAnimationTag, attrs));
    return 0;
}

// Changes an existing frame animation only, where setFrameAnimation would add a missing one.
int32_t Decoration::updateFrameAnimation(const StringMap& attrs) {
    AmazingChild* frames = frameAnimation();
    if (frames == nullptr)
        return kResultNoSuchNode;
    frames->setAttrs(attrs);
    return 0;
}

// Numbers the animations as one sequence in child order: each entry of a set takes a position and
// a frame animation takes one as a whole. With a set of two followed by a frame animation, n = 2
// leaves 0 after the set and gives the frame animation at child 1; n = 3 finds nothing. Other
// children take no position.
std::optional<Decoration::SequenceEntry> Decoration::sequenceEntry(int n) const {
    if (n < 0)
        return std::nullopt;
    size_t remaining = static_cast<size_t>(n);
    for (size_t i = 0; i < children().size(); ++i) {
        const AmazingChild& child = *children()[i];
        const std::string tag = child.getTag();
        if (tag == kAnimationSetTag) {
            if (remaining < child.children().size())
                return SequenceEntry{i, true, remaining};
            // The test above guarantees that remaining is at least the set's size, so the unsigned
            // subtraction cannot wrap.
            remaining -= child.children().size();
        } else if (tag == kFrameAnimationTag) {
            if (remaining == 0)
                return SequenceEntry{i, false, 0};
            --remaining;
        }
    }
    return std::nullopt;
}

// An entry of a set is removed alone and its set stays, even when empty; a frame animation goes
// with all its frames. Later positions move down by one, so several removals should run from the
// highest position.
int32_t Decoration::removeAnimation(int n) {
    const std::optional<SequenceEntry> entry = sequenceEntry(n);
    if (!entry)
        return kResultNoSuchNode;
    if (entry->inSet) {
        ChildList& set = children()[entry->child]->children();
        set.erase(set.begin() + static_cast<std::ptrdiff_t>(entry->setIndex));
    } else {
        children().erase(children().begin() + static_cast<std::ptrdiff_t>(entry->child));
    }
    return 0;
}

// A result of 0 stands for a missing position as well as for a type name that has no bit.
uint32_t Decoration::animationType(int n) const {
    const std::optional<SequenceEntry> entry = sequenceEntry(n);
    if (!entry)
        return 0;
    if (!entry->inSet)
        return kAnimationFrames;
    return AnimationSetBitOfTypeName(children()[entry->child]->children()[entry->setIndex]->getAttr("type"));
}

AmazingChild* Decoration::animationAt(int n) const {
    const AmazingChild* set = animationSet();
    if (set == nullptr || children().empty())
        return nullptr;
    // Only a leading frame animation shifts the numbers: position 1 is then the set's entry 0, and
    // position 0 becomes -1, which childAt answers with null.
    const bool framesFirst = children().front()->getTag() == kFrameAnimationTag;
    return childAt(set, framesFirst ? n - 1 : n);
}

AmazingChild* Decoration::frameAt(int n) const { return childAt(frameAnimation(), n); }

int32_t Decoration::setAnimationAt(int n, const StringMap& attrs) {
    AmazingChild* animation = animationAt(n);
    if (animation == nullptr)
        return kResultNoSuchNode;
    animation->setAttrs(attrs);
    return 0;
}

int32_t Decoration::setFrameAt(int n, const StringMap& attrs) {
    // Tested first so that a missing frame animation gives a different code from a missing frame.
    if (frameAnimation() == nullptr)
        return kResultRequiredNodeMissing;
    AmazingChild* frame = frameAt(n);
    if (frame == nullptr)
        return kResultNoSuchNode;
    frame->setAttrs(attrs);
    return 0;
}

StringMap Decoration::animationAttrsAt(int n) const { return attrsOf(animationAt(n)); }
StringMap Decoration::animationSetAttrs() const { return attrsOf(animationSet()); }
StringMap Decoration::frameAnimationAttrs() const { return attrsOf(frameAnimation()); }
StringMap Decoration::frameAttrsAt(int n) const { return attrsOf(frameAt(n)); }

int32_t Decoration::frameCount() const {
    const AmazingChild* frames = frameAnimation();
    return frames != nullptr ? static_cast<int32_t>(frames->children().size()) : 0;
}

int32_t Decoration::animationCount() const {
    int32_t count = 0;
    for (const std::unique_ptr<AmazingChild>& child : children()) {
        const std::string tag = child->getTag();
        if (tag == kFrameAnimationTag) {
            ++count;
        } else if (tag == kAnimationSetTag) {
            for (const std::unique_ptr<AmazingChild>& animation : child->children()) {
                // Entries whose type has no bit are not counted here, though sequenceEntry gives
                // them a position. The count can therefore be lower than the number of positions.
                if (AnimationSetBitOfTypeName(animation->getAttr("type")) != 0)
                    ++count;
            }
        }
    }
    return count;
}

uint32_t Decoration::kindBits() const {
    // Without children the picture's extension decides. It is taken from the last dot and compared
    // with case, so "a.b.png" is a still pendant and "a.PNG" gives 0.
    if (children().empty()) {
        const std::string src = getSrc();
        const size_t dot = src.rfind('.');
        const std::string extension = dot == std::string::npos ? std::string() : src.substr(dot);
        return extension == ".png" || extension == ".jpg" ? kPendantStill : 0;
    }
    uint32_t kind = 0;
    for (const std::unique_ptr<AmazingChild>& child : children()) {
        const std::string tag = child->getTag();
        if (tag == kAnimationSetTag) {
            for (const std::unique_ptr<AmazingChild>& animation : child->children())
                kind |= AnimationSetBitOfTypeName(animation->getAttr("type"));
        } else if (tag == kFrameAnimationTag) {
            kind |= kAnimationFrames;
        } else {
            // A child of another kind drops the bits gathered so far, while children after it add
            // theirs again, so the order of the children affects the result.
            kind = 0;
        }
    }
    return kind;
}

// The pendant's own picture goes before the first frame's; with neither, the text is empty.
std::string Decoration::firstPicture() const {
    const std::string src = getSrc();
    if (!src.empty())
        return src;
    const AmazingChild* firstFrame = frameAt(0);
    return firstFrame != nullptr ? firstFrame->getSrc() : std::string();
}
