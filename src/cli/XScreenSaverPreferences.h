#pragma once
// Adding Tidepane to, and removing it from, the display modes of XScreenSaver's preferences
// file (~/.xscreensaver): the "programs:" resource, one entry per line, each line but the last
// continued with "\". Only the lines of Tidepane's entry change; every other byte stays.

#include <string>
#include <string_view>

namespace tidepane {

struct PreferencesEdit {
    std::string text;      // the whole file after the edit
    bool changed = false;  // false: text is the file as it was
};

// Tidepane's entry as the first display mode, running `program --root`. An entry that runs
// another TidepaneSaver, or is switched off with "-", is replaced in place. A file without a
// "programs:" resource gets the list of `defaults` (the text of XScreenSaver's app-defaults
// file, empty when there is none) with Tidepane's entry first, so the other modes stay.
PreferencesEdit AddTidepaneMode(std::string_view preferences, std::string_view program,
                                std::string_view defaults);

// Every entry that runs a TidepaneSaver taken out of the list.
PreferencesEdit RemoveTidepaneMode(std::string_view preferences);

}  // namespace tidepane
