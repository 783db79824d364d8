// The simple page's frame: building it for a module, the set pages beside the previews, and the
// notifications that reach every simple page (refresh, batch buttons, dropped files, return to the
// theme list).
#include "editkit/simple/colorAndPictureManagerPage.h"

#include <algorithm>

#include "editkit/device/resApkPackLoading.h"
#include "editkit/pictures/fileDialogs.h"
#include "editkit/simple/colorAndPictureSetPage.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/utf.h"
#include "platform/win/screen.h"
#include "ui/linesAndBoxes.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/resEditErrorPage.h"
#include "ui/shellState.h"
#include "ui/uiHelpers.h"

namespace {

constexpr DWORD kSeparatorColor = 0xFFE2E2E2;
// Column widths at full scale, and those used at 1024 pixels or less instead of the scaled ones.
constexpr int kPreviewColumnWidth = 890;
// At a scale of 0.8 the scaled columns would be 712 and 224 wide; the narrow pair gives the set
// pages more room at the expense of the previews.
constexpr int kSideColumnWidth = 280;
constexpr int kNarrowPreviewColumnWidth = 688;
constexpr int kNarrowSideColumnWidth = 260;
// The filter holds pairs of label and pattern separated by nulls, and the literal's own terminator
// supplies the closing second null. Its size has to come from sizeof, as a string length would
// stop at the first null.
constexpr wchar_t kBatchFilter[] = L"png文件(*.png)\0*.png\0";

// The option buttons of the modules that show a simple page on VEXO9.1 themes.
constexpr const wchar_t* kSimpleModuleButtons[] = {L"ResEditLauncherBtn", L"ResEditGobleSetBtn", L"ResEditContactsBtn",
                                                   L"ResEditMmsBtn", L"ResEditSystemuiBtn"};

std::wstring wide(const std::string& text) {
    return zth::sys::utf8ToWide(text);
}

}  // namespace

CColorAndPictureManagerPage::CColorAndPictureManagerPage(CPaintManagerUI* manager) : _manager(manager) {
    if (_manager != nullptr)
        _errorArea = _manager->FindControl(L"ResEditErrorHorLayout");
}

// The manager would otherwise go on notifying a destroyed page. It is used here, so it has to
// outlive the page.
CColorAndPictureManagerPage::~CColorAndPictureManagerPage() {
    if (_manager != nullptr)
        _manager->RemoveNotifier(this);
}

void CColorAndPictureManagerPage::DoInit() {
    CContainerUI::DoInit();
    if (_manager != nullptr)
        _manager->AddNotifier(this);
}

// The limit has to be set before the base lays out the children. With a page 1000 wide, no insets
// and a set column of 280, room is 1000 - 280 - 1 = 719, so a preview column meant to be 890 wide
// gets 719.
void CColorAndPictureManagerPage::SetPos(RECT rc, bool bNeedInvalidate) {
    if (_previewColumn != nullptr && _sideColumn != nullptr) {
        const RECT inset = GetInset();
        const int room = (rc.right - rc.left) - inset.left - inset.right - _sideColumn->GetFixedWidth() - 1;
        // A page narrower than its set column makes room negative, and the width then stops at 0.
        const int width = std::max(0, std::min(_previewColumnWidth, room));
        if (width != _previewColumn->GetFixedWidth())
            _previewColumn->SetFixedWidth(width);
    }
    CContainerUI::SetPos(rc, bNeedInvalidate);
}

double CColorAndPictureManagerPage::screenScale() {
    const int width = zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN);
    if (width >= 1280)
        return 1.0;
    if (width <= 1024)
        return 0.8;
    return 1024.0 / width;
}

void CColorAndPictureManagerPage::setPreviewSize(int width, int height) {
    _previewWidth = width;
    _previewHeight = height;
}

void CColorAndPictureManagerPage::setPreviewViewSize(int width, int height) {
    _cellWidth = width;
    _cellHeight = height;
}

// The key is set first because the hooks take no argument and find the module in _moduleKey. All
// three hooks run before the layout, since the set pages are made from _previewNames and receive
// pointers into _pictureData.
void CColorAndPictureManagerPage::selectModuleKey(const std::string& moduleKey) {
    _moduleKey = moduleKey;
    initPreviewItems();
    initPreviewPictures();
    initPictureGroups();
    if (!_layoutBuilt) {
        buildLayout();
        _layoutBuilt = true;
    } else {
        // The controls are kept on later calls, but the hooks have refilled the tables, so the set
        // pages must be given their new lists.
        refreshSetPages();
        relabelPreviewHeader();
        _currentPreview = 0;
    }
    resizeSetPages();
}

