// EncryptedGameCoreStruct: the compact {"data":[...]} text byte for byte,
// what a JSON reader would take as an envelope, and the reasons given for
// what it would not.
#include <gtest/gtest.h>

#include "persistence/encrypted_game_core_struct.hpp"

namespace gw {
namespace {

// Pins both directions of EncryptedGameCoreStruct: to_json against literal text, from_json against
// one table of inputs it takes and one of inputs it turns down. Parsing goes through read_data,
// which turns a failed parse into nullopt and copies the reason out when the caller passes `why`.
// Accepted rows compare the bytes alone, refused rows also look for a fragment of the reason. A
// row's name becomes part of its test's name, so it must be unique in its table and use only
// letters, digits and underscores.
std::optional<std::vector<uint8_t>> read_data(const std::string& text, std::string* why = nullptr) {
    std::string reason;
    auto parsed = EncryptedGameCoreStruct::from_json(text, reason);
    if (why) *why = reason;
    if (!parsed) return std::nullopt;
    return parsed->data;
}

TEST(EnvelopeTest, IsWrittenCompactWithDecimalBytes) {
    EXPECT_EQ(EncryptedGameCoreStruct{}.to_json(), "{\"data\":[]}");
    // Values of one, two and three digits, both ends of the byte range among them, show that
    // numbers are neither padded nor spaced. The outer parentheses keep the macro from splitting
    // its argument at the commas in the braces.
    EXPECT_EQ((EncryptedGameCoreStruct{{0, 7, 255, 16, 100}}.to_json()), "{\"data\":[0,7,255,16,100]}");
}

TEST(EnvelopeTest, EveryByteValueIsWrittenInItsCharacterSetAndReadBack) {
    EncryptedGameCoreStruct all;
    // The counter is an int because a uint8_t never drops below 0, and the loop would not end.
    for (int b = 255; b >= 0; --b) all.data.push_back(uint8_t(b));
    const std::string text = all.to_json();
    const std::string head = "{\"data\":[", tail = "]}";
    // Fatal, since the length computed below would wrap round on a text shorter than head and tail
    // together.
    ASSERT_TRUE(text.starts_with(head) && text.ends_with(tail)) << text;
    const std::string body = text.substr(head.size(), text.size() - head.size() - tail.size());
    EXPECT_EQ(body.find_first_not_of("0123456789,"), std::string::npos) << body;
    EXPECT_EQ(read_data(text), all.data);
}

struct Accepted {
    const char* name;
    const char* text;
    std::vector<uint8_t> data;
};

class EnvelopeAcceptsTest : public testing::TestWithParam<Accepted> {};

// A refusal gives nullopt, which equals no vector, not even an empty one, so the empty_data row
// cannot pass by being refused.
TEST_P(EnvelopeAcceptsTest, AsAJsonReaderWould) { EXPECT_EQ(read_data(GetParam().text), GetParam().data); }

INSTANTIATE_TEST_SUITE_P(
    Envelopes, EnvelopeAcceptsTest,
    testing::Values(Accepted{"whitespace", " {\n\t\"data\" : [ 1 , 2 ,3 ] }\r\n", {1, 2, 3}},
                    Accepted{"other_members", R"({"v":2,"data":[9],"tail":{"x":[true,null,"s",-1.5]}})", {9}},
                    // Inside another member "data" is only a name.
                    Accepted{"nested_data_is_not_the_data", R"({"meta":{"data":[999,"x"]},"data":[4]})", {4}},
                    Accepted{"repeated_data_last_counts", R"({"data":[1,2],"data":[3]})", {3}},
                    Accepted{"empty_data", R"({"data":[]})", {}},
                    Accepted{"compact_edges", R"({"data":[0,255,10,199]})", {0, 255, 10, 199}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refused {
    const char* name;
    const char* text;
    const char* reason;  // a part of the reason given
};

class EnvelopeRefusesTest : public testing::TestWithParam<Refused> {};

TEST_P(EnvelopeRefusesTest, WithItsReason) {
    std::string why;
    EXPECT_EQ(read_data(GetParam().text, &why), std::nullopt);
    EXPECT_NE(why.find(GetParam().reason), std::string::npos) << why;
    // Whatever the input, the reason has to stay on a single line.
    EXPECT_EQ(why.find('\n'), std::string::npos) << why;
}

// The rows fail at three stages: text that is not JSON, a wrong shape around the array, and an
// element that is not a byte. JSON itself forbids 01, while 1234 is a valid number and fails only
// as a byte. 1e2 equals 100 but is refused for its notation, and 2^64, one past the largest
// unsigned 64-bit value, must be quoted with its digits intact.
INSTANTIATE_TEST_SUITE_P(
    Envelopes, EnvelopeRefusesTest,
    testing::Values(Refused{"empty", "", "not JSON"}, Refused{"cut_short", "{\"data\":[1,2", "not JSON"},
                    Refused{"trailing_text", "{\"data\":[1]} and more", "not JSON"},
                    Refused{"trailing_comma", "{\"data\":[1,]}", "not JSON"},
                    Refused{"leading_comma", "{\"data\":[,1]}", "not JSON"},
                    Refused{"leading_zero", "{\"data\":[1,01]}", "not JSON"},
                    Refused{"four_digits", "{\"data\":[1234]}", "data[0] is 1234, not a byte"},
                    Refused{"not_an_object", "[1,2]", "the file is an array, not an object"},
                    Refused{"a_bare_number", "42", "the file is 42, not an object"},
                    Refused{"no_data", R"({"dat":[1]})", "no \"data\" array"},
                    Refused{"data_a_string", R"({"data":"AAEC"})", "\"data\" is a string, not an array"},
                    Refused{"data_an_object", R"({"data":{"0":1}})", "\"data\" is an object, not an array"},
                    Refused{"data_null", R"({"data":null})", "\"data\" is null, not an array"},
                    Refused{"above_255", R"({"data":[1,256]})", "data[1] is 256, not a byte"},
                    Refused{"negative", R"({"data":[-1]})", "data[0] is -1, not a byte"},
                    Refused{"fraction", R"({"data":[3,1.5]})", "data[1] is 1.5, not a byte"},
                    Refused{"exponent", R"({"data":[1e2]})", "data[0] is 1e2, not a byte"},
                    Refused{"beyond_64_bits", R"({"data":[18446744073709551616]})", "data[0] is 18446744073709551616"},
                    Refused{"quoted_number", R"({"data":["7"]})", "data[0] is a string, not a byte"},
                    Refused{"boolean", R"({"data":[0,true]})", "data[1] is a boolean, not a byte"},
                    Refused{"nested_array", R"({"data":[[1]]})", "data[0] is an array, not a byte"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gw
