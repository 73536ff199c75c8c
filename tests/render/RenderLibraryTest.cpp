/*
 * Checks RenderLibrary, which loads the render shared library at run time and forwards each
 * drawing call to it, returning false when the call cannot be made. A default-built RenderLibrary
 * finds the library next to the test program. One given a path that fails to load, or a library
 * that lacks a function, reports that once through its message sink and then fails every call
 * without touching the buffers.
 */
#include "render/RenderLibrary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tidepane {
namespace {

// Collects sink messages; the sink captures this, so a Messages must outlive every library call
// made after it is set.
struct Messages {
    std::vector<std::string> seen;
    RenderLibrary::MessageSink Sink() {
        return [this](const std::string& message) { seen.push_back(message); };
    }
};

TEST(RenderLibrary, BindsTheLibraryNextToTheProgram) {
    RenderLibrary library;
    Messages messages;
    library.SetMessageSink(messages.Sink());
    std::vector<std::uint8_t> dest(4, 0);
    const std::vector<std::uint8_t> sprite = {128, 0, 0, 0};
    EXPECT_TRUE(library.DrawDibPixFaster(dest.data(), sprite.data(), 1, 1, 1, 0, 0, 128));
    // Blue 128 at intensity 128 adds 64 to each colour byte of the black pixel, and the fourth
    // byte stays 0.
    EXPECT_EQ(dest, (std::vector<std::uint8_t>{64, 64, 64, 0}));

    // One record copying column 1 of row 1, the only pixel, with no offset.
    const std::int32_t record[] = {1, 2, 1};
    std::vector<std::uint8_t> copy(4, 0);
    EXPECT_TRUE(library.DrawSlices(copy.data(), dest.data(), 1, 1, 0, 0, record, 1));
    EXPECT_EQ(copy, dest);
    EXPECT_TRUE(messages.seen.empty());
}

TEST(RenderLibrary, MissingLibraryIsReportedOnceAndEveryCallFails) {
    RenderLibrary library({"/nonexistent/folder/libTidepaneRender.so"});
    Messages messages;
    library.SetMessageSink(messages.Sink());
    std::vector<std::uint8_t> dest(4, 0);
    const std::vector<std::uint8_t> sprite = {255, 0, 0, 0};
    const std::int32_t record[] = {1, 2, 1};

    EXPECT_FALSE(library.DrawDibPixFaster(dest.data(), sprite.data(), 1, 1, 1, 0, 0, 255));
    EXPECT_FALSE(library.DrawDibPixFaster(dest.data(), sprite.data(), 1, 1, 1, 0, 0, 255));
    EXPECT_FALSE(library.DrawSlices(dest.data(), sprite.data(), 1, 1, 0, 0, record, 1));

    // Three failing calls produce a single message, and it names the library file.
    ASSERT_EQ(messages.seen.size(), 1U);
    EXPECT_NE(messages.seen[0].find("libTidepaneRender.so"), std::string::npos);
    EXPECT_EQ(dest, (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST(RenderLibrary, MissingFunctionIsReportedByName) {
    // The C maths library loads but has none of the render functions.
    RenderLibrary library({"libm.so.6"});
    Messages messages;
    library.SetMessageSink(messages.Sink());
    std::vector<std::uint8_t> dest(4, 0);

    EXPECT_FALSE(library.DrawDibPixFaster(dest.data(), dest.data(), 1, 1, 1, 0, 0, 255));
    EXPECT_FALSE(library.DrawDibPixFaster(dest.data(), dest.data(), 1, 1, 1, 0, 0, 255));

    // Two failed calls still give only one message, and that message names the missing function.
    ASSERT_EQ(messages.seen.size(), 1U);
    EXPECT_NE(messages.seen[0].find("DrawDibPixFaster"), std::string::npos);
}

}  // namespace
}  // namespace tidepane