void CColorAndPictureManagerPage::buildLayout() {
    const double scale = screenScale();
    // The exact comparison holds because screenScale returns 0.8 as a literal. Between the limits
    // 1024 / width stays above it, about 0.8006 at 1279.
    const bool narrow = scale == 0.8;
    auto* outer = new ZVerticalBox;
    Add(outer);
    auto* row = new ZHorizontalBox;
    outer->Add(row);
    row->Add(new ZVerticalBox);
    auto* previewColumn = new ZVerticalBox;
    // The wanted width is kept apart from the column's fixed width, which SetPos may reduce. That
    // lets the column grow back when the page gets wider.
    _previewColumnWidth = narrow ? kNarrowPreviewColumnWidth : static_cast<int>(scale * kPreviewColumnWidth);
    previewColumn->SetFixedWidth(_previewColumnWidth);
    buildPreviewColumn(previewColumn);
    row->Add(previewColumn);
    row->Add(new ZVerticalBox);
    auto* separator = new CControlUI;
    // This one pixel is the 1 that SetPos subtracts when it works out the room for the previews.
    separator->SetFixedWidth(1);
    separator->SetBkColor(kSeparatorColor);
    row->Add(separator);
    auto* sideColumn = new ZVerticalBox;
    sideColumn->SetFixedWidth(narrow ? kNarrowSideColumnWidth : static_cast<int>(scale * kSideColumnWidth));
    buildSetPages(sideColumn);
    row->Add(sideColumn);
    _sideColumn = sideColumn;
}

// The pointer leads into the map's own vector. Adding other previews leaves it valid, but erasing
// this one or rebuilding the table does not, and the set pages then need setData again.
std::vector<SimplePictureGroup>* CColorAndPictureManagerPage::pictureDataOf(const std::wstring& previewName) {
    const auto found = _pictureData.find(previewName);
    return found != _pictureData.end() ? &found->second : nullptr;
}

void CColorAndPictureManagerPage::buildSetPages(ZVerticalBox* column) {
    _setPageTab = new CTabLayoutUI;
    const std::wstring module = wide(_moduleKey);
    // Pages enter the vector and the tab in the order of _previewNames, so one index stands for
    // preview, page and tab alike. setPageAt and onFilesDropped depend on that.
    for (std::size_t i = 0; i < _previewNames.size(); ++i) {
        const std::wstring name = wide(_previewNames[i]);
        auto* page = new CColorAndPictureSetPage(module, name, _manager);
        page->setData(static_cast<int>(i), name, pictureDataOf(name));
        _setPages.push_back(page);
        _setPageTab->Add(page);
    }
    column->Add(_setPageTab);
}

void CColorAndPictureManagerPage::refreshSetPages() {
    markBatchProblems();
    if (_setPageTab == nullptr)
        return;
    // With another count of previews (the launcher of a small theme, or none once the theme is
    // closed) each set page keeps its own preview, but never a list of the picture tables just
    // rebuilt: it takes the new one, or none.
    const bool sameCount = _previewNames.size() == _setPages.size();
    for (std::size_t i = 0; i < _setPages.size(); ++i) {
        // With three names for five pages, _previewNames[3] would not exist, so names are taken by
        // position only when the counts agree.
        const std::wstring name = sameCount ? wide(_previewNames[i]) : _setPages[i]->previewName();
        _setPages[i]->setData(static_cast<int>(i), name, pictureDataOf(name));
    }
}

void CColorAndPictureManagerPage::resizeSetPages() {
    if (!IsVisible())
        return;
    for (CColorAndPictureSetPage* page : _setPages)
        page->relayoutLists();
}

// The page hears its own messages, those of other controls and those without a sender. Its own
// batch messages also go on to onSenderNotify, but the batchUpload at the end is reached only
// without a sender, so one message never starts it twice.
void CColorAndPictureManagerPage::Notify(TNotifyUI& msg) {
    const std::wstring type = msg.sType.str();
    if (msg.pSender == this) {
        if (type == kRefulshPreviewPictureMsg) {
            onRefreshPreviews();
            return;
        }
        if (type == kNotifyDragFileSimple)
            batchUpload(msg);
        else if (type == kNotifyDragFileSimple9png)
            onSliceDone(static_cast<int>(msg.lParam));
    }
    if (msg.pSender != nullptr) {
        onSenderNotify(msg);
    } else if (type == kReloadHistoryThemes) {
        onReloadHistoryThemes();
    } else if (type == kNotifyDragFile) {
        onFilesDropped(msg);
    } else if (type == kNotifyDragFileSimple) {
        batchUpload(msg);
    }
}

// A refresh that arrives while the page is hidden is dropped, not kept for later. Otherwise
// preview 0 is shown again, whichever one was selected.
void CColorAndPictureManagerPage::onRefreshPreviews() {
    if (!IsVisible())
        return;
    if (_manager != nullptr)
        _screenCaptureButton = _manager->FindControl(L"ScreenCaptureBtn");
    if (!_previewNames.empty())
        showPreview(wide(_previewNames.front()), 0);
    if (_previewGrid != nullptr)
        _previewGrid->reloadData();
}

