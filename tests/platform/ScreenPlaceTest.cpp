/*
 * Checks KeepOnScreens against a table of window places and screen sets, each with the rectangle
 * it should come back as.
 */
#include "platform/ScreenPlace.h"

#include <gtest/gtest.h>

namespace tidepane {
namespace {

TEST(ScreenPlace, AWindowIsKeptOnTheScreens) {
    const std::vector<QRect> one{QRect(0, 0, 1920, 1080)};
    const std::vector<QRect> two{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const std::vector<QRect> far{QRect(0, 0, 800, 600), QRect(100000, 0, 800, 600)};
    const struct {
        const char* name;
        QRect place;
        std::vector<QRect> screens;
        QRect kept;
    } cases[] = {
        {"fits", {50, 50, 540, 380}, one, {50, 50, 540, 380}},
        {"huge", {0, 0, 32767, 32767}, one, {0, 0, 1920, 1080}},
        {"across two screens", {100, 10, 32767, 32767}, two, {0, 0, 3200, 1080}},
        {"far apart screens: twice the largest", {0, 0, 32767, 32767}, far, {0, 0, 1600, 600}},
        {"off to the right and above", {5000, -900, 400, 300}, one, {1520, 0, 400, 300}},
        {"no size", {-20, 30, 0, -5}, one, {0, 30, 1, 1}},
        {"no screens known", {0, 0, 32767, 32767}, {}, {0, 0, 32767, 32767}},
    };
    // For example, a 400 by 300 window at 5000, -900 on the single 1920-wide screen moves to x
    // 1920 - 400 = 1520 and y 0; with no screens, the place comes back as given.
    for (const auto& c : cases) EXPECT_EQ(KeepOnScreens(c.place, c.screens), c.kept) << c.name;
}

}  // namespace
}  // namespace tidepane
