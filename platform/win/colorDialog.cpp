// The colour dialog window: its controls, the colour it holds in two forms (red, green, blue and
// hue, saturation, luminosity) and the fields that show them.
#include "platform/win/colorDialog.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sys/zassert.h"
#include "platform/win/colorDialogParts.h"
#include "platform/win/defWindowProc.h"
#include "platform/win/focusCapture.h"
#include "platform/win/gdi.h"
#include "platform/win/hueSatLum.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "platform/win/modalLoop.h"
#include "platform/win/screen.h"
#include "platform/win/standardControls.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"

namespace zth::win {

namespace {

// Runs the colour dialog modally and keeps one colour in two forms that follow each other.
// ChooseColorW publishes a Run from its own stack through g_run, builds the window and waits in
// the modal loop, while dialogProc turns messages into changes of that Run. A click on a box goes
// through setColour, a drag through setValue and typing through fieldChanged; each derives the
// other form and ends in show, which writes the fields and invalidates the painted parts. The Run
// must be published before the window is made and withdrawn only after it is destroyed.
constexpr const wchar_t* kClassName = L"ZthColorDialog";

enum class Drag { None, Spectrum, LumBar };

// The dialog that runs now; one at a time, since it is modal to the program.
struct Run {
    CHOOSECOLORW* choose = nullptr;
    ColorDialogTexts texts;
    // What the field, the bar and the hue, saturation and luminosity fields show.
    HueSatLum value;
    // What the red, green and blue fields hold.
    COLORREF colour = 0;
    // Set while the dialog writes its own fields, so that their changes are not taken as typing.
    bool writing = false;
    // Set by a press in the field or the bar, and cleared on release or when the capture is lost.
    Drag drag = Drag::None;
};
Run* g_run = nullptr;

// The custom box that "add to custom colours" fills next, kept for the program's run.
int g_nextCustom = 1;

// Reads as many leading digits as there are: an empty field counts as 0, "12x" as 12, and with a
// max of 255 the text "300" gives 255 and "-5" gives 0.
int fieldValue(HWND dialog, int id, int max) {
    const std::wstring text = GetWindowTextString(GetDlgItem(dialog, id));
    const long value = std::wcstol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp(value, 0L, static_cast<long>(max)));
}

COLORREF fieldColour(HWND dialog) {
    return RGB(fieldValue(dialog, COLOR_RED, 255), fieldValue(dialog, COLOR_GREEN, 255),
               fieldValue(dialog, COLOR_BLUE, 255));
}

// Leaves a field alone when it already shows the number, so a refresh during a drag only rewrites
// the fields whose value moved.
void writeField(HWND dialog, int id, int value) {
    const HWND field = GetDlgItem(dialog, id);
    const std::wstring text = std::to_wstring(value);
    if (GetWindowTextString(field) != text)
        SetWindowTextW(field, text.c_str());
}

// `grow` covers what is drawn outside the part's own rectangle, such as the one-pixel frame; too
// small a value would leave old pixels behind.
void invalidatePart(HWND dialog, ColorDialogPart part, int grow = 0) {
    const RECT r = ColorDialogPartRect(part);
    const RECT grown{r.left - grow, r.top - grow, r.right + grow, r.bottom + grow};
    InvalidateRect(dialog, &grown, false);
}

void invalidateCustomColours(HWND dialog) {
    const RECT first = ColorDialogPartRect(ColorDialogPart::CustomColour, 0);
    const RECT last = ColorDialogPartRect(ColorDialogPart::CustomColour, kCustomColourCount - 1);
    // The mark around the next box reaches 3 pixels out: it is a one-pixel line around a rectangle
    // already grown by 2.
    const RECT all{first.left - 3, first.top - 3, last.right + 3, last.bottom + 3};
    InvalidateRect(dialog, &all, false);
}

// Shows the run's colour in the painted parts and in the fields named.
void show(HWND dialog, bool hueSatLumFields, bool rgbFields) {
    g_run->writing = true;
    if (rgbFields) {
        writeField(dialog, COLOR_RED, GetRValue(g_run->colour));
        writeField(dialog, COLOR_GREEN, GetGValue(g_run->colour));
        writeField(dialog, COLOR_BLUE, GetBValue(g_run->colour));
    }
    if (hueSatLumFields) {
        writeField(dialog, COLOR_HUE, g_run->value.hue);
        writeField(dialog, COLOR_SAT, g_run->value.sat);
        writeField(dialog, COLOR_LUM, g_run->value.lum);
    }
    g_run->writing = false;
    invalidatePart(dialog, ColorDialogPart::Spectrum, 1);
    // The bar's arrow lies to its right.
    invalidatePart(dialog, ColorDialogPart::LumBar, 12);
    invalidatePart(dialog, ColorDialogPart::Sample, 1);
}

void setColour(HWND dialog, COLORREF colour) {
    g_run->colour = colour;
    // The hue shown so far goes in as well, since a grey such as RGB(128, 128, 128) determines no
    // hue of its own.
    g_run->value = HueSatLumFromRgb(colour, g_run->value.hue);
    show(dialog, true, true);
}

// Stores the value as given instead of deriving it back from the colour. At luminosity 0 the
// colour is black for every hue and saturation, so a round trip through red, green and blue would
// lose both, and dragging the bar up again could not bring them back.
void setValue(HWND dialog, const HueSatLum& value) {
    g_run->value = value;
    g_run->colour = RgbFromHueSatLum(value);
    show(dialog, true, true);
}

// Handles typing in one group of fields by recomputing the other. The group typed in is not
// written back, so the text stays as the user left it: with "300" in the red field the colour
// takes 255 while the field goes on showing 300.
void fieldChanged(HWND dialog, int id) {
    if (g_run->writing)
        return;
    // The range tests rely on the ids of each group being consecutive: 706 to 708 here, 703 to 705
    // below. Changes from other edits, such as a hook's own, fall through both.
    if (id >= COLOR_RED && id <= COLOR_BLUE) {
        g_run->colour = fieldColour(dialog);
        g_run->value = HueSatLumFromRgb(g_run->colour, g_run->value.hue);
        show(dialog, true, false);
    } else if (id >= COLOR_HUE && id <= COLOR_LUM) {
        // Hue ends one step below kHueSatLumMax, the same limit the spectrum field uses for its
        // last column; saturation and luminosity reach the full value.
        g_run->value = {fieldValue(dialog, COLOR_HUE, kHueSatLumMax - 1), fieldValue(dialog, COLOR_SAT, kHueSatLumMax),
                        fieldValue(dialog, COLOR_LUM, kHueSatLumMax)};
        g_run->colour = RgbFromHueSatLum(g_run->value);
        show(dialog, false, true);
    }
}

// The right and bottom edges are outside, so a rectangle from 10 to 20 holds the pixels 10 to 19
// and neighbours never share one.
bool inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The lightness bar takes clicks on its arrow's side too.
RECT lumBarTarget() {
    const RECT bar = ColorDialogPartRect(ColorDialogPart::LumBar);
    // With the bar at {458, 38, 470, 188} this is {458, 34, 482, 192}. The 4 pixels above and
    // below make the ends easier to hit; LumBarValueAt clamps them to the first and last step.
    return {bar.left, bar.top - 4, bar.right + 12, bar.bottom + 4};
}

// Does nothing while no drag runs, which is why WM_MOUSEMOVE may call it every time. The spectrum
// sets hue and saturation and keeps the luminosity; the bar does the reverse. Points outside the
// part are clamped to its edge.
void dragTo(HWND dialog, POINT p) {
    if (g_run->drag == Drag::Spectrum)
        setValue(dialog, SpectrumValueAt(p, g_run->value.lum));
    else if (g_run->drag == Drag::LumBar)
        setValue(dialog, {g_run->value.hue, g_run->value.sat, LumBarValueAt(p)});
}

void buttonDown(HWND dialog, POINT p) {
    COLORREF* custom = g_run->choose->lpCustColors;
    for (int i = 0; i < kBasicColourCount; ++i) {
        if (inside(ColorDialogPartRect(ColorDialogPart::BasicColour, i), p)) {
            SetFocus(dialog);
            setColour(dialog, BasicColour(i));
            return;
        }
    }
    for (int i = 0; i < kCustomColourCount && custom != nullptr; ++i) {
        if (inside(ColorDialogPartRect(ColorDialogPart::CustomColour, i), p)) {
            SetFocus(dialog);
            g_nextCustom = i;
            // show does not invalidate the custom boxes, so the moved mark needs its own request.
            invalidateCustomColours(dialog);
            setColour(dialog, custom[i]);
            return;
        }
    }
    if (inside(ColorDialogPartRect(ColorDialogPart::Spectrum), p))
        g_run->drag = Drag::Spectrum;
    else if (inside(lumBarTarget(), p))
        g_run->drag = Drag::LumBar;
    if (g_run->drag != Drag::None) {
        SetFocus(dialog);
        // With the capture the moves keep coming when the pointer leaves the window, until the
        // button is released. The dragTo that follows makes the press itself choose a colour, even
        // if the pointer never moves.
        SetCapture(dialog);
        dragTo(dialog, p);
    }
}

void addToCustomColours(HWND dialog) {
    COLORREF* custom = g_run->choose->lpCustColors;
    if (custom == nullptr)
        return;
    // Writes straight into the caller's array, so an added colour stays there even when the dialog
    // is then cancelled.
    custom[g_nextCustom] = g_run->colour;
    // Wraps round to stay a valid index: with 16 boxes, 15 is followed by 0.
    g_nextCustom = (g_nextCustom + 1) % kCustomColourCount;
    invalidateCustomColours(dialog);
}

std::wstring classOf(HWND hwnd) {
    // Sixteen characters are enough to tell "EDIT" and "BUTTON" apart from other names; the zeroed
    // buffer gives an empty name if nothing is written to it.
    wchar_t name[16] = {};
    GetClassNameW(hwnd, name, static_cast<int>(std::size(name)));
    return name;
}

// Labels are STATIC and so are passed over, as are hidden and disabled controls. Edits and buttons
// that a hook adds to the dialog take part like the dialog's own.
bool isTabStop(HWND hwnd) {
    const std::wstring name = classOf(hwnd);
    return (name == L"EDIT" || name == L"BUTTON") && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd);
}

