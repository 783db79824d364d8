// The packing window: its layout, the picks, the field checks, the run of java behind the wait
// window and the copy of the package.
#include "export/resApkPackPage.h"

#include <cwchar>
#include <filesystem>

#include "editkit/pictures/fileChecks.h"
#include "editkit/pictures/fileDialogs.h"
#include "editkit/pictures/labelButtonUI.h"
#include "export/commandRunner.h"
#include "editkit/video/mp4Reader.h"
#include "model/utils/fileUtils.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/richEditUI.h"
#include "platform/sys/atomicFile.h"
#include "platform/sys/programFolder.h"
#include "platform/win/messages.h"
#include "platform/win/windowPlacement.h"
#include "ui/checkUploadImage.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/shellState.h"
#include "ui/shellWorkers.h"
#include "ui/zMessageBoxDlg.h"

namespace {

constexpr DWORD kWindowStyle = 0x96C80000;
constexpr DWORD kWindowExStyle = 0x100;
constexpr UINT kCloseResult = 8;
// The wait's time-out, in seconds.
constexpr std::uint32_t kPackTimeoutSeconds = 120;
constexpr const wchar_t* kWarningTitleKey = L"kDialog_Title_Waning_Info";

// The language keys of the placeholders that the name and description fields show while empty.
constexpr const wchar_t* kNamePlaceholderKey = L"kApkpack_name_tip";
constexpr const wchar_t* kDescriptionPlaceholderKey = L"kApkpack_description_tip";
constexpr DWORD kTypedTextColor = 0xFF000000;
constexpr DWORD kPlaceholderColor = 0xFFA4A4A4;

// The limits of the picked files.
constexpr std::uint32_t kVideoWidth = 1080;
constexpr std::uint32_t kVideoHeight = 2340;
constexpr std::uint32_t kVideoBytesLimit = 0xF00000;  // 15 MiB, refused from here on
constexpr int kPictureLimitKB = 1024;
constexpr int kIconSide = 192;
constexpr int kPreviewWidth = 1080;
constexpr int kPreviewHeight = 1920;

// The dialogs' filters: the language key of the caption, and the pattern.
constexpr const wchar_t* kVideoFilterKey = L"kApkpack_filter_video";
constexpr const wchar_t* kIconFilterKey = L"kApkpack_filter_icon";
constexpr const wchar_t* kPreviewFilterKey = L"kApkpack_filter_preview";

// What the packing tool finds in its work folder.
constexpr const char* kWorkFolderName = "zth_apk_tools";
constexpr const char* kVideoCopy = "apkvideo.mp4";
constexpr const char* kIconCopy = "apkicon.png";
constexpr const char* kPreviewCopy = "apkpreview.jpg";
// The user types only the tail of the package name: "ocean" becomes this prefix followed by
// "ocean". The check in firstFieldFault sees the typed tail alone, without the prefix.
constexpr const char* kPackagePrefix = "com.quelta.livewallpaper.";

// The window's captions: each control with the language key of its text.
struct Caption {
    const wchar_t* control;
    const wchar_t* key;
};

// applyCaptions walks this table. The name and description fields are in it too, so they start out
// holding their placeholder as real text, which is why firstFieldFault compares with the
// placeholders as well as with the empty string.
constexpr Caption kCaptions[] = {
    {L"ApkpackTotalTitle_Label", L"kApkpack_title"},
    {L"ApkpackTitle_Label", L"kApkpack_name"},
    {L"ApkpackName_Label", L"kApkpack_package_name"},
    {L"ApkpackDescribe_Label", L"kApkpack_description"},
    {L"ApkpackVideoFile_Label", L"kApkpack_video"},
    {L"ApkpackVideoFile_Text", L"kApkpack_video_rule"},
    {L"ApkpackIcon_Label", L"kApkpack_icon"},
    {L"ApkpackPreview_Label", L"kApkpack_preview"},
    {L"ApkpackIcon_Text", L"kApkpack_icon_rule"},
    {L"ApkpackPreview_Text", L"kApkpack_preview_rule"},
    {L"ApkpackTitle_Edit", kNamePlaceholderKey},
    {L"ApkpackDescribe_RichEdit", kDescriptionPlaceholderKey},
    {L"ApkpackVideoFile_Button", L"kApkpack_choose"},
    {L"ApkpackOutPutTest_Button", L"kApkpack_pack_test"},
    {L"ApkpackOutPutFormal_Button", L"kApkpack_pack_formal"},
};

// The two parts are joined without a separator, so programFolder() has to end in one. The picked
// files, the tool's run and the finished package all meet in this folder.
std::string workFolder() { return zth::sys::programFolder() + kWorkFolderName; }

// The name of a path after its last separator.
std::wstring fileNameOf(const std::wstring& path) {
    // Both separators count: "/a/b.mp4" gives "b.mp4", a path without a separator comes back
    // whole, and a path ending in one gives an empty name.
    const std::size_t slash = path.find_last_of(L"/\\");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// The package file is named after the name: it must stay one file name of the work folder.
bool isOneFileName(const std::wstring& name) {
    if (name == L"." || name == L"..")
        return false;
    for (const wchar_t c : name) {
        // A separator would lead the package path out of the work folder. Spaces and control
        // characters are refused too, so "My Ocean" fails while "MyOcean" passes. The empty name
        // would pass here; firstFieldFault has turned it away before.
        if (c == L' ' || c == L'/' || c == L'\\' || c < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

// Gives null both when the layout has no control of that name and when the control is of another
// class, so the members filled through it are tested before use.
template <class Control>
Control* findAs(CPaintManagerUI& manager, const wchar_t* name) {
    return dynamic_cast<Control*>(manager.FindControl(name));
}

}  // namespace

UINT OpenApkPackPage(HWND owner) {
    // The page lives on this stack frame for as long as ShowModal runs. A window that cannot be
    // created gives 0.
    CResApkPackPage page;
    // Titled as its heading, for the desktop's window lists.
    if (page.Create(owner, GetLanguageText(L"kApkpack_title").c_str(), kWindowStyle, kWindowExStyle) == nullptr)
        return 0;
    page.CenterWindow();
    return page.ShowModal();
}

CResApkPackPage::~CResApkPackPage() = default;

// The layout names this class for a control the library does not build itself. Null says that the
// class is not one of the page's own. choosePreview needs the real CLabelButtonUI type, since it
// calls setPicture on it.
CControlUI* CResApkPackPage::CreateControl(LPCTSTR pstrClass) {
    if (std::wcscmp(pstrClass, L"LabelButton") == 0)
        return new CLabelButtonUI(L"", false, false);
    return nullptr;
}

LPCTSTR CResApkPackPage::GetWindowClassName() const { return L"ApkPackPage"; }

// The worker thread reaches the page only through posted messages, so the page's members are
// touched on the window's own thread alone. wParam carries the run id; the exit status in lParam
// is not passed on, because copyApkOut judges a run by its package file.
LRESULT CResApkPackPage::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case zth::win::WM_PACKING_FINISHED: return onPackFinished(wParam);
    case zth::win::WM_PACKING_FAILED: return onPackFailed(wParam);
    case kPackStartFailedMessage: return onPackStartFailed(wParam);
    default: return WindowImplBase::HandleMessage(uMsg, wParam, lParam);
    }
}

// The page is a local variable of OpenApkPackPage, so nothing may delete it when its window is
// destroyed.
void CResApkPackPage::OnFinalMessage(HWND) {}

CDuiString CResApkPackPage::GetSkinFolder() { return L"skin/ZRThemeDesign"; }

CDuiString CResApkPackPage::GetSkinFile() { return L"ApkPackPage.xml"; }

LRESULT CResApkPackPage::OnCreate(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) {
    // The layout's pictures are found in the skin folder.
    if (CPaintManagerUI::GetResourcePath().IsEmpty())
        CPaintManagerUI::SetResourcePath((CPaintManagerUI::GetInstancePath() + GetSkinFolder()).GetData());
    // The base class builds the controls from the layout, so the resource path has to be set
    // before this call and the control searches have to come after it.
    const LRESULT result = WindowImplBase::OnCreate(uMsg, wParam, lParam, bHandled);
    if (result != 0)
        return result;
    CPaintManagerUI& pm = m_PaintManager;
    // Escape closes the window as its x does.
    pm.SetCancelButton(L"ApkpackClose_Button");
    _body = pm.FindControl(L"ApkPackPageMainWnd_Ver");
    _totalTitleLabel = findAs<CLabelUI>(pm, L"ApkpackTotalTitle_Label");
    _titleLabel = findAs<CLabelUI>(pm, L"ApkpackTitle_Label");
    _nameLabel = findAs<CLabelUI>(pm, L"ApkpackName_Label");
    _describeLabel = findAs<CLabelUI>(pm, L"ApkpackDescribe_Label");
    _videoFileLabel = findAs<CLabelUI>(pm, L"ApkpackVideoFile_Label");
    _videoFileText = findAs<CLabelUI>(pm, L"ApkpackVideoFile_Text");
    _iconLabel = findAs<CLabelUI>(pm, L"ApkpackIcon_Label");
    _previewLabel = findAs<CLabelUI>(pm, L"ApkpackPreview_Label");
    _iconText = findAs<CLabelUI>(pm, L"ApkpackIcon_Text");
    _previewText = findAs<CLabelUI>(pm, L"ApkpackPreview_Text");
    _titleEdit = findAs<CEditUI>(pm, L"ApkpackTitle_Edit");
    _nameEdit = findAs<CEditUI>(pm, L"ApkpackName_Edit_2");
    _describeEdit = findAs<CRichEditUI>(pm, L"ApkpackDescribe_RichEdit");
    _videoFileEdit = findAs<CEditUI>(pm, L"ApkpackVideoFile_Edit");
    _closeButton = findAs<CButtonUI>(pm, L"ApkpackClose_Button");
    _videoFileButton = findAs<CButtonUI>(pm, L"ApkpackVideoFile_Button");
    _iconButton = findAs<CButtonUI>(pm, L"ApkpackIcon_Button");
    _previewButton = findAs<CLabelButtonUI>(pm, L"ApkpackPreview_Button");
    _testButton = findAs<CButtonUI>(pm, L"ApkpackOutPutTest_Button");
    _formalButton = findAs<CButtonUI>(pm, L"ApkpackOutPutFormal_Button");
    // Neither kind is chosen yet; the pack buttons set 0 for a test package and 1 for a formal one
    // before they call packApk.
    _buildKind = -1;
    _iconChosen = false;
    _previewChosen = false;
    applyCaptions();
    return 0;
}

void CResApkPackPage::applyCaptions() {
    for (const Caption& caption : kCaptions) {
        if (CControlUI* control = m_PaintManager.FindControl(caption.control))
            control->SetText(GetLanguageText(caption.key).c_str());
    }
}

void CResApkPackPage::Notify(TNotifyUI& msg) {
    if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender != nullptr) {
        const CDuiString& name = msg.pSender->GetName();
        if (name == L"ApkpackClose_Button") {
            Close(kCloseResult);
        } else if (name == L"ApkpackVideoFile_Button") {
            chooseVideo();
        } else if (name == L"ApkpackIcon_Button") {
            chooseIcon();
        } else if (name == L"ApkpackPreview_Button") {
            choosePreview();
        } else if (name == L"ApkpackOutPutTest_Button") {
            // runPacker reads the kind from this member, so it must be set before packApk is
            // called.
            _buildKind = 0;
            packApk();
        } else if (name == L"ApkpackOutPutFormal_Button") {
            _buildKind = 1;
            packApk();
        }
    }
    // These run for every notification, clicks included; choosePlaceholder drops those whose
    // sender is not its field.
    checkTitle(msg);
    checkDescription(msg);
}

void CResApkPackPage::checkTitle(TNotifyUI& msg) {
    choosePlaceholder(msg, _titleEdit, kNamePlaceholderKey);
}

void CResApkPackPage::checkDescription(TNotifyUI& msg) {
    choosePlaceholder(msg, _describeEdit, kDescriptionPlaceholderKey);
}

void CResApkPackPage::choosePlaceholder(TNotifyUI& msg, CControlUI* field, const wchar_t* placeholderKey) {
    if (field == nullptr || msg.pSender != field)
        return;
    // An empty field is shown by putting the placeholder in as its text, so the text alone tells
    // the states apart. A user who types exactly the placeholder is treated as having typed
    // nothing.
    const std::wstring text = textOf(field);
    const std::wstring placeholder = GetLanguageText(placeholderKey);
    // The edit and the rich edit are handled through their own classes, because the field arrives
    // as a plain control pointer.
    const auto setColor = [field](DWORD color) {
        if (auto* edit = dynamic_cast<CEditUI*>(field))
            edit->SetTextColor(color);
        else if (auto* rich = dynamic_cast<CRichEditUI*>(field))
            rich->SetTextColor(color);
    };
    if (msg.sType == DUI_MSGTYPE_SETFOCUS && text == placeholder) {
        field->SetText(L"");
        setColor(kTypedTextColor);
    } else if (msg.sType == DUI_MSGTYPE_KILLFOCUS && text.empty()) {
        field->SetText(placeholder.c_str());
        setColor(kPlaceholderColor);
    }
}

std::wstring CResApkPackPage::textOf(CControlUI* control) const {
    return control != nullptr ? control->GetText().str() : std::wstring();
}

std::wstring CResApkPackPage::pickFile(CControlUI* button, const wchar_t* captionKey, const wchar_t* pattern) {
    // Caption, zero, pattern, zero, and the closing zero of the string.
    std::wstring filter = GetLanguageText(captionKey);
    // The zeros are part of the string's content, so size() counts them. With a caption of 5
    // characters and "*.mp4" the size is 5 + 1 + 5 + 1 = 12; the call below adds the terminator
    // and passes 13 wide characters as a byte count.
    filter += L'\0';
    filter += pattern;
    filter += L'\0';
    wchar_t path[kDialogPathCapacity] = {};
    // The button stays disabled while the dialog is open, so that a second click cannot open
    // another one, and is enabled again whether or not a file was chosen.
    if (button != nullptr)
        button->SetEnabled(false);
    const bool chosen =
        OpenFileDialog(path, kDialogPathCapacity, filter.c_str(), (filter.size() + 1) * sizeof(wchar_t));
    if (button != nullptr)
        button->SetEnabled(true);
    return chosen ? std::wstring(path) : std::wstring();
}

// The copy has a fixed name, so a later pick replaces the earlier one and the packing command can
// name its inputs without knowing the user's paths. Packing uses the file as it was when picked,
// even if the original is changed or removed afterwards.
bool CResApkPackPage::copyIntoWorkFolder(const std::wstring& source, const char* name) {
    const std::string folder = workFolder();
    return makeDirs(folder) && zth::sys::copyFileAtomically(WstringToUtf8(source), folder + "/" + name);
}

void CResApkPackPage::chooseVideo() {
    const std::wstring path = pickFile(_videoFileButton, kVideoFilterKey, L"*.mp4");
    if (path.empty())
        return;
    char brand[32] = {};
    std::uint32_t fileBytes = 0;
    std::uint32_t seconds = 0;
    std::uint32_t framesPerSecond = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // The file is read before anything is compared, since the checks below use the size and
    // dimensions filled in here. The brand, the duration and the frame rate are read but not
    // checked.
    if (!ReadMp4VideoInfo(WstringToUtf8(path).c_str(), brand, sizeof brand, &fileBytes, &seconds, &framesPerSecond,
                          &width, &height)) {
        WarnByKey(L"kWarn_upload_correct_unlock_video_nine_files");
        return;
    }
    if (width != kVideoWidth || height != kVideoHeight) {
        WarnByKey(L"kWarn_upload_correct_unlock_video_wallpaper_format");
        return;
    }
    // The limit itself is refused: 15 MiB is 15,728,640 bytes, so the largest accepted video has
    // 15,728,639.
    if (fileBytes >= kVideoBytesLimit) {
        WarnByKey(L"kWarn_upload_correct_unlock_video_nine_size");
        return;
    }
    // The name is shown only after the copy succeeded, because firstFieldFault takes text in this
    // field as the sign that a video has been chosen. A refused pick leaves the earlier name and
    // copy in place.
    if (copyIntoWorkFolder(path, kVideoCopy) && _videoFileEdit != nullptr)
        _videoFileEdit->SetText(fileNameOf(path).c_str());
}

// The common path of the icon and the preview. A returned path means that the picture passed the
// checks and lies in the work folder; an empty one covers a cancelled dialog, a refused picture
// and a failed copy alike.
std::wstring CResApkPackPage::pickPicture(const PictureChoice& choice) {
    const std::wstring path = pickFile(choice.button, choice.filterKey, choice.pattern);
    if (path.empty())
        return {};
    int width = 0;
    int height = 0;
    // CheckUploadImage also fills in width and height, so it must come before the comparison
    // below. The content is checked separately, because the dialog's pattern looks only at the
    // file's name.
    if (!CheckUploadImage(path, width, height, true, kPictureLimitKB, L"kWarn_upload_lessthenoneM_pic") ||
        !CheckPictureContent(path, PictureKinds::PngOrJpeg))
        return {};
    if (width != choice.width || height != choice.height) {
        WarnByKey(choice.sizeWarning);
        return {};
    }
    return copyIntoWorkFolder(path, choice.copyName) ? path : std::wstring();
}

void CResApkPackPage::chooseIcon() {
    const std::wstring path = pickPicture(
        {_iconButton, kIconFilterKey, L"*.png", kIconSide, kIconSide, L"kWarn_upload_static_icon_9", kIconCopy});
    if (path.empty())
        return;
    if (_iconButton != nullptr)
        _iconButton->SetBkImage(path.c_str());
    // Set only after a successful copy and not cleared by a later cancelled or refused pick, since
    // the earlier copy is then still in the work folder. The preview's flag works the same way.
    _iconChosen = true;
}

void CResApkPackPage::choosePreview() {
    const std::wstring path = pickPicture({_previewButton, kPreviewFilterKey, L"*.jpg", kPreviewWidth,
                                           kPreviewHeight, L"kWarn_upload_correct_unlock_pic", kPreviewCopy});
    if (path.empty())
        return;
    if (_previewButton != nullptr)
        _previewButton->setPicture(path);
    _previewChosen = true;
}

// Returns the key of the first fault, or null when the fields may be packed. Missing input is
// reported ahead of forbidden characters: the name "a b" with no icon chosen gives
// kWarn_parameter_cannot_empty, and kWarn_apktitle_include_ch comes only once the icon is there.
const wchar_t* CResApkPackPage::firstFieldFault() const {
    const std::wstring name = textOf(_titleEdit);
    const std::wstring packageName = textOf(_nameEdit);
    const std::wstring description = textOf(_describeEdit);
    if (name.empty() || name == GetLanguageText(kNamePlaceholderKey))
        return L"kWarn_parameter_cannot_empty";
    // The length is counted in wide characters and a name of exactly kNameLimit passes. The
    // "_Test" that a test package adds later is not counted.
    if (name.size() > kNameLimit)
        return L"kWarn_apkputput_title_less_twenty";
    if (packageName.empty())
        return L"kWarn_parameter_cannot_empty";
    if (description.empty() || description == GetLanguageText(kDescriptionPlaceholderKey))
        return L"kWarn_parameter_cannot_empty";
    if (textOf(_videoFileEdit).empty() || !_iconChosen || !_previewChosen)
        return L"kWarn_parameter_cannot_empty";
    if (!isOneFileName(name))
        return L"kWarn_apktitle_include_ch";
    if (!IsValidPackageName(WstringToAnsi(packageName).c_str()))
        return L"kWarn_apkname_include_ch";
    if (description.find_first_of(L"<>") != std::wstring::npos)
        return L"kWarn_apkdesc_include_ch";
    return nullptr;
}

// The check warns about one fault at a time, and the packer is not started until none is left.
void CResApkPackPage::packApk() {
    if (const wchar_t* fault = firstFieldFault()) {
        WarnByKey(fault);
        return;
    }
    runPacker();
}

// Starts the tool on a worker and holds the user in the modal wait window until a message or the
// wait's own end closes it. The question for the folder or the warning follows only after the wait
// window is gone. The fields are taken as checked by firstFieldFault.
void CResApkPackPage::runPacker() {
    const bool test = _buildKind == 0;
    const std::string name = WstringToUtf8(textOf(_titleEdit));
    const std::string description = WstringToUtf8(textOf(_describeEdit));
    const std::string tools = zth::sys::programFolder() + "tools/";
    const std::string folder = workFolder();
    // For the name "Ocean" a test run expects "Ocean_Test.apk" and a formal one "Ocean.apk". The
    // name is kept in a member because the copy happens after the run, when the field may hold
    // something else.
    _runApkName = name + (test ? "_Test" : "") + ".apk";
    // A package left by an earlier run must not pass for this run's.
    std::error_code error;
    std::filesystem::remove(folder + "/" + _runApkName, error);

    PackCommand command;
    command.program = tools + "java";
    // The arguments are handed over as a vector, so a description with spaces or quotes stays one
    // argument. The "./" paths resolve against workFolder, set below. The name argument must match
    // _runApkName without its ".apk", as the finished package is looked for under that name.
    command.arguments = {command.program,
                         "-jar",
                         tools + "videoTool.jar",
                         test ? "true" : "false",
                         std::string("./") + kVideoCopy,
                         std::string("./") + kPreviewCopy,
                         std::string("./") + kIconCopy,
                         kPackagePrefix + WstringToUtf8(textOf(_nameEdit)),
                         "false",
                         test ? name + "_Test" : name,
                         description,
                         description,
                         "true"};
    command.workFolder = folder;
    // A new id makes the messages of older runs stale: if run 3 ends after run 4 has started, its
    // message carries 3, differs from _runId and is ignored.
    const PackRunTarget target{m_hWnd, ++_runId};
    // Cleared before the worker starts, so that a result seen after the wait belongs to this run.
    _waitEnd = WaitEnd::none;
    // The command and the target are captured by value, because the worker may outlive this call
    // when the wait ends first. The thread does not touch the page itself; a failed start is
    // posted to the window like any other outcome.
    StartShellWorker([command, target](std::stop_token stop) {
        if (!RunCommandAndNotifyWrapper(command, target, stop))
            zth::win::PostMessageW(target.window, kPackStartFailedMessage, target.runId, 0);
    });

    _loading = std::make_unique<CResApkPackLoading>();
    _loading->setTimeoutSeconds(kPackTimeoutSeconds);
    _loading->setExpiryTarget(m_hWnd, _runId);
    // Without a wait window the run still goes on: _loading is then reset, and the run's message
    // is handled directly by onPackFinished or onPackStartFailed.
    if (_loading->Create(m_hWnd, L"ApkPackLoading", CResApkPackLoading::kStyle, CResApkPackLoading::kExStyle) !=
        nullptr) {
        _loading->CenterWindow();
        _loading->showPackingText();
        _loading->ShowModal();
    }
    // The wait window is released before any dialog opens, so a message that arrives during the
    // dialog finds _loading null. The result is likewise taken out and cleared first. When it is
    // still none, the wait ended without word from the worker and nothing more is done here.
    _loading.reset();
    const WaitEnd end = _waitEnd;
    _waitEnd = WaitEnd::none;
    if (end == WaitEnd::finished)
        askFolderAndCopy();
    else if (end == WaitEnd::startFailed)
        WarnByKey(L"kWarn_start_up_jar_procedure_fail");
}

// Only records the outcome and ends the wait; runPacker acts on it once ShowModal has returned, so
// that no dialog opens inside the wait window's modal loop. _loading must not be null, which both
// callers test.
void CResApkPackPage::endWaiting(WaitEnd end) {
    _waitEnd = end;
    _loading->finish();
}

LRESULT CResApkPackPage::onPackFinished(WPARAM runId) {
    if (runId != _runId)
        return 0;
    // With no wait window open, as when the wait ended before the tool did, nobody is left in
    // runPacker to act on the result, so the folder is asked for here. The late package of the
    // latest run is therefore still offered.
    if (_loading != nullptr)
        endWaiting(WaitEnd::finished);
    else
        askFolderAndCopy();
    return 0;
}

LRESULT CResApkPackPage::onPackFailed(WPARAM runId) {
    // The run id is left as it is, so a finish message of the same run that comes after this
    // warning is still accepted.
    if (runId == _runId)
        WarnByKey(L"kWarn_apkoutput_fail");
    return 0;
}

LRESULT CResApkPackPage::onPackStartFailed(WPARAM runId) {
    if (runId != _runId)
        return 0;
    if (_loading != nullptr)
        endWaiting(WaitEnd::startFailed);
    else
        WarnByKey(L"kWarn_start_up_jar_procedure_fail");
    return 0;
}

void CResApkPackPage::askFolderAndCopy() {
    wchar_t chosen[kDialogPathCapacity] = {};
    // Cancelling here, or at the question about an existing file, ends without a copy; the package
    // stays in the work folder until a run with the same package name removes it.
    if (!BrowseFolderDialog(chosen, m_hWnd))
        return;
    const std::string target = WstringToUtf8(chosen) + "/" + _runApkName;
    std::error_code error;
    // The question comes up only when the target exists, and anything but OK keeps the existing
    // file.
    if (std::filesystem::exists(target, error) &&
        ShowMessageBoxByKeys(L"kWarn_apkout_similar", kWarningTitleKey, nullptr, kMessageBoxOkCancel, 0, L"", L"") !=
            kMessageBoxOk)
        return;
    copyApkOut(workFolder() + "/" + _runApkName, target);
}

void CResApkPackPage::copyApkOut(const std::string& source, const std::string& target) {
    std::error_code error;
    // The presence of the package decides between success and failure, whatever the tool's exit
    // status was. This relies on runPacker having removed an older package of the same name before
    // the run. The copy is atomic, so a failure leaves no half-written package under the target's
    // name.
    const bool copied = std::filesystem::is_regular_file(source, error) && zth::sys::copyFileAtomically(source, target);
    WarnByKey(copied ? L"kWarn_apkoutput_success" : L"kWarn_apkoutput_fail");
    // The main window is shown after a failed copy as well as after a successful one, once the
    // message box has been closed.
    if (g_mainWindowHandle != nullptr)
        zth::win::ShowWindow(g_mainWindowHandle, zth::win::SW_SHOW);
}
