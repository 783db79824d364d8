// A pendant of the amazing layout: a picture that may carry an animation set ("animationset"
// with "animation" children) and a frame animation ("frameAnimation" with "frame" children).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "model/amazing/amazingChild.h"
#include "model/amazing/pendantEffects.h"

// Kind bits of a pendant and type bits of its animations, as the effect table gives them.
constexpr uint32_t kPendantStill = PendantEffectBit(PendantEffect::Still);
constexpr uint32_t kAnimationScale = PendantEffectBit(PendantEffect::Scale);
constexpr uint32_t kAnimationTranslate = PendantEffectBit(PendantEffect::Translate);
constexpr uint32_t kAnimationAlpha = PendantEffectBit(PendantEffect::Alpha);
constexpr uint32_t kAnimationRotate = PendantEffectBit(PendantEffect::Rotate);
constexpr uint32_t kAnimationFrames = PendantEffectBit(PendantEffect::Frames);

class Decoration : public AmazingChild {
public:
    Decoration(const std::string& tag, const StringMap& attrs);
    explicit Decoration(const tinyxml2::XMLElement* element);
    ~Decoration() override;

    // Appends an "animation" with the attributes (empty values included) to the animation set,
    // creating the set (interval "0", delay "0") when there is none; its index in the set.
    int32_t addAnimation(const StringMap& attrs);
    // -6 without a frame animation; else appends a "frame" and returns its index.
    int32_t addFrame(const StringMap& attrs);
    // Creates the frame animation with the attributes, or writes the non-empty ones over it; 0.
    int32_t setFrameAnimation(const StringMap& attrs);
    // -14 without a frame animation; else writes the non-empty attributes over it; 0.
    int32_t updateFrameAnimation(const StringMap& attrs);
    // Deletes entry n of the animation sequence; -14 when there is none.
    int32_t removeAnimation(int n);
    int32_t setAnimationAt(int n, const StringMap& attrs);
    // -6 without a frame animation, -14 when there is no frame n.
    int32_t setFrameAt(int n, const StringMap& attrs);

    // Copies of attributes; empty when the element is missing.
    StringMap animationAttrsAt(int n) const;
    StringMap animationSetAttrs() const;
    StringMap frameAnimationAttrs() const;
    StringMap frameAttrsAt(int n) const;

    int32_t frameCount() const;
    // Animations of a known type in every animation set, plus one per frame animation.
    int32_t animationCount() const;
    // The type bit of entry n of the animation sequence; 0 for an unknown type or no entry.
    uint32_t animationType(int n) const;
    // Still (1) for a childless pendant whose "src" ends in ".png" or ".jpg"; else the type bits of
    // its animations, cleared again by any other kind of child.
    uint32_t kindBits() const;
    // The "src", or the first frame's "src" when that is empty.
    std::string firstPicture() const;

private:
    // An entry of the sequence the pages count animations in: every child of an animation set,
    // and each frame animation as one entry. `child` is the pendant's child that holds the entry
    // (a set) or is the entry (a frame animation).
    struct SequenceEntry {
        size_t child;
        bool inSet;
        size_t setIndex;
    };
    std::optional<SequenceEntry> sequenceEntry(int n) const;
    // Looks into the animation set only: its child n, or n - 1 when the first child of the
    // pendant is the frame animation.
    AmazingChild* animationAt(int n) const;
    AmazingChild* animationSet() const { return findChildByTag("animationset"); }
    AmazingChild* frameAnimation() const { return findChildByTag("frameAnimation"); }
    AmazingChild* frameAt(int n) const;
};
