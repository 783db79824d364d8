// Failure texts with their causes.
#include "ui/failureCause.h"

#include <cerrno>
#include <system_error>

#include "platform/sys/utf.h"
#include "ui/languageTables.h"

namespace {

// The errors by which the disk refuses more bytes. EFBIG counts too: a file that may not grow
// any more is as full as the disk for the designer.
bool isDiskFull(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

bool isWriteDenied(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

}  // namespace

std::wstring FailureCauseText(const ZipResult& result) {
    if (result.sysError == 0)
        return {};
    const std::wstring system = zth::sys::utf8ToWide(std::generic_category().message(result.sysError));
    const wchar_t* key = isDiskFull(result.sysError)      ? L"kFailure_cause_disk_full"
                         : isWriteDenied(result.sysError) ? L"kFailure_cause_not_writable"
                                                          : L"kFailure_cause_other";
    return GetLanguageText(key) + L" (" + system + L")";
}

std::wstring FailureText(const wchar_t* key, const ZipResult& result) {
    const std::wstring cause = FailureCauseText(result);
    return cause.empty() ? GetLanguageText(key) : GetLanguageText(key) + L" " + cause;
}
