// The default explanation under the amazing and the video lock-screen previews, put back when the
// designer starts anew on those pages, the theme changes between big and small, or the preview's
// selection ends.
#pragma once

// The amazing label (false) shows the text of "kTransformation_lock_explain"; the video label
// (true) is cleared. Nothing for a label its page has not set (lockElementKinds.h).
void ShowDefaultLockExplain(bool video);
