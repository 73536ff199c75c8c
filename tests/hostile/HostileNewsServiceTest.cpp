// "tidepane news-service" against hostile clients: each request of the table is answered or
// refused, never ends the service, and a normal request is answered right after it; clients
// that send without reading, or connect and stay silent, cost bounded memory and descriptors
// and are let go.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace tidepane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string kTool = TIDEPANE_BINARY_DIR "/bin/tidepane";
const std::string kFormPath = "/updatepanel/tidepane/1.7.1/updatepanel.php";

// The service's address space; a request that made it read a 4 GB file or take a 4 GB body
// would end it.
constexpr rlim_t kAddressSpaceBytes = rlim_t{1536} << 20;
// What its resident memory may reach over all the cases; far below anything a client asked for.
constexpr long kResidentBoundKilobytes = 200 * 1024;

// The service run as the tool under an address-space limit, on a free port of 127.0.0.1.
class ServiceProcess {
public:
    explicit ServiceProcess(const fs::path& folder) {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        const std::string root = folder.string();
        std::vector<char*> argv{const_cast<char*>(kTool.c_str()), const_cast<char*>("news-service"),
                                const_cast<char*>("--root"), const_cast<char*>(root.c_str()),
                                const_cast<char*>("--port"), const_cast<char*>("0"), nullptr};
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], 1);
            const rlimit limit{kAddressSpaceBytes, kAddressSpaceBytes};
            ::setrlimit(RLIMIT_AS, &limit);
            ::execv(kTool.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        std::string printed;
        char buffer[256];
        pollfd waiting{out[0], POLLIN, 0};
        while (printed.find('\n') == std::string::npos && ::poll(&waiting, 1, 10000) > 0) {
            const ssize_t got = ::read(out[0], buffer, sizeof buffer);
            if (got <= 0) break;
            printed.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(out[0]);
        std::smatch port;
        if (std::regex_search(printed, port, std::regex("127\\.0\\.0\\.1:([0-9]+)/"))) port_ = std::stoi(port[1]);
    }
    ~ServiceProcess() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    int port() const { return port_; }
    bool Running() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
    // A line of /proc/PID/status in kilobytes ("VmHWM"), -1 when not there.
    long StatusKilobytes(const std::string& name) const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(name + ":")) return std::stol(line.substr(name.size() + 1));
        }
        return -1;
    }
    long OpenDescriptors() const {
        const fs::path folder = "/proc/" + std::to_string(pid_) + "/fd";
        return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

int Connect(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// Everything the service sends until it closes the connection or stays silent for the wait.
std::string ReadAll(int socket, std::chrono::milliseconds wait = 5s) {
    std::string received;
    char buffer[4096];
    pollfd waiting{socket, POLLIN, 0};
    while (::poll(&waiting, 1, static_cast<int>(wait.count())) > 0) {
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        received.append(buffer, static_cast<std::size_t>(got));
    }
    return received;
}

// Sends request on a connection of its own, closes the sending side and reads the answer;
// the answer's status (0 when none came) and body.
std::pair<int, std::string> Exchange(int port, const std::string& request) {
    const int socket = Connect(port);
    if (socket < 0) return {0, {}};
    // A refusal may come before all of a large request is sent: what is not taken is dropped.
    ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    ::shutdown(socket, SHUT_WR);
    const std::string answer = ReadAll(socket);
    ::close(socket);
    const std::size_t bodyStart = answer.find("\r\n\r\n");
    if (!answer.starts_with("HTTP/1.1 ") || bodyStart == std::string::npos) return {0, answer};
    return {std::stoi(answer.substr(9, 3)), answer.substr(bodyStart + 4)};
}

std::string Get(const std::string& target) { return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"; }

std::string Post(const std::string& body, const std::string& length) {
    return "POST " + kFormPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + length + "\r\n\r\n" + body;
}

std::string Handshake() { return Post("action=handshake", "16"); }

class HostileNewsService : public ::testing::Test {
protected:
    HostileNewsService() : folder_(fs::temp_directory_path() / ("tidepane-hostile-news-" + std::to_string(::getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        std::ofstream(folder_ / "slots.ini") << "[Slot1]\r\nImage=one.png\r\n";
        std::ofstream(folder_ / "private.txt") << "private";
        std::ofstream(folder_ / "one.png") << "picture bytes";
        fs::create_symlink("l2.png", folder_ / "l1.png");
        fs::create_symlink("l1.png", folder_ / "l2.png");
        fs::create_symlink("private.txt", folder_ / "inside.png");
        fs::create_symlink("/etc/passwd", folder_ / "outside.png");
        ::mkfifo((folder_ / "fifo.png").c_str(), 0600);
        std::ofstream(folder_ / "huge.png").close();
        fs::resize_file(folder_ / "huge.png", std::uintmax_t{4} << 30);  // sparse: costs no disk
        std::ofstream(folder_ / "large.png") << std::string(1 << 20, 'p');
        std::ofstream(folder_ / ".hidden.png") << "hidden";
    }
    ~HostileNewsService() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST_F(HostileNewsService, AnswersOrRefusesEachHostileRequestAndGoesOn) {
    const ServiceProcess service(folder_);
    ASSERT_GT(service.port(), 0);
    struct Case {
        const char* what;
        std::string request;
        int status;
    };
    const Case cases[] = {
        {"a picture name longer than a file name can be", Get("/pictures/" + std::string(300, 'a') + ".png"), 404},
        {"a NUL byte before a picture extension", Get("/pictures/private.txt%00.png"), 404},
        {"a NUL byte after slots.ini", Get("/pictures/slots.ini%00.png"), 404},
        {"a control character in the name", Get("/pictures/one%0A.png"), 404},
        {"an encoded step out of the folder", Get("/pictures/..%2Fslots.ini"), 404},
        {"an encoded backslash", Get("/pictures/..%5Cslots.ini"), 404},
        {"a hidden file", Get("/pictures/.hidden.png"), 404},
        {"a loop of links", Get("/pictures/l1.png"), 404},
        {"a link to a file inside the folder", Get("/pictures/inside.png"), 404},
        {"a link out of the folder", Get("/pictures/outside.png"), 404},
        {"a FIFO", Get("/pictures/fifo.png"), 404},
        {"a 4 GB picture", Get("/pictures/huge.png"), 404},
        {"a body announced as 4 GB", Post("action=handshake", "4294967296"), 413},
        {"a length beyond any number", Post("action=handshake", "99999999999999999999999"), 400},
        {"two lengths that differ", "POST " + kFormPath + " HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", 400},
        {"a chunked body", "POST " + kFormPath + " HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 501},
        {"a header of a megabyte", "GET /pictures/one.png HTTP/1.1\r\nX-Fill: " + std::string(1 << 20, 'x') + "\r\n\r\n", 431},
        {"a head that never ends", "GET /pictures/one.png HTTP/1.1\r\n" + std::string(1 << 20, 'x'), 431},
        {"bytes that are no request", std::string("\x16\x03\x01\x00\xa5\x01\x00\x00\r\n\r\n", 12), 400},
        {"a bare line feed inside the head", "GET /pictures/one.png HTTP/1.1\nX: y\r\n\r\n", 400},
        {"another protocol version", "GET /pictures/one.png HTTP/2.0\r\n\r\n", 505},
        {"a picture by the wrong method", "POST /pictures/one.png HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 405},
        {"a path the service does not have", Get("/slots.ini"), 404},
    };
    for (const Case& hostile : cases) {
        SCOPED_TRACE(hostile.what);
        EXPECT_EQ(Exchange(service.port(), hostile.request).first, hostile.status);
        ASSERT_TRUE(service.Running());
        EXPECT_EQ(Exchange(service.port(), Handshake()), std::make_pair(200, std::string("ready")));
    }
    EXPECT_EQ(Exchange(service.port(), Get("/pictures/one.png")), std::make_pair(200, std::string("picture bytes")));
    EXPECT_LT(service.StatusKilobytes("VmHWM"), kResidentBoundKilobytes);

    // Two requests sent at once on a connection that stays open are answered in order.
    const int keptOpen = Connect(service.port());
    const std::string both = Handshake() + Get("/pictures/one.png");
    ::send(keptOpen, both.data(), both.size(), MSG_NOSIGNAL);
    const std::string answers = ReadAll(keptOpen, 1s);
    ::close(keptOpen);
    EXPECT_TRUE(answers.starts_with("HTTP/1.1 200 OK\r\n")) << answers;
    EXPECT_LT(answers.find("\r\n\r\nready"), answers.rfind("\r\n\r\npicture bytes")) << answers;
    EXPECT_TRUE(answers.ends_with("\r\n\r\npicture bytes")) << answers;
}

TEST_F(HostileNewsService, ClientsThatNeverReadOrStaySilentCostBoundedMemoryAndAreLetGo) {
    const ServiceProcess service(folder_);
    ASSERT_GT(service.port(), 0);

    // Pipelined requests for a picture of a megabyte on a connection that never reads its
    // answers: the service stops taking them once its bounded buffers are full, so the sender
    // can put no more.
    const int flooding = Connect(service.port());
    const std::string request = Get("/pictures/large.png");
    constexpr std::size_t kFloodBytes = std::size_t{64} << 20;
    std::size_t sent = 0;
    pollfd writable{flooding, POLLOUT, 0};
    while (sent < kFloodBytes && ::poll(&writable, 1, 2000) == 1) {
        const ssize_t put = ::send(flooding, request.data(), request.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (put < 0 && errno != EAGAIN) break;
        if (put > 0) sent += static_cast<std::size_t>(put);
    }
    EXPECT_LT(sent, kFloodBytes) << "the service kept taking requests whose answers are not read";

    // Far more silent connections than the service keeps open.
    std::vector<int> silent;
    for (int i = 0; i < 400; ++i) {
        const int socket = Connect(service.port());
        if (socket >= 0) silent.push_back(socket);
    }
    EXPECT_LT(service.OpenDescriptors(), 200);
    EXPECT_LT(service.StatusKilobytes("VmHWM"), kResidentBoundKilobytes);

    // After the idle time every one of them is closed by the service, and it answers again.
    std::this_thread::sleep_for(11s);
    for (const int socket : silent) {
        char byte;
        pollfd waiting{socket, POLLIN, 0};
        EXPECT_EQ(::poll(&waiting, 1, 3000), 1);
        EXPECT_EQ(::recv(socket, &byte, 1, 0) <= 0, true) << "a silent connection is let go";
        ::close(socket);
    }
    ::close(flooding);
    EXPECT_EQ(Exchange(service.port(), Handshake()), std::make_pair(200, std::string("ready")));
    ASSERT_TRUE(service.Running());
}

}  // namespace
}  // namespace tidepane
