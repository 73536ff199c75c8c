/*
 * Writes and imports motif packages, which are zip archives holding a manifest, one profile, one
 * picture and an optional music file. WriteMotifPackage checks the source files, names the profile
 * and the manifest after the picture's stem and adds the entries in the order manifest, profile,
 * picture, music. ImportMotifPackage checks each directory record through CheckedEntries, unpacks
 * into a StagingFolder inside the motif folder, checks the manifest's format and that the
 * profile's and picture's stems match, and picks free names with FreeName. It then renames the
 * files into place, leaving the profile for last.
 */
#include "settings/motif/MotifPackage.h"

#include <zip.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "base/FileFunctions.h"
#include "base/RegularFile.h"
#include "settings/store/IniDocument.h"

namespace tidepane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kManifestName = "manifest.ini";
constexpr const char* kManifestSection = "Package";

enum class EntryKind { Manifest, Profile, Picture, Music };

// What an entry of each kind may unpack to at most: no real file of the kind is larger.
constexpr std::uint64_t LimitOf(EntryKind kind) {
    switch (kind) {
    // The manifest is a few short lines, so 64 KiB leaves ample room.
    case EntryKind::Manifest: return 64 * 1024;
    case EntryKind::Profile: return kMaxSettingsFileBytes;
    case EntryKind::Picture: return 256 * kMegabyte;
    case EntryKind::Music: return 512 * kMegabyte;
    }
    // Every enumerator returns inside the switch; this line returns a value for an out-of-range
    // kind.
    return 0;
}
// Beyond this many bytes an entry may not unpack to more than this many times its packed
// size: pictures and music hardly compress, profiles do but are small.
constexpr std::uint64_t kRatioCheckedFrom = kMegabyte;
// For example, an entry announcing 100 × kMegabyte unpacked from 1 × kMegabyte packed gives 100/50
// = 2 × kMegabyte, which exceeds the packed size, so the entry is refused.
constexpr std::uint64_t kMaxRatio = 50;

std::string LowerExtension(std::string_view name) { return AsciiLower(ExtensionOf(name)); }

// Without a dot rfind returns npos and substr keeps the whole name, so "readme" stays "readme" and
// "a.b.png" gives "a.b".
std::string StemOf(std::string_view name) { return std::string(name.substr(0, name.rfind('.'))); }

bool IsMusicExtension(std::string_view extension) {
    static constexpr std::array<std::string_view, 6> kMusic = {"mp3", "wma", "mid", "midi", "wav", "ogg"};
    return std::ranges::find(kMusic, extension) != kMusic.end();
}

// A name that can only mean a file in the folder it is unpacked into: no folders, no way up,
// not hidden, no control characters, not longer than a file name may be.
bool IsPlainName(std::string_view name) {
    // This refuses, for example, "../x", "sub/x.png", "sub\x.png" and ".hidden" before any of them
    // is used as a path.
    return !name.empty() && name.size() <= 255 && name.front() != '.' &&
           std::ranges::none_of(name, [](unsigned char c) { return c == '/' || c == '\\' || c < 0x20 || c == 0x7f; });
}

std::optional<EntryKind> KindOf(std::string_view name) {
    // The manifest must match exactly, case included, while the other kinds go by their
    // lower-cased extension, so "Beach.JPG" counts as a picture.
    if (name == kManifestName) return EntryKind::Manifest;
    const std::string extension = LowerExtension(name);
    if (extension == "mtp") return EntryKind::Profile;
    if (IsPictureExtension(extension) || extension == "jpeg" || extension == "tiff") return EntryKind::Picture;
    if (IsMusicExtension(extension)) return EntryKind::Music;
    return std::nullopt;
}

