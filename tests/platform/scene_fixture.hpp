// Shared by the platform tests: a scene on test services that steps exact
// 1/60 s frames and clicks like a player, and a Probe behaviour that writes
// every hook it gets into a journal (and can act inside any hook), so a test
// can check what ran and in which order.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/behaviour.hpp"
#include "platform/scene.hpp"
#include "platform/test_services.hpp"

namespace gw::test {

struct Journal {
    std::vector<std::string> lines;
    void add(std::string line) { lines.push_back(std::move(line)); }
    size_t count(const std::string& line) const { return size_t(std::count(lines.begin(), lines.end(), line)); }
    bool has(const std::string& line) const { return count(line) > 0; }
    size_t index(const std::string& line) const {
        return size_t(std::find(lines.begin(), lines.end(), line) - lines.begin());
    }
};

class Probe : public Behaviour {
public:
    Probe(Journal& journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}
    const char* class_name() const override { return "Probe"; }

    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void on_enable() override { note("on_enable"); }
    void on_disable() override { note("on_disable"); }
    void update() override { note("update"); }
    void on_gui() override { note("on_gui"); }
    void on_destroy() override { note("on_destroy"); }
    void on_application_pause(bool paused) override { note(paused ? "pause" : "resume"); }

    // Runs fn each time the hook is called, after it is written down.
    void when(const std::string& hook, std::function<void()> fn) { m_actions[hook] = std::move(fn); }
    using Behaviour::register_handler;

private:
    void note(const std::string& hook) {
        m_journal.add(m_name + "." + hook);
        if (auto it = m_actions.find(hook); it != m_actions.end()) it->second();
    }
    Journal& m_journal;
    std::string m_name;
    std::map<std::string, std::function<void()>> m_actions;
};

class SceneTest : public testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60.0;
    // The reference canvas centre, where a default RectTransform sits.
    static constexpr Vec2 kCentre{960, 540};

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.frame(kStep);
    }
    // Queues a press and release at p (canvas pixels, y down); the next frame applies them.
    void queue_click(Vec2 p) {
        scene.input().queue_pointer({PointerEvent::Type::Down, p});
        scene.input().queue_pointer({PointerEvent::Type::Up, p});
    }
    void click(Vec2 p) {
        queue_click(p);
        step();
    }

    TestServices ts;
    Journal j;  // outlives the scene, whose end still calls on_destroy
    Scene scene{ts.services()};
};

}  // namespace gw::test
