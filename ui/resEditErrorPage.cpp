// The theme error page: its lines, its view and the saved report.
#include "ui/resEditErrorPage.h"

#include <algorithm>
#include <optional>

#include "model/theme/themeResource.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/atomicFile.h"
#include "platform/win/dialogs.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/uiHelpers.h"
#include "ui/zLinesView.h"

namespace {

// Entries of the common-setting pictures that the page leaves out and does not count.
constexpr const char* kUnlistedEntries[] = {
    "recorder/commonSetting/image",
    "phone/commonSetting/image",
    "telecom/commonSetting/image",
};

// The export button's place: from the page's left edge, and from the window's bottom edge to its top.
constexpr int kExportButtonLeft = 158;
constexpr int kExportButtonFromBottom = 65;

// Each line of the view is this high; the heading and the time take two.
constexpr int kLineHeight = 50;
// Between the end of the part of the page that shows the report and the export button below it.
constexpr int kGapAboveExportButton = 8;

// The messaging preview picture has a text of its own on VEXO9.1 themes.
constexpr const wchar_t* kMmsPreviewSegment = L"preview_mms_0.jpg";
constexpr const wchar_t* kMmsPreviewVexo91Key = L"preview_mms_0.jpg_9";

bool openThemeIsVexo91() {
    return g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91;
}

std::wstring versionLabel() {
    const int version = g_currentTheme != nullptr ? g_currentTheme->getVersion() : -1;
    if (version == kVersionVexo91)
        return L"VEXO9.1:";
    if (version == kVersionVexo80)
        return L"VEXO8.0:";
    return L"VEXO5.0:";
}

bool isUnlisted(const std::string& entry) {
    for (const char* unlisted : kUnlistedEntries) {
        if (entry.find(unlisted) != std::string::npos)
            return true;
    }
    return false;
}

// A path segment in the current language, or as written when the language has no text for it.
std::wstring segmentText(const std::wstring& segment, bool vexo91) {
    const std::wstring key = vexo91 && segment == kMmsPreviewSegment ? kMmsPreviewVexo91Key : segment;
    std::wstring text = GetLanguageText(key);
    return text.empty() ? segment : text;
}

std::wstring reportLine(int number, const std::wstring& entry, bool vexo91) {
    std::wstring line = std::to_wstring(number) + L".";
    const std::size_t lastSlash = entry.rfind(L'/');
    if (lastSlash != std::wstring::npos) {
        for (std::size_t start = 0; start <= lastSlash;) {
            const std::size_t end = entry.find(L'/', start);
            const std::wstring segment = entry.substr(start, end - start);
            if (segment != L"preview")
                line += segmentText(segment, vexo91) + L"/";
            start = end + 1;
        }
    }
    // The reason: a code or the name of what is missing, empty when the language has no text for it.
    line += GetLanguageText(lastSlash == std::wstring::npos ? entry : entry.substr(lastSlash + 1));
    return line + L"\n";
}

// The report file's line ends are CR LF.
std::string withCrLf(const std::string& text) {
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n')
            result += '\r';
        result += c;
    }
    return result;
}

}  // namespace

CResEditErrorPage::CResEditErrorPage(CPaintManagerUI* manager) : ZLayoutPage(manager, L"res_edit_error_page.xml") {}

bool CResEditErrorPage::matchesText(std::wstring text) const {
    return text == _themeText;
}

void CResEditErrorPage::initControls() {
    if (paintManager() == nullptr)
        return;
    _errorLayout = dynamic_cast<CContainerUI*>(paintManager()->FindControl(L"errorVerLayout"));
    // Ten thousand errors show as fast as ten: the view lays out only the lines it shows.
    _reportView = new ZLinesView;
    _exportButton = new CButtonUI;
    _exportButton->SetAttribute(L"width", L"80");
    _exportButton->SetAttribute(L"height", L"30");
    _exportButton->SetAttribute(L"bkcolor", L"0xFF007DFF");
    _exportButton->SetAttribute(L"float", L"true");
    _exportButton->SetAttribute(L"textcolor", L"#FFFFFFFF");
    _exportButton->SetAttribute(L"align", L"#center");
    _exportButton->SetAttribute(L"name", L"ResErrorPageOutput");
    _exportButton->SetAttribute(L"text", GetLanguageText(L"kEmport").c_str());
    if (_errorLayout != nullptr) {
        _errorLayout->Add(_reportView);
        _errorLayout->Add(_exportButton);
        placeExportButton(paintManager()->GetClientSize().cy);
    } else {
        // A layout without its container has nowhere to show them.
        delete _reportView;
        delete _exportButton;
        _reportView = nullptr;
        _exportButton = nullptr;
    }
}