// An edit reached by Tab has its text selected, to be typed over.
void focusTabStop(HWND hwnd) {
    SetFocus(hwnd);
    if (classOf(hwnd) == L"EDIT")
        SendMessageW(hwnd, EM_SETSEL, 0, -1);
}

// The focus goes to the next edit or button after the one that has it, in the order they were
// made, round to the first; backwards (Shift+Tab) to the one before, round to the last.
void tabFrom(HWND dialog, bool backwards) {
    // The newest child comes first in the window order.
    std::vector<HWND> stops;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (isTabStop(child))
            stops.insert(stops.begin(), child);
    if (stops.empty())
        return;
    // Reversing the list lets the search below serve both directions.
    if (backwards)
        std::reverse(stops.begin(), stops.end());
    const auto focus = std::find(stops.begin(), stops.end(), GetFocus());
    // With stops A, B, C, Tab from C goes to A; Shift+Tab from A searches C, B, A and goes to C.
    // When the focus is on no stop, the front is taken as well. The test against end() has to come
    // first, because focus + 1 may not be formed from it.
    focusTabStop(focus == stops.end() || focus + 1 == stops.end() ? stops.front() : *(focus + 1));
}

// Sends the same WM_COMMAND as a click on the button, so Return and Escape pass the hook and
// command() just as a click does.
void press(HWND dialog, int id) {
    const HWND button = GetDlgItem(dialog, id);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

void paint(HWND dialog) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(dialog, &ps);
    // Without a drawing context nothing is painted, but EndPaint must still close the BeginPaint.
    if (cairo_t* cr = GetDcCairo(dc)) {
        ColorDialogLook look;
        GetClientRect(dialog, &look.client);
        look.title = g_run->texts.title;
        look.value = g_run->value;
        look.colour = g_run->colour;
        look.customColours = g_run->choose->lpCustColors;
        look.nextCustom = g_nextCustom;
        PaintColorDialogParts(cr, look);
    }
    EndPaint(dialog, &ps);
}

