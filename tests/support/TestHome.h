#pragma once
// A throw-away home for one test: a fresh temporary folder that HOME, XDG_CONFIG_HOME,
// XDG_DATA_HOME and TIDEPANE_MACHINE_DIR point into while the object lives, so the
// settings store, the documents folder and the machine folder never touch the real ones.

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>

namespace tidepane::testing {

class TestHome {
public:
    TestHome() {
        std::random_device seed;
        root_ = std::filesystem::temp_directory_path() /
                ("tidepane-test-" + std::to_string(seed()) + "-" + std::to_string(seed()));
        std::filesystem::create_directories(root_ / "machine");
        std::filesystem::create_directories(root_ / ".config");
        Set("HOME", root_.string());
        Set("XDG_CONFIG_HOME", (root_ / ".config").string());
        Set("XDG_DATA_HOME", (root_ / ".local" / "share").string());
        Set("TIDEPANE_MACHINE_DIR", (root_ / "machine").string());
    }
    ~TestHome() {
        for (const auto& [name, previous] : saved_) {
            if (previous) ::setenv(name.c_str(), previous->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path machineFolder() const { return root_ / "machine"; }
    std::filesystem::path configFolder() const { return root_ / ".config"; }

private:
    void Set(const std::string& name, const std::string& value) {
        if (!saved_.count(name)) {
            const char* previous = std::getenv(name.c_str());
            saved_[name] = previous ? std::optional<std::string>(previous) : std::nullopt;
        }
        ::setenv(name.c_str(), value.c_str(), 1);
    }

    std::filesystem::path root_;
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace tidepane::testing
