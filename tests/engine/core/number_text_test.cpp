// The strtod stand-in for floating-point from_chars (the web build's) must read text exactly as
// from_chars does, or the protocol and the save would read numbers differently in a browser.
#include "engine/core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(NumberText, TheStrtodWayReadsEveryTextAsFromCharsDoes) {
    const char* texts[] = {"1.5", "-2", "0", "-0", "12abc", "3.", ".5", "1e3", "1e", "2.5e-3x", "+1", " 1", "\t1",
                           "-", "--1", "-+1", "", "abc", "0x10", "-0x1p3", "1e400", "-1e400", "1e-400", "inf", "-infinity",
                           "nan", "1,5", "7 8"};
    for (const std::string text : texts) {
        SCOPED_TRACE("\"" + text + "\"");
        const char* first = text.data();
        const char* last = first + text.size();
        double expected = 42.0;
        double actual = 42.0;
        auto want = std::from_chars(first, last, expected);
        auto got = engine::parseDoubleByStrtod(first, last, actual);
        EXPECT_EQ(got.ec, want.ec);
        EXPECT_EQ(got.ptr - first, want.ptr - first);
        if (std::isnan(expected)) EXPECT_TRUE(std::isnan(actual));
        else EXPECT_EQ(actual, expected);  // untouched (42) when nothing was read
    }
}

TEST(NumberText, BitCastKeepsTheBits) {
    EXPECT_EQ(engine::bitCast<std::uint32_t>(1.0f), 0x3f800000u);
    EXPECT_EQ(engine::bitCast<float>(0xbf800000u), -1.0f);
}

}  // namespace