struct ArchiveCloser {
    // zip_discard closes the archive without writing its changes, so any early return drops a
    // package that is only partly built.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// Turns a zip_open error code into libzip's message, for use when no archive exists to ask.
std::string ZipReason(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    return reason;
}

std::string Manifest(const MotifPackageSource& source, std::string_view name) {
    const auto oneLine = [](std::string text) {
        // Line breaks become spaces so that no value can start a key or section of its own: an
        // author of "A\nName=X" is written as "A Name=X".
        std::ranges::replace_if(text, [](char c) { return c == '\n' || c == '\r'; }, ' ');
        return text;
    };
    return std::string("[") + kManifestSection + "]\nFormatVersion=" + std::to_string(kMotifPackageFormat) +
           "\nName=" + oneLine(std::string(name)) + "\nWrittenBy=Tidepane " TIDEPANE_VERSION "\nAuthor=" +
           oneLine(source.author) + "\nLicence=" + oneLine(source.licence) + "\n";
}

// One entry as the archive's directory lists it.
struct Entry {
    zip_uint64_t index;
    std::string name;
    EntryKind kind;
    std::uint64_t size;
};

// The entries of the archive, each checked by its directory record; a failure names the entry.
Result<std::vector<Entry>> CheckedEntries(zip_t* archive) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // Four is one file of each kind: manifest, profile, picture and music.
    if (count < 0 || count > 4) return Failure{"it holds " + std::to_string(count) + " files, a motif at most 4"};
    std::vector<Entry> entries;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, i, 0, &stat) != 0) return Failure{zip_strerror(archive)};
        const std::string name = stat.name ? stat.name : "";
        if (!IsPlainName(name)) return Failure{"the entry \"" + name + "\" is not a plain file name"};
        const auto kind = KindOf(name);
        if (!kind) return Failure{"the entry \"" + name + "\" is no part of a motif"};
        // A second entry of a kind already seen is refused, so each kind appears at most once and
        // the lookups in ImportMotifPackage find the one.
        if (std::ranges::any_of(entries, [&](const Entry& e) { return e.kind == *kind; })) {
            return Failure{"the entry \"" + name + "\" is a second file of its kind"};
        }
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // Only Unix-made entries carry a file mode, in the high 16 bits of the external
        // attributes; other entries, and a type of 0, are taken as plain files.
        if (zip_file_get_external_attributes(archive, i, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX) {
            const mode_t type = (attributes >> 16) & S_IFMT;
            if (type != 0 && type != S_IFREG) return Failure{"the entry \"" + name + "\" is a link or a device, not a file"};
        }
        // Checked against the directory's own size, before any byte is unpacked; Unpack then holds
        // the data to this same size.
        if (stat.size > LimitOf(*kind)) {
            return Failure{"the entry \"" + name + "\" unpacks to " + std::to_string(stat.size) +
                           " bytes, more than a file of its kind may hold"};
        }
        if (stat.size > kRatioCheckedFrom && stat.size / kMaxRatio > stat.comp_size) {
            return Failure{"the entry \"" + name + "\" is packed more tightly than any real file"};
        }
        entries.push_back({i, name, *kind, stat.size});
    }
    // Music is optional; the manifest, the profile and the picture must each be present.
    for (const EntryKind needed : {EntryKind::Manifest, EntryKind::Profile, EntryKind::Picture}) {
        if (std::ranges::none_of(entries, [&](const Entry& e) { return e.kind == needed; })) {
            return Failure{needed == EntryKind::Manifest ? "it has no manifest"
                           : needed == EntryKind::Profile ? "it has no profile"
                                                          : "it has no picture"};
        }
    }
    return entries;
}

// Copies the entry into file, never more bytes than its directory record announced.
Status Unpack(zip_t* archive, const Entry& entry, const fs::path& file) {
    struct FileCloser {
        void operator()(zip_file_t* f) const { zip_fclose(f); }
    };
    // The handle closes through FileCloser on every return path.
    const std::unique_ptr<zip_file_t, FileCloser> in(zip_fopen_index(archive, entry.index, 0));
    if (!in) return Failure{"cannot read \"" + entry.name + "\": " + zip_strerror(archive)};
    std::ofstream out(file, std::ios::binary);
    std::vector<char> buffer(64 * 1024);
    std::uint64_t total = 0;
    for (;;) {
        const zip_int64_t read = zip_fread(in.get(), buffer.data(), buffer.size());
        if (read < 0) return Failure{"\"" + entry.name + "\" is damaged: " + zip_file_strerror(in.get())};
        if (read == 0) break;
        total += static_cast<std::uint64_t>(read);
        // Stops as soon as the stream exceeds the announced size, so the limits checked in
        // CheckedEntries also bound what lands on disk.
        if (total > entry.size) return Failure{"\"" + entry.name + "\" holds more than its record says"};
        out.write(buffer.data(), read);
    }
    out.close();
    // Write errors are checked here, once the buffered bytes have been flushed by close.
    if (!out) return Failure{"cannot write " + file.string()};
    return {};
}

