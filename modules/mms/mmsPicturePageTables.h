// The picture lists of the messaging picture selection pages, in the order of their grids.
#pragma once

#include "editkit/modulePage/pictureSelectPage.h"

// The conversation screen's page A, the message list's page A and the settings screen's page A.
enum class MmsPicturePageId { dialogueA, listA, settingA };

const PictureSelectPageSheet& MmsPicturePageSheetOf(MmsPicturePageId id);
