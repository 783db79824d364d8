// A sample screen's finished drawing at the size a control shows it, kept by the picture cache
// with one of the files it shows, so that a page built again (a module page shown again, a theme
// opened again) puts the drawing it made before instead of drawing it anew. A drawing is known by
// all it is drawn from: the sizes and the display's scale, each part, area and hot-spot with its
// colour and frame, and the state of every picture file it shows as the picture cache found it (a
// sample's shown versions in the skin stand for it); a file changed on disk makes another.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "editkit/simple/simplePageRecords.h"

class KeptSampleDrawing {
public:
    // The drawing of `info` (its hot-spots placed) on a canvas of canvasWidth x canvasHeight,
    // shown at pixelsWide x pixelsHigh device pixels on a display of scale scaleX x scaleY, its
    // parts recoloured from the point table or not.
    KeptSampleDrawing(const DrawPictureInfo& info, bool recoloured, int canvasWidth, int canvasHeight, int pixelsWide,
                      int pixelsHigh, double scaleX, double scaleY);

    // The drawing kept before; null when there is none. A drawing that shows no file there is
    // never kept: drawing it costs no more than finding it.
    std::shared_ptr<cairo_surface_t> find() const;
    // Keeps a whole drawing (none of its pictures was still on its way) for the next control that
    // draws the same.
    void keep(const std::shared_ptr<cairo_surface_t>& drawing) const;

private:
    // A file of the drawing that is there (UTF-8), whose kept pictures the drawing is kept with.
    std::string _anchor;
    // Everything the drawing is drawn from, as text.
    std::string _name;
};