// A temporary folder inside folder that removes itself with what it holds.
class StagingFolder {
public:
    explicit StagingFolder(const fs::path& folder) {
        std::string pattern = (folder / ".tidepane-import-XXXXXX").string();
        // mkdtemp replaces the X's in place and creates the folder; on failure path_ stays empty,
        // which the caller checks.
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~StagingFolder() {
        std::error_code ignored;
        // Removes whatever is still staged: on success only the manifest, since the other files
        // have been renamed away.
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The first of "stem", "stem (2)", "stem (3)" ... for which no file with any of the
// extensions is in the folder.
std::string FreeName(const fs::path& folder, const std::string& stem, const std::vector<std::string>& extensions) {
    // For example, with "Beach.mtp" present, "Beach" is taken and "Beach (2)" is the answer unless
    // one of its files exists too.
    for (int n = 1;; ++n) {
        const std::string name = n == 1 ? stem : stem + " (" + std::to_string(n) + ")";
        if (std::ranges::none_of(extensions, [&](const std::string& extension) {
                std::error_code ignored;
                // is_symlink also catches a dangling link, which exists reports as absent and
                // which a rename would replace.
                return fs::exists(folder / (name + "." + extension), ignored) ||
                       fs::is_symlink(folder / (name + "." + extension), ignored);
            })) {
            return name;
        }
    }
}

}  // namespace

Status WriteMotifPackage(const MotifPackageSource& source, const std::string& packageFile) {
    // The profile is read into memory whole, at most the settings file limit, because it is added
    // as bytes.
    const FileBytes profile = ReadRegularFile(source.profile, kMaxSettingsFileBytes);
    if (!profile.ok()) return Failure{profile.reason};
    for (const std::string* file : {&source.picture, &source.music}) {
        if (file->empty()) continue;
        if (const Status readable = CheckRegularFile(*file); !readable) return readable;
    }
    const std::string pictureName = fs::path(source.picture).filename().string();
    // The package's name, its profile entry and the manifest's Name all come from the picture's
    // stem.
    const std::string name = StemOf(pictureName);
    if (!KindOf(pictureName) || *KindOf(pictureName) != EntryKind::Picture) {
        return Failure{source.picture + " is no picture (png, jpg, bmp, gif or tif)"};
    }
    const std::string musicName = fs::path(source.music).filename().string();
    if (!source.music.empty() && !IsMusicExtension(LowerExtension(musicName))) {
        return Failure{source.music + " is no music file (mp3, wma, mid, wav or ogg)"};
    }

    int code = 0;
    Archive archive(zip_open(packageFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive) return Failure{"cannot write " + packageFile + ": " + ZipReason(code)};
    const std::string manifest = Manifest(source, name);
    const auto addBytes = [&](const std::string& entry, const std::string& bytes) {
        // With no freeing asked for, the buffer is used as it stands when the archive is written
        // at zip_close, so manifest and profile.bytes must outlive that call, as these locals do.
        zip_source_t* data = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        if (data == nullptr) return false;
        if (zip_file_add(archive.get(), entry.c_str(), data, ZIP_FL_ENC_UTF_8) >= 0) return true;
        // A source that zip_file_add did not take is still the caller's to free.
        zip_source_free(data);
        return false;
    };
    const auto addFile = [&](const std::string& entry, const std::string& file) {
        zip_source_t* data = zip_source_file(archive.get(), file.c_str(), 0, -1);
        if (data == nullptr) return false;
        if (zip_file_add(archive.get(), entry.c_str(), data, ZIP_FL_ENC_UTF_8) >= 0) return true;
        zip_source_free(data);
        return false;
    };
    // The && chain stops at the first entry that fails to add.
    const bool added = addBytes(kManifestName, manifest) && addBytes(name + ".mtp", profile.bytes) &&
                       addFile(pictureName, source.picture) &&
                       (source.music.empty() || addFile(musicName, source.music));
    if (!added) return Failure{"cannot write " + packageFile + ": " + zip_strerror(archive.get())};
    // The archive is written to a temporary file and renamed over the package at the close.
    if (zip_close(archive.get()) != 0) return Failure{"cannot write " + packageFile + ": " + zip_strerror(archive.get())};
    // A successful zip_close has already freed the archive, so the pointer is released to keep
    // ArchiveCloser from discarding it a second time.
    archive.release();
    return {};
}

Result<ImportedMotif> ImportMotifPackage(const std::string& packageFile, const std::string& motifFolder) {
    // Prefixes every refusal with the package's path.
    const auto refused = [&packageFile](const std::string& reason) {
        return Failure{packageFile + " is no motif package we can take: " + reason};
    };
    if (const Status readable = CheckRegularFile(packageFile); !readable) return Failure{readable.reason()};
    int code = 0;
    // ZIP_CHECKCONS makes zip_open check the archive's consistency before any entry is read.
    const Archive archive(zip_open(packageFile.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) return refused(ZipReason(code));
    const Result<std::vector<Entry>> entries = CheckedEntries(archive.get());
    if (!entries) return refused(entries.reason());

    const fs::path folder(motifFolder);
    // The folder must exist before the staging folder can be made inside it.
    CreateFolderPath(motifFolder);
    const StagingFolder staging(folder);
    // errno still holds the failure that mkdtemp set in the StagingFolder constructor.
    if (staging.path().empty()) return Failure{"cannot unpack into " + motifFolder + ": " + std::strerror(errno)};
    for (const Entry& entry : entries.value()) {
        // Every entry, the manifest included, is unpacked before anything is checked, and a
        // failure leaves only staged files, which the staging folder removes.
        if (const Status unpacked = Unpack(archive.get(), entry, staging.path() / entry.name); !unpacked) {
            return refused(unpacked.reason());
        }
    }

    const auto named = [&](EntryKind kind) -> const Entry* {
        const auto found = std::ranges::find_if(entries.value(), [kind](const Entry& e) { return e.kind == kind; });
        return found == entries.value().end() ? nullptr : &*found;
    };
    const IniDocument manifest((staging.path() / kManifestName).string());
    const std::string format = manifest.Read(kManifestSection, "FormatVersion", "");
    // The version is compared as text, so only the exact string of kMotifPackageFormat is
    // accepted.
    if (format != std::to_string(kMotifPackageFormat)) {
        return refused(format.empty() ? "its manifest names no format version"
                                      : "it was written in package format " + format + ", this program reads format " +
                                            std::to_string(kMotifPackageFormat));
    }
    // CheckedEntries has made sure that one profile and one picture exist, so these two lookups
    // find an entry.
    const Entry& profile = *named(EntryKind::Profile);
    const Entry& picture = *named(EntryKind::Picture);
    const Entry* music = named(EntryKind::Music);
    // Stems are compared without regard to case, so "Beach.mtp" belongs with "beach.JPG".
    if (AsciiLower(StemOf(profile.name)) != AsciiLower(StemOf(picture.name))) {
        return refused("its profile \"" + profile.name + "\" does not belong to its picture \"" + picture.name + "\"");
    }

    std::vector<std::string> extensions = {"mtp", LowerExtension(picture.name)};
    if (music) extensions.push_back(LowerExtension(music->name));
    ImportedMotif imported;
    // The free name must suit every extension the motif will use, so the profile, picture and
    // music all share one stem.
    imported.name = FreeName(folder, StemOf(picture.name), extensions);
    // Extensions are lower-cased on the way in, so "Beach.JPG" is stored as "Beach.jpg".
    imported.picture = (folder / (imported.name + "." + LowerExtension(picture.name))).string();
    imported.profile = (folder / (imported.name + ".mtp")).string();
    if (music) imported.music = (folder / (imported.name + "." + LowerExtension(music->name))).string();

    // The profile makes the motif: it comes last, so the motif is there whole or not at all.
    std::vector<std::pair<fs::path, std::string>> moves = {{staging.path() / picture.name, imported.picture}};
    if (music) moves.emplace_back(staging.path() / music->name, imported.music);
    moves.emplace_back(staging.path() / profile.name, imported.profile);
    // Staging lies inside the target folder, so each rename stays within one directory tree.
    for (std::size_t i = 0; i < moves.size(); ++i) {
        std::error_code error;
        fs::rename(moves[i].first, moves[i].second, error);
        if (!error) continue;
        const std::string reason = "cannot write " + moves[i].second + ": " + error.message();
        // Files already moved are removed again, so a failed import leaves none of its files in
        // the folder.
        for (std::size_t j = 0; j < i; ++j) fs::remove(moves[j].second, error);
        return Failure{reason};
    }
    return imported;
}

}  // namespace tidepane
