/*
 * Checks the number and list helpers against tables of inputs and expected outputs. nearest rounds
 * halves to the even neighbour. NumberOf and HasNumber read only the number at the start of a
 * text. ToInt16 and ToInt32 return an empty optional when the rounded value does not fit. The list
 * helpers pick items by a 1-based index between separators.
 */
#include "base/Lists.h"
#include "base/NumberConventions.h"

#include <gtest/gtest.h>

namespace tidepane {
namespace {

TEST(NumberConventions, NearestRoundsHalvesToEven) {
    // 800.6 is not a half and rounds up. -0.5 goes to -0, which compares equal to 0 as a double.
    const struct { double in, out; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {800.6, 801}, {0.49, 0}, {-0.5, -0}, {1.5, 2}};
    for (const auto& c : cases) EXPECT_EQ(nearest(c.in), c.out) << c.in;
}

TEST(NumberConventions, NumberOfReadsTheNumericPrefix) {
    // Leading blanks, a sign or a leading point are accepted, and reading stops at the first
    // character that cannot continue the number. So "800,6" gives 800 and "1.2.3" gives 1.2, while
    // a lone "-" has no number and gives 0.
    const struct { const char* text; double value; bool has; } cases[] = {
        {"800,6", 800, true}, {"12a", 12, true}, {"abc", 0, false}, {"", 0, false},
        {"  -7.25x", -7.25, true}, {"+3", 3, true}, {".5", 0.5, true}, {"1.2.3", 1.2, true},
        {"-", 0, false}, {"\t42", 42, true}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(NumberOf(c.text), c.value) << c.text;
        EXPECT_EQ(HasNumber(c.text), c.has) << c.text;
    }
}

TEST(NumberConventions, IntegerConversionReportsOutOfRange) {
    // Rounding comes before the range check: 32767.4 becomes 32767 and fits, while 32767.6 becomes
    // 32768 and does not.
    EXPECT_EQ(ToInt16(32767.4), 32767);
    EXPECT_FALSE(ToInt16(32767.6).has_value());
    EXPECT_EQ(ToInt16(-32768), -32768);
    EXPECT_FALSE(ToInt16(-40000).has_value());
    EXPECT_EQ(ToInt32(2147483647.0), 2147483647);
    EXPECT_FALSE(ToInt32(3e9).has_value());
    // A prefix too large for 32 bits still parses as a double, which ToInt32 then refuses.
    EXPECT_FALSE(ToInt32(NumberOf("99999999999999999999999")).has_value());
}

TEST(Lists, ItemsAndCounts) {
    // Indexes start at 1. An index past the end, or 0, gives an empty string, and an empty item
    // between two separators stays empty.
    EXPECT_EQ(SemicolonItem("10,20;30,40", 2), "30,40");
    EXPECT_EQ(SemicolonItem("10,20", 2), "");
    EXPECT_EQ(CommaItem("10,20", 1), "10");
    EXPECT_EQ(SemicolonItem("a;;c", 2), "");
    EXPECT_EQ(SemicolonItem("a;;c", 3), "c");
    EXPECT_EQ(ListItem("a--b--c", "--", 3), "c");
    EXPECT_EQ(ListItem("abc", ";", 0), "");
    // An empty text has no items, while a trailing separator adds an empty one, so "a;" counts 2.
    EXPECT_EQ(SemicolonCount(""), 0);
    EXPECT_EQ(SemicolonCount("a;"), 2);
    EXPECT_EQ(SemicolonCount("a;b;c"), 3);
}

}  // namespace
}  // namespace tidepane
