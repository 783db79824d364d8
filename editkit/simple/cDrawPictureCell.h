// A cell of the simple pages' grid of sample screens: the sample-screen picture with its caption
// under it, framed in blue while it is the chosen sample.
#pragma once

#include <string>

#include "ui/duiNames.h"

class CDrawPictrue;

class CCDrawPictureCell : public CContainerUI {
public:
    // The picture draws a canvas of the canvas size shrunk to the display size; it is named
    // groupKey + "|" + sampleName + "|preview|button". The cell starts selected when its number
    // is 0.
    CCDrawPictureCell(int number, const std::wstring& groupKey, const std::wstring& sampleName, int canvasWidth,
                      int canvasHeight, int displayWidth, int displayHeight);

    // The height the caption and the gap above it add below the picture.
    static int captionSpace();

    CDrawPictrue* picture() const { return _picture; }
    CLabelUI* caption() const { return _caption; }
    int number() const { return _number; }
    std::wstring sampleName() const { return _sampleName; }
    bool isSelected() const { return _selected; }

    // Repaints the picture.
    void invalidatePicture();
    // A blue border of 2 pixels on the picture while selected, none otherwise.
    void setSelected(bool on);
    // The caption is the language text of groupKey + "_" + sampleName.
    void updateCaption();

private:
    CDrawPictrue* _picture = nullptr;
    CLabelUI* _caption = nullptr;
    int _number;
    int _displayWidth;
    int _displayHeight;
    int _canvasWidth;
    int _canvasHeight;
    std::wstring _groupKey;
    std::wstring _sampleName;
    bool _selected = false;
};
