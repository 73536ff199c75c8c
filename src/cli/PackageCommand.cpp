/*
 * Dispatches "package export" and "package import". Export builds a MotifPackageSource from the
 * options; without --profile it writes the current motif to a temporary profile, packs it with the
 * current picture and music, and deletes the temporary file afterwards. Import unpacks a file into
 * MotifFolder. With --activate it then writes a current-motif record naming the imported profile,
 * picture and music.
 */
#include "cli/PackageCommand.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/NumberConventions.h"
#include "base/SpecialFolders.h"
#include "cli/Subcommand.h"
#include "settings/motif/CurrentMotifRecord.h"
#include "settings/motif/MotifDocument.h"
#include "settings/motif/MotifLoading.h"
#include "settings/motif/MotifPackage.h"
#include "settings/motif/ProfileFile.h"
#include "settings/motif/SettingsMotive.h"
#include "settings/motif/SettingsMotiveText.h"
#include "settings/program/FirstRunSetup.h"
#include "settings/program/SettingsProg.h"
#include "settings/store/RegistryFunctions.h"

namespace tidepane {

namespace {

namespace fs = std::filesystem;

// Returns 1, so callers can write "return Fail(...)".
int Fail(std::string_view message) {
    std::cerr << "tidepane package: " << message << "\n";
    return 1;
}

// "--name value" pairs and bare words; false for an option without its value or one given twice.
struct Words {
    std::map<std::string, std::string, std::less<>> options;
    std::vector<std::string> rest;
};
// A word in withValue takes the next word as its value; a repeat, or such a word at the end, gives
// nullopt. All other words, unknown options included, go to rest, e.g. "--out a b" with "--out"
// gives options {--out: a} and rest {b}.
std::optional<Words> ReadWords(std::span<const std::string_view> arguments,
                               std::initializer_list<std::string_view> withValue) {
    Words words;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        if (std::find(withValue.begin(), withValue.end(), word) != withValue.end()) {
            if (i + 1 == arguments.size() || words.options.count(word)) return std::nullopt;
            words.options.emplace(word, arguments[++i]);
        } else {
            words.rest.emplace_back(word);
        }
    }
    return words;
}

// The picture a profile belongs to: the file of the same name beside it with a picture extension.
std::string PictureBeside(const std::string& profile) {
    // replace_extension() with no argument drops the extension: "/m/Sea.mtp" gives "/m/Sea".
    const fs::path stem = fs::path(profile).replace_extension();
    // The first existing file in this order wins, so "Sea.jpg" is chosen over "Sea.png"; each +=
    // works on a fresh copy, so stem stays unchanged.
    for (const char* extension : {".jpg", ".png", ".bmp", ".gif", ".tif", ".JPG", ".PNG", ".jpeg", ".tiff"}) {
        std::error_code ignored;
        // The error_code overload makes an unreadable folder count as no file instead of throwing.
        if (fs::is_regular_file(fs::path(stem) += extension, ignored)) return (fs::path(stem) += extension).string();
    }
    return {};
}

int Export(std::span<const std::string_view> arguments) {
    const auto words = ReadWords(arguments, {"--profile", "--picture", "--music", "--author", "--licence", "--out"});
    // No stray words, --out required, and --picture only together with --profile.
    if (!words || !words->rest.empty() || !words->options.count("--out") ||
        (words->options.count("--picture") && !words->options.count("--profile"))) {
        return kExitUsage;
    }
    // An absent option reads as "".
    const auto option = [&](std::string_view name) {
        const auto found = words->options.find(name);
        return found == words->options.end() ? std::string{} : found->second;
    };
    MotifPackageSource source{option("--profile"), option("--picture"), option("--music"), option("--author"),
                              option("--licence")};
    // The current motif is written to a profile of its own name for the package.
    std::string exportedProfile;
    if (source.profile.empty()) {
        FirstRunSetup();
        clsSettingsProg prog;
        prog.LoadSettings();
        // Without a picture the export stops before writing any file.
        if (prog.m_BackgroundImage.empty()) return Fail("the current motif has no picture");
        clsSettingsMotive motive;
        clssettingsMotiveText texts;
        LoadMotif("", motive, texts);
        // The process id in the name keeps exports running at the same time apart.
        const fs::path temporary = fs::temp_directory_path() / ("tidepane-package-" + std::to_string(::getpid()) + ".mtp");
        if (const Status written = ExportProfileFile(MotifDocumentOf(motive, texts), temporary.string()); !written) {
            return Fail(written.reason());
        }
        exportedProfile = temporary.string();
        source.profile = exportedProfile;
        source.picture = prog.m_BackgroundImage;
        // Music given with --music takes precedence over the current motif's.
        if (source.music.empty()) source.music = prog.m_BackgroundSound;
    } else if (source.picture.empty()) {
        source.picture = PictureBeside(source.profile);
        if (source.picture.empty()) return Fail("no picture of the same name beside " + source.profile + "; name it with --picture");
    }
    const std::string out = option("--out");
    const Status written = WriteMotifPackage(source, out);
    // The temporary profile is removed whether the package was written or not, before the status
    // is checked.
    if (!exportedProfile.empty()) fs::remove(exportedProfile);
    if (!written) return Fail(written.reason());
    // The motif is named after the picture file's stem.
    std::cout << "Wrote the motif \"" << fs::path(source.picture).stem().string() << "\" to \"" << out << "\".\n";
    return 0;
}

// Makes the imported motif the current one: its profile, its picture and its music, stored together.
Status Activate(const ImportedMotif& motif) {
    clsSettingsMotive motive;
    // The motive is first filled through LoadSettings(""), then LoadMotif reads the imported
    // profile into it.
    motive.LoadSettings("");
    clssettingsMotiveText texts;
    LoadMotif(motif.profile, motive, texts);
    MotifDocument document = MotifDocumentOf(motive, texts);
    ProgramValues program;
    program.Settings.LoadSettings();
    // The stored language, or 1 when it is missing or not a 32-bit integer.
    program.Language = ToInt32(NumberOf(ReadRegistryValue(kSettingsKeyPath, "Language"))).value_or(1);
    program.Settings.m_BackgroundImage = motif.picture;
    // Without music in the package, the current music is kept.
    if (!motif.music.empty()) program.Settings.m_BackgroundSound = motif.music;
    document.Program = program;
    return WriteCurrentMotifRecord(document);
}

int Import(std::span<const std::string_view> arguments) {
    // With no words taking values, every word lands in rest, where --activate is picked out at any
    // position.
    const auto words = ReadWords(arguments, {});
    if (!words) return kExitUsage;
    std::vector<std::string> files;
    bool activate = false;
    for (const std::string& word : words->rest) {
        if (word == "--activate") activate = true;
        else files.push_back(word);
    }
    // Exactly one package file; none or more than one is a usage error.
    if (files.size() != 1) return kExitUsage;
    const std::string folder = MotifFolder();
    // MotifFolder gives "" when there is no documents folder to hold it.
    if (folder.empty()) return Fail("there is no documents folder to hold the motif folder");
    const Result<ImportedMotif> imported = ImportMotifPackage(files.front(), folder);
    if (!imported) return Fail(imported.reason());
    std::cout << "Imported the motif \"" << imported.value().name << "\" into \"" << folder << "\".\n";
    if (!activate) return 0;
    // A failed activation keeps the imported files; the message says the current motif was not
    // changed.
    if (const Status active = Activate(imported.value()); !active) {
        return Fail(active.reason() + "; the motif is in the folder, the current motif is unchanged");
    }
    std::cout << "It is the current motif now.\n";
    return 0;
}

}  // namespace

int RunPackageCommand(std::span<const std::string_view> arguments) {
    // The first word selects the action; the remaining words are passed on through subspan.
    if (arguments.empty()) return kExitUsage;
    if (arguments[0] == "export") return Export(arguments.subspan(1));
    if (arguments[0] == "import") return Import(arguments.subspan(1));
    return kExitUsage;
}

}  // namespace tidepane
