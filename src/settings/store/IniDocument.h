#pragma once
// A private-profile (INI) file held in memory: parsed once, answering any number of lookups
// from an index, taking writes and section deletions in memory and saved in one atomic step.
// The lookup, placement and encoding rules are those described in Ini.h, which is a thin
// layer over this class.

#include <QHash>
#include <QString>
#include <QStringView>

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Result.h"
#include "base/TextFileEncoding.h"

namespace tidepane {

class IniDocument {
public:
    // Reads and parses the file. A missing file is an empty document; so is a file that exists
    // but cannot be read (no regular file, or larger than any settings file), which Save then
    // refuses to overwrite.
    explicit IniDocument(std::string fileName);
    // An empty document for a file that Save writes whole, whatever is there now; the file
    // is not read.
    static IniDocument Replacing(std::string fileName);

    // Lines point into the document's own text, so a document is moved, never copied.
    IniDocument(IniDocument&&) = default;
    IniDocument& operator=(IniDocument&&) = default;
    IniDocument(const IniDocument&) = delete;
    IniDocument& operator=(const IniDocument&) = delete;

    // The value, or defaultText when the section or the key is missing.
    std::string Read(std::string_view section, std::string_view key, std::string_view defaultText) const;

    // Replaces the value in place, or adds the key after the last filled line of its section,
    // or the section at the end. Fails for a name that cannot be stored or when the file could
    // not be read.
    Status Write(std::string_view section, std::string_view key, std::string_view text);

    // Removes every section of that name with its keys; false when there was none. Fails like
    // Write.
    Result<bool> DeleteSection(std::string_view section);

    // Writes the document as the whole file in one atomic step (a FIFO or a device, such as
    // /dev/stdout, is written straight through). Fails when the file cannot be written or
    // could not be read when the document was made; the file is then left as it was.
    Status Save() const;

    // Fails, with the reason, when the file exists but could not be read.
    Status Readable() const;

    // True when the document has a section of that name.
    bool HasSection(std::string_view section) const;

private:
    struct NameHash {
        std::size_t operator()(const QString& name) const { return qHash(name); }
    };
    // Keyed by names folded to one case.
    template <typename T>
    using NameIndex = std::unordered_map<QString, T, NameHash>;

    struct KeyIndex {
        NameIndex<std::size_t> firstLines;  // key -> line of its first occurrence
        std::size_t lastFilledLine = 0;     // a new key goes after it
    };

    // The lines from one section header up to the next one; the document's first section
    // holds the lines before any header and has no name.
    struct Section {
        std::vector<QStringView> lines;  // without line ends; lines[0] is the header
        // Built at the first lookup in the section, so a load pays only for the sections it
        // asks about.
        mutable std::optional<KeyIndex> index;
        bool removed = false;
    };

    struct Unread {};
    IniDocument(std::string fileName, Unread);
    void Parse(QString text);
    void AddLine(QStringView line);
    QStringView Stored(QString line);
    QString Text() const;
    const KeyIndex& KeysOf(const Section& section) const;
    std::optional<std::size_t> FirstSectionNamed(const QString& foldedName) const;
    void PutLine(Section& section, std::size_t line, QString text);

    std::string fileName_;
    std::string unreadable_;  // why the file could not be read; empty when it could
    TextFileEncoding encoding_ = TextFileEncoding::Narrow;  // the file's, kept when it is saved
    QString text_;                  // the text parsed last; its lines point into it
    std::deque<QString> written_;   // lines written since; a deque never moves them
    std::vector<Section> sections_;
    NameIndex<std::vector<std::size_t>> sectionsByName_;  // every section of a name, in file order
};

}  // namespace tidepane
