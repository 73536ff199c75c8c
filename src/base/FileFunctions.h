#pragma once
// Small file-system helpers shared by the profile store, the slide show, the music and the
// first-run setup. Paths are full paths in UTF-8 with "/" as separator; a folder that is
// combined with names ends in "/". Nothing here reports errors: checks give false, lookups
// give "" or an empty list.
//
// Folder listings come in case-insensitive name order, and patterns are the classic wildcard
// patterns ("*" any run of characters, "?" one character, matched without regard to case;
// a pattern ending in ".*" also matches the name without any extension, so "*.*" is all).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tidepane {

// True when something (a file or a folder) exists at exactly this path.
bool FileExists(const std::string& path);

// True when the folder exists ("/" is added when missing).
bool FolderExists(const std::string& folder);

// Position (from 1, in bytes) of the extension dot: the last "." after the last "/"; -1 when
// the path has none.
std::int32_t ExtensionDotPosition(std::string_view path);

// The text after the extension dot; "" when there is none.
std::string ExtensionOf(std::string_view path);

// The text with A ... Z as a ... z, for comparing command words and file extensions.
std::string AsciiLower(std::string_view text);

// The path up to and including its extension dot followed by extension; a path without an
// extension dot gets "." and the extension appended.
std::string ChangeExtension(std::string_view path, std::string_view extension);

// The profile that belongs to a picture: the picture path with the extension "mtp", or, when
// that file is missing, an existing one whose extension is "mtp" in other letter cases.
std::string ProfilePathOf(std::string_view picturePath);

// True for the picture extensions a motif may have: png, tif, jpg, bmp, gif (any case).
bool IsPictureExtension(std::string_view extension);

// Creates every missing folder level of the path, left to right; failures are ignored.
void CreateFolderPath(std::string_view path);

// Makes the file hold exactly these bytes (created when missing). False when it could not be
// written; the old contents then stay as they were.
bool WriteWholeFile(const std::string& path, std::string_view bytes);

// True when the name matches the wildcard pattern.
bool NameMatchesPattern(std::string_view name, std::string_view pattern);

// The names of the files in folder + pattern (the pattern may also hold folder levels), in
// listing order; folders are left out. Empty when nothing matches or the folder is missing.
std::vector<std::string> ListFolder(std::string_view folder, std::string_view pattern);

// A name of ListFolder, every one equally likely, the generator seeded from the clock for
// each pick; "" when the list is empty.
std::string PickRandomFile(std::string_view folder, std::string_view pattern);

// The name of the first file in the folder, in listing order, that has the profile's base
// name and a picture extension; "" when there is none.
std::string ProfilePictureName(std::string_view folder, std::string_view profileName);

// The profile of ListFolder(folder, pattern) that follows the current picture's profile and
// has a picture, wrapping around to the first one with a picture. When no profile has a
// picture, the last profile is returned; "" when there is no profile.
std::string NextMotifProfile(std::string_view folder, std::string_view pattern,
                             std::string_view currentPicture);

// Copies the files of sourceFolder into targetFolder, never overwriting a file already there;
// subfolders are created empty. An entry that cannot be copied is skipped. Returns the
// number of entries seen in sourceFolder (0 when it cannot be listed).
std::int32_t CopyFolderFiles(std::string_view sourceFolder, std::string_view targetFolder);

}  // namespace tidepane
