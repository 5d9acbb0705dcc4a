#pragma once

// SIGINT and SIGTERM end a run at the next frame, in a window and headless alike (SDL would turn them
// into a quit event that a headless run never reads). The command line catches them before SDL starts.
void catchStopSignals();
// The signal that asked the run to stop, or 0.
int stopSignal();