LRESULT hitTest(HWND dialog, LPARAM lParam) {
    // The position comes in screen coordinates, unlike that of the client mouse messages, so it is
    // converted here; the default procedure below gets the original lParam.
    POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(dialog, &p);
    if (inside(ColorDialogPartRect(ColorDialogPart::Caption), p) &&
        !inside(ColorDialogPartRect(ColorDialogPart::CloseBox), p))
        return HTCAPTION;
    return DefWindowProcW(dialog, WM_NCHITTEST, 0, lParam);
}

LRESULT command(HWND dialog, int id, WORD code) {
    if (code == BN_CLICKED && (id == IDOK || id == IDCANCEL)) {
        if (id == IDOK)
            g_run->choose->rgbResult = fieldColour(dialog);
        EndModalLoop(dialog, id);
    } else if (code == BN_CLICKED && id == COLOR_ADD) {
        addToCustomColours(dialog);
    } else if (code == EN_CHANGE) {
        fieldChanged(dialog, id);
    }
    return 0;
}

LRESULT dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Outside a run there is no state to work on, so the message gets the default handling.
    if (g_run == nullptr)
        return DefWindowProcW(dialog, message, wParam, lParam);
    // A non-zero answer ends the message at once with result 0, whatever the message is, WM_PAINT
    // and WM_CLOSE included.
    if ((g_run->choose->Flags & CC_ENABLEHOOK) != 0 && g_run->choose->lpfnHook != nullptr &&
        g_run->choose->lpfnHook(dialog, message, wParam, lParam) != 0)
        return 0;
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_COMMAND: return command(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_LBUTTONDOWN: buttonDown(dialog, point); return 0;
    case WM_MOUSEMOVE: dragTo(dialog, point); return 0;
    case WM_LBUTTONUP:
        // The close box acts on release, and only when no drag was running, so a drag that ends
        // over it does not close the dialog.
        if (g_run->drag != Drag::None)
            ReleaseCapture();
        else if (inside(ColorDialogPartRect(ColorDialogPart::CloseBox), point))
            EndModalLoop(dialog, IDCANCEL);
        g_run->drag = Drag::None;
        return 0;
    // The capture can also be taken away in mid-drag; without this, later moves with the button up
    // would go on changing the colour.
    case WM_CAPTURECHANGED: g_run->drag = Drag::None; return 0;
    case WM_KEYDOWN:
        if (wParam == VK_TAB)
            tabFrom(dialog, IsKeyDown(VK_SHIFT));
        else if (wParam == VK_RETURN)
            press(dialog, IDOK);
        else if (wParam == VK_ESCAPE)
            press(dialog, IDCANCEL);
        return 0;
    case WM_NCHITTEST: return hitTest(dialog, lParam);
    case WM_CLOSE: EndModalLoop(dialog, IDCANCEL); return 0;
    case WM_PAINT: paint(dialog); return 0;
    default: return DefWindowProcW(dialog, message, wParam, lParam);
    }
}

