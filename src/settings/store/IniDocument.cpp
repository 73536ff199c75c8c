#include "settings/store/IniDocument.h"

#include "base/AtomicFileWrite.h"
#include "base/RegularFile.h"
#include "base/TextFileEncoding.h"
#include "settings/store/Ini.h"

#include <optional>

namespace tidepane {
namespace {

// A read hands out at most this many characters of a value; longer values are cut.
constexpr qsizetype kMaxValueCharacters = 16382;

bool IsBlank(QChar c) {
    const char16_t unit = c.unicode();
    return unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\v' || unit == u'\f';
}

QStringView Trimmed(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.sliced(begin, end - begin);
}

// Names match without regard to case: two names are the same when their folded forms are
// equal. Each character is folded on its own, as a case-insensitive comparison does.
QString FoldedName(QStringView name) {
    QString folded;
    folded.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t character = name[i].unicode();
        if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        }
        folded += QChar::fromUcs4(QChar::toCaseFolded(character));
    }
    return folded;
}

// The name of a section header "[name]"; the name runs to the last "]" of the line.
std::optional<QStringView> SectionNameOf(QStringView line) {
    const QStringView text = Trimmed(line);
    if (!text.startsWith(u'[')) return std::nullopt;
    const qsizetype close = text.lastIndexOf(u']');
    if (close < 0) return std::nullopt;
    return Trimmed(text.sliced(1, close - 1));
}

struct KeyLine {
    QStringView key;
    QStringView value;
};

// A line that is no section header and holds a "=": the key before the first "=", the value
// after it, both trimmed. Any other line (blank, comment, garbage) is not a key.
std::optional<KeyLine> KeyLineOf(QStringView line) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) return std::nullopt;
    return KeyLine{Trimmed(line.first(equals)), Trimmed(line.sliced(equals + 1))};
}

// At most kMaxValueCharacters characters; a surrogate pair counts as one and is never split.
QStringView CutValue(QStringView value) {
    qsizetype units = 0;
    for (qsizetype characters = 0; units < value.size() && characters < kMaxValueCharacters;
         ++characters) {
        const bool pair = value[units].isHighSurrogate() && units + 1 < value.size() &&
                          value[units + 1].isLowSurrogate();
        units += pair ? 2 : 1;
    }
    return value.first(units);
}

QString ArgumentName(std::string_view name) {
    return Trimmed(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))).toString();
}

// A section or key name for writing. A line break would split the written line and a "=" in
// a key would end the key early, so such names are refused instead of corrupting the file.
Result<QString> WritableName(std::string_view name, bool isKey) {
    QString text = ArgumentName(name);
    if (text.contains(u'\r') || text.contains(u'\n') || (isKey && text.contains(u'='))) {
        return Failure{"invalid INI " + std::string(isKey ? "key" : "section") + " name \"" + std::string(name) +
                       "\""};
    }
    return text;
}

// A value is written on one line: a line break would let the rest of the text turn into keys
// or sections of its own, so the value ends before it (the first line is what a reader sees).
QString WritableValue(std::string_view text) {
    QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\r' || value[i] == u'\n') {
            value.truncate(i);
            break;
        }
    }
    return value;
}

}  // namespace

IniDocument::IniDocument(std::string fileName) : IniDocument(std::move(fileName), Unread{}) {
    const FileBytes file = ReadRegularFile(fileName_, kMaxSettingsFileBytes);
    if (file.problem != FileProblem::Missing) unreadable_ = file.reason;
    const QByteArrayView bytes(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
    encoding_ = EncodingOfTextFile(bytes);
    Parse(DecodeTextFile(bytes));
}

IniDocument::IniDocument(std::string fileName, Unread) : fileName_(std::move(fileName)) { Parse(QString()); }

IniDocument IniDocument::Replacing(std::string fileName) { return IniDocument(std::move(fileName), Unread{}); }

// Splits the text into lines at LF (a CR before the LF belongs to the line end) and files
// every line into its section.
void IniDocument::Parse(QString text) {
    text_ = std::move(text);
    written_.clear();
    sections_.clear();
    sectionsByName_.clear();
    sections_.emplace_back();
    const QStringView all(text_);
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = all.indexOf(u'\n', start);
        if (end < 0) end = all.size();
        QStringView line = all.sliced(start, end - start);
        if (line.endsWith(u'\r')) line.chop(1);
        AddLine(line);
        start = end + 1;
    }
}

// Adds a line at the end of the document: a header starts a new section, any other line
// joins the last one.
void IniDocument::AddLine(QStringView line) {
    if (const std::optional<QStringView> name = SectionNameOf(line)) {
        sectionsByName_[FoldedName(*name)].push_back(sections_.size());
        sections_.emplace_back().lines.push_back(line);
        return;
    }
    sections_.back().lines.push_back(line);
}

QStringView IniDocument::Stored(QString line) { return written_.emplace_back(std::move(line)); }

