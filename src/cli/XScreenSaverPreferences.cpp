/*
 * Edits the programs: resource of an X resource file line by line. The text is split into lines
 * that keep their own breaks. FindProgramsBlock locates the resource together with its
 * backslash-continued lines, and EntryOf reduces one list line to its command. AddTidepaneMode and
 * RemoveTidepaneMode change only Tidepane's entry and the header or neighbouring line whose
 * continuation it affects, then rejoin the lines, so the other lines come back byte for byte. An
 * entry counts as Tidepane's when its program's file name is TidepaneSaver, whatever folder it is
 * in.
 */
#include "cli/XScreenSaverPreferences.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

namespace tidepane {
namespace {

constexpr std::string_view kBlanks = " \t";

// The file's lines, each with its line break ("" for a last line without one).
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // Each line keeps its own line break, so Joined(Lines(text)) gives back text byte for
        // byte.
        const auto length = end == std::string_view::npos ? text.size() : end + 1;
        lines.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line;
    return text;
}

std::string_view WithoutBreak(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    return line;
}

std::string_view TrimmedStart(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

bool IsContinued(std::string_view line) {
    const auto content = WithoutBreak(line);
    // A line is continued when its last character before the line break is a backslash.
    return !content.empty() && content.back() == '\\';
}

// The "programs:" resource: the index of its first line and one past its last.
struct Block {
    std::size_t header;
    std::size_t end;
};

std::optional<Block> FindProgramsBlock(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto start = TrimmedStart(lines[i]);
        // Accepts both programs: and *programs:, after leading blanks; the app-defaults file uses
        // the starred form.
        if (start.starts_with('*')) start.remove_prefix(1);
        if (!start.starts_with("programs:")) continue;
        std::size_t end = i + 1;
        while (end < lines.size() && IsContinued(lines[end - 1])) ++end;
        return Block{i, end};
    }
    return std::nullopt;
}

// The entry of a list line: an optional "-" (switched off), an optional visual ("GL:"), an
// optional quoted name, then the command.
struct Entry {
    bool switchedOff = false;
    std::string_view command;
};

Entry EntryOf(std::string_view line) {
    auto content = WithoutBreak(line);
    // First drops the continuation backslash, then the literal \n that separates entries in the
    // resource value, leaving only the entry text.
    if (content.ends_with('\\')) content.remove_suffix(1);
    if (content.ends_with("\\n")) content.remove_suffix(2);
    Entry entry;
    content = TrimmedStart(content);
    if (content.starts_with('-')) {
        entry.switchedOff = true;
        content = TrimmedStart(content.substr(1));
    }
    // A first word ending in ':' is taken as a visual such as GL: and skipped.
    if (const auto word = content.substr(0, content.find_first_of(kBlanks)); word.ends_with(':')) {
        content = TrimmedStart(content.substr(word.size()));
    }
    if (content.starts_with('"')) {
        const auto close = content.find('"', 1);
        // A quote that is never closed leaves no command at all.
        content = close == std::string_view::npos ? std::string_view{} : TrimmedStart(content.substr(close + 1));
    }
    const auto last = content.find_last_not_of(kBlanks);
    entry.command = last == std::string_view::npos ? std::string_view{} : content.substr(0, last + 1);
    return entry;
}

bool RunsTidepane(std::string_view line) {
    const auto command = EntryOf(line).command;
    const auto program = command.substr(0, command.find_first_of(kBlanks));
    // Only the program's file name is compared, so an entry that runs TidepaneSaver from any
    // folder matches.
    return !program.empty() && std::filesystem::path(program).filename() == "TidepaneSaver";
}

std::string CommandFor(std::string_view program) { return std::string(program) + " --root"; }

// Tidepane's list line, continued or not.
std::string EntryLine(std::string_view program, bool continued) {
    // A continued line ends in \n, a backslash and a line break; the list's last line ends in \n
    // and a line break only.
    return "  \"Tidepane\"  " + CommandFor(program) + "\t\t    " + (continued ? "\\n\\\n" : "\\n\n");
}

// The list lines of the app-defaults file's "*programs:" resource.
std::vector<std::string> DefaultEntries(std::string_view defaults) {
    const auto lines = Lines(defaults);
    const auto block = FindProgramsBlock(lines);
    if (!block) return {};
    std::vector<std::string> entries(lines.begin() + static_cast<std::ptrdiff_t>(block->header) + 1,
                                     lines.begin() + static_cast<std::ptrdiff_t>(block->end));
    // The last default entry gets a line break, because these lines are appended to another file.
    if (!entries.empty() && !entries.back().ends_with('\n')) entries.back() += '\n';
    return entries;
}

}  // namespace