// For a child window the menu argument carries the control's id, by which GetDlgItem finds it
// later; labels are made with -1. The rectangle's right and bottom edges become a width and a
// height.
HWND child(HWND dialog, const wchar_t* className, const std::wstring& text, int id, const RECT& r) {
    return CreateWindowExW(0, className, text.c_str(), WS_CHILD | WS_VISIBLE, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, dialog, reinterpret_cast<void*>(static_cast<std::intptr_t>(id)), nullptr,
                           nullptr);
}

// Centred on the owner (on the primary work area without one), and kept inside the work area of
// the owner's monitor.
POINT centredOrigin(HWND owner) {
    MONITORINFO info;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &info);
    const RECT& work = info.rcWork;
    RECT reference;
    // A missing owner has no rectangle and a minimised one no useful position, so the work area
    // takes its place.
    if (!GetWindowRect(owner, &reference) || IsIconic(owner))
        reference = work;
    const LONG x = (reference.left + reference.right - kColorDialogWidth) / 2;
    const LONG y = (reference.top + reference.bottom - kColorDialogHeight) / 2;
    // The left and top limits are applied last and win. If the dialog is wider than a work area
    // that starts at 0, min gives a negative x and max brings it back to 0, which keeps the top
    // left corner in view.
    return {std::max(work.left, std::min(x, work.right - kColorDialogWidth)),
            std::max(work.top, std::min(y, work.bottom - kColorDialogHeight))};
}

