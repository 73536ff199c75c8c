#pragma once
// Motif packages ("NAME.tidepane"): one zip archive holding a motif's profile, its picture, its
// music if any, and a manifest ("manifest.ini": format version, motif name, the program that
// wrote it, author and licence). Packages come from anywhere, so importing checks every entry
// before anything reaches the motif folder.

#include <string>

#include "base/Result.h"

namespace tidepane {

// The package format this program writes and reads.
inline constexpr int kMotifPackageFormat = 1;

struct MotifPackageSource {
    std::string profile;  // the profile file
    std::string picture;  // the picture the profile belongs to
    std::string music;    // a music file, or "" for none
    std::string author;   // free text, may be empty
    std::string licence;  // free text, may be empty
};

// Writes the package; the motif's name is the picture's name without its extension. The file
// appears whole or not at all.
Status WriteMotifPackage(const MotifPackageSource& source, const std::string& packageFile);

struct ImportedMotif {
    std::string name;     // the name in the motif folder, free when the package's was taken
    std::string profile;  // full paths of the files written
    std::string picture;
    std::string music;    // "" without music
};

// Unpacks the package into motifFolder under the motif's name, or the first free
// "NAME (2)", "NAME (3)", ... when a file of that name exists; nothing is overwritten. Only a
// manifest, one profile, one picture and at most one music file of plain names and sizes
// within their kind's limits are taken. The files are unpacked beside the folder first and
// the profile, which makes the motif, comes last; a damaged or hostile package changes
// nothing and the failure says why.
Result<ImportedMotif> ImportMotifPackage(const std::string& packageFile, const std::string& motifFolder);

}  // namespace tidepane
