// Feeds arbitrary bytes to the news service as what one connection received: the head parser
// reads them within its limits, and a complete request is answered from a folder holding
// slots.ini, a picture and a private file. For any input nothing may throw or crash, a head
// is taken only within the limits, and no answer carries anything of the folder but the
// picture.

#include "cli/HttpRequestHead.h"
#include "cli/NewsAnswers.h"

#include <QIODevice>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace {

using namespace tidepane;

constexpr std::string_view kPictureBytes = "picture bytes";
constexpr std::string_view kPrivateBytes = "private bytes";

void Check(bool condition) {
    if (!condition) std::abort();
}

// The service folder of this fuzzer process, in TMPDIR, removed when the process ends.
class ServiceFolder {
public:
    ServiceFolder()
        : path_(std::filesystem::temp_directory_path() / ("tidepane-news-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
        std::ofstream(path_ / "slots.ini") << "[Slot1]\nImage=one.png\nStandard=URL\nURL=https://example.org/\n";
        std::ofstream(path_ / "one.png") << kPictureBytes;
        std::ofstream(path_ / "private.txt") << kPrivateBytes;
    }
    ~ServiceFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ServiceFolder(const ServiceFolder&) = delete;
    ServiceFolder& operator=(const ServiceFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

const NewsAnswers& Answers() {
    static const ServiceFolder folder;
    static const NewsAnswers answers(folder.path());
    return answers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view received(reinterpret_cast<const char*>(data), size);
    const RequestLimits limits;
    const ParsedHead parsed = ParseRequestHead(received, limits);
    if (parsed.state == ParsedHead::State::Refused) Check(parsed.refusal >= 400 && parsed.refusal < 600);
    if (parsed.state != ParsedHead::State::Complete) return 0;
    Check(parsed.headBytes <= limits.headBytes && parsed.head.bodyBytes <= limits.bodyBytes);
    Check(parsed.head.target.starts_with('/'));

    const ServedRequest request{parsed.head, std::string(received.substr(parsed.headBytes, parsed.head.bodyBytes)),
                                "127.0.0.1:8080"};
    const ServedAnswer answer = Answers().Answer(request);
    if (answer.file) Check(answer.file->readAll().toStdString() == kPictureBytes);
    Check(answer.body.find(kPrivateBytes) == std::string::npos);
    return 0;
}
