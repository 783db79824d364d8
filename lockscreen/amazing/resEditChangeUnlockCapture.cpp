// The amazing page's captures: the preview as the theme's lock-screen preview picture and the
// cover rendered on a canvas of its own.
#include "lockscreen/amazing/resEditChangeUnlock.h"

void CResEditChangeUnlock::requestCapture(int) {}

void CResEditChangeUnlock::onCaptureReady(int) {}

void CResEditChangeUnlock::captureCover() {}
