// The process's screen-resolution awareness and the display's scale. Layouts stay in logical
// pixels and the window layer draws every window at the display's scale, so asking for an
// awareness changes nothing and only reports success; the resolution and scale are reported as
// a program aware of them sees them.
#pragma once

namespace zth::duilib {

enum PROCESS_DPI_AWARENESS {
    PROCESS_DPI_UNAWARE = 0,
    PROCESS_SYSTEM_DPI_AWARE = 1,
    PROCESS_PER_MONITOR_DPI_AWARE = 2,
};

class CDPI {
public:
    static bool SetDPIAwareness(PROCESS_DPI_AWARENESS awareness);
    // The main monitor's resolution in device pixels per inch (192 on a display scaled to 200%).
    static int GetMainMonitorDPI();
    // The display's scale in percent: 100, 200.
    static int GetScale();
};

}  // namespace zth::duilib
