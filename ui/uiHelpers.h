// Small helpers the pages share: filling containers, fitting panels to narrow screens, reading
// dropped files, splitting texts, numbers in edit controls and a few lookups. UI thread only;
// none keeps state.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/win/winTypes.h"
#include "ui/duiNames.h"

// Adds the child to the container, or empties the container when there is no child. Nothing for
// a null container or a control that is no container.
void AddToContainer(CControlUI* container, CControlUI* child);
// Limits the control's maximum width on screens narrower than 1280 pixels.
void FitControlToScreen(CControlUI* control, int margin);

// True when the path names a regular file; the path may carry a file-system name that is no
// UTF-8 (zth::sys::pathToWide). False for an empty path.
bool IsRegularFile(const std::wstring& path);

// The paths of a drop, sorted by character code; the drop is released.
std::vector<std::wstring> GetDroppedFiles(zth::win::HDROP drop);
// True when the control is shown and the drop point lies in its rectangle.
bool IsDropPointInControl(zth::win::HDROP drop, CControlUI* control);

// The pieces between any of the delimiter characters, trimmed of white space, up to the first
// piece that is empty after trimming.
std::vector<std::wstring> SplitString(const std::wstring& text, const std::wstring& delimiters);
// False for an empty text and for exactly "false"; true for anything else.
bool ParseBoolText(const std::string& text);

// The control's text as a number. A text that is empty, holds other characters than digits and
// "-" (and one "." for the float), or cannot be read is replaced by "0" and gives 0.
float DuiStringToFloat(CControlUI* control);
int DuiStringToInt(CControlUI* control);
// "%f" without its trailing zeros (2 shows as "2."), and "%d".
void SetControlTextFloat(float value, CControlUI* control);
void SetControlTextInt(int value, CControlUI* control);

// A new "add" button for the picture grids: light grey, with the square or the wide picture by
// its shape, 80 pixels high unless a height is given. The caller owns it until it is added.
CButtonUI* CreateAddButton(int height, int width);

// The counts of a batch picture upload: files handled, files that succeeded, then the number of
// each kind of failure.
using BatchUploadCounts = std::array<int, 7>;
// The language key of a batch upload's result message: the full report when some files failed,
// the all-succeeded one otherwise; the system icons page has its own pair.
std::wstring GetBatchUploadResultKey(const BatchUploadCounts& counts, bool systemIcons);
// The values a batch upload's result message is filled with: all seven counts for the full
// report, the number handled for the all-succeeded one.
std::vector<int> GetBatchUploadResultValues(const BatchUploadCounts& counts);
// Fills a language text with numbers: each "%d" takes the next value and "%%" gives "%". Any
// other conversion, and a "%d" beyond the values given, stays as written, so a text never reads
// more than it is given.
std::wstring FormatIntegersChecked(const std::wstring& format, std::span<const int> values);
// The language text of the key filled as FormatIntegersChecked fills it, for a text that counts
// things by its first value: when that value is 1 the key's form for one ("_one" added to the
// key: "1 file was not added", not "1 files were not added"), where the language has one.
std::wstring FormatCountedText(const std::wstring& key, std::span<const int> values);
// Tells the designer how a batch upload went, in a plain message box on the main window; nothing
// when no file was handled. The system icons page passes iconForm for its own texts.
void ShowBatchUploadResult(const BatchUploadCounts& counts, bool iconForm);

// The language key of the warning for an area check's result.
std::string GetAreaWarningKey(int code);
// True for the names of frame animations.
bool IsFrameAnimationName(const std::wstring& name);
