// The soft grey shadow around the borderless dialogs: a layered, click-through popup owned by the
// dialog's window that follows its moves, size changes, minimising and hiding.
#pragma once

#include <cstdint>

#include "platform/win/winTypes.h"
#include "ui/duiNames.h"

namespace OrbisLib {

class CShadowWindow {
public:
    // Status bits.
    static constexpr std::uint8_t StatusEnabled = 1;       // the shadow window exists
    static constexpr std::uint8_t StatusVisible = 2;       // the shadow is shown
    static constexpr std::uint8_t StatusOwnerVisible = 4;  // the owner is shown

    static constexpr int MaxSize = 40;    // |size| allowed by SetSize
    static constexpr int MaxOffset = 20;  // |offset| allowed by SetPosition

    CShadowWindow();
    virtual ~CShadowWindow();
    // The owner map holds the object's address, and the shadow window belongs to one object.
    CShadowWindow(const CShadowWindow&) = delete;
    CShadowWindow& operator=(const CShadowWindow&) = delete;

    // Registers the shadow's window class once per process. False when already done, or when the
    // desktop cannot show per-pixel-alpha layered windows (then Create does nothing).
    static bool Initialize(HINSTANCE instance);
    // Creates the shadow window for `owner` and takes over the owner's window procedure. The object
    // must outlive the owner window.
    void Create(HWND owner);

    // How far the shadow reaches beyond the owner on each side, -40 to 40.
    bool SetSize(int size);
    // How far the shadow is moved right and down, each -20 to 20.
    bool SetPosition(int offsetX, int offsetY);
    bool SetColor(COLORREF color);

    std::uint8_t status() const { return _status; }
    bool updatePending() const { return _updatePending; }
    int size() const { return _size; }
    int offsetX() const { return _offsetX; }
    int offsetY() const { return _offsetY; }
    COLORREF color() const { return _color; }
    HWND shadowWindow() const { return _shadowWindow; }
    // Whether the owner's procedure is taken over, from Create until the owner's WM_NCDESTROY.
    static bool isHooked(HWND owner);

    // The window class the shadow windows are made of.
    static constexpr const wchar_t* ClassName = L"Tovarel.ShadowWindow.Class";

private:
    static LRESULT OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Decides whether the shadow is seen and shows or hides it. `ownerShown`: the owner is about
    // to be shown and does not have WS_VISIBLE yet.
    void Show(HWND owner, bool ownerShown = false);
    // Draws the shadow for the owner's current outline and hands it to the shadow window.
    void Update(HWND owner);
    void RepaintFromSetter();
    // The owner's message, after the shadow has seen it; `ownerProc` is the owner's own procedure.
    LRESULT OnOwnerMessage(zth::win::WNDPROC ownerProc, HWND owner, UINT message, WPARAM wParam, LPARAM lParam);

    std::uint8_t _status = 0;
    std::uint8_t _darkness = 150;
    std::uint8_t _sharpness = 5;
    std::int8_t _size = 0;
    std::int8_t _offsetX = 5;
    std::int8_t _offsetY = 5;
    LPARAM _lastOwnerSize = 0;
    bool _updatePending = false;
    COLORREF _color = 0;
    HWND _shadowWindow = nullptr;
};

}  // namespace OrbisLib
