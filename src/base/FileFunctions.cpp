/*
 * Implements the shared file helpers on std::filesystem, using Qt strings only for Unicode case
 * folding. ListEntries lists one folder, keeps the names a WildcardPattern matches and sorts them
 * case-insensitively. ListFolder, ProfilePathOf and CopyFolderFiles build on it, and
 * PickRandomFile, ProfilePictureName and NextMotifProfile build on ListFolder. Extension handling
 * goes through ExtensionDotPosition. File-system calls take std::error_code arguments, so failures
 * become false, empty results or skipped entries instead of exceptions.
 */
#include "base/FileFunctions.h"

#include "base/AtomicFileWrite.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>

namespace tidepane {
namespace {

namespace fs = std::filesystem;

// The explicit length lets views that are not NUL-terminated convert, and it stops at the view's
// end.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Text compared without regard to case, one code point per element.
std::u32string Folded(std::string_view text) {
    // toUcs4 gives one element per code point, so "?" in a pattern stands for a whole character,
    // even a non-ASCII one, rather than a byte.
    const QList<uint> points = FromUtf8(text).toCaseFolded().toUcs4();
    return std::u32string(points.begin(), points.end());
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return FromUtf8(a).compare(FromUtf8(b), Qt::CaseInsensitive) == 0;
}

// Folds the pattern once when it is built; each Matches call folds only the name.
class WildcardPattern {
public:
    explicit WildcardPattern(std::string_view pattern) : pattern_(Folded(pattern)) {}

    bool Matches(std::string_view name) const {
        const std::u32string folded = Folded(name);
        if (Matches(folded, pattern_)) return true;
        // "name.*" also finds "name" itself, so "*.*" finds every name.
        const std::u32string_view pattern(pattern_);
        // Example: "README" fails "*.*" for lack of a dot, then matches the retried "*". Likewise
        // "notes.*" finds "notes".
        return pattern.ends_with(U".*") && Matches(folded, pattern.substr(0, pattern.size() - 2));
    }

private:
    // Greedy match that backtracks only to the last "*" seen.
    static bool Matches(std::u32string_view name, std::u32string_view pattern) {
        std::size_t n = 0;
        std::size_t p = 0;
        std::optional<std::size_t> star;
        std::size_t starName = 0;
        // Trace for "ab.txt" against "*.txt": the "*" is recorded with starName 0. "." then fails
        // against "a" and against "b", and each failure moves starName on by one. At n = 2 ".txt"
        // matches to the end, and p reaches the pattern's size.
        while (n < name.size()) {
            if (p < pattern.size() && pattern[p] == U'*') {
                // A "*" first matches nothing; star and starName remember where to resume if the
                // rest fails.
                star = p++;
                starName = n;
            } else if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
                ++n;
                ++p;
            } else if (star) {
                // After a mismatch, the last "*" swallows one more character of the name and the
                // pattern is retried just after it. Without any "*" so far, a mismatch is final.
                p = *star + 1;
                n = ++starName;
            } else {
                return false;
            }
        }
        while (p < pattern.size() && pattern[p] == U'*') ++p;
        // Trailing stars have been skipped, so "abc" matches "abc**". A pattern left unfinished
        // means no match.
        return p == pattern.size();
    }

    std::u32string pattern_;
};

// isFolder is false also when the entry's type could not be read, so such an entry is handled as a
// file.
struct FolderEntry {
    std::string name;
    bool isFolder;
};

// The entries of a folder + pattern text, as the platform's search takes it: everything up to
// the last "/" is the folder, the rest the pattern. Sorted without regard to case (ties by
// the exact name, so the order never depends on the file system). Nothing when the folder
// cannot be listed.
std::optional<std::vector<FolderEntry>> ListEntries(std::string_view folderAndPattern) {
    const std::size_t slash = folderAndPattern.rfind('/');
    const fs::path folder = slash == std::string_view::npos
                                ? fs::path(".")
                                : fs::path(std::string(folderAndPattern.substr(0, slash + 1)));
    const WildcardPattern pattern(slash == std::string_view::npos ? folderAndPattern
                                                                  : folderAndPattern.substr(slash + 1));
    std::error_code error;
    fs::directory_iterator it(folder, error);
    // Only a folder that cannot be opened gives nullopt. An empty or all-filtered folder gives an
    // empty list.
    if (error) return std::nullopt;

    std::vector<std::pair<QString, FolderEntry>> sorted;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        // An error while advancing ends the listing early and keeps the entries gathered so far.
        if (error) break;
        std::string name = it->path().filename().string();
        if (!pattern.Matches(name)) continue;
        std::error_code typeError;
        // is_directory follows symbolic links, so a link to a folder counts as a folder.
        const bool isFolder = it->is_directory(typeError);
        // The folded key is computed once per entry rather than on every comparison of the sort.
        QString key = FromUtf8(name).toCaseFolded();
        sorted.push_back({std::move(key), FolderEntry{std::move(name), isFolder}});
    }
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        // Names that fold alike, such as "a.txt" and "A.txt", fall to a byte comparison, which
        // puts "A.txt" first.
        if (a.first != b.first) return a.first < b.first;
        return a.second.name < b.second.name;
    });
    std::vector<FolderEntry> entries;
    entries.reserve(sorted.size());
    for (auto& [key, entry] : sorted) entries.push_back(std::move(entry));
    return entries;
}

