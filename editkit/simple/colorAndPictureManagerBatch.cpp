// The simple page's batch upload: a worker crunches the batch's 9-patch files in slices of five
// on threads of their own while the page waits in the modal wait window; when every slice has
// reported, the page judges the batch, lets every simple page store the accepted pictures and
// shows the summary with the error list.
#include <algorithm>
#include <set>
#include <thread>

#include "editkit/device/resApkPackLoading.h"
#include "editkit/simple/colorAndPictureManagerPage.h"
#include "editkit/simple/colorAndPictureSetPage.h"
#include "model/utils/pathUtils.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/utf.h"
#include "ui/checkUploadImage.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/ninePatchCrunch.h"
#include "ui/notifyTypes.h"
#include "ui/resEditErrorPage.h"
#include "ui/shellState.h"
#include "ui/shellWorkers.h"
#include "ui/uiHelpers.h"

namespace {

// lParam of "Notify_Drag_File_Simple": start a batch, or store the results of the one judged.
constexpr LPARAM kStartBatch = 0;
constexpr LPARAM kApplyBatch = 2;
constexpr int kOkButtonOnly = 1;
constexpr int kOkAndCancel = 2;
constexpr int kMessageBoxOk = 1;

std::string narrow(const std::wstring& text) {
    return zth::sys::wideToUtf8(text);
}

// The error page's text for a file's refusal, which it shows in the designer's language: the
// cause the check found, else the cause of the code ("" for the codes that are no error).
std::string causeText(const PictureImportInfo& result) {
    if (!result.cause.empty())
        return narrow(result.cause);
    switch (result.code) {
    case kImportEmptyBatch: return "-16";
    case kImportUnreadable: return "-4";
    case kImportTooLarge: return "kWarn_upload_lessthenoneM_pic";
    case kImportWrongName: return "kBatch_cause_name_case";
    case kImportWrongSize: return "-22";
    case kImportOverTargetLimit: return "kBatch_cause_over_limit";
    case kImportDoubleByteName: return "-5";
    case kImportStoreFailed: return "-3";
    case kImportBigThemeOnly: return "kBatch_cause_big_theme_only";
    default: return "";
    }
}

// The cause of a file that matched no picture of the theme: what it holds in place of a whole
// picture, or a picture that no entry of the theme is named as.
std::string unmatchedCause(const std::wstring& file) {
    const wchar_t* cause = PictureContentRefusalKey(file, PictureKinds::PngOrJpeg);
    return narrow(cause != nullptr ? cause : L"kBatch_cause_no_such_picture");
}

}  // namespace

// What the worker and its crunch threads work on. The UI thread made it and reads it again only
// after every slice has reported; until then each crunch thread writes only its slice's places.
struct CColorAndPictureManagerPage::BatchJob {
    std::vector<std::wstring> files;
    // Places in `files` to crunch, five to a slice.
    std::vector<std::size_t> crunch;
    // Per place in `files`: its crunch failed, so it is judged and refused as unreadable.
    std::vector<char> crunchFailed;
};

std::size_t CColorAndPictureManagerPage::crunchSliceCount(std::size_t crunchFiles) {
    if (crunchFiles <= kCrunchSliceSize)
        return 1;
    return (crunchFiles + kCrunchSliceSize - 1) / kCrunchSliceSize;
}

void CColorAndPictureManagerPage::batchUpload(TNotifyUI& msg) {
    if (msg.lParam == kApplyBatch) {
        applyBatchResults();
        return;
    }
    // A batch asked for while an earlier one's worker has not handed over (its wait window timed
    // out) is refused: the worker still owns the batch's files.
    if (msg.lParam != kStartBatch || _batchFiles.empty() || _batchRunning)
        return;
    startBatchThread();
    if (_waitWindow != nullptr)
        return;
    _waitWindow = std::make_unique<CResApkPackLoading>();
    _waitWindow->setTimeoutSeconds(_batchWaitSeconds);
    if (_waitWindow->Create(g_mainWindowHandle, L"ApkPackLoading", CResApkPackLoading::kStyle,
                            CResApkPackLoading::kExStyle) != nullptr) {
        _waitWindow->CenterWindow();
        _waitWindow->setText(GetLanguageText(L"kIcon_Simple_BatchUpload_Loading"));
        _waitWindow->ShowModal();
    }
    _waitWindow.reset();
}

void CColorAndPictureManagerPage::startBatchThread() {
    auto job = std::make_shared<BatchJob>();
    job->files = _batchFiles;
    job->crunchFailed.assign(job->files.size(), 0);
    // The 9-patch pictures of the targets, the last file of each name only: the import keeps that
    // one, and two of one name would be crunched into the same work-folder file.
    std::set<std::wstring> names;
    for (std::size_t i = job->files.size(); i-- > 0;) {
        const std::wstring name = GetFileNameW(job->files[i]);
        if (EndsWith(job->files[i], L".9.png") && g_batchResults.contains(name) && names.insert(name).second)
            job->crunch.push_back(i);
    }
    std::reverse(job->crunch.begin(), job->crunch.end());
    // Every flag of the batch exists before the first slice can report.
    const std::size_t slices = crunchSliceCount(job->crunch.size());
    for (std::size_t t = 0; t < slices; ++t)
        _sliceFlags[static_cast<int>(t)] = false;
    _batchJob = job;
    _batchRunning = true;

    CPaintManagerUI* manager = _manager;
    CControlUI* page = this;
    StartShellWorker([job, manager, page, slices](std::stop_token stop) {
        const bool crunching = !job->crunch.empty();
        // Rounds of at most kMaxCrunchThreads slices, each slice on a thread of its own.
        for (std::size_t first = 0; crunching && first < slices && !stop.stop_requested();
             first += kMaxCrunchThreads) {
            std::vector<std::thread> threads;
            for (std::size_t t = first; t < std::min(slices, first + kMaxCrunchThreads); ++t)
                threads.emplace_back([job, manager, page, t] {
                    const std::size_t end = std::min(job->crunch.size(), (t + 1) * kCrunchSliceSize);
                    for (std::size_t k = t * kCrunchSliceSize; k < end; ++k) {
                        const std::size_t place = job->crunch[k];
                        std::wstring crunched;
                        if (CrunchNinePatch(job->files[place], crunched, true))
                            job->files[place] = crunched;
                        else
                            job->crunchFailed[place] = 1;
                    }
                    if (manager != nullptr)
                        manager->SendNotify(page, kNotifyDragFileSimple9png, 0, static_cast<LPARAM>(t), true);
                });
            for (std::thread& thread : threads)
                thread.join();
        }
        if (manager == nullptr)
            return;
        if (crunching)
            manager->SendNotify(nullptr, kNotifyReloadDataMsg, 0, 0, true);
        else
            manager->SendNotify(page, kNotifyDragFileSimple9png, 0, 0, true);
    });
}

