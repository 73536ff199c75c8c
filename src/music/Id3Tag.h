#pragma once
// Reader of the ID3v2 tag (versions 2.2, 2.3 and 2.4) of an MP3 file: the plain text frames
// the music page shows, decoded to UTF-8. Only the tag's bytes are kept in memory; the
// audio is at most scanned for the tag's header.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tidepane {

struct Id3TagInfo {
    std::string Version;  // major "." revision, for example "3.0"
    std::int32_t TagSize = 0;  // size of the tag after its 10-byte header
    bool HasExtendedHeader = false;
    std::int32_t PlayCount = 0;
    std::int32_t Track = 0;
    std::string EncodedBy;
    std::string Url;
    std::string LegalNotice;
    std::string OriginalArtist;
    std::string Composer;
    std::string Genre;
    std::string Comment;
    std::string Year;
    std::string Album;
    std::string Artist;
    std::string Title;
    std::string TagLanguage;
    std::int32_t LengthMs = 0;
    std::string MediaType;
    std::string Publisher;
    std::string EncoderSettings;
    std::int32_t UnknownFrameCount = 0;  // frames whose id is none of the above

    bool operator==(const Id3TagInfo&) const = default;
};

// Fills info from the tag of an ".mp3" file (the extension in any case). True when a tag of
// version 2.2, 2.3 or 2.4 was found and walked; a truncated tag gives what was read before
// the cut. False for other files, no tag, another version or an unreadable file.
bool ReadId3Tag(const std::filesystem::path& path, Id3TagInfo& info);

// The same for file contents already in memory: the tag starts at the first "ID3" in data.
bool ReadId3TagFromBytes(std::string_view data, Id3TagInfo& info);

}  // namespace tidepane
