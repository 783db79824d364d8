// The resolution awareness call, which has nothing to change here, and the display's scale.
#include "platform/duilib/dpi.h"

#include "platform/win/gdi.h"
#include "platform/win/screen.h"

namespace zth::duilib {

bool CDPI::SetDPIAwareness(PROCESS_DPI_AWARENESS) { return true; }

int CDPI::GetMainMonitorDPI() { return win::GetDeviceCaps(nullptr, win::LOGPIXELSX); }

int CDPI::GetScale() { return win::GetDisplayScale() * 100; }

}  // namespace zth::duilib
