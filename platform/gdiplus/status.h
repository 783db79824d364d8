// Result codes of the imaging layer: every operation that can fail returns one, and an object
// that could not be made keeps one for GetLastStatus.
#pragma once

namespace zth::gdiplus {

enum Status {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    NotImplemented = 6,
    WrongState = 8,
    FileNotFound = 10,
    // A picture that declares more pixels than the layer decodes.
    ValueOverflow = 11,
    AccessDenied = 12,
    // Not a PNG, JPEG, GIF or BMP picture, or one that is corrupt or cut short.
    UnknownImageFormat = 13,
};

}  // namespace zth::gdiplus
