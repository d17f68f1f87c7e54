// A label's number written every frame: set_text_number gives the text
// set_text(prefix + std::to_string(n)) gives, and changes the revision
// (what the renderer keys its cached text on) only when the text changes.
#include <gtest/gtest.h>

#include <string>

#include "platform/text_block.hpp"

namespace gw {
namespace {

struct NumberCase {
    const char* name;
    const char* before;
    const char* prefix;
    long long n;
    bool changes;
};

class SetTextNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(SetTextNumber, WritesWhatSetTextWouldOnlyWhenItDiffers) {
    const NumberCase& c = GetParam();
    TextBlock block;
    block.set_text(c.before);
    const uint32_t revision = block.revision();
    block.set_text_number(c.prefix, c.n);
    EXPECT_EQ(block.text(), std::string(c.prefix) + std::to_string(c.n));
    EXPECT_EQ(block.revision() != revision, c.changes);
}

const NumberCase kNumberCases[] = {
    {"same_score", "Score: 12", "Score: ", 12, false},
    {"score_goes_up", "Score: 12", "Score: ", 13, true},
    {"one_more_digit", "Score: 9", "Score: ", 10, true},
    {"same_digits_other_prefix", "Points: 12", "Score: ", 12, true},
    {"digits_that_end_the_same", "Score: 112", "Score: ", 12, true},
    {"bare_number", "59", "", 58, true},
    {"bare_number_kept", "58", "", 58, false},
    {"negative", "-3", "", -3, false},
    {"largest", "", "n=", 9223372036854775807LL, true},
    {"smallest", "", "", -9223372036854775807LL - 1, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, SetTextNumber, testing::ValuesIn(kNumberCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gw
