#pragma once
// How long the running program has lived, counted from the moment the system started the
// process (before any library was loaded), for the start-up figures in the trace log.

namespace tidepane {

// Milliseconds since the process started, to the system's clock tick (10 ms); -1 when unknown.
long long MillisecondsSinceProcessStart();

}  // namespace tidepane
