#pragma once
// A news slot's entries text, "Image:http://…/a.png;Standard:URL;URL:http://…": items joined
// by ";", each a key, ":" and a value. What a click on a slot does follows from its entries.

#include <map>
#include <string>
#include <string_view>

namespace tidepane {

class SlotEntries {
public:
    // The value of the key (any letter case); "" when the entries have none.
    std::string Value(std::string_view key) const;

private:
    friend SlotEntries GetEntries(std::string_view text);
    std::map<std::string, std::string> values_;  // keys in lower case
};

// Only the first ":" of an item splits it, so values may hold ":"; items without ":" are
// left out; of two items with the same key the first counts.
SlotEntries GetEntries(std::string_view text);

// What a click on a slot does.
struct SlotAction {
    enum class Kind {
        Nothing,
        OpenAddress,  // address: an http or https address
        OpenManual,
        OpenMotifFolder,
        OpenAbout,
    };
    Kind kind = Kind::Nothing;
    std::string address;
};

// "Standard" "URL" opens the address under "URL" when it is an http or https address;
// the built-in slots have their own "Standard" values. Anything else does nothing.
SlotAction ActionOf(std::string_view entriesText);

// True for the addresses a slot may open: http and https with a host. Never a local file, a
// program, a script or a mail address (whose fields can attach files), whatever a service
// sends.
bool IsOpenableAddress(std::string_view address);

// The entries texts of the slots a fresh installation shows while no service has filled the
// panel: the user manual, the motif folder and the About window.
const std::string& BuiltInSlot(int slot);
inline constexpr int kBuiltInSlotCount = 3;

}  // namespace tidepane
