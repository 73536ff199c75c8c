#include "music/Id3Tag.h"

#include "base/NumberConventions.h"
#include "base/RegularFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <limits>
#include <optional>
#include <utility>

namespace tidepane {
namespace {

constexpr std::size_t kTagHeaderSize = 10;

std::uint64_t BigEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (const char byte : bytes) value = (value << 8) | static_cast<unsigned char>(byte);
    return value;
}

// Seven bits per byte, most significant first. The high bits are not masked, so a malformed
// size reads larger and the walk stops at the end of the data instead.
std::uint64_t Synchsafe(std::string_view bytes) {
    std::uint64_t value = 0;
    for (const char byte : bytes) value = (value << 7) + static_cast<unsigned char>(byte);
    return value;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char byte : bytes) AppendUtf8(out, static_cast<unsigned char>(byte));
    return out;
}

// UTF-16 in the given byte order; an unpaired surrogate becomes U+FFFD, an odd last byte is
// dropped.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    auto unitAt = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? char32_t((a << 8) | b) : char32_t((b << 8) | a);
    };
    std::string out;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t unit = unitAt(i);
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, unit >= 0xD800 && unit < 0xE000 ? char32_t(0xFFFD) : unit);
    }
    return out;
}

// The encoding byte that starts a text frame.
enum class TextEncoding { Latin1 = 0, Utf16WithBom = 1, Utf16BigEndian = 2, Utf8 = 3 };

std::optional<TextEncoding> EncodingOf(std::string_view body) {
    if (body.empty() || static_cast<unsigned char>(body[0]) > 3) return std::nullopt;
    return static_cast<TextEncoding>(body[0]);
}

std::string Decode(std::string_view bytes, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Latin1: return Latin1ToUtf8(bytes);
    case TextEncoding::Utf8: return std::string(bytes);
    case TextEncoding::Utf16BigEndian: return Utf16ToUtf8(bytes, true);
    case TextEncoding::Utf16WithBom:
        if (bytes.starts_with("\xFE\xFF")) return Utf16ToUtf8(bytes.substr(2), true);
        if (bytes.starts_with("\xFF\xFE")) return Utf16ToUtf8(bytes.substr(2), false);
        return Utf16ToUtf8(bytes, false);  // no BOM: the byte order most writers use
    }
    return {};
}

std::string WithoutTrailingNuls(std::string text) {
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

// Splits encoded text at its first terminator (one zero byte, or two at an even offset in
// UTF-16): the text before it and the bytes after it.
std::pair<std::string_view, std::string_view> SplitAtTerminator(std::string_view bytes,
                                                                 TextEncoding encoding) {
    const bool wide = encoding == TextEncoding::Utf16WithBom || encoding == TextEncoding::Utf16BigEndian;
    const std::size_t step = wide ? 2 : 1;
    for (std::size_t i = 0; i + step <= bytes.size(); i += step) {
        if (bytes[i] == '\0' && (!wide || bytes[i + 1] == '\0'))
            return {bytes.substr(0, i), bytes.substr(i + step)};
    }
    return {bytes, {}};
}

// A text frame: the encoding byte and the text. A body that does not start with a known
// encoding byte is taken whole, one character per byte.
std::string TextValue(std::string_view body) {
    const auto encoding = EncodingOf(body);
    if (!encoding) return WithoutTrailingNuls(Latin1ToUtf8(body));
    return WithoutTrailingNuls(Decode(body.substr(1), *encoding));
}

// COMM/COM: encoding byte, 3-byte language, a short description, then the comment text.
std::string CommentValue(std::string_view body) {
    const auto encoding = EncodingOf(body);
    if (!encoding) return TextValue(body);
    const std::string_view afterLanguage = body.size() > 4 ? body.substr(4) : std::string_view{};
    return WithoutTrailingNuls(Decode(SplitAtTerminator(afterLanguage, *encoding).second, *encoding));
}

// WXXX: encoding byte, a description in that encoding, then the URL in ISO-8859-1.
std::string UserUrlValue(std::string_view body) {
    const auto encoding = EncodingOf(body);
    if (!encoding) return TextValue(body);
    return WithoutTrailingNuls(Latin1ToUtf8(SplitAtTerminator(body.substr(1), *encoding).second));
}

// PCNT: a big-endian binary counter of four or more bytes.
std::int32_t CounterValue(std::string_view body) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::int32_t>::max();
    std::uint64_t value = 0;
    for (const char byte : body) value = std::min(kMax, (value << 8) | static_cast<unsigned char>(byte));
    return static_cast<std::int32_t>(value);
}

struct TextFrame {
    std::string_view id;
    std::string Id3TagInfo::*field;
};

