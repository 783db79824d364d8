// The sample pictures of the launcher simple page, listed from the page's own tables: every
// picture its samples name in skin/ZRThemeDesign/simplepic/{cn,en}/launcher/<sample>/, each at
// least the size of the layer or slot that shows it, shapes on transparency.
#pragma once

#include "templates/generator/samplePictureWriter.h"

SamplePicturePage launcherSamplePicturePage();
