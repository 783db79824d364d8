// Saving a copy of a picture cell's picture.
#include "editkit/pictures/pictureSaveCopy.h"

#include <optional>
#include <string>

#include "editkit/pictures/fileDialogs.h"
#include "platform/sys/atomicFile.h"
#include "platform/sys/utf.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"

namespace {

constexpr const wchar_t* kNinePatchEnding = L".9.png";

// The name without its ending: ".9.png" for a 9-patch name, else what follows the last '.'.
std::wstring nameWithoutEnding(const std::wstring& name, bool ninePatch) {
    // A 9-patch name is cut at the first ".9.png" and any other name at its last dot, so
    // "icon.9.png" becomes "icon" and "a.b.png" becomes "a.b". A name without a match comes back
    // whole.
    const std::size_t end = ninePatch ? name.find(kNinePatchEnding) : name.rfind(L'.');
    return end == std::wstring::npos ? name : name.substr(0, end);
}

}  // namespace

bool SaveFileCopyAs(const std::wstring& source, const zth::win::SaveFileRequest& request) {
    // The dialog leaves the current directory alone.
    const std::optional<std::wstring> target = zth::win::ShowSaveFileDialog(request);
    // Without a target nothing is copied and nothing is warned about. A failed copy also returns
    // false, but after its warning, so the result alone does not tell the two apart.
    if (!target)
        return false;
    if (!zth::sys::copyFileAtomically(zth::sys::wideToUtf8(source), zth::sys::wideToUtf8(*target))) {
        WarnByKey(L"kWarn_save_picture_fail");
        return false;
    }
    return true;
}

bool SavePictureCopy(const PictureItemInfo& entry, HWND owner) {
    // The resource name decides the kind, not the path of the file. Filter, default extension and
    // offered name all follow from this one flag, so they have to be changed together.
    const bool ninePatch = entry.resourceName.find(kNinePatchEnding) != std::wstring::npos;
    zth::win::SaveFileRequest request;
    request.owner = owner;
    request.title = GetLanguageText(L"kDialog_Title_save_picture");
    request.filters = {ninePatch ? zth::win::FileFilter{L"text file(*.9.png)", L"*.9.png"}
                                 : zth::win::FileFilter{L"text file(*.png)", L"*.png"}};
    request.defaultExtension = ninePatch ? L"9.png" : L"png";
    request.initialName = nameWithoutEnding(entry.resourceName, ninePatch);
    request.purpose = kPicturesPurpose;
    return SaveFileCopyAs(entry.filePath, request);
}
