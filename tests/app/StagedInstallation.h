#pragma once
// The machine folder as an installation leaves it, for tests that start the program: the sample
// motifs and the machine-wide store.

#include "settings/store/RegFile.h"
#include "settings/store/RegistryFunctions.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tidepane::testing {

inline void StageInstallation(const TestHome& home) {
    namespace fs = std::filesystem;
    const fs::path machine = home.machineFolder();
    fs::copy(fs::path(TIDEPANE_SOURCE_DIR) / "resources" / "themes", machine / "Themes", fs::copy_options::recursive);
    std::stringstream reg;
    reg << std::ifstream(fs::path(TIDEPANE_SOURCE_DIR) / "resources" / "machine-defaults.reg").rdbuf();
    std::string text = reg.str();
    const std::string placeholder = "@TIDEPANE_MACHINE_FOLDER@";
    text.replace(text.find(placeholder), placeholder.size(), machine.string());
    const ParsedRegFile parsed = ParseRegFile(text);
    ASSERT_TRUE(parsed.errors.empty());
    ASSERT_TRUE(WriteRegistryTree(parsed.keys));
}

}  // namespace tidepane::testing