PreferencesEdit AddTidepaneMode(std::string_view preferences, std::string_view program,
                                std::string_view defaults) {
    std::vector<std::string> lines = Lines(preferences);
    const auto block = FindProgramsBlock(lines);
    if (!block) {
        // A new resource at the end: the default modes, Tidepane first.
        const std::vector<std::string> entries = DefaultEntries(defaults);
        // A final line without a break gets one, so the new header starts on a line of its own.
        if (!lines.empty() && !lines.back().ends_with('\n')) lines.back() += '\n';
        lines.push_back("programs:\t\t\t\t\t\t\t\t      \\\n");
        // Tidepane's line is continued only when default entries follow it.
        lines.push_back(EntryLine(program, !entries.empty()));
        lines.insert(lines.end(), entries.begin(), entries.end());
        return {Joined(lines), true};
    }
    const auto first = lines.begin() + static_cast<std::ptrdiff_t>(block->header) + 1;
    const auto last = lines.begin() + static_cast<std::ptrdiff_t>(block->end);
    if (const auto existing = std::find_if(first, last, RunsTidepane); existing != last) {
        const Entry entry = EntryOf(*existing);
        // An enabled entry with exactly this command needs no change, so the original text is
        // returned unchanged.
        if (!entry.switchedOff && entry.command == CommandFor(program)) return {std::string(preferences), false};
        *existing = EntryLine(program, IsContinued(*existing));
        return {Joined(lines), true};
    }
    std::string& header = lines[block->header];
    if (IsContinued(header)) {
        // When the header is already continued, Tidepane's entry goes right after it as the first
        // entry.
        lines.insert(first, EntryLine(program, true));
        return {Joined(lines), true};
    }
    // A list written on the header line itself, or an empty one: the header is continued and
    // Tidepane's entry comes first, before whatever the header held.
    const std::string lineBreak = header.ends_with('\n') ? "\n" : "";
    const auto content = WithoutBreak(header);
    const auto colon = content.find(':');
    // Whatever followed the colon on the header becomes a separate line after Tidepane's entry.
    const std::string rest(TrimmedStart(content.substr(colon + 1)));
    header = std::string(content.substr(0, colon + 1)) + "\t\\\n";
    std::vector<std::string> added{EntryLine(program, !rest.empty())};
    // Example: programs: foo -root on one line becomes programs: followed by a tab and a
    // backslash, then Tidepane's continued line, then four tabs and foo -root.
    if (!rest.empty()) added.push_back("\t\t\t\t" + rest + (lineBreak.empty() ? "\n" : lineBreak));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(block->header) + 1, added.begin(), added.end());
    return {Joined(lines), true};
}

PreferencesEdit RemoveTidepaneMode(std::string_view preferences) {
    std::vector<std::string> lines = Lines(preferences);
    const auto block = FindProgramsBlock(lines);
    if (!block) return {std::string(preferences), false};
    bool changed = false;
    // Walks backwards, so erasing a line does not shift the indexes still to be visited.
    for (std::size_t i = block->end; i-- > block->header + 1;) {
        if (!RunsTidepane(lines[i])) continue;
        const bool wasLast = !IsContinued(lines[i]);
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
        if (wasLast) {
            // The line before now ends the list: it loses its continuation.
            std::string& previous = lines[i - 1];
            const auto content = WithoutBreak(previous);
            previous = std::string(content.substr(0, content.size() - 1)) + previous.substr(content.size());
        }
    }
    return {changed ? Joined(lines) : std::string(preferences), changed};
}

}  // namespace tidepane
