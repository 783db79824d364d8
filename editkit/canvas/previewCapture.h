// Taking a preview canvas's last rendered picture into the open theme as one of its preview
// pictures, and the lock-screen cover rendered on a canvas of its own.
#pragma once

#include <cstdint>
#include <string>

#include "ui/duiNames.h"

class CDrawPreview;
struct LockElementRecord;

// Writes the canvas's last render as a JPEG "screencapture/[workFile]" in the program folder
// (`workFile` empty: [fileName]) and offers that file to the theme's {"preview"} [fileName], at
// quality 80 and, while the theme refuses it, 10 less down to 0. Only a file this capture wrote is offered: an older
// one is removed first, and nothing rendered stores nothing. A refused pixel size ends the tries, since no quality
// changes it. True only when the theme took the picture; false without a theme. `lastAnswer`, when
// given, gets the theme's answer to the last offer (0 when nothing was offered).
bool CapturePreviewToTheme(CDrawPreview& canvas, const std::string& fileName, const std::string& workFile = {},
                           std::int32_t* lastAnswer = nullptr);

// The part of the screen a cover shows by default: the screen below the status bar.
inline constexpr RECT kCoverBelowStatusBar{0, 120, 1080, 1920};

// Renders the cover on `canvas`: the record's item gets the picture (the missing-picture mark
// when the file does not exist) and joins the canvas, which is painted for `area` into a hidden
// window, and the render is stored as the theme's "cover.jpg". Tells the designer
// "capture_cover_success" when it was stored, else "kWarn_error_screencapture_pic".
bool CaptureCoverPicture(const std::wstring& picture, const LockElementRecord& record, CDrawPreview& canvas,
                         const RECT& area = kCoverBelowStatusBar);
