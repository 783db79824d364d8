// Drawing for controls on a device context of the window layer: colour fills, borders, pictures
// from image strings, and text in the paint manager's fonts laid out with pango.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "platform/duilib/duiString.h"
#include "platform/duilib/duiTypes.h"

typedef struct _PangoLayout PangoLayout;

namespace zth::duilib {

class CPaintManagerUI;

// Text styles of DrawText.
constexpr UINT DT_TOP = 0x00000000;
constexpr UINT DT_LEFT = 0x00000000;
constexpr UINT DT_CENTER = 0x00000001;
constexpr UINT DT_RIGHT = 0x00000002;
constexpr UINT DT_VCENTER = 0x00000004;
constexpr UINT DT_BOTTOM = 0x00000008;
constexpr UINT DT_WORDBREAK = 0x00000010;
constexpr UINT DT_SINGLELINE = 0x00000020;
constexpr UINT DT_EXPANDTABS = 0x00000040;
constexpr UINT DT_NOCLIP = 0x00000100;
// Measures instead of drawing: the rectangle's right and bottom are set to hold the text.
constexpr UINT DT_CALCRECT = 0x00000400;
constexpr UINT DT_NOPREFIX = 0x00000800;
constexpr UINT DT_PATH_ELLIPSIS = 0x00004000;
constexpr UINT DT_END_ELLIPSIS = 0x00008000;
constexpr UINT DT_WORD_ELLIPSIS = 0x00040000;

// One image string taken apart. The string is either a plain file name or attributes:
// file='...' source='l,t,r,b' dest='l,t,r,b' corner='l,t,r,b' mask='#AARRGGBB' fade='0..255'
// hole='true' xtiled='true' ytiled='true' (numbers may have blanks around them).
struct TDrawInfo {
    CDuiString sImageName;
    // The part of the picture to draw; all zero: the whole picture.
    RECT rcSource;
    // Where to draw, relative to the control's top-left corner; all zero: the whole control.
    RECT rcDest;
    // 9-grid corners of the source: these borders keep their size, the middle stretches.
    RECT rcCorner;
    // Pixels of this colour (RGB, alpha ignored) become transparent; 0: none.
    DWORD dwMask = 0;
    BYTE uFade = 255;
    bool bHole = false;
    bool bTiledX = false;
    bool bTiledY = false;
};

// A decoded picture as the cache keeps it: a premultiplied ARGB32 surface, of its own or drawing
// from pixels it shares with the picture cache.
struct TImageInfo {
    cairo_surface_t* surface = nullptr;
    int nX = 0;
    int nY = 0;
    bool bAlpha = false;
    DWORD dwMask = 0;
    // What owns the surface's pixels when they are shared.
    std::shared_ptr<const void> pixels;

    TImageInfo() = default;
    ~TImageInfo();
    TImageInfo(const TImageInfo&) = delete;
    TImageInfo& operator=(const TImageInfo&) = delete;
};

class CRenderEngine {
public:
    // Reads an image string; false when it names no file.
    static bool ParseImageString(LPCTSTR pStrImage, TDrawInfo& info);
    // The same in a window: a file name that the manager knows as a declared picture
    // (AddImageString) stands for that picture's string, and the string's own attributes apply
    // over the declared ones.
    static bool ParseImageString(CPaintManagerUI* pManager, LPCTSTR pStrImage, TDrawInfo& info);
    // The file of an image string resolved: '\' and repeated separators become one '/', and a
    // relative name is taken from the resource path.
    static CDuiString ResolveImagePath(LPCTSTR pStrFile);

    // The source part of a picture drawn into rc (9-grid with rcCorners, tiled when asked), only
    // where it meets rcPaint. bAlpha blends, otherwise the pixels are copied as opaque.
    static void DrawImage(HDC hDC, cairo_surface_t* image, const RECT& rc, const RECT& rcPaint, const RECT& rcBmpPart,
                          const RECT& rcCorners, bool bAlpha, BYTE uFade = 255, bool hole = false, bool xtiled = false,
                          bool ytiled = false);
    // The same for a bitmap of the window layer (CreateCompatibleBitmap and the like).
    static void DrawImage(HDC hDC, HBITMAP hBitmap, const RECT& rc, const RECT& rcPaint, const RECT& rcBmpPart,
                          const RECT& rcCorners, bool bAlpha, BYTE uFade = 255, bool hole = false, bool xtiled = false,
                          bool ytiled = false);
    // Draws an image string into rcItem (the control's rectangle). pStrModify holds attributes
    // that override the string's (e.g. "dest='0,0,16,16'"). False when the picture cannot be loaded.
    static bool DrawImageString(HDC hDC, CPaintManagerUI* pManager, const RECT& rcItem, const RECT& rcPaint,
                                LPCTSTR pStrImage, LPCTSTR pStrModify = nullptr);

    // Colours are ARGB.
    static void DrawColor(HDC hDC, const RECT& rc, DWORD color);
    static void DrawLine(HDC hDC, const RECT& rc, int nSize, DWORD dwPenColor);
    // An outline of nSize pixels inside rc.
    static void DrawRect(HDC hDC, const RECT& rc, int nSize, DWORD dwPenColor);

    // Text in font iFont of the manager (its default font for -1 or an unknown index). With
    // DT_CALCRECT nothing is drawn and rc's right and bottom are set to hold the text; hDC may then
    // be null.
    static void DrawText(HDC hDC, CPaintManagerUI* pManager, RECT& rc, LPCTSTR pstrText, DWORD dwTextColor, int iFont,
                         UINT uStyle);
    // Whether the text shows whole where DrawText draws it into rc with the style: no ellipsis
    // stands for a part of it, no line breaks inside a word, its lines are no wider than rc and
    // none of its pixels lie above or below rc. pInk gets the box it takes when whole (its advance
    // width across, its pixels down).
    static bool TextFits(CPaintManagerUI* pManager, const RECT& rc, LPCTSTR pstrText, int iFont, UINT uStyle,
                         RECT* pInk = nullptr);
    // How far down (up when negative) a text's lines move from `top`, where its style puts the top
    // of the text laid out in `layout` in rc: none while its lines are no higher than rc. In a
    // rectangle lower than its lines (a face whose line holds more room above and below its
    // glyphs than the face a window was designed with), the lines move just far enough that the
    // pixels the text inks lie inside rc, when they fit: those of one line with Latin letters are
    // measured with the tallest and deepest letters in the font iFont, so that a label keeps its
    // place whatever it shows.
    static int LineShift(CPaintManagerUI* pManager, int iFont, const std::wstring& text, PangoLayout* layout,
                         const RECT& rc, int top);
    // The width and height of the text on one line (or wrapped at the width of DT_WORDBREAK's rc).
    static SIZE GetTextSize(HDC hDC, CPaintManagerUI* pManager, LPCTSTR pstrText, int iFont, UINT uStyle);
};

// Restricts drawing on a device context to a rectangle for as long as it lives.
class CRenderClip {
public:
    CRenderClip(HDC hDC, const RECT& rc);
    ~CRenderClip();
    CRenderClip(const CRenderClip&) = delete;
    CRenderClip& operator=(const CRenderClip&) = delete;

private:
    cairo_t* _cairo = nullptr;
};

}  // namespace zth::duilib
