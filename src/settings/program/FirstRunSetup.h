#pragma once
// Gives each user a working copy of the installation's sample motifs: the motif folder
// "korvani tidepane" in the documents folder, refreshed whenever a newer sample set was
// installed, and a current motif seeded from the machine-wide defaults.

#include <chrono>
#include <functional>
#include <string>

#include "base/SpecialFolders.h"  // MotifFolder(), where the samples are copied to

namespace tidepane {

// How long the waiting window stays up before the samples are copied.
inline constexpr std::chrono::milliseconds kCopyProfileWaitingTime{2000};

// The waiting window shown while the samples are copied. `show` puts it up without modality,
// lets it paint and keeps the start waiting for kCopyProfileWaitingTime; `failed` tells the
// user, while the window is up, why the samples could not be set up; `close` takes it down (it
// is called whether or not the window was shown). Any may be empty: no window.
struct CopyProfileWindow {
    std::function<void()> show;
    std::function<void()> close;
    std::function<void(const std::string& reason)> failed;
};

// Run once at every start, before anything else: copies the samples into the motif folder
// when it is missing or when the installed sample set differs from the one last copied, and
// then takes over the installation's default motif. A user without a stored "Language" gets
// the locale's (StoreLanguageIfMissing). Failures go to the trace, and to the window when it
// is up.
void FirstRunSetup(const CopyProfileWindow& window = {});

}  // namespace tidepane
