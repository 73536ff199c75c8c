#pragma once
// Stored texts shown in edit boxes. A stored text need not be UTF-8 (a music path or a text
// line written by another program), and what a box shows of it is lossy; so while the box still
// shows what the stored bytes decode to, the stored bytes themselves are kept, and OK writes
// back what was read, byte for byte.

#include <QString>

#include <string>

namespace tidepane {

// The bytes to store for shown: stored when shown is still stored's own text, else shown's.
inline std::string EditedBytes(const std::string& stored, const QString& shown) {
    return QString::fromStdString(stored) == shown ? stored : shown.toStdString();
}

}  // namespace tidepane
