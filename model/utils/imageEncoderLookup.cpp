// Encoder lookup over the imaging layer's encoder table.
#include "model/utils/imageEncoderLookup.h"

#include <cwchar>
#include <iterator>

#include "model/utils/resultCodes.h"
#include "platform/sys/zassert.h"

// Scans the encoder table in order and stops at the first match; index 0 is a valid result, so
// test for kResultNotDone, not zero.
int GetEncoderClsid(const wchar_t* mimeType, zth::gdiplus::ClassId* classId) {
    if (!mimeType || !ZASSERT(classId != nullptr))
        return kResultNotDone;
    for (std::size_t i = 0; i < std::size(zth::gdiplus::kImageEncoders); ++i) {
        const zth::gdiplus::ImageEncoderInfo& encoder = zth::gdiplus::kImageEncoders[i];
        // Case counts: L"image/PNG" does not equal L"image/png".
        if (std::wcscmp(encoder.mimeType, mimeType) == 0) {
            *classId = encoder.classId;
            return static_cast<int>(i);
        }
    }
    // On this path *classId keeps whatever the caller had in it.
    return kResultNotDone;
}
