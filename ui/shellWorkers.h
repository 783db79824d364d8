// The program's worker threads in one place, so that the end of the program stops and joins every
// one of them before the windows and the theme they use are destroyed. Pages start their workers
// here instead of holding threads of their own.
#pragma once

#include <cstddef>
#include <functional>
#include <stop_token>

// Runs `work` on a new thread. The token asks the worker to stop early; a worker that cannot stop
// at once (a child process that runs to its time-out) is still waited for. UI thread only.
void StartShellWorker(std::function<void(std::stop_token)> work);

// How many started workers have not returned yet.
std::size_t RunningShellWorkers();

// Waits until `done` holds, handling meanwhile what workers hand to the UI thread (RunOnUiThread and
// sent messages), so a worker waiting for the UI thread still ends. `done` is read whenever a worker
// returns and every few milliseconds. UI thread only.
void WaitForShellWorkers(const std::function<bool()>& done);

// Asks every worker to stop and waits until all have returned (WaitForShellWorkers). UI thread
// only; the program's end calls it while the pages still exist.
void JoinShellWorkers();
