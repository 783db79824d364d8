// What a template picture shows, chosen by its folder and name: a wallpaper, a preview, a clock
// picture, a 9-patch, a picture of the icons folder, an app icon or a module picture; the size a
// picture of any size is drawn at; and the drawing itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/nodes/fileResNode.h"
#include "templates/generator/modulePictures.h"
#include "templates/generator/templatePreviews.h"

namespace zth::gdiplus {
class PixelBuffer;
}

// The picture's size: the first size the resource accepts, or, when it accepts any size, the
// size of its kind.
PictureSize templatePictureSize(const std::string& folder, const std::string& name,
                                const std::vector<SizeRange>& ranges);

// Whether the picture differs between the versions (wallpapers and previews); the others are
// drawn alike in every template.
bool drawnPerVersion(const std::string& folder, const std::string& name);

// Whether the previews show the picture (the wallpapers): it is to be drawn before them and kept
// in the scene with keepForPreviews.
bool shownInPreviews(const std::string& folder);
void keepForPreviews(PreviewScene& scene, const std::string& name, std::shared_ptr<zth::gdiplus::PixelBuffer> pixels);

// Draws the picture of the template folder's `folder` (e.g. "icons/") and file name into pixels
// of its size.
void drawTemplatePicture(zth::gdiplus::PixelBuffer& pixels, const std::string& folder, const std::string& name,
                         const PreviewScene& scene);
