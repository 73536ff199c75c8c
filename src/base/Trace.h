#pragma once
// The optional trace log: when the environment variable TIDEPANE_TRACE names a file, every
// message becomes one line of it, stamped with the date and time.

#include <string>
#include <string_view>

namespace tidepane {

// Appends "<date> <time><fraction>: <message>" to the trace file; does nothing when
// TIDEPANE_TRACE is unset or empty. The file is opened and closed for every message. A file
// that cannot be opened is skipped silently: tracing never disturbs the program it watches.
void Trace(std::string_view message);

// The stamp of a line for a moment given as a date and a time of day: the date and the time
// (with seconds) in the user's short formats, then the fraction of the second rounded to two
// decimals without its leading zero (".37" or ",37"); a fraction that rounds to 0 or 1 adds
// nothing.
std::string TraceStamp(int year, int month, int day, double secondsSinceMidnight);

}  // namespace tidepane
