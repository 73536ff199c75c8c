/*
 * Writes keys with their text values in .reg layout and reads such text back into keys, values and
 * numbered errors. ParseRegFile first turns the bytes into UTF-8 text, then runs one Parser over
 * it. The Parser moves a position and a line counter through the text and hands each line, by its
 * first non-blank character, to Section or ValueLine. After any error it goes on with the next
 * line, so one run collects every fault. Values join the last key only while that key's section
 * was accepted.
 */
#include "settings/store/RegFile.h"

#include <QString>

#include <optional>

namespace tidepane {
namespace {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
constexpr std::string_view kOlderHeader = "REGEDIT4";

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '\\' || c == '"') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// The file's text as UTF-8, without a byte-order mark.
std::string Utf8Content(std::string_view content) {
    if (content.starts_with("\xEF\xBB\xBF")) return std::string(content.substr(3));
    if (!content.starts_with("\xFF\xFE")) return std::string(content);
    std::u16string units;
    // Bytes are read in pairs, low byte first, after the two-byte mark; an odd last byte is
    // dropped. For example FF FE 41 00 gives "A".
    for (std::size_t i = 2; i + 1 < content.size(); i += 2) {
        units += static_cast<char16_t>(static_cast<unsigned char>(content[i]) |
                                       static_cast<unsigned char>(content[i + 1]) << 8);
    }
    return QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())).toStdString();
}

std::string_view TrimmedRight(std::string_view text) {
    const auto last = text.find_last_not_of(" \t");
    // Text that is empty or only blanks gives an empty view.
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    ParsedRegFile Run() {
        SkipEmptyLines();
        const auto lineStart = pos_;
        const auto header = TrimmedRight(RestOfLine());
        if (header == kHeader || header == kOlderHeader) {
            NextLine();
        } else {
            // Without its header the line is still read, so its own faults are reported too.
            Error(line_, "the file does not start with \"" + std::string(kHeader) + "\"");
            // Rewinding makes the loop below read the header line as an ordinary line.
            pos_ = lineStart;
        }
        while (pos_ < text_.size()) {
            SkipBlanks();
            if (!AtLineEnd()) {
                const char first = text_[pos_];
                if (first == '[') Section();
                else if (first == '"' || first == '@') ValueLine();
                else if (first != ';') Error(line_, "cannot read this line");
            }
            // Whatever a handler left unread on its line is skipped here, so an error in mid-line
            // still moves on to the next line.
            RestOfLine();
            NextLine();
        }
        return std::move(result_);
    }

private:
    bool AtLineEnd() const {
        return pos_ >= text_.size() || text_[pos_] == '\n' ||
               (text_[pos_] == '\r' && (pos_ + 1 == text_.size() || text_[pos_ + 1] == '\n'));
    }
    void SkipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }
    std::string_view RestOfLine() {
        const auto start = pos_;
        while (!AtLineEnd()) ++pos_;
        return text_.substr(start, pos_ - start);
    }
    void NextLine() {
        pos_ = text_.find('\n', pos_);
        pos_ = pos_ == std::string_view::npos ? text_.size() : pos_ + 1;
        ++line_;
    }
    void SkipEmptyLines() {
        for (;;) {
            SkipBlanks();
            // Stopping at the end of the text keeps NextLine from counting a line that does not
            // exist.
            if (!AtLineEnd() || pos_ >= text_.size()) return;
            NextLine();
        }
    }
    void Error(int line, std::string message) { result_.errors.push_back({line, std::move(message)}); }

    // "[key path]": starts a new key; values below a section that is not understood are
    // skipped without further messages.
    void Section() {
        const auto line = TrimmedRight(RestOfLine());
        sawSection_ = true;
        // Cleared before any check, so values below a rejected section are dropped.
        sectionOk_ = false;
        if (!line.ends_with(']')) return Error(line_, "a key line must end with \"]\"");
        // The first and last characters are "[" and "]". A bare root gets a "\" added because
        // RegistryDatabasePath knows a root only before a separator: "[HKEY_CURRENT_USER]" is
        // checked as "HKEY_CURRENT_USER\".
        std::string keyPath(line.substr(1, line.size() - 2));
        if (keyPath.starts_with('-')) return Error(line_, "removing keys is not supported");
        if (keyPath.find('\\') == std::string::npos) keyPath += '\\';
        if (RegistryDatabasePath(keyPath).empty()) {
            return Error(line_, "unknown root key in \"" + keyPath + "\"");
        }
        result_.keys.push_back({std::move(keyPath), {}});
        sectionOk_ = true;
    }

    // "name"="text" or @="text".
    void ValueLine() {
        // Taken before QuotedText, which may pass line ends, so most errors name the line where
        // the value starts.
        const int line = line_;
        std::optional<std::string> name;
        if (text_[pos_] == '@') {
            ++pos_;
            name.emplace();
        } else {
            name = QuotedText(line);
        }
        if (!name) return;
        SkipBlanks();
        if (pos_ >= text_.size() || text_[pos_] != '=') return Error(line, "expected \"=\" after the name");
        ++pos_;
        SkipBlanks();
        if (pos_ >= text_.size() || text_[pos_] != '"') {
            return Error(line, "only text values (\"...\") can be imported");
        }
        auto text = QuotedText(line);
        if (!text) return;
        SkipBlanks();
        // This error uses line_, the line where the quoted text ended.
        if (!AtLineEnd()) return Error(line_, "unexpected text after the value");
        // Only values before the first section are reported; those under a rejected section are
        // dropped without a message.
        if (!sawSection_) return Error(line, "a value before the first [key] line");
        if (sectionOk_) result_.keys.back().values.push_back({std::move(*name), std::move(*text)});
    }

    // A quoted text starting at the current quote; it may run over line ends.
    std::optional<std::string> QuotedText(int line) {
        std::string text;
        for (++pos_; pos_ < text_.size(); ++pos_) {
            const char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                return text;
            }
            // Counting line ends inside quoted text keeps later line numbers right.
            if (c == '\n') ++line_;
            if (c == '\\') {
                if (pos_ + 1 >= text_.size() || (text_[pos_ + 1] != '\\' && text_[pos_ + 1] != '"')) {
                    Error(line_, "only \\\\ and \\\" may follow a \\ in a quoted text");
                    return std::nullopt;
                }
                ++pos_;
            }
            text += text_[pos_];
        }
        Error(line, "a quoted text is not closed");
        return std::nullopt;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    bool sawSection_ = false;
    bool sectionOk_ = false;
    ParsedRegFile result_;
};

}  // namespace

std::string FormatRegFile(const std::vector<RegistryKeyListing>& keys) {
    // The header and each key are followed by a blank line.
    std::string file = std::string(kHeader) + "\n\n";
    for (const auto& key : keys) {
        file += "[" + key.keyPath + "]\n";
        for (const auto& value : key.values) {
            // An empty name is written as @, which the parser reads back as the empty name.
            file += (value.name.empty() ? std::string("@") : Quoted(value.name)) + "=" +
                    Quoted(value.text) + "\n";
        }
        file += "\n";
    }
    return file;
}

ParsedRegFile ParseRegFile(std::string_view content) {
    const auto text = Utf8Content(content);
    return Parser(text).Run();
}

}  // namespace tidepane
