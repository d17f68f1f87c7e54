// The luck report on the statistics screen: a row per group of banner
// kinds (its kinds, the five-stars obtained in large figures against the
// number expected, the luck percentile with a bar), and for the banner
// shown on the hub the chance of a five-star within the next 10 and 90
// wishes from its counter. Filled from the save record each time the
// statistics screen is shown.
#pragma once
#include <array>
#include <string>

#include "platform/behaviour.hpp"
#include "progress/luck_report.hpp"

namespace gw {

class Image;
class LocalizedText;
class SceneObject;
class Text;
class new_savescript;
struct BannerSelection;

class LuckView : public Behaviour {
public:
    static constexpr size_t max_rows = 4;
    static constexpr float bar_width = 560;

    struct Row {
        SceneObject* root = nullptr;
        std::array<SceneObject*, 4> kinds{};  // one caption per banner kind, shown for the kinds of the row
        Text* obtained = nullptr;
        LocalizedText* obtained_caption = nullptr;  // the word beside the figure, in the figure's form
        // The figures a group too large to work out goes without: the expected
        // count, the percentile and the bar.
        Text* expected = nullptr;
        Text* percentile = nullptr;
        SceneObject* bar = nullptr;  // its width is the percentile's share of bar_width
        std::array<SceneObject*, 3> worked_out{};
        SceneObject* not_worked_out = nullptr;
    };

    LuckReport report;
    const new_savescript* store = nullptr;  // the save record
    const BannerSelection* wish = nullptr;   // the banner shown on the hub
    std::array<Row, max_rows> rows;
    SceneObject* none = nullptr;  // shown while no wish has been made
    LocalizedText* banner_title = nullptr;
    Text* next_ten = nullptr;
    Text* next_ninety = nullptr;

    const char* class_name() const override { return "LuckView"; }
    void refresh();

    // "12.3%", with "<0.1%" and ">99.9%" for shares that would round to the ends.
    static std::string percent(double share);
    // Two decimals.
    static std::string decimal(double value);
};

}  // namespace gw