void CColorAndPictureManagerPage::onSliceDone(int slice) {
    _sliceFlags[slice] = true;
    if (std::all_of(_sliceFlags.begin(), _sliceFlags.end(), [](const auto& flag) { return flag.second; }))
        runBatchImport();
}

void CColorAndPictureManagerPage::runBatchImport() {
    const std::shared_ptr<BatchJob> job = std::move(_batchJob);
    _batchRunning = false;
    if (job == nullptr || job->files.empty())
        return;
    PictureBatchImporter importer;
    const PictureImportMap kept = g_batchResults;
    PictureImportMap results = importer.importFiles(kept, job->files);
    // A 9-patch that could not be crunched must not be stored in its raw form; the summary
    // counts it as failed.
    _crunchRefused = 0;
    for (std::size_t i = 0; i < job->files.size(); ++i) {
        if (job->crunchFailed[i] == 0)
            continue;
        std::wstring key = PictureBatchImporter::pathFileName(job->files[i]);
        ToLowerW(key);
        const auto found = results.find(key);
        if (found == results.end() || found->second.path != job->files[i])
            continue;
        _crunchRefused += found->second.code == kImportAccepted ? 1 : 0;
        found->second.code = kImportUnreadable;
        if (found->second.cause.empty())
            found->second.cause = L"kBatch_cause_crunch_failed";
    }
    g_batchResults = std::move(results);
    if (_manager != nullptr)
        _manager->SendNotify(nullptr, kNotifyDragFileSimple, 0, kApplyBatch);
    showBatchUploadSummary(importer);
    g_batchResults = kept;
}

void CColorAndPictureManagerPage::showBatchUploadSummary(const PictureBatchImporter& importer) {
    if (_waitWindow != nullptr)
        _waitWindow->finish();
    const std::vector<int32_t> counts = importer.summary();
    const std::vector<std::wstring> unmatched = importer.unmatchedFiles();

    if (_setPageTab != nullptr)
        if (CColorAndPictureSetPage* shown = setPageAt(_setPageTab->GetCurSel()))
            if (std::vector<SimplePictureGroup>* data = pictureDataOf(shown->previewName())) {
                shown->setPictureData(data);
                shown->Invalidate();
            }

    std::vector<std::string> errors;
    int storeFailures = 0;
    for (const auto& [key, result] : g_batchResults) {
        if (result.code == kImportAccepted || result.code == kImportUntouched)
            continue;
        errors.push_back(narrow(result.name) + "/ " + narrow(key) + "/" + causeText(result));
        if (result.code == kImportStoreFailed)
            ++storeFailures;
    }
    for (const std::wstring& file : unmatched)
        errors.push_back(narrow(GetFileNameW(file)) + "/" + unmatchedCause(file));

    const int total = counts.size() > 0 ? counts[0] : 0;
    const int accepted = counts.size() > 1 ? counts[1] : 0;
    const int failed = counts.size() > 2 ? counts[2] : 0;
    const int refused = storeFailures + _crunchRefused;
    const int values[] = {total, accepted - refused, failed + refused};
    bool shown = false;
    if (!errors.empty()) {
        const std::wstring message = FormatCountedText(L"kIcon_Simple_BatchUpload_Situation", values);
        const int answer = ShowMessageBoxByKeys(message, L"kDialog_Title_Waning_Info", g_mainWindowHandle,
                                                kOkAndCancel, 0,
                                                GetLanguageText(L"kIcon_Simple_BatchUpload_Situation_btn"),
                                                GetLanguageText(L"kConfirm"));
        if (answer == kMessageBoxOk && _manager != nullptr) {
            const std::wstring title = themeChildText("title", {}, true);
            _manager->SendNotify(g_errorPage, kNotifyErrorListMsg, reinterpret_cast<WPARAM>(&errors),
                                 reinterpret_cast<LPARAM>(&title));
            shown = true;
        }
    } else {
        const std::wstring message = FormatCountedText(L"kIcon_Simple_BatchUpload_Situation_suc", values);
        ShowMessageBoxByKeys(message, L"kDialog_Title_Desc_Info", g_mainWindowHandle, kOkButtonOnly, 0, L"", L"");
    }
    if (g_errorPage != nullptr) {
        g_errorPage->SetVisible(shown);
        g_errorPage->setShownFlag(shown);
        if (_errorArea != nullptr)
            _errorArea->SetVisible(shown);
    }
}
