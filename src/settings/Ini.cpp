#include "settings/Ini.h"

#include "settings/AtomicFileWrite.h"
#include "settings/TextFileEncoding.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <optional>
#include <vector>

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

bool SameName(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The lines of a file, split at LF; a CR before the LF belongs to the line end.
std::vector<QStringView> LinesOf(QStringView text) {
    std::vector<QStringView> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) end = text.size();
        QStringView line = text.sliced(start, end - start);
        if (line.endsWith(u'\r')) line.chop(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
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
    if (SectionNameOf(line)) return std::nullopt;
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) return std::nullopt;
    return KeyLine{Trimmed(line.first(equals)), Trimmed(line.sliced(equals + 1))};
}

// Lines [header, end) of one section: its header and everything up to the next header.
struct SectionSpan {
    std::size_t header;
    std::size_t end;
};

std::vector<SectionSpan> SectionsNamed(const std::vector<QStringView>& lines, QStringView name) {
    std::vector<SectionSpan> spans;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<QStringView> header = SectionNameOf(lines[i]);
        if (!header) continue;
        if (!spans.empty() && spans.back().end == lines.size()) spans.back().end = i;
        if (SameName(*header, name)) spans.push_back({i, lines.size()});
    }
    return spans;
}

// The first key of that name in the section, as its line number.
std::optional<std::size_t> KeyInSection(const std::vector<QStringView>& lines, SectionSpan span,
                                        QStringView key) {
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        const std::optional<KeyLine> line = KeyLineOf(lines[i]);
        if (line && SameName(line->key, key)) return i;
    }
    return std::nullopt;
}

// The last line of the section that is not blank: a new key goes after it, so blank lines
// that separate the section from the next one stay where they are.
std::size_t LastFilledLine(const std::vector<QStringView>& lines, SectionSpan span) {
    std::size_t last = span.header;
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        if (!Trimmed(lines[i]).isEmpty()) last = i;
    }
    return last;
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

std::optional<QByteArray> ReadBytes(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

QString ArgumentName(std::string_view name) {
    return Trimmed(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))).toString();
}

// A section or key name for writing. A line break would split the written line and a "=" in
// a key would end the key early, so such names are refused instead of corrupting the file.
QString WritableName(std::string_view name, bool isKey) {
    QString text = ArgumentName(name);
    if (text.contains(u'\r') || text.contains(u'\n') || (isKey && text.contains(u'='))) {
        throw IniWriteError("invalid INI " + std::string(isKey ? "key" : "section") + " name \"" +
                            std::string(name) + "\"");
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

// The text of a file about to be rewritten; empty for a file that does not exist yet. A file
// that exists but cannot be read is never overwritten.
QString TextForRewrite(const std::string& fileName) {
    const QString name = QString::fromStdString(fileName);
    if (!QFileInfo::exists(name)) return {};
    const std::optional<QByteArray> bytes = ReadBytes(name);
    if (!bytes) throw IniWriteError("cannot read " + fileName);
    return DecodeTextFile(*bytes);
}

class LineWriter {
public:
    explicit LineWriter(qsizetype expectedSize) { text_.reserve(expectedSize); }
    void Add(QStringView line) {
        text_ += line;
        text_ += u"\r\n";
    }
    void Save(const std::string& fileName) const {
        const QByteArray bytes = EncodeTextFile(text_);
        std::string whyNot;
        if (!ReplaceFileContents(fileName, std::string_view(bytes.constData(), bytes.size()), &whyNot)) {
            throw IniWriteError("cannot write " + fileName + ": " + whyNot);
        }
    }

private:
    QString text_;
};

}  // namespace

std::string ReadProfileString(std::string_view section, std::string_view key,
                              std::string_view defaultText, const std::string& fileName) {
    const std::optional<QByteArray> bytes = ReadBytes(QString::fromStdString(fileName));
    if (!bytes) return std::string(defaultText);
    const QString text = DecodeTextFile(*bytes);
    const std::vector<QStringView> lines = LinesOf(text);
    const std::vector<SectionSpan> sections = SectionsNamed(lines, ArgumentName(section));
    if (sections.empty()) return std::string(defaultText);
    const std::optional<std::size_t> keyLine = KeyInSection(lines, sections.front(), ArgumentName(key));
    if (!keyLine) return std::string(defaultText);
    return CutValue(KeyLineOf(lines[*keyLine])->value).toUtf8().toStdString();
}

void WriteProfileString(std::string_view section, std::string_view key, std::string_view text,
                        const std::string& fileName) {
    const QString sectionName = WritableName(section, false);
    const QString keyName = WritableName(key, true);
    const QString value = WritableValue(text);
    const QString original = TextForRewrite(fileName);
    const std::vector<QStringView> lines = LinesOf(original);
    const std::vector<SectionSpan> sections = SectionsNamed(lines, sectionName);

    LineWriter out(original.size() + sectionName.size() + keyName.size() + value.size() + 16);
    if (sections.empty()) {
        for (const QStringView line : lines) out.Add(line);
        out.Add(u'[' + sectionName + u']');
        out.Add(keyName + u'=' + value);
    } else {
        const std::optional<std::size_t> keyLine = KeyInSection(lines, sections.front(), keyName);
        const std::size_t insertAfter = LastFilledLine(lines, sections.front());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (keyLine == i) {
                // The key keeps its spelling in the file; only the value changes.
                out.Add(KeyLineOf(lines[i])->key.toString() + u'=' + value);
                continue;
            }
            out.Add(lines[i]);
            if (!keyLine && i == insertAfter) out.Add(keyName + u'=' + value);
        }
    }
    out.Save(fileName);
}

void DeleteProfileSection(std::string_view section, const std::string& fileName) {
    const QString sectionName = WritableName(section, false);
    const QString original = TextForRewrite(fileName);
    const std::vector<QStringView> lines = LinesOf(original);
    const std::vector<SectionSpan> sections = SectionsNamed(lines, sectionName);
    if (sections.empty()) return;

    // Every section of that name goes, so a duplicate further down cannot take its place.
    std::vector<bool> removed(lines.size(), false);
    for (const SectionSpan& span : sections) {
        std::fill(removed.begin() + static_cast<std::ptrdiff_t>(span.header),
                  removed.begin() + static_cast<std::ptrdiff_t>(span.end), true);
    }
    LineWriter out(original.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!removed[i]) out.Add(lines[i]);
    }
    out.Save(fileName);
}

}  // namespace tidepane
