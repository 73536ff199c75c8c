/*
 * Checks that a seed fixes DefaultRandom's sequence and that Rnd values fall evenly in [0, 1).
 */
#include "effects/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace tidepane {
namespace {

std::vector<double> Draw(Random& random, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(random.Rnd());
    return values;
}

TEST(DefaultRandom, FixedSeedRepeatsEvenWhenAskedToReseed) {
    DefaultRandom first(42);
    DefaultRandom second(42);
    const std::vector<double> a = Draw(first, 50);
    // Calling Randomize on a generator built with a seed keeps the seeded sequence.
    second.Randomize();
    EXPECT_EQ(a, Draw(second, 50));
    DefaultRandom other(43);
    EXPECT_NE(a, Draw(other, 50));
}

TEST(DefaultRandom, NumbersAreInTheHalfOpenUnitRangeAndSpreadOverIt) {
    DefaultRandom random(1);
    int buckets[10] = {};
    for (double v : Draw(random, 100000)) {
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        // Since v < 1, v * 10 stays below 10, so the index is 0..9.
        ++buckets[static_cast<int>(v * 10)];
    }
    // 100 000 draws over ten buckets expect 10 000 in each, within 600.
    for (int count : buckets) EXPECT_NEAR(count, 10000, 600);
}

}  // namespace
}  // namespace tidepane
