// The pendant file-name rule.
#include "lockscreen/pendants/pendantFileName.h"

#include "lockscreen/pendants/pendantAttributes.h"
#include "model/utils/textUtils.h"
#include "ui/messageBoxByKeys.h"

// Looks for "number_" in the title alone, so "a/number_3.png" is refused, while "number_a/3.png"
// and a path without a title pass.
bool CheckPendantFileName(std::wstring path) {
    if (WstringToUtf8(getFileTitle(path)).find("number_") == std::string::npos)
        return true;
    WarnByKey(L"kWarn_without_music_number");
    return false;
}
