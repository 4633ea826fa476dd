/*
 * Builds a location manager that knows one location, "story", and leads it through the three steps
 * that make it current: target, load, set-up. The manager is made from the same environment,
 * player and module objects that the members hold, so a test can go on changing them. Enter needs
 * a function that advances one frame, since it polls each task between frames, and it gives up
 * after a fixed number of them. A failed load or set-up comes back as text, not as an exception.
 */
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "Gameplay/Location/LocationDoubles.h"

namespace LocationHudTests {

// A location manager over the location doubles with the location "story", which Enter makes current by
// stepping frames.
struct StoryLocation {
    // The members are initialised before this body runs, so the manager already exists when the
    // configs are added to `module`.
    StoryLocation() {
        environment->network.clock.SetTime(
            std::chrono::time_point_cast<Wire::TimeSpan>(Engine::Clock::UtcNow()));
        auto config = std::make_shared<Gameplay::Location::Configuration::LocationConfig>();
        config->id = "story";
        // Must match the id of the scene config below, which links the location to its scenes.
        config->locationSceneId = "story_scene";
        config->locationType = Gameplay::Location::Configuration::LocationConfig::LocationAccessType::Base;
        module->_locationConfigs.push_back(config);
        auto scene = std::make_shared<Gameplay::Location::Configuration::LocationSceneConfig>();
        scene->id = "story_scene";
        scene->locationScenes = {"story_main"};
        scene->locationTriggersKey = "story_triggers";
        module->_locationScenes.push_back(scene);
    }

    // Empty once the manager is in "story"; otherwise what went wrong.
    std::string Enter(const std::function<void()>& frame) {
        auto target = manager->TrySetTargetLocationAsync("story", false);
        for (int i = 0; i < 200 && !target.IsCompleted(); ++i) frame();
        if (!target.IsCompleted()) return "the target was not set";
        if (!target.Result()) return "the target was refused";
        auto load = manager->LoadTargetLocation({}, "loading_location");
        for (int i = 0; i < 400 && !load.IsCompleted(); ++i) frame();
        if (!load.IsCompleted())
            return "the load did not end; last step " +
                   (environment->log.empty() ? std::string() : environment->log.back());
        try {
            // Called only for its effect: it throws if the finished load had failed.
            load.Result();
        } catch (const std::exception& error) {
            return std::string("the load failed: ") + error.what();
        }
        auto setup = manager->SetupLocationAsync();
        for (int i = 0; i < 400 && !setup.IsCompleted(); ++i) frame();
        if (!setup.IsCompleted()) return "the set-up did not end";
        try {
            setup.Result();
        } catch (const std::exception& error) {
            return std::string("the set-up failed: ") + error.what();
        }
        return manager->CurrentLocationId() == "story" ? "" : "not in the location";
    }

    std::shared_ptr<LocationTests::FakeLocationEnvironment> environment =
        std::make_shared<LocationTests::FakeLocationEnvironment>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    std::shared_ptr<Gameplay::Location::Configuration::LocationModuleConfig> module =
        std::make_shared<Gameplay::Location::Configuration::LocationModuleConfig>();
    // Stays last, because its initialiser uses the three members above.
    std::shared_ptr<Gameplay::Location::LocationManager> manager =
        LocationTests::MakeManager(environment, player, module);
};

}  // namespace LocationHudTests