// The first of the files, in their order, that has the profile's base name and a picture
// extension.
std::string FirstPictureOf(const std::vector<std::string>& files, std::string_view profileName) {
    // Example: "Lake.mtp" gives the pattern "Lake.*", which also matches "Lake" itself. That name
    // has no extension, so IsPictureExtension rejects it, while "lake.JPG" passes.
    const WildcardPattern sameBaseName(ChangeExtension(profileName, "*"));
    for (const std::string& file : files) {
        if (IsPictureExtension(ExtensionOf(file)) && sameBaseName.Matches(file)) return file;
    }
    return {};
}

}  // namespace

bool FileExists(const std::string& path) {
    // An empty path is refused before it reaches the file system.
    if (path.empty()) return false;
    std::error_code error;
    return fs::exists(fs::path(path), error);
}

bool FolderExists(const std::string& folder) {
    std::string path = folder;
    if (!path.ends_with('/')) path += '/';
    std::error_code error;
    // Errors such as a missing path or a refused access give false through error, not an
    // exception.
    return fs::is_directory(fs::path(path), error);
}

std::int32_t ExtensionDotPosition(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return -1;
    const std::size_t slash = path.rfind('/');
    // A dot before the last "/" belongs to a folder name: "/a.b/c" has no extension.
    if (slash != std::string_view::npos && slash > dot) return -1;
    // Paths too long for the 32-bit result are treated as having no extension.
    if (dot >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return -1;
    // dot + 1 is the dot's position counted from 1, and at the same time the 0-based index of the
    // extension's first character. ExtensionOf and ChangeExtension rely on this: "/x/Lake.jpg"
    // gives 8, and substr(8) is "jpg".
    return static_cast<std::int32_t>(dot + 1);
}

std::string ExtensionOf(std::string_view path) {
    const std::int32_t dot = ExtensionDotPosition(path);
    return dot < 0 ? std::string() : std::string(path.substr(static_cast<std::size_t>(dot)));
}

std::string ChangeExtension(std::string_view path, std::string_view extension) {
    const std::int32_t dot = ExtensionDotPosition(path);
    // With a dot the text is kept up to and including it: "Lake.jpg" with "mtp" gives "Lake.mtp".
    // Without one, "Lake" gives "Lake.mtp" through the added ".". "Lake." gives "Lake.mtp" too.
    std::string result(dot < 0 ? path : path.substr(0, static_cast<std::size_t>(dot)));
    if (dot < 0) result += '.';
    result += extension;
    return result;
}

std::string ProfilePathOf(std::string_view picturePath) {
    std::string profile = ChangeExtension(picturePath, "mtp");
    if (FileExists(profile)) return profile;
    // The extension is matched without regard to case, as the original platform does: the
    // profile of "Lake.JPG" may be "Lake.MTP". The first such file in listing order counts.
    const std::size_t nameStart = profile.rfind('/') + 1;  // 0 without a "/"
    // rfind of npos plus 1 wraps to 0, so wanted is the whole profile name when there is no
    // folder.
    const std::string_view wanted = std::string_view(profile).substr(nameStart);
    // Example: "Lake.JPG" gives wanted "Lake.mtp", and baseLength 5 keeps "Lake.". "Lake.MTP" has
    // the same length and prefix and is taken. "lake.mtp" is not, since the base is compared
    // exactly.
    const std::size_t baseLength = wanted.size() - 3;
    const std::optional<std::vector<FolderEntry>> entries = ListEntries(profile.substr(0, nameStart) + "*.mtp");
    // When the folder cannot be listed, the "mtp" path is returned even though that file does not
    // exist.
    if (!entries) return profile;
    for (const FolderEntry& entry : *entries) {
        if (!entry.isFolder && entry.name.size() == wanted.size() &&
            std::string_view(entry.name).substr(0, baseLength) == wanted.substr(0, baseLength)) {
            return profile.substr(0, nameStart) + entry.name;
        }
    }
    // Callers always get a path, never "". When no profile exists, the path is the one a new
    // profile would take.
    return profile;
}

std::string AsciiLower(std::string_view text) {
    std::string lowered(text);
    // The unsigned char parameter keeps bytes of 0x80 and above from reaching std::tolower as
    // negative values, which would be undefined.
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

bool IsPictureExtension(std::string_view extension) {
    static constexpr std::string_view kPictureExtensions[] = {"png", "tif", "jpg", "bmp", "gif"};
    return std::any_of(std::begin(kPictureExtensions), std::end(kPictureExtensions),
                       [extension](std::string_view known) {
                           // The four-iterator std::equal also requires equal lengths, so "jpeg"
                           // and "jp" fail. Only the extension side is lowered, since the table is
                           // lowercase.
                           return std::equal(known.begin(), known.end(), extension.begin(), extension.end(),
                                             [](char a, char b) {
                                                 return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
                                             });
                       });
}

void CreateFolderPath(std::string_view path) {
    // The appended "/" makes the last level a prefix too. "/a/b" creates "/a", then "/a/b".
    const std::string levels = std::string(path) + '/';
    for (std::size_t slash = levels.find('/'); slash != std::string::npos;
         slash = levels.find('/', slash + 1)) {
        // The prefix before a leading "/" is empty and is not a folder to create.
        if (slash == 0) continue;  // the root
        std::error_code ignored;
        // An existing level is not an error for create_directory. A failed level does not stop the
        // loop from trying the deeper ones.
        fs::create_directory(fs::path(levels.substr(0, slash)), ignored);
    }
}

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
    // The failure's reason is dropped; only whether the write succeeded is passed on.
    return ReplaceFileContents(path, bytes).ok();
}

bool NameMatchesPattern(std::string_view name, std::string_view pattern) {
    // The pattern is folded anew on each call; for many names, one WildcardPattern is cheaper.
    return WildcardPattern(pattern).Matches(name);
}

std::vector<std::string> ListFolder(std::string_view folder, std::string_view pattern) {
    // Joining folder and pattern lets ListEntries split them again at the last "/", so levels in
    // the pattern move into the folder part.
    const std::optional<std::vector<FolderEntry>> entries = ListEntries(std::string(folder) + std::string(pattern));
    std::vector<std::string> names;
    if (!entries) return names;
    for (const FolderEntry& entry : *entries) {
        if (!entry.isFolder) names.push_back(entry.name);
    }
    return names;
}

std::string PickRandomFile(std::string_view folder, std::string_view pattern) {
    const std::vector<std::string> names = ListFolder(folder, pattern);
    if (names.empty()) return {};
    std::mt19937_64 generator(
        static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    // The range is inclusive at both ends, and names is not empty here, so size - 1 cannot wrap.
    std::uniform_int_distribution<std::size_t> pick(0, names.size() - 1);
    return names[pick(generator)];
}

std::string ProfilePictureName(std::string_view folder, std::string_view profileName) {
    return FirstPictureOf(ListFolder(folder, "*"), profileName);
}

std::string NextMotifProfile(std::string_view folder, std::string_view pattern,
                             std::string_view currentPicture) {
    const std::vector<std::string> profiles = ListFolder(folder, pattern);
    if (profiles.empty()) return {};
    // All names are listed once and shared by every hasPicture test, instead of listing the folder
    // per profile.
    const std::vector<std::string> files = ListFolder(folder, "*");
    const auto hasPicture = [&files](const std::string& profile) {
        return !FirstPictureOf(files, profile).empty();
    };
    // Example: current "/m/Lake.jpg" maps to "/m/Lake.mtp". With profiles "Bay.mtp", "Lake.mtp"
    // and "Sea.mtp", the result is "Sea.mtp" when Sea has a picture. Otherwise it wraps to the
    // first profile with one, which may be Lake again.
    const std::string currentProfile = ProfilePathOf(currentPicture);
    const auto current = std::find_if(profiles.begin(), profiles.end(), [&](const std::string& name) {
        // Profiles are compared as full paths without regard to case, matching how ProfilePathOf
        // may pick a differently cased ".mtp".
        return EqualIgnoringCase(std::string(folder) + name, currentProfile);
    });
    // When the current picture has no listed profile, the search starts from the first profile.
    if (current != profiles.end()) {
        const auto later = std::find_if(std::next(current), profiles.end(), hasPicture);
        if (later != profiles.end()) return *later;
    }
    const auto first = std::find_if(profiles.begin(), profiles.end(), hasPicture);
    return first != profiles.end() ? *first : profiles.back();
}

std::int32_t CopyFolderFiles(std::string_view sourceFolder, std::string_view targetFolder) {
    const std::string source(sourceFolder);
    const std::string target(targetFolder);
    // "*.*" matches every name, with or without an extension, through WildcardPattern's ".*" rule.
    const std::optional<std::vector<FolderEntry>> entries = ListEntries(source + "*.*");
    if (!entries) return 0;
    // seen counts every listed entry: copied, skipped, failed and folders alike.
    std::int32_t seen = 0;
    for (const FolderEntry& entry : *entries) {
        ++seen;
        const fs::path to(target + entry.name);
        std::error_code error;
        // A target that already exists, or whose existence cannot be checked, is left untouched.
        if (fs::exists(to, error) || error) continue;
        // A target appearing between the check and the copy fails with file_exists. It is not
        // removed, since it is not this copy's partial output.
        if (entry.isFolder) {
            // Only the folder itself is created; its contents are not copied.
            fs::create_directory(to, error);
        } else if (!fs::copy_file(fs::path(source + entry.name), to, fs::copy_options::none, error) &&
                   error != std::errc::file_exists) {
            // A copy that broke off half way must not stay behind as if it were complete,
            // since an existing file is never copied again.
            std::error_code ignored;
            fs::remove(to, ignored);
        }
    }
    return seen;
}

}  // namespace tidepane
