#pragma once

namespace daybrook {

// The end of the session for the process-wide objects (settings store, note cache, theme, ...).
// Their owner deletes them at shutdown and then calls EndProcess. From then on asking one of
// them for its instance is a programming error (a late timer, a callback still queued): it is
// logged, and instead of a working object that would load and write files again the caller
// gets an inert stand-in that stores nothing. Before EndProcess every Instance() makes its
// object on first use.
void EndProcess();
bool ProcessEnded();
// Tests run several sessions in one process: this starts the next one.
void RestartProcessForTests();

// Logs "<name> used after shutdown" as a programming error under "<name>::Instance()".
void LogUseAfterShutdown(const char* name);

} // namespace daybrook
