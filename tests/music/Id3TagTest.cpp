/*
 * Builds ID3v2 tags byte by byte and checks what the reader makes of them. BigEndian and Synchsafe
 * encode sizes, the Frame helpers wrap a body in a 2.2, 2.3 or 2.4 frame header, and Tag puts the
 * tag header with its synchsafe size in front. Byte strings go to ReadId3TagFromBytes through
 * ReadBytes. The Id3TagFiles fixture writes them into a fresh temporary folder for ReadId3Tag,
 * which also applies its file name rules.
 */
#include "music/Id3Tag.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace tidepane {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Most significant byte first: BigEndian(500, 4) gives 0x00 0x00 0x01 0xF4.
std::string BigEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// Seven bits per byte with the top bit always clear, so four bytes hold sizes below 2^28.
std::string Synchsafe(std::uint32_t value) {
    std::string out;
    for (int i = 3; i >= 0; --i) out += static_cast<char>((value >> (7 * i)) & 0x7F);
    return out;
}

// 2.2 frames have a three-character id and a three-byte size, with no flags.
std::string Frame22(const std::string& id, const std::string& body) { return id + BigEndian(std::uint32_t(body.size()), 3) + body; }
// 2.3 frames have a four-byte big-endian size, then a zero status flag byte and the format flags
// byte.
std::string Frame23(const std::string& id, const std::string& body, char formatFlags = 0) {
    return id + BigEndian(std::uint32_t(body.size()), 4) + '\0' + formatFlags + body;
}
std::string Frame24(const std::string& id, const std::string& body, char formatFlags = 0) {
    return id + Synchsafe(std::uint32_t(body.size())) + '\0' + formatFlags + body;
}
std::string Frame(int major, const std::string& id, const std::string& body) {
    return major == 2 ? Frame22(id, body) : major == 3 ? Frame23(id, body) : Frame24(id, body);
}

// A tag header for the given content; declaredSize overrides the size the header states.
std::string Tag(int major, const std::string& content, char flags = 0, std::int64_t declaredSize = -1) {
    // A negative declaredSize means the content's real length; the test of a tag longer than its
    // file passes 100000 here.
    const auto size = std::uint32_t(declaredSize < 0 ? content.size() : declaredSize);
    // The header holds the ID3 marker, the major version, revision 0, the flags byte and the
    // synchsafe size; revision 0 is why versions read back as "3.0".
    return "ID3"s + char(major) + '\0' + flags + Synchsafe(size) + content;
}

Id3TagInfo ReadBytes(const std::string& data, bool expected = true) {
    Id3TagInfo info;
    // The result is checked, but info is returned either way so callers can still inspect a read
    // that was meant to fail.
    EXPECT_EQ(ReadId3TagFromBytes(data, info), expected);
    return info;
}

