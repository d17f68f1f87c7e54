// Change notifications: subscription order, handlers that unsubscribe or
// subscribe while the event is raised, raising from inside a handler, and
// raising that leaves the handlers where they are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/event.hpp"

namespace gw::test {
namespace {

TEST(Event, UnsubscribedDuringARaiseRunsNoMoreAndNewcomersWaitForTheNextRaise) {
    Event<int> event;
    std::vector<std::string> ran;
    int second = 0, third = 0;
    event.subscribe([&](int v) {
        ran.push_back("first " + std::to_string(v));
        event.unsubscribe(third);  // a later one, before its turn
    });
    second = event.subscribe([&](int v) {
        ran.push_back("second " + std::to_string(v));
        event.unsubscribe(second);  // itself, while it runs
        event.subscribe([&](int w) { ran.push_back("newcomer " + std::to_string(w)); });
    });
    third = event.subscribe([&](int v) { ran.push_back("third " + std::to_string(v)); });
    event(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first 1", "second 1"}));
    EXPECT_EQ(event.subscriber_count(), 2u);
    ran.clear();
    event(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"first 2", "newcomer 2"}));
}

TEST(Event, AHandlerMayRaiseTheEventAgain) {
    Event<int> event;
    std::vector<int> seen;
    int inner = 0;
    event.subscribe([&](int v) {
        seen.push_back(v);
        if (v == 1) event(2);
    });
    inner = event.subscribe([&](int v) {
        seen.push_back(10 * v);
        event.unsubscribe(inner);  // within the inner raise: the outer one skips it too
    });
    event(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 20}));
    EXPECT_EQ(event.subscriber_count(), 1u);
}

// A handler that counts the copies made of it.
struct CountedHandler {
    int* copies;
    CountedHandler(int* c) : copies(c) {}
    CountedHandler(const CountedHandler& o) : copies(o.copies) { ++*copies; }
    void operator()() const {}
};

TEST(Event, RaisingCopiesNoHandler) {
    Event<> event;
    int copies = 0;
    for (int i = 0; i < 3; ++i) event.subscribe(CountedHandler(&copies));
    copies = 0;
    event();
    event();
    EXPECT_EQ(copies, 0);
}

}  // namespace
}  // namespace gw::test
