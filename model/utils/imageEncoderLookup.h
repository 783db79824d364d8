// Finds the picture encoder for a MIME type, for saving pictures in a chosen format.
#pragma once

#include "platform/gdiplus/imageEncoders.h"

// Copies the class identifier of the encoder whose MIME type is exactly `mimeType` (such as
// L"image/png") to `classId` and returns the encoder's index; -1 when no encoder matches or an
// argument is missing.
int GetEncoderClsid(const wchar_t* mimeType, zth::gdiplus::ClassId* classId);