class Id3TagFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        // A random suffix keeps concurrent runs out of each other's folders; TearDown removes the
        // folder with everything written into it.
        folder_ = fs::temp_directory_path() / ("tidepane-id3-" + std::to_string(seed()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path Write(const std::string& name, const std::string& bytes) {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    fs::path folder_;
};

TEST_F(Id3TagFiles, ReadsTheSampleMp3AsWritten) {
    Id3TagInfo info;
    ASSERT_TRUE(ReadId3Tag(fs::path(TIDEPANE_SOURCE_DIR) / "tests/data/audio/test-tone.mp3", info));
    EXPECT_EQ(info.Version, "3.0");
    EXPECT_EQ(info.TagSize, 91);
    EXPECT_EQ(info.Title, "Test Tone");  // stored with a terminating NUL
    EXPECT_EQ(info.Artist, "Tidepane Test");
    EXPECT_EQ(info.Album, "Samples");
    EXPECT_EQ(info.Year, "2026");
    EXPECT_EQ(info.UnknownFrameCount, 0);  // the zero padding after the frames is no frame
}

TEST_F(Id3TagFiles, NameAndFileRules) {
    // Encoding byte 0 followed by the title; every case uses this same tag.
    const std::string tag = Tag(3, Frame23("TIT2", "\0Title"s));
    // Upper-case .MP3 and a name with blanks and umlauts are read, while .mp3.bak, .wav, a missing
    // file, a file without the marker and one cut inside the header all fail.
    const struct { fs::path path; bool found; } cases[] = {
        {Write("song.MP3", tag), true},
        {Write("Lied mit Blanks äöü.mp3", tag), true},
        {Write("song.mp3.bak", tag), false},
        {Write("song.wav", tag), false},
        {folder_ / "missing.mp3", false},
        {Write("notag.mp3", std::string(5000, 'x')), false},
        {Write("short.mp3", "ID3\x03\0\0"s), false},
        // The tag is looked for anywhere; here it straddles two of the chunks the file is scanned in.
        {Write("late.mp3", std::string(65535, 'x') + tag), true},
    };
    fs::create_directories(folder_ / "folder.mp3");
    for (const auto& c : cases) {
        Id3TagInfo info;
        EXPECT_EQ(ReadId3Tag(c.path, info), c.found) << c.path;
        if (c.found) {
            EXPECT_EQ(info.Title, "Title") << c.path;
        }
    }
    Id3TagInfo info;
    EXPECT_FALSE(ReadId3Tag(folder_ / "folder.mp3", info));
}

TEST_F(Id3TagFiles, TagDeclaredLongerThanTheFileKeepsWhatIsThere) {
    const std::string frames = Frame23("TIT2", "\0Title"s) + Frame23("TALB", "\0Album"s);
    Id3TagInfo info;
    // The header claims 100000 bytes, though the file ends right after the two frames.
    ASSERT_TRUE(ReadId3Tag(Write("cut.mp3", Tag(3, frames, 0, 100000)), info));
    // TagSize is the declared size, not the number of bytes actually read.
    EXPECT_EQ(info.TagSize, 100000);
    EXPECT_EQ(info.Title, "Title");
    EXPECT_EQ(info.Album, "Album");
}

TEST(Id3Tag, AllThreeVersionsFillTheirFrames) {
    // 2.2 uses three-letter ids; 2.3 and 2.4 share the four-letter ones.
    const struct { int major; const char* title; const char* artist; const char* album; const char* year; } cases[] = {
        {2, "TT2", "TP1", "TAL", "TYE"},
        {3, "TIT2", "TPE1", "TALB", "TYER"},
        {4, "TIT2", "TPE1", "TALB", "TYER"},
    };
    for (const auto& c : cases) {
        const std::string frames = Frame(c.major, c.title, "\0Song"s) + Frame(c.major, c.artist, "\0Band"s) +
                                   Frame(c.major, c.album, "\0Record"s) + Frame(c.major, c.year, "\0" "1999"s);
        // The leading junk shows that the tag is searched for. The 30 trailing zero bytes are
        // padding that must not count as unknown frames.
        const Id3TagInfo info = ReadBytes("junk" + Tag(c.major, frames + std::string(30, '\0')));
        EXPECT_EQ(info.Version, std::to_string(c.major) + ".0");
        EXPECT_EQ(info.Title, "Song") << c.major;
        EXPECT_EQ(info.Artist, "Band") << c.major;
        EXPECT_EQ(info.Album, "Record") << c.major;
        EXPECT_EQ(info.Year, "1999") << c.major;
        EXPECT_EQ(info.UnknownFrameCount, 0) << c.major;
    }
}

TEST(Id3Tag, OtherVersionsAreNotRead) {
    // Only majors 2 to 4 are accepted.
    for (const int major : {0, 1, 5, 255}) ReadBytes(Tag(major, Frame23("TIT2", "\0Title"s)), false);
    ReadBytes("no tag here", false);
}

TEST(Id3Tag, TextEncodingsDecodeToUtf8) {
    const struct { std::string body; std::string text; } cases[] = {
        {"\0Caf\xE9\0"s, "Caf\xC3\xA9"},                                   // ISO-8859-1, terminated
        {"\x01\xFF\xFE" "C\0a\0f\0\xE9\0\0\0"s, "Caf\xC3\xA9"},            // UTF-16, BOM little-endian
        {"\x01\xFE\xFF\0C\0a\0f\0\xE9"s, "Caf\xC3\xA9"},                   // UTF-16, BOM big-endian
        {"\x02\0C\0a\0f\0\xE9"s, "Caf\xC3\xA9"},                           // UTF-16BE without BOM
        {"\x03" "Caf\xC3\xA9\0"s, "Caf\xC3\xA9"},                          // UTF-8
        {"\x01\xFF\xFE\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80"},             // surrogate pair
        {"\x01\xFF\xFE\x3D\xD8" "A\0"s, "\xEF\xBF\xBD" "A"},               // unpaired surrogate
        {"Plain"s, "Plain"},                                               // no encoding byte: whole body
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadBytes(Tag(4, Frame24("TIT2", c.body))).Title, c.text) << c.body;
    }
}

TEST(Id3Tag, ExtendedHeadersAreSkipped) {
    const std::string frame3 = Frame23("TIT2", "\0Title"s);
    const std::string frame4 = Frame24("TIT2", "\0Title"s);
    // 2.3: size excludes itself (6 or 10 with CRC); 2.4: synchsafe size including itself.
    const std::string extended3 = BigEndian(10, 4) + "\x80\0"s + BigEndian(0, 4) + "CRC!";
    // Six bytes: the four size bytes, a flag-byte count of 1 and one flags byte.
    const std::string extended4 = Synchsafe(6) + "\x01\0"s;
    Id3TagInfo info = ReadBytes(Tag(3, extended3 + frame3, 0x40));
    EXPECT_TRUE(info.HasExtendedHeader);
    EXPECT_EQ(info.Title, "Title");
    info = ReadBytes(Tag(4, extended4 + frame4, 0x40));
    EXPECT_TRUE(info.HasExtendedHeader);
    EXPECT_EQ(info.Title, "Title");
    // In 2.2 the same flag bit means compression, not an extended header.
    info = ReadBytes(Tag(2, Frame22("TT2", "\0Title"s), 0x40));
    EXPECT_FALSE(info.HasExtendedHeader);
    EXPECT_EQ(info.Title, "Title");
    // An extended header larger than the tag leaves nothing to walk.
    info = ReadBytes(Tag(3, BigEndian(1000, 4) + frame3, 0x40));
    EXPECT_EQ(info.Title, "");
}

TEST(Id3Tag, Version24FrameSizesAreSynchsafe) {
    const std::string longTitle(200, 'a');  // size 200 is 0x01 0x48 synchsafe, 0x00C8 plain
    // Read as plain big-endian, the synchsafe size bytes would give 0x148, which is 328, not 200;
    // the walk would then miss TPE1.
    const Id3TagInfo info = ReadBytes(Tag(4, Frame24("TIT2", "\0"s + longTitle) + Frame24("TPE1", "\0Band"s)));
    EXPECT_EQ(info.Title, longTitle);
    EXPECT_EQ(info.Artist, "Band");
}

TEST(Id3Tag, FrameRunningPastTheTagEndsTheWalk) {
    // TALB declares a 500-byte body, but only a few bytes of the tag remain after its header.
    const std::string frames = Frame23("TIT2", "\0Title"s) + "TALB" + BigEndian(500, 4) + "\0\0\0Album"s;
    // The 600 bytes after the tag make the buffer long enough for TALB's claimed body, so only the
    // tag's own size can stop the walk.
    const Id3TagInfo info = ReadBytes(Tag(3, frames) + std::string(600, 'x'));
    EXPECT_EQ(info.Title, "Title");
    EXPECT_EQ(info.Album, "");
    // The frames of a 40000-byte tag are all inside it.
    const std::string big = Frame23("TXXX", std::string(39975, 'p')) + Frame23("TYER", "\0" "2001"s);
    // TXXX takes 10 + 39975 bytes and TYER takes 10 + 5, which is 40000 in all. As synchsafe, that
    // is 2 * 16384 + 56 * 128 + 64.
    ASSERT_EQ(Tag(3, big).substr(6, 4), "\x00\x02\x38\x40"s);
    const Id3TagInfo whole = ReadBytes(Tag(3, big));
    EXPECT_EQ(whole.TagSize, 40000);
    EXPECT_EQ(whole.Year, "2001");
}

TEST(Id3Tag, NumbersCommentsUrlsAndUnknownFrames) {
    // Three of the eight frames are not recognised: TXXX, APIC and the lower-case tit2.
    const std::string frames = Frame23("TRCK", "\0" "7/12"s) + Frame23("TLEN", "\0" "245300"s) +
                               Frame23("PCNT", "\0\0\x01\x02"s) +
                               Frame23("COMM", "\x01" "eng" "\xFF\xFE" "d\0\0\0" "\xFF\xFE" "h\0i\0"s) +
                               Frame23("WXXX", "\0site\0http://example.org"s) +
                               Frame23("TXXX", "\0x"s) + Frame23("APIC", "png") + Frame23("tit2", "\0lower"s);
    const Id3TagInfo info = ReadBytes(Tag(3, frames));
    // Only the number before the slash becomes the track.
    EXPECT_EQ(info.Track, 7);
    EXPECT_EQ(info.LengthMs, 245300);
    EXPECT_EQ(info.PlayCount, 258);  // a binary counter, not text
    // The COMM body holds the encoding, the language, a UTF-16 description "d" with its two-byte
    // terminator, and then the text; only the text is kept.
    EXPECT_EQ(info.Comment, "hi");
    EXPECT_EQ(info.Url, "http://example.org");
    EXPECT_EQ(info.Title, "");  // ids compare with case
    EXPECT_EQ(info.UnknownFrameCount, 3);
}

TEST(Id3Tag, FrameFormatFlags) {
    // 2.4: group id byte and data length indicator come before the text.
    Id3TagInfo info = ReadBytes(Tag(4, Frame24("TIT2", "G" + Synchsafe(6) + "\0Title"s, 0x41)));
    EXPECT_EQ(info.Title, "Title");
    // 2.3: compressed frames cannot be read as text; the walk goes on after them.
    info = ReadBytes(Tag(3, Frame23("TIT2", "zlib!!"s, char(0x80)) + Frame23("TPE1", "\0Band"s)));
    EXPECT_EQ(info.Title, "");
    EXPECT_EQ(info.Artist, "Band");
}

}  // namespace
}  // namespace tidepane