// Text frames by their ids in versions 2.3/2.4 and 2.2.
constexpr std::array kTextFrames{
    TextFrame{"TENC", &Id3TagInfo::EncodedBy},      TextFrame{"TEN", &Id3TagInfo::EncodedBy},
    TextFrame{"TCOP", &Id3TagInfo::LegalNotice},    TextFrame{"TCR", &Id3TagInfo::LegalNotice},
    TextFrame{"TOPE", &Id3TagInfo::OriginalArtist}, TextFrame{"TOA", &Id3TagInfo::OriginalArtist},
    TextFrame{"TCOM", &Id3TagInfo::Composer},       TextFrame{"TCM", &Id3TagInfo::Composer},
    TextFrame{"TCON", &Id3TagInfo::Genre},          TextFrame{"TCO", &Id3TagInfo::Genre},
    TextFrame{"TYER", &Id3TagInfo::Year},           TextFrame{"TYE", &Id3TagInfo::Year},
    TextFrame{"TALB", &Id3TagInfo::Album},          TextFrame{"TAL", &Id3TagInfo::Album},
    TextFrame{"TPE1", &Id3TagInfo::Artist},         TextFrame{"TP1", &Id3TagInfo::Artist},
    TextFrame{"TIT2", &Id3TagInfo::Title},          TextFrame{"TT2", &Id3TagInfo::Title},
    TextFrame{"TLAN", &Id3TagInfo::TagLanguage},    TextFrame{"TLA", &Id3TagInfo::TagLanguage},
    TextFrame{"TMED", &Id3TagInfo::MediaType},      TextFrame{"TMT", &Id3TagInfo::MediaType},
    TextFrame{"TPUB", &Id3TagInfo::Publisher},
    TextFrame{"TSSE", &Id3TagInfo::EncoderSettings}, TextFrame{"TSS", &Id3TagInfo::EncoderSettings},
};

struct NumberFrame {
    std::string_view id;
    std::int32_t Id3TagInfo::*field;
};

// Text frames read as a number: the numeric prefix of the text ("7/12" is track 7).
constexpr std::array kNumberFrames{
    NumberFrame{"TRCK", &Id3TagInfo::Track},
    NumberFrame{"TRK", &Id3TagInfo::Track},
    NumberFrame{"TLEN", &Id3TagInfo::LengthMs},
};

// Stores a frame into its field; payload is empty when the frame's data cannot be read as it
// stands (compressed or encrypted), which leaves the field as it was.
void StoreFrame(std::string_view id, std::optional<std::string_view> payload, Id3TagInfo& info) {
    const auto text = std::find_if(kTextFrames.begin(), kTextFrames.end(),
                                   [&](const TextFrame& f) { return f.id == id; });
    const auto number = std::find_if(kNumberFrames.begin(), kNumberFrames.end(),
                                     [&](const NumberFrame& f) { return f.id == id; });
    const bool comment = id == "COMM" || id == "COM";
    const bool known = text != kTextFrames.end() || number != kNumberFrames.end() || comment ||
                       id == "WXXX" || id == "PCNT";
    if (!known) {
        ++info.UnknownFrameCount;
        return;
    }
    if (!payload) return;
    if (text != kTextFrames.end()) {
        info.*(text->field) = TextValue(*payload);
    } else if (number != kNumberFrames.end()) {
        info.*(number->field) = ToInt32(NumberOf(TextValue(*payload))).value_or(info.*(number->field));
    } else if (comment) {
        info.Comment = CommentValue(*payload);
    } else if (id == "WXXX") {
        info.Url = UserUrlValue(*payload);
    } else {
        info.PlayCount = CounterValue(*payload);
    }
}

// The frame data without the extra bytes its format flags put in front (group id, data
// length); nothing for compressed or encrypted frames.
std::optional<std::string_view> FramePayload(int major, unsigned char formatFlags, std::string_view data) {
    std::size_t prefix = 0;
    if (major == 3) {
        if (formatFlags & 0xC0) return std::nullopt;  // compressed, encrypted
        if (formatFlags & 0x20) prefix += 1;           // group id
    } else if (major == 4) {
        if (formatFlags & 0x0C) return std::nullopt;  // compressed, encrypted
        if (formatFlags & 0x40) prefix += 1;           // group id
        if (formatFlags & 0x01) prefix += 4;           // data length indicator
    }
    if (prefix > data.size()) return std::nullopt;
    return data.substr(prefix);
}

