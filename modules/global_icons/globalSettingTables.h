// The global-settings sub-page's tables: its sheet (the module-global page over
// {"contacts","commonSetting",...}), its seven passive colour pages (A to G, 0 to 6), its picture
// page, the example pictures of its items, and the module page's sheet.
#pragma once

#include "editkit/modulePage/colorSelectPage.h"
#include "editkit/modulePage/moduleGlobalPage.h"
#include "editkit/modulePage/pictureSelectPage.h"
#include "editkit/modulePage/resEditModulePage.h"

const ModuleGlobalSheet& GlobalSettingSheet();
const ColorSelectPageSheet& GlobalSettingColorSheet(int page);
const PictureSelectPageSheet& GlobalSettingPictureSheet();
std::span<const ModulePreviewPicture> GlobalSettingPreviewPictures();

const ModulePageSheet& GoblePageSheet();
