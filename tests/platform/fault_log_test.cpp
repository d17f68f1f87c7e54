// The fault log's count of every failure, which the monkey watches after
// each action: a source's repeats are counted though only its first is
// written.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/fault_log.hpp"
#include "platform/recording_log.hpp"

namespace gw::test {
namespace {

TEST(FaultLogTest, CountsEveryFailureThoughItWritesEachSourcesFirstOnly) {
    RecordingLog log;
    FaultLog faults(log);
    const auto update = [] { return std::string("update of wish on Canvas/Wish"); };
    const auto click = [] { return std::string("click on hub/UI/OneWish"); };
    const auto fail = [] { throw std::runtime_error("no such banner"); };
    EXPECT_TRUE(faults.run([] {}, update));
    EXPECT_EQ(faults.total(), 0u);
    EXPECT_FALSE(faults.run(fail, update));
    EXPECT_FALSE(faults.run(fail, update));
    EXPECT_FALSE(faults.run(fail, click));
    EXPECT_EQ(faults.total(), 3u);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"update of wish on Canvas/Wish failed and was skipped: no such banner",
                                                     "click on hub/UI/OneWish failed and was skipped: no such banner"}));
}

}  // namespace
}  // namespace gw::test