// Skips the extended header at the start of the tag body: in version 2.3 its size field
// excludes itself, in version 2.4 it is synchsafe and includes itself.
std::string_view WithoutExtendedHeader(int major, std::string_view body) {
    if (body.size() < 4) return {};
    const std::uint64_t length = major == 3 ? 4 + BigEndian(body.substr(0, 4)) : Synchsafe(body.substr(0, 4));
    return length >= body.size() ? std::string_view{} : body.substr(length);
}

void WalkFrames(int major, std::string_view frames, Id3TagInfo& info) {
    const std::size_t idLength = major == 2 ? 3 : 4;
    const std::size_t headerSize = major == 2 ? 6 : 10;
    while (frames.size() >= headerSize) {
        const std::string_view id = frames.substr(0, idLength);
        if (id[0] == '\0' || id.starts_with("3DI")) break;  // padding or footer
        const std::string_view sizeBytes = frames.substr(idLength, major == 2 ? 3 : 4);
        const std::uint64_t size = major == 4 ? Synchsafe(sizeBytes) : BigEndian(sizeBytes);
        if (size > frames.size() - headerSize) break;  // frame runs past the tag
        const unsigned char formatFlags = major == 2 ? 0 : static_cast<unsigned char>(frames[9]);
        StoreFrame(id, FramePayload(major, formatFlags, frames.substr(headerSize, size)), info);
        frames.remove_prefix(headerSize + size);
    }
}

std::uint64_t TagSizeOf(std::string_view header) { return Synchsafe(header.substr(6, 4)); }

// Walks a tag given from its "ID3" header on; the data may end before the tag does.
bool WalkTag(std::string_view tag, Id3TagInfo& info) {
    if (tag.size() < kTagHeaderSize) return false;
    const int major = static_cast<unsigned char>(tag[3]);
    const int revision = static_cast<unsigned char>(tag[4]);
    if (major < 2 || major > 4) return false;
    info.Version = std::to_string(major);
    info.Version += '.';
    info.Version += std::to_string(revision);
    const std::uint64_t tagSize = TagSizeOf(tag);
    info.TagSize = static_cast<std::int32_t>(tagSize);  // at most 255 * 0x204081, fits
    std::string_view body = tag.substr(kTagHeaderSize, tagSize);
    // In version 2.2 the same flag bit means compression; there is no extended header.
    const bool extendedHeader = major >= 3 && (static_cast<unsigned char>(tag[5]) & 0x40);
    if (extendedHeader) {
        info.HasExtendedHeader = true;
        body = WithoutExtendedHeader(major, body);
    }
    WalkFrames(major, body, info);
    return true;
}

bool HasMp3Extension(const std::filesystem::path& path) {
    const std::string& name = path.native();
    if (name.size() < 4) return false;
    std::string ending = name.substr(name.size() - 4);
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending == ".mp3";
}

// Position of the first "ID3" in the stream, scanning it in chunks.
std::optional<std::streamoff> FindTagStart(std::istream& in) {
    constexpr std::size_t kChunkSize = 4096;
    std::string chunk(kChunkSize, '\0');
    std::string window;  // the chunk after the last two bytes of the one before
    std::streamoff windowStart = 0;
    while (in.read(chunk.data(), kChunkSize) || in.gcount() > 0) {
        window.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (const auto at = window.find("ID3"); at != std::string::npos)
            return windowStart + static_cast<std::streamoff>(at);
        const std::size_t keep = std::min<std::size_t>(2, window.size());
        windowStart += static_cast<std::streamoff>(window.size() - keep);
        window.erase(0, window.size() - keep);
    }
    return std::nullopt;
}

// Up to count bytes from the stream's current position.
std::string ReadUpTo(std::istream& in, std::uint64_t count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace

bool ReadId3Tag(const std::filesystem::path& path, Id3TagInfo& info) {
    if (!HasMp3Extension(path) || !CheckRegularFile(path.string())) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const auto start = FindTagStart(in);
    if (!start) return false;
    in.clear();
    in.seekg(*start);
    std::string tag = ReadUpTo(in, kTagHeaderSize);
    if (tag.size() < kTagHeaderSize) return false;
    // Never ask for more than the file holds, whatever the header claims.
    std::error_code error;
    const auto fileSize = static_cast<std::uint64_t>(std::filesystem::file_size(path, error));
    const auto position = static_cast<std::uint64_t>(std::streamoff(in.tellg()));
    const std::uint64_t remaining = error ? 0 : fileSize - std::min(fileSize, position);
    tag += ReadUpTo(in, std::min(TagSizeOf(tag), remaining));
    return WalkTag(tag, info);
}

bool ReadId3TagFromBytes(std::string_view data, Id3TagInfo& info) {
    const auto start = data.find("ID3");
    if (start == std::string_view::npos) return false;
    return WalkTag(data.substr(start), info);
}

}  // namespace tidepane
