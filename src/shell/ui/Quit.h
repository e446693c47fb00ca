#pragma once
// Ending the process: QuitApplication unloads every loaded window (their
// unload handlers run; a failure is skipped) and ends the process. A call
// while it is already running (e.g. from the exit screen's own unload
// handler) returns at once.
#include <functional>

namespace qra::shell {

void QuitApplication();

// True while QuitApplication is unloading the windows.
bool QuitInProgress();

// True once QuitApplication has run: the start-up routine then shows nothing.
bool ApplicationEnded();

// How the process is ended (by default: leave the event loop). Tests record
// the call instead; an empty handler restores the default. Also clears the
// ended flag.
void SetQuitHandler(std::function<void()> handler);

}  // namespace qra::shell
