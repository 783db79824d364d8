// The video-wallpaper packing window: the designer names a live-wallpaper package, picks its video,
// icon and preview picture (each checked and copied into the work folder zth_apk_tools/ of the
// program folder as soon as it is picked) and has tools/videoTool.jar build a test or a formal
// APK there behind the wait window; the package is then copied to a folder the designer chooses.
#pragma once

#include <memory>
#include <string>

#include "editkit/device/resApkPackLoading.h"
#include "platform/duilib/windowImplBase.h"
#include "platform/win/winTypes.h"
#include "ui/duiNames.h"

class CLabelButtonUI;

// Opens the packing window modally over `owner` (the main window's "VideoWallBtn"): created with
// the title "ApkPackPage", centred, and run until the designer closes it. Its result, 8 after
// the close button.
UINT OpenApkPackPage(HWND owner);

// One object per opening, on the opener's stack; the window's runs and their wait windows live
// on the UI thread, the java child on a shell worker that only posts to the window.
class CResApkPackPage : public WindowImplBase {
public:
    // The worker's word that java could not be started (wParam the run id).
    static constexpr UINT kPackStartFailedMessage = zth::win::WM_USER + 224;
    // The name's longest length, in characters.
    static constexpr std::size_t kNameLimit = 20;

    CResApkPackPage() = default;
    ~CResApkPackPage() override;

    // The window's paint manager, for those who look into its tree.
    CPaintManagerUI& paintManager() { return m_PaintManager; }

    void Notify(TNotifyUI& msg) override;
    // Answers the layout tag "LabelButton" (the preview button) with a picture button that paints
    // as any button until it is given a picture.
    CControlUI* CreateControl(LPCTSTR pstrClass) override;

protected:
    // "ApkPackPage".
    LPCTSTR GetWindowClassName() const override;
    // WM_PACKING_FINISHED to onPackFinished, WM_PACKING_FAILED to onPackFailed, the start
    // failure to onPackStartFailed, everything else to the window base.
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // Nothing: the object belongs to its opener.
    void OnFinalMessage(HWND hWnd) override;
    CDuiString GetSkinFolder() override;
    CDuiString GetSkinFile() override;
    // Builds the layout, finds the controls and, with the English interface, sets its captions.
    LRESULT OnCreate(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

    // java of the latest run has ended: the wait ends, and the folder question and the copy follow
    // (at once when the wait has already timed out). An older run's end is ignored.
    virtual LRESULT onPackFinished(WPARAM runId);
    // The latest run's wait timed out: "kWarn_apkoutput_fail".
    virtual LRESULT onPackFailed(WPARAM runId);
    // java of the latest run could not be started: the wait ends, then
    // "kWarn_start_up_jar_procedure_fail".
    virtual LRESULT onPackStartFailed(WPARAM runId);

private:
    // How the latest run's wait ended, handled once the wait window is gone.
    enum class WaitEnd { none, finished, startFailed };

    // The placeholders of the name edit and of the description: cleared on "setfocus", back on
    // "killfocus" when the field is empty.
    void checkTitle(TNotifyUI& msg);
    void checkDescription(TNotifyUI& msg);
    void choosePlaceholder(TNotifyUI& msg, CControlUI* field, const wchar_t* placeholderKey);

    void chooseVideo();
    void chooseIcon();
    void choosePreview();
    // The checks of the fields in order (the first failure warns and stops), then runPacker.
    void packApk();
    // The first field check that fails, as its message key; null when all pass.
    const wchar_t* firstFieldFault() const;
    // Starts java on a shell worker and waits behind the wait window until the run ends or
    // the wait times out.
    void runPacker();
    void endWaiting(WaitEnd end);
    // The folder question and the copy of the run's package.
    void askFolderAndCopy();
    void copyApkOut(const std::string& source, const std::string& target);
    // The captions and placeholders in the program's language.
    void applyCaptions();

    // The file the designer picks, through the dialog of one filter (its caption by language key,
    // and its pattern); empty when cancelled.
    std::wstring pickFile(CControlUI* button, const wchar_t* captionKey, const wchar_t* pattern);
    // Copies a picked file into the work folder, whole or not at all.
    bool copyIntoWorkFolder(const std::wstring& source, const char* name);
    // A picture the designer picks for the package: its button, the dialog's filter, the size it
    // must have, the warning when it has not, and the name of its copy in the work folder.
    struct PictureChoice {
        CControlUI* button;
        const wchar_t* filterKey;
        const wchar_t* pattern;
        int width;
        int height;
        const wchar_t* sizeWarning;
        const char* copyName;
    };
    // The picked picture's path once it passed the checks and was copied; empty otherwise (the
    // warning shown, the earlier choice kept).
    std::wstring pickPicture(const PictureChoice& choice);
    std::wstring textOf(CControlUI* control) const;

    CControlUI* _body = nullptr;
    CLabelUI* _totalTitleLabel = nullptr;
    CLabelUI* _titleLabel = nullptr;
    CLabelUI* _nameLabel = nullptr;
    CLabelUI* _describeLabel = nullptr;
    CLabelUI* _videoFileLabel = nullptr;
    CLabelUI* _videoFileText = nullptr;
    CLabelUI* _iconLabel = nullptr;
    CLabelUI* _previewLabel = nullptr;
    CLabelUI* _iconText = nullptr;
    CLabelUI* _previewText = nullptr;
    CEditUI* _titleEdit = nullptr;
    CEditUI* _nameEdit = nullptr;
    CRichEditUI* _describeEdit = nullptr;
    CEditUI* _videoFileEdit = nullptr;
    CButtonUI* _closeButton = nullptr;
    CButtonUI* _videoFileButton = nullptr;
    CButtonUI* _iconButton = nullptr;
    CLabelButtonUI* _previewButton = nullptr;
    CButtonUI* _testButton = nullptr;
    CButtonUI* _formalButton = nullptr;

    std::unique_ptr<CResApkPackLoading> _loading;
    bool _iconChosen = false;
    bool _previewChosen = false;
    // -1 until a packing button is pressed; 0 test package, 1 formal package.
    int _buildKind = -1;
    // The latest run, and the package it builds (its name as it was when the run started).
    WPARAM _runId = 0;
    std::string _runApkName;
    WaitEnd _waitEnd = WaitEnd::none;
};