// The number fields in two columns, each under its label; the order made is the Tab order.
void addFields(HWND dialog, const ColorDialogTexts& texts) {
    struct Field {
        const std::wstring* label;
        int id;
        LONG labelLeft;
        LONG fieldLeft;
        LONG top;
    };
    // Rows are 24 pixels apart and 22 high; a label ends 2 pixels before its field, so "hue" spans
    // 314 to 366 and its edit 368 to 408. Reordering the entries changes the Tab order.
    const Field fields[] = {
        {&texts.hue, COLOR_HUE, 314, 368, 198},   {&texts.sat, COLOR_SAT, 314, 368, 222},
        {&texts.lum, COLOR_LUM, 314, 368, 246},   {&texts.red, COLOR_RED, 410, 456, 198},
        {&texts.green, COLOR_GREEN, 410, 456, 222}, {&texts.blue, COLOR_BLUE, 410, 456, 246},
    };
    for (const Field& f : fields) {
        child(dialog, L"STATIC", *f.label, -1, {f.labelLeft, f.top, f.fieldLeft - 2, f.top + 22});
        child(dialog, L"EDIT", L"", f.id, {f.fieldLeft, f.top, f.fieldLeft + 40, f.top + 22});
    }
}

HWND createDialog(HWND owner, const ColorDialogTexts& texts) {
    WNDCLASSEXW windowClass;
    windowClass.lpszClassName = kClassName;
    windowClass.lpfnWndProc = dialogProc;
    RegisterClassExW(&windowClass);
    const POINT origin = centredOrigin(owner);
    const HWND dialog =
        CreateWindowExW(WS_EX_DLGMODALFRAME, kClassName, texts.title.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU,
                        origin.x, origin.y, kColorDialogWidth, kColorDialogHeight, owner, nullptr, nullptr, nullptr);
    if (dialog == nullptr)
        return nullptr;
    // These labels belong to parts painted at fixed places in colorDialogParts.cpp: the first ends
    // at 56 above boxes that start at 58, the second at 222 above boxes that start at 224, and the
    // third starts at 246 below a sample that ends at 242. Moving one side means moving the other.
    child(dialog, L"STATIC", texts.basicColours, -1, {10, 36, 240, 56});
    child(dialog, L"STATIC", texts.customColours, -1, {10, 202, 240, 222});
    child(dialog, L"STATIC", texts.sample, -1, {247, 246, 313, 268});
    addFields(dialog, texts);
    // Made after the fields, so Tab goes from the blue field to these three buttons in turn and
    // then back to the hue.
    child(dialog, L"BUTTON", texts.addToCustom, COLOR_ADD, {250, 276, 494, 300});
    child(dialog, L"BUTTON", texts.ok, IDOK, {10, 276, 100, 300});
    child(dialog, L"BUTTON", texts.cancel, IDCANCEL, {105, 276, 195, 300});
    return dialog;
}

}  // namespace

bool ChooseColorW(CHOOSECOLORW* choose) {
    // The dialog's state hangs on a single pointer, so a second call while one runs, from a hook
    // for instance, is refused with false.
    if (!ZASSERT(choose != nullptr) || !ZASSERT(g_run == nullptr))
        return false;
    Run run;
    run.choose = choose;
    if (choose->lpTexts != nullptr)
        run.texts = *choose->lpTexts;
    // Points at a local variable: every way out from here on has to reset it, or a later message
    // would reach a Run that is gone.
    g_run = &run;
    const HWND dialog = createDialog(choose->hwndOwner, run.texts);
    if (dialog == nullptr) {
        g_run = nullptr;
        return false;
    }
    // Also fills the edits, which were made empty; without CC_RGBINIT the dialog starts with
    // black.
    setColour(dialog, (choose->Flags & CC_RGBINIT) != 0 ? choose->rgbResult : RGB(0, 0, 0));
    if ((choose->Flags & CC_ENABLEHOOK) != 0 && choose->lpfnHook != nullptr)
        choose->lpfnHook(dialog, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(choose));
    ShowWindow(dialog, SW_SHOW);
    const INT_PTR code = RunModalLoop(dialog);
    // The window goes while g_run is still set, so the hook also gets the messages of its
    // destruction.
    DestroyWindow(dialog);
    g_run = nullptr;
    // Every other way the loop can end counts as not chosen.
    return code == IDOK;
}

}  // namespace zth::win
