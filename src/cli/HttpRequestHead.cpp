/*
 * Checks and parses the head of one HTTP request. ParseRequestHead first looks for the blank line.
 * Until it arrives, the result stays Incomplete, or becomes 431 once the received bytes reach the
 * head limit. After that the head is split into CRLF lines: the first goes to ReadRequestLine and
 * the rest go to ReadHeader. Both fill one RequestHead, and the first nonzero status they return
 * ends the parse as a refusal. The lengthSeen flag carries the fact that a Content-Length was
 * already seen from one header to the next.
 */
#include "cli/HttpRequestHead.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace tidepane {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";

constexpr int kBadRequest = 400;
constexpr int kPayloadTooLarge = 413;
constexpr int kHeadTooLarge = 431;
constexpr int kNotImplemented = 501;
constexpr int kVersionNotSupported = 505;

// A refusal carries only the status, with an empty head and headBytes 0.
ParsedHead Refuse(int status) { return {ParsedHead::State::Refused, {}, 0, status}; }

// A header name or method: visible ASCII without separators.
bool IsToken(std::string_view text) {
    // Together with the range check this also refuses spaces, DEL and every byte of 0x80 and
    // above, whether char is signed or not.
    constexpr std::string_view kSeparators = "()<>@,;:\\\"/[]?={} \t";
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
               return c > 0x20 && c < 0x7f && kSeparators.find(c) == std::string_view::npos;
           });
}

// A request target or header value: no control characters (a tab is allowed in a value).
bool IsVisible(std::string_view text, bool tabAllowed) {
    return std::all_of(text.begin(), text.end(), [&](char c) {
        // Read as unsigned, so bytes of 0x80 and above count as visible and only C0 controls and
        // DEL are refused.
        const auto byte = static_cast<unsigned char>(c);
        return (byte >= 0x20 && byte != 0x7f) || (tabAllowed && c == '\t');
    });
}

// Strips only spaces and tabs, so "  a b \t" becomes "a b".
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Lowers ASCII letters only; other bytes must match exactly.
               return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
           });
}

std::optional<std::size_t> DecimalOf(std::string_view text) {
    std::size_t value = 0;
    // from_chars takes no sign or leading space, so "+5", " 5", "5a", "" and values too large for
    // size_t all give nullopt.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "METHOD TARGET HTTP/1.x"; the status of the refusal, 0 when the line is good.
int ReadRequestLine(std::string_view line, RequestHead& head) {
    // For "GET / HTTP/1.1" the spaces are at 3 and 5, so the target is the one byte "/". A line
    // with a single space is refused.
    const std::size_t firstSpace = line.find(' ');
    const std::size_t lastSpace = line.rfind(' ');
    if (firstSpace == std::string_view::npos || firstSpace == lastSpace) return kBadRequest;
    head.method = line.substr(0, firstSpace);
    head.target = line.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    const std::string_view version = line.substr(lastSpace + 1);
    // Only origin-form targets pass. Three or more spaces put a space in the target, so "GET /a b
    // HTTP/1.1" is refused.
    if (!IsToken(head.method) || head.target.empty() || head.target.front() != '/' ||
        head.target.find(' ') != std::string::npos || !IsVisible(head.target, false)) {
        return kBadRequest;
    }
    if (version == "HTTP/1.0") {
        // Headers are read after this line, so "Connection: keep-alive" can still turn this back
        // on.
        head.keepAlive = false;
    } else if (version != "HTTP/1.1") {
        // "HTTP/2.0" gets 505, and anything not starting with "HTTP/" gets 400.
        return version.starts_with("HTTP/") ? kVersionNotSupported : kBadRequest;
    }
    return 0;
}

// One "Name: value" line; the status of the refusal, 0 when the line is good.
int ReadHeader(std::string_view line, RequestHead& head, bool& lengthSeen, const RequestLimits& limits) {
    const std::size_t colon = line.find(':');
    // The name must end right at the colon, so "Name : v" is refused.
    if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) return kBadRequest;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (!IsVisible(value, true)) return kBadRequest;
    if (EqualsIgnoringCase(name, "Content-Length")) {
        const std::optional<std::size_t> length = DecimalOf(value);
        // Two lengths that differ leave open where the next request starts.
        if (!length || (lengthSeen && *length != head.bodyBytes)) return kBadRequest;
        // A length above the limit is refused before it is stored.
        if (*length > limits.bodyBytes) return kPayloadTooLarge;
        head.bodyBytes = *length;
        lengthSeen = true;
    } else if (EqualsIgnoringCase(name, "Transfer-Encoding")) {
        return kNotImplemented;  // chunked bodies are not taken; the panel sends a length
    } else if (EqualsIgnoringCase(name, "Host")) {
        head.host = value;
    } else if (EqualsIgnoringCase(name, "Connection")) {
        // Only a value that is exactly one of these words counts; "keep-alive, Upgrade" leaves the
        // setting as it was.
        if (EqualsIgnoringCase(value, "close")) head.keepAlive = false;
        if (EqualsIgnoringCase(value, "keep-alive")) head.keepAlive = true;
    }
    return 0;
}

}  // namespace

ParsedHead ParseRequestHead(std::string_view received, const RequestLimits& limits) {
    const std::size_t end = received.find(kHeadEnd);
    if (end == std::string_view::npos) {
        // Once this many bytes hold no blank line, a complete head would already be over the
        // limit.
        return received.size() >= limits.headBytes ? Refuse(kHeadTooLarge) : ParsedHead{};
    }
    const std::size_t headBytes = end + kHeadEnd.size();
    // received may already hold body bytes or a further request, so only the head itself is
    // measured.
    if (headBytes > limits.headBytes) return Refuse(kHeadTooLarge);

    ParsedHead parsed{ParsedHead::State::Complete, {}, headBytes, 0};
    // Keeps the last line's CRLF so that every line ends with one. For "GET / HTTP/1.1\r\n\r\n",
    // end is 14 and the 16 bytes kept form one line.
    std::string_view lines = received.substr(0, end + kLineEnd.size());
    bool requestLine = true;
    bool lengthSeen = false;
    while (!lines.empty()) {
        const std::size_t lineEnd = lines.find(kLineEnd);
        const std::string_view line = lines.substr(0, lineEnd);
        lines.remove_prefix(lineEnd + kLineEnd.size());
        // A bare CR or LF inside a line is read differently by different servers.
        if (line.find_first_of("\r\n") != std::string_view::npos) return Refuse(kBadRequest);
        // A head of only the blank line gives an empty request line, which is refused with 400.
        const int refusal = requestLine ? ReadRequestLine(line, parsed.head)
                                        : ReadHeader(line, parsed.head, lengthSeen, limits);
        if (refusal != 0) return Refuse(refusal);
        requestLine = false;
    }
    // Without a Content-Length header, bodyBytes stays 0.
    return parsed;
}

}  // namespace tidepane
