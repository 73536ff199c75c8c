#include "base/TextFileEncoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <optional>

namespace tidepane {
namespace {

// Code points of the bytes 0x80-0x9F. The five bytes Windows-1252 leaves undefined map to
// the C1 control of the same number, as the platform's own conversion does, so any byte
// survives a read and write unchanged.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF");
constexpr QByteArrayView kUtf16LittleEndianBom("\xFF\xFE");
constexpr QByteArrayView kUtf16BigEndianBom("\xFE\xFF");

QString DecodeWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        *out++ = (value >= 0x80 && value <= 0x9F) ? QChar(kHighControlRange[value - 0x80])
                                                  : QChar(value);
    }
    return text;
}

std::optional<char> Windows1252ByteOf(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<char>(unit);
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == unit) return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

std::optional<QByteArray> EncodeWindows1252(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar c : text) {
        const std::optional<char> byte = Windows1252ByteOf(c.unicode());
        if (!byte) return std::nullopt;
        *out++ = *byte;
    }
    return bytes;
}

}  // namespace

TextFileEncoding EncodingOfTextFile(QByteArrayView bytes) {
    if (bytes.startsWith(kUtf16LittleEndianBom)) return TextFileEncoding::Utf16LittleEndian;
    if (bytes.startsWith(kUtf16BigEndianBom)) return TextFileEncoding::Utf16BigEndian;
    return TextFileEncoding::Narrow;
}

QString DecodeTextFile(QByteArrayView bytes) {
    switch (EncodingOfTextFile(bytes)) {
    case TextFileEncoding::Utf16LittleEndian: return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.sliced(2));
    case TextFileEncoding::Utf16BigEndian: return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.sliced(2));
    case TextFileEncoding::Narrow: break;
    }
    if (bytes.startsWith(kUtf8Bom)) bytes = bytes.sliced(kUtf8Bom.size());
    // Stateless: a sequence cut off at the end counts as an error instead of being held back.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return DecodeWindows1252(bytes);
}

QByteArray EncodeTextFile(QStringView text, TextFileEncoding encoding) {
    switch (encoding) {
    case TextFileEncoding::Utf16LittleEndian:
        return kUtf16LittleEndianBom.toByteArray() + QStringEncoder(QStringEncoder::Utf16LE).encode(text);
    case TextFileEncoding::Utf16BigEndian:
        return kUtf16BigEndianBom.toByteArray() + QStringEncoder(QStringEncoder::Utf16BE).encode(text);
    case TextFileEncoding::Narrow: break;
    }
    // Windows-1252 bytes that happen to form valid UTF-8 ("Ã©" becomes the bytes of "é") would
    // read back as other text, so such texts are written as UTF-8 too.
    if (std::optional<QByteArray> bytes = EncodeWindows1252(text); bytes && DecodeTextFile(*bytes) == text) {
        return *bytes;
    }
    QByteArray utf8 = text.toUtf8();
    // A mark in front keeps a text that starts with U+FEFF from losing it on the next read.
    if (text.startsWith(QChar(0xFEFF))) utf8.prepend(kUtf8Bom);
    return utf8;
}

}  // namespace tidepane
