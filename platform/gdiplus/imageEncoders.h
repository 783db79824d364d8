// The picture encoders this system offers, by MIME type: the list that picture saving looks up
// (the model's GetEncoderClsid, the imaging layer's Save).
#pragma once

#include <array>
#include <cstdint>

namespace zth::gdiplus {

// A 16-byte class identifier naming one encoder.
struct ClassId {
    std::array<std::uint8_t, 16> bytes{};

    constexpr bool operator==(const ClassId&) const = default;
};

struct ImageEncoderInfo {
    ClassId classId;
    const wchar_t* mimeType;
    const wchar_t* formatDescription;
    // Patterns separated by ';', as file dialogs show them.
    const wchar_t* filenameExtension;
};

// Our own identifiers: "ZTHENC" followed by zeros and the format's number in the last byte.
constexpr ClassId makeEncoderClassId(std::uint8_t format) {
    return ClassId{{'Z', 'T', 'H', 'E', 'N', 'C', 0, 0, 0, 0, 0, 0, 0, 0, 0, format}};
}

inline constexpr ImageEncoderInfo kImageEncoders[] = {
    {makeEncoderClassId(1), L"image/bmp", L"BMP", L"*.BMP;*.DIB;*.RLE"},
    {makeEncoderClassId(2), L"image/jpeg", L"JPEG", L"*.JPG;*.JPEG;*.JPE;*.JFIF"},
    {makeEncoderClassId(3), L"image/gif", L"GIF", L"*.GIF"},
    {makeEncoderClassId(4), L"image/tiff", L"TIFF", L"*.TIF;*.TIFF"},
    {makeEncoderClassId(5), L"image/png", L"PNG", L"*.PNG"},
};

}  // namespace zth::gdiplus