void CResEditErrorPage::onNotify(TNotifyUI& msg) {
    if (msg.pSender == nullptr)
        return;
    if (msg.sType == DUI_MSGTYPE_CLICK) {
        if (msg.pSender == _exportButton && _exportButton != nullptr)
            exportReport();
    } else if (msg.sType == kNotifyErrorListMsg) {
        if (const auto* errors = reinterpret_cast<const std::vector<std::string>*>(msg.wParam))
            _errors = *errors;
        if (CControlUI* toggle = paintManager()->FindControl(kErrorToggleName))
            toggle->SetBkImage(kErrorToggleShownImage);
        showList();
        if (const auto* themeText = reinterpret_cast<const std::wstring*>(msg.lParam))
            _themeText = *themeText;
    } else if (msg.sType == kNotifyErrorListRefresh) {
        showList();
    }
}

void CResEditErrorPage::placeExportButton(int windowHeight) {
    _windowHeight = windowHeight;
    placeExportButton();
}

void CResEditErrorPage::SetPos(RECT rc, bool bNeedInvalidate) {
    _top = rc.top;
    _bottom = rc.bottom;
    placeExportButton();
    ZLayoutPage::SetPos(rc, bNeedInvalidate);
}

void CResEditErrorPage::placeExportButton() {
    if (_exportButton == nullptr)
        return;
    // A floating control is placed from the top of its container, which the layout puts at the
    // page's top, below the main window's top bar: without that offset the button would sit
    // below the window's edge.
    const int top = _windowHeight - kExportButtonFromBottom - _top;
    const SIZE place = _exportButton->GetFixedXY();
    if (place.cx != kExportButtonLeft || place.cy != top) {
        const std::wstring pos = std::to_wstring(kExportButtonLeft) + L"," + std::to_wstring(top) + L",0,0";
        _exportButton->SetAttribute(L"pos", pos.c_str());
    }
    // The report shows above the button, at rest and at its end: the layout's inset keeps the
    // room from the button's top to the end of the page clear of the report, which the layout
    // clips there (the floating button shows in the inset); no less than the inset at its top.
    RECT inset = _errorLayout->GetInset();
    const int room = std::max(static_cast<int>(inset.top), _bottom - _top - top + kGapAboveExportButton);
    if (inset.bottom != room) {
        inset.bottom = room;
        _errorLayout->SetInset(inset);
    }
}

int CResEditErrorPage::shownEntries() const {
    int count = 0;
    for (const std::string& entry : _errors)
        count += isUnlisted(entry) ? 0 : 1;
    return count;
}

std::wstring CResEditErrorPage::reportLines() const {
    const bool vexo91 = openThemeIsVexo91();
    std::wstring lines;
    int number = 0;
    for (const std::string& entry : _errors) {
        if (!isUnlisted(entry))
            lines += reportLine(++number, Utf8ToWstring(entry), vexo91);
    }
    return lines;
}

void CResEditErrorPage::showList() {
    if (_errors.empty() || _reportView == nullptr)
        return;
    std::wstring name;
    if (CControlUI* title = paintManager()->FindControl(L"ThemeTitle")) {
        const std::vector<std::wstring> fields = SplitString(title->GetText().str(), L":");
        if (fields.size() > 1)
            name = fields[1];
    }
    _reportView->SetFixedHeight((shownEntries() + 2) * kLineHeight);
    _reportView->SetText((versionLabel() + name + L"\n" + LocalTimeText() + L"\n" + reportLines()).c_str());
    // Each report starts anew at its top, as the first one did: a scroll kept at the end of the
    // last one would measure every line of the new one at once, and the page's range would stay
    // with the height foreseen for them, short of their end.
    _errorLayout->SetScrollPos(SIZE{0, 0});
    _exportButton->SetText(GetLanguageText(L"kEmport").c_str());
    Invalidate();
}

void CResEditErrorPage::exportReport() {
    CControlUI* title = paintManager()->FindControl(L"ThemeTitle");
    const std::wstring titleText = title != nullptr ? title->GetText().str() : std::wstring();
    const std::wstring report = _errors.empty() ? std::wstring() : LocalTimeText() + L"\n" + reportLines();

    zth::win::SaveFileRequest request;
    request.title = GetLanguageText(L"kDialog_Title_save_report");
    request.filters = {{L"text file(*.txt)", L"*.txt"}};
    request.defaultExtension = L"txt";
    const std::size_t colon = titleText.find(L':');
    request.initialName = colon == std::wstring::npos ? titleText : titleText.substr(colon + 1);
    request.overwritePrompt = true;
    request.purpose = "reports";
    // The dialog accepts a name that does not exist yet: the report makes the file.
    const std::optional<std::wstring> path = zth::win::ShowSaveFileDialog(request);
    if (!path)
        return;
    // Written whole or not at all, so a failed save never leaves half a report over an older one;
    // like a file that cannot be opened, a failed write ends the export without a message.
    zth::sys::writeFileAtomically(WstringToUtf8(*path), withCrLf(WstringToUtf8(titleText + L"\n" + report)));
}
