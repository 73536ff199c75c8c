#pragma once
// Text files in the encodings our settings files may come in: Windows-1252 (what the original
// platform wrote), UTF-8, and UTF-16 with a byte-order mark (as some editors save INI files,
// and as the original platform's profile functions read them). Reading takes UTF-16 after its
// mark, UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark is skipped) and
// Windows-1252 otherwise, so every byte sequence decodes to some text. Writing keeps UTF-16
// where the file had it; otherwise it uses Windows-1252 when every character fits, else
// UTF-8. Either way, decoding what was written gives back the same text.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace tidepane {

enum class TextFileEncoding {
    Narrow,            // Windows-1252 or UTF-8, whichever the text needs
    Utf16LittleEndian,  // with its byte-order mark
    Utf16BigEndian,
};

// The encoding a file of these bytes is in, by its byte-order mark.
TextFileEncoding EncodingOfTextFile(QByteArrayView bytes);

QString DecodeTextFile(QByteArrayView bytes);
QByteArray EncodeTextFile(QStringView text, TextFileEncoding encoding = TextFileEncoding::Narrow);

}  // namespace tidepane
