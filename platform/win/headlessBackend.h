// The backend for tests: windows are offscreen surfaces, time is a clock the test moves, input is
// injected at window coordinates, dialogs and modal loops are answered from a script, and what the
// program sends, posts and opens with the desktop is recorded. Nothing needs a display.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sys/timeSource.h"
#include "platform/win/backend.h"
#include "platform/win/input.h"
#include "platform/win/windowState.h"

namespace zth::win {

class HeadlessBackend final : public Backend {
public:
    struct RecordedMessage {
        HWND hwnd = nullptr;
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
        bool posted = false;
    };

    enum class DialogKind { OpenFile, SaveFile, Overwrite, Folder, MessageBox };

    // A dialog as the program asked for it.
    struct DialogRecord {
        DialogKind kind = DialogKind::MessageBox;
        HWND owner = nullptr;
        // The dialog's title, or the message box's caption.
        std::wstring title;
        // The message box's text, or the path of an overwrite question.
        std::wstring text;
        std::vector<FileFilter> filters;
        std::wstring defaultExtension;
        // Where a file or folder dialog started.
        std::wstring initialFolder;
        bool multiSelect = false;
        UINT type = 0;
    };

    // Installs the backend's clock as the program's time source (zth::sys::setTimeSource); the
    // destructor puts the system clock back.
    HeadlessBackend();
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    // --- Backend ---
    bool waitForWork(HWND modalWindow, int idleRound, std::optional<std::uint64_t> nextTimerDue) override;
    void wake() override;
    void beginMoveDrag(HWND hwnd, LRESULT hit, POINT screenPoint) override;
    void caretChanged(HWND owner, const RECT& rect) override;
    void cursorChanged(HCURSOR cursor) override { _shownCursor = cursor; }
    bool supportsLayeredWindows() override { return _layeredWindows; }
    bool keepsWindowSurfaces() const override { return _keepsSurfaces; }
    bool drawsPixels() const override { return _drawsPixels; }
    void windowPainted(HWND hwnd, const RECT& rect, cairo_surface_t* part) override;
    void windowDestroyed(HWND hwnd) override {
        _lastParts.erase(hwnd);
        _shown.erase(hwnd);
        _undrawn.erase(hwnd);
    }
    ScreenMetrics screenMetrics() override;
    POINT cursorPos() override;
    void setCursorPos(POINT point) override;
    std::optional<OpenFileResult> openFileDialog(const OpenFileRequest& request) override;
    std::optional<std::wstring> saveFileDialog(const SaveFileRequest& request) override;
    bool confirmOverwrite(HWND owner, const std::wstring& path) override;
    std::optional<std::wstring> folderDialog(const FolderRequest& request) override;
    int messageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type) override;
    bool shellOpen(HWND owner, const std::wstring& target) override;
    // An in-memory clipboard, empty at the start.
    void setClipboardText(const std::wstring& text) override { _clipboard = text; }
    std::optional<std::wstring> clipboardText() override { return _clipboard; }
    void windowCreated(HWND hwnd) override;
    void messageSent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    void messagePosted(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

    // --- Screen ---
    // By default one 1920 x 1080 monitor whose work area leaves 40 pixels for a panel at the
    // bottom, a full-screen client area of 1920 x 1017, 96 dots per inch and a scale of 1.
    void setMonitors(const std::vector<MonitorDesc>& monitors);
    void setFullScreenClientSize(SIZE size);
    void setDpi(int dpi);
    // Device pixels per logical pixel (1 or more), as a display scaled to 200% gives 2: the
    // monitors keep their logical sizes and windows sized afterwards draw at this scale.
    void setScale(int scale);
    // Whether layered windows are shown (true by default); false stands for a desktop without a compositor.
    void setLayeredWindowsSupported(bool supported) { _layeredWindows = supported; }
    // Whether windows keep a surface of their own (true by default); false paints as on the
    // desktop, each paint on a part of its own, of which the last of each window is kept here.
    // Set before the windows are made.
    void setWindowSurfacesKept(bool kept) { _keepsSurfaces = kept; }
    // The last part painted of a window that keeps no surface; null when none was.
    cairo_surface_t* lastPaintedPart(HWND hwnd) const;
    // What the desktop shows of the client area of a top-level window that keeps no surface: each
    // part painted since the window took its size, put in place of the pixels under it as the
    // desktop does; null when none was painted.
    cairo_surface_t* shownPixels(HWND hwnd) const;
    // The area of each such window painted since the last call (client coordinates, the union of
    // the parts), forgotten once taken.
    std::vector<std::pair<HWND, RECT>> takePaintedAreas();
    // Whether paints draw pixels (true by default): a check that reads none (where controls lie,
    // where views scroll to) runs faster without. Set back to true, it has the windows paint what
    // they painted in the meantime again, drawn this time, at their next paint.
    void setPixelsDrawn(bool drawn);
    // How many paints the windows made since the backend was made.
    std::uint64_t paintCount() const { return _paintCount; }

    // --- Clock ---
    // The clock the program reads; set local time and UTC through it.
    sys::ManualTimeSource& clock() { return _clock; }
    // Moves the clock forward by `ms`, stopping at every timer that falls due on the way and
    // handling what it brings before going on. Inside a modal loop's scripted action it stops
    // early once that loop has been told to end.
    void advanceClock(std::uint64_t ms);

    // --- Running the queue ---
    // Handles one message; false when there is none.
    bool pumpOne();
    // Handles messages until none is left (or the modal loop running this call was told to end).
    // Each call is the desktop's turn: a timer comes at most once in it (DesktopHadItsTurn).
    void pumpUntilIdle();
    // Handles messages, waiting for other threads' posts and calls in between, until `done`
    // holds (or the modal loop running this call was told to end). `done` is read again at
    // least every few milliseconds, so it may wait for a worker that posts nothing.
    void pumpUntil(const std::function<bool()>& done);
    // A plain message loop with nothing to do normally gives up and reports a failure; with this
    // set it waits for other threads instead.
    void setWaitWhenIdle(bool wait) { _waitWhenIdle = wait; }

    // --- Modal loops ---
    // The next modal loop that starts runs `action` with its window once it has handled what
    // was queued. A loop that starts with no action queued, or is still running when its action
    // is done and the queue is empty, is a failure and ends with -1.
    void expectModal(std::function<void(HWND)> action);
    std::size_t pendingModalActions() const { return _modalActions.size(); }
    // Drops the scripted actions no modal loop has taken.
    void clearModalActions() { _modalActions.clear(); }

    // --- Dialogs: answered in the order scripted; an unexpected dialog is a failure and is
    // cancelled. Every request is recorded. ---
    // Full paths in one folder; none cancels. The files must exist.
    void answerOpenFile(const std::vector<std::wstring>& paths);
    // Empty cancels.
    void answerSaveFile(const std::wstring& path);
    void answerOverwrite(bool replace);
    // Empty cancels.
    void answerFolder(const std::wstring& folder);
    void answerMessageBox(int button);
    std::size_t pendingDialogAnswers() const { return _answers.size(); }
    const std::vector<DialogRecord>& dialogs() const { return _dialogs; }

    // --- Answers where nothing is scripted, for runs whose dialogs cannot be foreseen (random
    // input). Unset (the default), a modal loop or dialog with nothing scripted fails as above. ---
    // What a dialog with no scripted answer gets: the paths of a file or folder dialog (none
    // cancels), the button of a message box or an overwrite question (IDYES replaces).
    struct DialogAnswer {
        std::vector<std::wstring> paths;
        int button = 0;
    };
    // `modal` runs whenever a modal loop with no scripted action waits, with its window and how
    // many times before it found nothing to do (0 the first time); false ends the loop as failed.
    // `dialog` answers the dialog as recorded.
    void setUnscriptedAnswers(std::function<bool(HWND, int)> modal,
                              std::function<DialogAnswer(const DialogRecord&)> dialog);

    // --- Input, in client coordinates of `hwnd`; each call handles what it brings. ---
    void mouseMove(HWND hwnd, int x, int y);
    void mouseDown(HWND hwnd, int x, int y, MouseButton button = MouseButton::Left);
    void mouseUp(HWND hwnd, int x, int y, MouseButton button = MouseButton::Left);
    void click(HWND hwnd, int x, int y, MouseButton button = MouseButton::Left);
    void doubleClick(HWND hwnd, int x, int y);
    // The wheel turned `delta` (WHEEL_DELTA a notch, positive away from the user), or the
    // horizontal wheel (`sideways`, positive to the right), with the keys held down (Shift).
    void wheel(HWND hwnd, int x, int y, int delta, bool sideways = false);
    // The pointer leaves the program's windows.
    void mouseLeave();
    void keyDown(HWND hwnd, WPARAM virtualKey);
    void keyUp(HWND hwnd, WPARAM virtualKey);
    void key(HWND hwnd, WPARAM virtualKey);
    // Presses the keys in order and lets them go in reverse, as a chord like Ctrl+Shift+End.
    void chord(HWND hwnd, std::initializer_list<WPARAM> virtualKeys);
    // Text as an input method commits it, to the focus window within `hwnd`'s top-level window.
    void typeText(HWND hwnd, std::wstring_view text);
    // Puts `text` in place of an edit control's text in one step, as a paste over its selection.
    void pasteText(HWND edit, std::wstring_view text);
    // A file drag over the point: false, with the refusing cursor shown, when no window there
    // accepts files.
    bool dragFilesOver(HWND hwnd, int x, int y);
    // False when no window there accepts files.
    bool dropFiles(HWND hwnd, const std::vector<std::wstring>& paths, int x, int y);
    void deactivateApp();
    void activateApp();

    // --- Recorders ---
    std::vector<RecordedMessage> messages(UINT message) const;
    // The class a window was made with, for the windows made since the messages were last
    // cleared (empty for any other): known after the window is gone.
    std::wstring createdClass(HWND hwnd) const;
    // Clears the recorded messages and made windows.
    void clearMessages();
    const std::vector<std::wstring>& shellOpens() const { return _shellOpens; }
    // What shellOpen answers (true by default).
    void setShellOpenResult(bool result) { _shellOpenResult = result; }

    // Where the input method was last told that text is typed: the caret's window (null when
    // there is no caret) and its rectangle in that window's client coordinates.
    HWND caretOwner() const { return _caretOwner; }
    // The pointer's shape as SetCursor last gave it (cursors.h), null before any.
    HCURSOR shownCursor() const { return _shownCursor; }
    const RECT& caretRect() const { return _caretRect; }

    // --- Pictures ---
    // Paints what is pending and returns the window's top-level surface as PNG bytes (empty on
    // failure), or writes them to a file (whole or not at all).
    std::string windowPng(HWND hwnd);
    bool saveWindowPng(HWND hwnd, const std::string& path);

private:
    struct Answer {
        DialogKind kind;
        std::vector<std::wstring> paths;
        int button = 0;
    };

    std::optional<Answer> takeAnswer(DialogKind kind, const char* what);
    std::optional<POINT> toScreen(HWND hwnd, int x, int y);
    bool modalLoopEnded(int depth) const;
    void dragTo(POINT screen);
    void button(HWND hwnd, int x, int y, MouseButton button, bool down, bool doubleClick);

    sys::ManualTimeSource _clock;
    ScreenMetrics _metrics;
    POINT _cursor;
    bool _layeredWindows = true;
    bool _keepsSurfaces = true;
    std::unordered_map<HWND, detail::SurfacePtr> _lastParts;
    // The pixels shown of each window that keeps no surface, and the area painted unasked for.
    struct Shown {
        detail::SurfacePtr pixels;
        std::optional<RECT> painted;
    };
    std::unordered_map<HWND, Shown> _shown;
    std::uint64_t _paintCount = 0;
    bool _drawsPixels = true;
    // The area of each top-level window painted without pixels (client coordinates, the union).
    std::unordered_map<HWND, RECT> _undrawn;
    bool _waitWhenIdle = false;

    std::mutex _wakeMutex;
    std::condition_variable _wakeCondition;
    bool _woken = false;

    std::deque<std::function<void(HWND)>> _modalActions;
    std::deque<Answer> _answers;
    std::vector<DialogRecord> _dialogs;
    std::function<bool(HWND, int)> _unscriptedModal;
    std::function<DialogAnswer(const DialogRecord&)> _unscriptedDialog;

    mutable std::mutex _recordMutex;
    std::vector<RecordedMessage> _messages;
    std::unordered_map<HWND, std::wstring> _createdClasses;
    std::vector<std::wstring> _shellOpens;
    bool _shellOpenResult = true;

    // A drag of a window (HTCAPTION) or of one of its edges, from a press to its release.
    struct Drag {
        HWND hwnd = nullptr;
        LRESULT hit = 0;
        POINT start;
        RECT startRect;
    };
    std::optional<Drag> _drag;

    std::optional<std::wstring> _clipboard;
    HWND _caretOwner = nullptr;
    RECT _caretRect;
    HCURSOR _shownCursor = nullptr;
};

}  // namespace zth::win
