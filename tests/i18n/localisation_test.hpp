// Shared set-up of the localisation tests: test services over the fixture
// language files (or another content folder's), a scene built on demand (so a test can swap a service
// first), the manager on its own object and labels with scene texts.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "i18n/localization_manager.hpp"
#include "i18n/localized_text.hpp"
#include "platform/scene.hpp"
#include "platform/test_services.hpp"
#include "platform/text.hpp"

namespace gw {

class LocalisationTest : public ::testing::Test {
protected:
    explicit LocalisationTest(const std::string& content = GLEAMWISH_SOURCE_DIR "/tests/fixtures/i18n") : test(content) {
        LocalizationManager::isReady = false;
    }
    ~LocalisationTest() override { LocalizationManager::isReady = false; }

    Scene& scene() {
        if (!m_scene) m_scene = std::make_unique<Scene>(services);
        return *m_scene;
    }

    LocalizationManager& add_manager(LanguageHub* hub = nullptr) {
        auto& manager = scene().create("localization").add_component<LocalizationManager>();
        manager.mau = hub;
        return manager;
    }

    LocalizedText& add_label(const std::string& name, const std::string& key, const std::string& scene_text,
                             SceneObject* parent = nullptr) {
        SceneObject& o = scene().create(name, parent);
        o.add_component<Text>(scene_text);
        auto& label = o.add_component<LocalizedText>();
        label.key = key;
        return label;
    }

    // A hidden parent, for labels not shown at the scene's start.
    SceneObject& hidden_panel() {
        SceneObject& panel = scene().create("panel");
        panel.set_active(false);
        return panel;
    }

    static const std::string& shown(const LocalizedText& label) { return label.object().get_component<Text>()->text(); }

    // Scene start, then the first frame, where the labels start.
    void start_scene() {
        scene().start();
        scene().frame(1.0 / 60);
    }

    TestServices test;
    Services services = test.services();

private:
    std::unique_ptr<Scene> m_scene;
};

}  // namespace gw
