// The form of a word beside a count, in English (one, other) and Russian
// (one, few, many, with 11 to 14 taking many), and a label given a count
// showing the shipped word's form in the language loaded.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "i18n/plural_forms.hpp"
#include "localisation_test.hpp"

namespace gw {
namespace {

// One row of the table below: a count and the form name expected for it, english checked against
// en_US and russian against ru_RU.
struct CountForms {
    int64_t count;
    const char *english, *russian;
};
// The rows sit where the rule changes: 21, 101 and 1021 take one in Russian, yet 11 and 111 take
// many although they end in 1 too. Negative counts go by their magnitude, so -3 reads as 3. The
// smallest int64_t has no positive counterpart, so plain negation would overflow on it.
constexpr CountForms kCounts[] = {
    {0, "other", "many"},   {1, "one", "one"},       {2, "other", "few"},     {3, "other", "few"},
    {4, "other", "few"},    {5, "other", "many"},    {10, "other", "many"},   {11, "other", "many"},
    {12, "other", "many"},  {14, "other", "many"},   {19, "other", "many"},   {20, "other", "many"},
    {21, "other", "one"},   {22, "other", "few"},    {24, "other", "few"},    {25, "other", "many"},
    {101, "other", "one"},  {104, "other", "few"},   {111, "other", "many"},  {112, "other", "many"},
    {1021, "other", "one"}, {-1, "one", "one"},      {-3, "other", "few"},    {-11, "other", "many"},
    {std::numeric_limits<int64_t>::min(), "other", "many"},  // ends in ...808
};

TEST(PluralForms, FormOfEachCountInEnglishAndRussian) {
    for (const CountForms& c : kCounts) {
        // Compares the characters; EXPECT_EQ on two C strings would compare addresses.
        EXPECT_STREQ(PluralForms::form("en_US", c.count), c.english) << c.count;
        EXPECT_STREQ(PluralForms::form("ru_RU", c.count), c.russian) << c.count;
    }
    EXPECT_STREQ(PluralForms::form("de_DE", 1), "one") << "another language reads as English";
    EXPECT_EQ(PluralForms::key("LuckObtained", "ru_RU", 3), "LuckObtained_few");
}

class ShippedLanguagesTest : public LocalisationTest {
protected:
    ShippedLanguagesTest() : LocalisationTest(GLEAMWISH_SOURCE_DIR "/content") {}
};

TEST_F(ShippedLanguagesTest, CountedLabelShowsTheFormOfItsCountInEitherLanguage) {
    auto& manager = add_manager();
    auto& label = add_label("caption", "LuckObtained", "");
    // Set before the scene starts and before en_US is loaded, so the label has to keep the count
    // until there is text to choose from.
    label.Count(1);
    start_scene();
    manager.LoadLocalizedText("en_US");
    EXPECT_EQ(shown(label), "five-star");
    label.Count(2);
    EXPECT_EQ(shown(label), "five-stars");

    manager.LoadLocalizedText("ru_RU");
    // The count of 2 outlives the language change: the load alone refreshes the label, with no new
    // call to Count.
    EXPECT_EQ(shown(label), "пятизвёздочных") << "2";
    const struct {
        int64_t count;
        const char* text;
    } russian[] = {{1, "пятизвёздочный"}, {21, "пятизвёздочный"}, {11, "пятизвёздочных"}, {0, "пятизвёздочных"}};
    for (const auto& r : russian) {
        label.Count(r.count);
        EXPECT_EQ(shown(label), r.text) << r.count;
    }
    // Looking up a form that the shipped texts lack would leave this phrase in the log.
    EXPECT_FALSE(test.log.contains("not found"));
}

}  // namespace
}  // namespace gw
