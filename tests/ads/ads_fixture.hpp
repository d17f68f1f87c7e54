// A small scene for the advertising tests: the wallet, a save store on
// test services with statistics to add to, and the advertising manager on
// whatever ad service the test gives, stepped in exact 1/60 s frames.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "ads/ads_manager.hpp"
#include "engine/bucks.hpp"
#include "links/store_links.hpp"
#include "persistence/aes.hpp"
#include "persistence/new_savescript.hpp"
#include "persistence/save_key.hpp"
#include "platform/scene.hpp"
#include "platform/test_services.hpp"
#include "platform/text.hpp"

namespace gw::test {

struct AdsScene {
    explicit AdsScene(AdService& ads) {
        Services s = ts.services();
        s.ads = &ads;
        scene = std::make_unique<Scene>(s);
        SceneObject& store_object = scene->create("SaveStore");
        store = &store_object.add_component<new_savescript>(*ts.files);
        store->aesEncrypt = &store_object.add_component<AES>(build_save_key(), build_save_iv());
        SceneObject& systems = scene->create("Systems");
        wallet = &systems.add_component<bucks>();
        wallet->gleamstones = 8000;
        store->bucks = wallet;
        store->stat = &statistics;
        SceneObject& o = scene->create("Ads");
        manager = &o.add_component<AdsManager>();
        manager->appKey = "test-key";
        manager->NSS = store;
        store->AdsManager = manager;
        manager->BonusText = &scene->create("BonusText").add_component<Text>();
    }
    ~AdsScene() { scene.reset(); }  // before the services it uses
    void start() { scene->start(); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene->frame(1.0 / 60);
    }
    void seconds(double s) { step(int(s * 60 + 0.5)); }

    TestServices ts;
    StatisticsTotals statistics;
    std::unique_ptr<Scene> scene;
    new_savescript* store = nullptr;
    bucks* wallet = nullptr;
    AdsManager* manager = nullptr;
};

}  // namespace gw::test