void CColorAndPictureManagerPage::onSenderNotify(TNotifyUI& msg) {
    const std::wstring name = msg.pSender->GetName().str();
    const std::wstring type = msg.sType.str();
    // The row's name ends in this role and begins with "color|", which onColorRowEnter takes
    // apart. The handlers below still get the message afterwards.
    if (name.find(L"color list name") != std::wstring::npos) {
        if (type == kListItemMouseEnter)
            onColorRowEnter(msg);
        else if (type == kListItemMouseLeave)
            hoverColorEntry(std::wstring(), msg, true);
    }
    onBatchButtons(msg);
    // The manager's notifications cover controls of other modules too, and the prefix picks out
    // this page's. An empty key has to be excluded because every name starts with an empty string.
    if (!_moduleKey.empty() && name.starts_with(wide(_moduleKey))) {
        std::vector<std::wstring> pieces;
        splitControlName(name, pieces);
        onColorListEvent(pieces, msg);
    }
    onPreviewMessages(msg);
}

// The marks of the last batch belong to the theme being left, so they go together with the error
// display.
void CColorAndPictureManagerPage::onReloadHistoryThemes() {
    _batchProblems.clear();
    if (g_errorPage != nullptr) {
        g_errorPage->SetVisible(false);
        g_errorPage->setShownFlag(false);
    }
    if (_errorArea != nullptr)
        _errorArea->SetVisible(false);
}

void CColorAndPictureManagerPage::onBatchButtons(TNotifyUI& msg) {
    if (msg.sType.str() != DUI_MSGTYPE_CLICK || msg.pSender == nullptr || _previewNames.empty() ||
        _currentPreview < 0 || static_cast<std::size_t>(_currentPreview) >= _previewNames.size())
        return;
    // The button names carry neither module nor preview, so the user data tells whose button it
    // is: module "contacts" with preview "dial" expects "contacts_dial". Only the current
    // preview's buttons react.
    const std::wstring expected = wide(_moduleKey + "_" + _previewNames[_currentPreview]);
    if (msg.pSender->GetUserData().str() != expected)
        return;
    const std::wstring name = msg.pSender->GetName().str();
    if (name == L"Btn_Upload_Mulite_Files")
        chooseBatchFiles();
    else if (name == L"Btn_Upload_Mulite_File_Msg")
        ShowMessageBoxByKeys(L"kCommon_upload_picture_info", L"kDialog_Title_Desc_Info", g_mainWindowHandle,
                             kOkButtonOnly, 0, L"", L"");
}

void CColorAndPictureManagerPage::chooseBatchFiles() {
    // The list is emptied before the dialog opens. After a cancelled dialog the message below is
    // still sent, with no files, and not with those of the previous batch.
    _batchFiles.clear();
    std::vector<std::wstring> names;
    wchar_t folder[kDialogPathCapacity] = {};
    if (OpenPictureFilesDialog(names, folder, kBatchFilter, sizeof(kBatchFilter)))
        for (const std::wstring& name : names)
            _batchFiles.push_back(folder + name);
    // The last argument queues the message, so the upload starts from Notify after this handler
    // has returned.
    if (_manager != nullptr)
        _manager->SendNotify(this, kNotifyDragFileSimple, 0, 0, true);
}

// A drop has no sender and reaches every page that listens. It counts only when it lands on this
// page's set pages while the one shown has its picture tab open.
void CColorAndPictureManagerPage::onFilesDropped(TNotifyUI& msg) {
    if (_setPageTab == nullptr)
        return;
    const auto drop = reinterpret_cast<zth::win::HDROP>(msg.wParam);
    if (!IsDropPointInControl(drop, _setPageTab))
        return;
    const int shown = _setPageTab->GetCurSel();
    if (shown < 0 || static_cast<std::size_t>(shown) >= _setPages.size() || !_setPages[shown]->isPictureTabShown())
        return;
    // Dropped files replace the earlier list and then take the same route as files chosen in the
    // dialog.
    _batchFiles = GetDroppedFiles(drop);
    if (_manager != nullptr)
        _manager->SendNotify(this, kNotifyDragFileSimple, 0, 0, true);
}

bool CColorAndPictureManagerPage::isSimpleModuleShown() const {
    if (g_currentTheme == nullptr || _manager == nullptr || g_currentTheme->getVersion() != kVersionVexo91)
        return false;
    for (const wchar_t* name : kSimpleModuleButtons) {
        // FindControl may give null or a control of another kind; the cast turns both into null,
        // and that button counts as not selected.
        auto* option = dynamic_cast<COptionUI*>(_manager->FindControl(name));
        if (option != nullptr && option->IsSelected())
            return true;
    }
    return false;
}
