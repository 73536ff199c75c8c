#pragma once
// Text files in the two encodings our settings files may come in: Windows-1252 (what the
// original platform wrote) and UTF-8. Reading takes UTF-8 when the bytes are valid UTF-8
// (a leading byte-order mark is skipped) and Windows-1252 otherwise, so every byte sequence
// decodes to some text. Writing uses Windows-1252 when every character fits, else UTF-8;
// either way, decoding what was written gives back the same text.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace tidepane {

QString DecodeTextFile(QByteArrayView bytes);
QByteArray EncodeTextFile(QStringView text);

}  // namespace tidepane
