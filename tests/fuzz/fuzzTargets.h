// The bodies of the fuzz targets for the geometry evaluator and the layout element reader,
// shared with the test that replays every kept input. Each returns false when an invariant of
// the code under test does not hold; crashes and sanitizer reports speak for themselves.
#pragma once

#include <tinyxml2.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/amazing/amazingChild.h"
#include "model/amazing/decoration.h"
#include "model/amazing/intExpression.h"
#include "model/amazing/lockWallPaper.h"
#include "model/amazing/screenHeightForm.h"
#include "model/amazing/srcPictureNames.h"
#include "model/amazing/timeAboutImage.h"
#include "model/amazing/unlockerData.h"

namespace zth::fuzz {

// Geometry values are short; longer inputs only slow the search down.
constexpr size_t kMaxExpressionInput = 4096;
// Top-level elements exercised per layout input.
constexpr int kMaxElementsPerLayout = 64;
// A folder that does not exist: picture lookups and copies find nothing and write nothing.
inline const std::string kNoFolder = "/nonexistent-zth-fuzz/";

inline bool runIntExpressionInput(const uint8_t* data, size_t size) {
    if (size > kMaxExpressionInput)
        return true;
    const std::string text(reinterpret_cast<const char*>(data), size);
    intexpr::Evaluator(intexpr::toPostfix(intexpr::tokenize(text))).evaluate();
    bool ok = true;
    for (int32_t height : {1920, 2160}) {
        convertHeightExpression(text, height);
        toPixels(text, height);
        toPixelsKeepingMove(text, height);
        // A pixel value made bottom-relative comes back unchanged (leading zeros aside).
        const std::string stored = toScreenHeightForm(text, height);
        if (stored != text && text[0] != '0')
            ok = ok && toPixelsKeepingMove(stored, height) == text;
    }
    return ok;
}

inline std::string xmlOf(const AmazingChild& element) {
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* written = element.writeXml(&doc);
    if (written == nullptr)
        return {};
    doc.InsertEndChild(written);
    tinyxml2::XMLPrinter printer(nullptr, true);
    doc.Print(&printer);
    return printer.CStr();
}

inline bool exerciseElement(const tinyxml2::XMLElement* element) {
    bool ok = true;

    AmazingChild plain(element);
    const std::string written = xmlOf(plain);
    AmazingChild copy(plain);
    ok = ok && xmlOf(copy) == written;
    if (!plain.children().empty()) {
        copy = *copy.children().front();
        ok = ok && xmlOf(copy) == xmlOf(*plain.children().front());
    }
    plain.imageFiles();
    AmazingChild::ReadablePictures looked;
    plain.validate(kNoFolder, looked);
    plain.copyImages(kNoFolder, kNoFolder + "to/");
    for (const char* name : {"x", "y", "w", "h"}) {
        convertHeightExpression(plain.getAttr(name), 1920);
        convertHeightExpression(plain.getAttr(name), 2160);
    }
    plain.yToScreenHeightForm(2160);
    plain.yToPixels(1920);

    const TimeAboutImage digit(element);
    digit.clockFileNames();
    for (int n = -1; n <= 12; ++n)
        digit.clockFileName(n);

    LockWallPaper wallpaper(element);
    wallpaper.changePeriod();
    wallpaper.prunePictureLists(kNoFolder);
    for (int minutes : {1, 10, 60, 5})
        wallpaper.setChangePeriod(minutes);
    for (int n = -1; n <= 11; ++n)
        wallpaper.pictureName(n, n % 2 == 0);
    wallpaper.removeLastPicture(true);
    wallpaper.removeLastPicture(false);
    const auto lists = wallpaper.pictureLists();
    ok = ok && lists.first.size() <= kMaxPictureNamesPerSrc && lists.second.size() <= kMaxPictureNamesPerSrc;

    Decoration pendant(element);
    pendant.kindBits();
    pendant.firstPicture();
    const int32_t count = pendant.animationCount();
    for (int n = -1; n <= count + 1; ++n) {
        pendant.animationType(n);
        pendant.animationAttrsAt(n);
        pendant.frameAttrsAt(n);
    }
    pendant.setAnimationAt(1, {{"type", "alpha"}});
    pendant.setFrameAt(0, {{"src", "f.png"}});
    pendant.updateFrameAnimation({{"oneShot", "true"}});
    pendant.addFrame({{"src", "g.png"}});
    pendant.removeAnimation(0);
    pendant.addAnimation({{"type", "scale"}});

    const UnlockerData unlocker(element);
    ok = ok && unlocker.classifyUnlocker() == unlocker.classifyUnlocker();
    return ok;
}

inline bool runLayoutElementInput(const uint8_t* data, size_t size) {
    if (size > kMaxLayoutFileBytes)
        return true;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(reinterpret_cast<const char*>(data), size) != tinyxml2::XML_SUCCESS)
        return true;
    const tinyxml2::XMLElement* root = doc.FirstChildElement();
    if (root == nullptr)
        return true;
    bool ok = true;
    int budget = kMaxElementsPerLayout;
    for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e != nullptr && budget-- > 0;
         e = e->NextSiblingElement())
        ok = exerciseElement(e) && ok;
    return ok;
}

}  // namespace zth::fuzz
