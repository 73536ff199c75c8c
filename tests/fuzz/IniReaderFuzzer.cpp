// Feeds arbitrary bytes to the INI reader as a profile file and checks what must hold for any
// file: reading gives some text no longer than the cut, text encoding round-trips, and a value
// written into the file reads back.

#include "base/TextFileEncoding.h"
#include "fuzz/ScratchFile.h"
#include "settings/store/Ini.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// The profile file of this fuzzer process.
const std::string& ProfilePath() {
    static const tidepane::fuzzing::ScratchFile profile("tidepane-ini-fuzz-");
    return profile.path();
}

void Check(bool condition) {
    if (!condition) std::abort();
}

// Only letters and digits, so the name cannot turn its own line into something else.
std::string PlainName(std::string_view bytes) {
    std::string name;
    for (const char c : bytes) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) name += c;
    }
    return name.empty() ? std::string("S") : name;
}

// Printable ASCII without surrounding blanks: it reads back exactly as written.
std::string PlainValue(std::string_view bytes) {
    std::string value;
    for (const char c : bytes) {
        if (c > ' ' && c < 127) value += c;
    }
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The first bytes name a section and a key to look up and to write; the rest is the file.
    const std::size_t nameLength = size > 0 ? data[0] % 8 : 0;
    const std::string_view names = input.substr(size > 0 ? 1 : 0, 2 * nameLength);
    const std::string section = PlainName(names.substr(0, nameLength));
    const std::string key = PlainName(names.substr(std::min(names.size(), nameLength)));
    const std::string_view file = input.substr(std::min(size, 1 + 2 * nameLength));

    const QString text = tidepane::DecodeTextFile(QByteArrayView(file.data(), static_cast<qsizetype>(file.size())));
    Check(tidepane::DecodeTextFile(tidepane::EncodeTextFile(text)) == text);

    std::ofstream(ProfilePath(), std::ios::binary | std::ios::trunc).write(file.data(), static_cast<std::streamsize>(file.size()));
    const std::string read = tidepane::ReadProfileString(section, key, "\x01", ProfilePath());
    Check(QString::fromStdString(read).toUcs4().size() <= 16382);
    tidepane::ReadProfileString(std::string(names), std::string(file.substr(0, 16)), "", ProfilePath());

    const std::string value = PlainValue(file.substr(0, 32));
    Check(tidepane::WriteProfileString(section, key, value, ProfilePath()).ok());
    Check(tidepane::ReadProfileString(section, key, "\x01", ProfilePath()) == value);
    Check(tidepane::DeleteProfileSection(section, ProfilePath()).ok());
    Check(tidepane::ReadProfileString(section, key, "\x01", ProfilePath()) == "\x01");
    return 0;
}
