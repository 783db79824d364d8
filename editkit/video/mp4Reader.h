// Reads what the video checks need from an MP4 file: its "mp4" brand, its size, its duration in
// whole seconds, its frame rate and the size of its video, by walking the box tree with small
// reads at explicit offsets (the media data is never read). No UI: the fuzz build takes it alone.
#pragma once

#include <cstdint>

// The fileBytes result of a file of 4 GiB or more, which every caller's size limit refuses.
inline constexpr std::uint32_t kMp4FileTooLarge = 0xFFFFFFFF;

// True when the file (path in UTF-8) declares a brand beginning "mp4" among its first "ftyp"
// groups, has a video track and a movie duration above 0 seconds. Written as they are found:
// `brand` holds the brand group last looked at (the matching one on success), four characters at
// most and a zero (`brandSize` must be 5 or more); `fileBytes` once the brand was found;
// `seconds` (rounded half up) and `framesPerSecond` (the video track's sample count over the
// unrounded seconds, rounded half up) on success; `width` and `height` (the track header's whole
// pixels made even by rounding down) when a video track gives both above 0. With several video
// tracks the last one's values stay. Results not written keep the caller's values. A null
// argument, an unopenable file or a malformed box (smaller than its header, running past its
// parent or the file) ends the walk with what was read until then.
bool ReadMp4VideoInfo(const char* path, char* brand, unsigned brandSize, std::uint32_t* fileBytes,
                      std::uint32_t* seconds, std::uint32_t* framesPerSecond, std::uint32_t* width,
                      std::uint32_t* height);