QString IniDocument::Text() const {
    qsizetype size = 0;
    for (const Section& section : sections_) {
        if (section.removed) continue;
        for (const QStringView line : section.lines) size += line.size() + 2;
    }
    QString text;
    text.reserve(size);
    for (const Section& section : sections_) {
        if (section.removed) continue;
        for (const QStringView line : section.lines) {
            text += line;
            text += u"\r\n";
        }
    }
    return text;
}

const IniDocument::KeyIndex& IniDocument::KeysOf(const Section& section) const {
    if (!section.index) {
        KeyIndex& index = section.index.emplace(KeyIndex{});
        for (std::size_t number = 1; number < section.lines.size(); ++number) {
            const QStringView line = section.lines[number];
            if (!Trimmed(line).isEmpty()) index.lastFilledLine = number;
            if (const std::optional<KeyLine> key = KeyLineOf(line)) {
                index.firstLines.try_emplace(FoldedName(key->key), number);
            }
        }
    }
    return *section.index;
}

std::optional<std::size_t> IniDocument::FirstSectionNamed(const QString& foldedName) const {
    const auto found = sectionsByName_.find(foldedName);
    if (found == sectionsByName_.end()) return std::nullopt;
    return found->second.front();
}

std::string IniDocument::Read(std::string_view section, std::string_view key,
                              std::string_view defaultText) const {
    const std::optional<std::size_t> found = FirstSectionNamed(FoldedName(ArgumentName(section)));
    if (!found) return std::string(defaultText);
    const Section& named = sections_[*found];
    const KeyIndex& keys = KeysOf(named);
    const auto line = keys.firstLines.find(FoldedName(ArgumentName(key)));
    if (line == keys.firstLines.end()) return std::string(defaultText);
    return CutValue(KeyLineOf(named.lines[line->second])->value).toUtf8().toStdString();
}

Status IniDocument::Readable() const {
    if (!unreadable_.empty()) return Failure{unreadable_};
    return {};
}

bool IniDocument::HasSection(std::string_view section) const {
    return FirstSectionNamed(FoldedName(ArgumentName(section))).has_value();
}

// A file that exists but could not be read is never written over: what it holds is unknown.
Status IniDocument::Write(std::string_view section, std::string_view key, std::string_view text) {
    if (Status readable = Readable(); !readable) return readable;
    const Result<QString> sectionOk = WritableName(section, false);
    if (!sectionOk) return Failure{sectionOk.reason()};
    const Result<QString> keyOk = WritableName(key, true);
    if (!keyOk) return Failure{keyOk.reason()};
    const QString& sectionName = sectionOk.value();
    const QString& keyName = keyOk.value();
    const QString value = WritableValue(text);
    const std::optional<std::size_t> found = FirstSectionNamed(FoldedName(sectionName));
    if (!found) {
        AddLine(Stored(u'[' + sectionName + u']'));
        AddLine(Stored(keyName + u'=' + value));
        return {};
    }
    Section& target = sections_[*found];
    const KeyIndex& keys = KeysOf(target);
    const QString foldedKey = FoldedName(keyName);
    if (const auto existing = keys.firstLines.find(foldedKey); existing != keys.firstLines.end()) {
        // The key keeps its spelling in the file; only the value changes.
        const QStringView spelling = KeyLineOf(target.lines[existing->second])->key;
        PutLine(target, existing->second, spelling.toString() + u'=' + value);
        return {};
    }
    // After the last filled line, so blank lines that separate the section from the next one
    // stay where they are; only blank lines move, so no key changes its line number.
    const std::size_t number = keys.lastFilledLine + 1;
    target.lines.insert(target.lines.begin() + static_cast<std::ptrdiff_t>(number), QStringView());
    target.index->lastFilledLine = number;
    target.index->firstLines.try_emplace(foldedKey, number);
    PutLine(target, number, keyName + u'=' + value);
    return {};
}

// Stores a written key line. A key that starts with "[" can give a line that reads back as a
// section header; the document then parses its own text again, so it answers as the saved
// file will.
void IniDocument::PutLine(Section& section, std::size_t line, QString text) {
    section.lines[line] = Stored(std::move(text));
    if (SectionNameOf(section.lines[line])) Parse(Text());
}

Result<bool> IniDocument::DeleteSection(std::string_view section) {
    if (Status readable = Readable(); !readable) return Failure{readable.reason()};
    const Result<QString> name = WritableName(section, false);
    if (!name) return Failure{name.reason()};
    const auto found = sectionsByName_.find(FoldedName(name.value()));
    if (found == sectionsByName_.end()) return false;
    // Every section of that name goes, so a duplicate further down cannot take its place.
    for (const std::size_t number : found->second) {
        Section& gone = sections_[number];
        gone = Section{};
        gone.removed = true;
    }
    sectionsByName_.erase(found);
    return true;
}

Status IniDocument::Save() const {
    if (Status readable = Readable(); !readable) return readable;
    const QByteArray bytes = EncodeTextFile(Text(), encoding_);
    const Status written = WriteFileContents(fileName_, std::string_view(bytes.constData(), bytes.size()));
    if (!written) return Failure{"cannot write " + fileName_ + ": " + written.reason()};
    return {};
}

}  // namespace tidepane
