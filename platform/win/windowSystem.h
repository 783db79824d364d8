// Starting and stopping the window layer with the backend chosen for this run. The thread that
// starts it is the UI thread: windows, timers and modal loops live there.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/win/backend.h"

namespace zth::win {

// Starts the layer on the calling thread. False (and nothing changes) when it already runs or
// `backend` is null.
bool StartWindowSystem(std::unique_ptr<Backend> backend);

// Destroys every window that is left (each gets its WM_DESTROY and WM_NCDESTROY), drops queued
// messages and timers, answers every waiting worker's call with "not run", and releases the
// backend. Call it on the UI thread.
void StopWindowSystem();

bool IsWindowSystemRunning();

// The backend in use; null when the layer does not run.
Backend* CurrentBackend();

// The program as the desktop lists its windows: the id that groups them (the application's, which
// a desktop entry names) and its icon as pictures of several sizes (PNG files; those that cannot
// be read are left out). The windows made afterwards carry both. Nothing when the layer does not run.
void SetProgramIdentity(const std::wstring& id, const std::vector<std::wstring>& iconFiles);

}  // namespace zth::win
