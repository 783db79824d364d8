// The colour points of the recolourable sample pictures, kept for the whole run: read from
// "ImageInfo.desc" when a simple page first needs them, and grown (in memory and in the file) as
// pictures are scanned for the first time. Recolouring a sample picture sets exactly its
// recorded pixels to a theme colour.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "editkit/simple/imagePointRuns.h"
#include "platform/gdiplus/color.h"

namespace zth::gdiplus {
class Bitmap;
class SharedPixels;
}

// A picture's full path (the program folder, then the name the file records) -> its points. The
// first list inserted for a path stays.
using ImagePointTable = std::map<std::wstring, ImagePointRuns>;

extern ImagePointTable g_imagePointTable;

// <program folder>skin/ZRThemeDesign/ImageInfo.desc where the program may write there; else
// ImageInfo.desc in the zthTool folder of the user's cache folder ($XDG_CACHE_HOME, or ~/.cache).
std::wstring ImageInfoDescPath();

// Fills g_imagePointTable from the file; a missing or empty file leaves the table as it is. A
// record of a picture changed after the file was written is left out, as is a second record of a
// name; a file that held such records is written again without them, so that the file holds at
// most one record of each picture.
void LoadImageInfoDesc();
// LoadImageInfoDesc once per run, when a page first needs the points.
void EnsureImageInfoDescLoaded();
// Waits for the records still being written, then closes the handle through which records are
// appended, when it is open.
void CloseLogFile();

// Recolours the bitmap's colour points in `colour`, each point's alpha scaled by the colour's.
// A picture not yet in the table is scanned over (0, 0, width, height) first: its points are
// recorded in the table and appended to the file (by a thread of its own: LoadImageInfoDesc and
// CloseLogFile wait for it). The bitmap is the path's picture. False, with nothing done, for an
// empty path, a null bitmap or a null table.
bool SetPictureColor(ImagePointTable* table, const std::wstring& path, zth::gdiplus::Bitmap* bitmap,
                     zth::gdiplus::ARGB colour, int width, int height);
// The points of a picture not yet in the table, scanned and recorded as SetPictureColor records
// them, with the bitmap only read (pixels it shares with the picture cache are not copied).
// Whether points were recorded: false for a picture already in the table, one with no
// non-transparent pixel in the region, a region beyond the picture, an empty path, a null bitmap
// or a null table.
bool RecordPicturePoints(ImagePointTable* table, const std::wstring& path, const zth::gdiplus::Bitmap* bitmap,
                         int width, int height);
// Whether a scan of this run (SetPictureColor, RecordPicturePoints over the whole picture) found
// no non-transparent pixel in the file's picture, as the file is now: drawn, it shows nothing, so
// a page need not load it again to find that out.
bool ScannedClear(const std::wstring& path);
// The file's picture recoloured as SetPictureColor recolours it from the table's points, kept by
// the picture cache for that colour and those points, so that a sample drawn again in the same
// colour is neither copied nor recoloured again; with a width and a height (both above 0), scaled
// to that size and kept without the picture of its own size. Where the points are all the
// picture's non-transparent pixels and the picture shrinks by area averaging, it is scaled first
// and the copy recoloured (the same within 1 per channel as drawn). Null when the table holds no
// points for the picture (SetPictureColor scans it) or the picture does not load.
std::shared_ptr<const zth::gdiplus::SharedPixels> RecolouredPicture(const ImagePointTable* table,
                                                                    const std::wstring& path,
                                                                    zth::gdiplus::ARGB colour, int width = 0,
                                                                    int height = 0);
