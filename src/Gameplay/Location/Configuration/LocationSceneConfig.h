#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Gameplay/Location/Configuration/LocationConfig.h"

namespace Gameplay::Location::Configuration {

// The scenes of a location and what loads with them (editor data). The scenes are asset keys of the
// addressable catalogue: the first loads as the single scene, the others additively.
class LocationSceneConfig {
public:
    const std::string& Id() const { return id; }
    const std::vector<std::string>& LocationScenes() const { return locationScenes; }
    const std::string& SceneBundle() const { return sceneBundle; }
    const std::string& LocationTriggersKey() const { return locationTriggersKey; }
    const std::string& LocationBenchmarkKey() const { return locationBenchmarkKey; }
    // The music of the scene's predefined music provider.
    Configuration::MusicId MusicId() const { return musicId; }

    // The scene's music provider: the predefined one plays musicId; the sect's plays the music of the sect
    // the player has chosen, which the location manager reads from the player's look when it plays.
    enum class MusicProviderKind : std::int32_t { Predefined = 0, Sect = 1 };

    std::string id;
    bool show = true;
    std::vector<std::string> locationScenes;
    std::string sceneBundle;
    // Asset id of the object with the location's triggers and its location component; empty: none.
    std::string locationTriggersKey;
    std::string locationBenchmarkKey;
    Configuration::MusicId musicId = Configuration::MusicId::None;
    MusicProviderKind musicProvider = MusicProviderKind::Predefined;
};

// A pooled object or asset made ready while a location loads.
struct PreInitializationData {
    enum class PreInitializationType : std::int32_t { LoadAsset = 0, AddToPool = 1 };
    PreInitializationType initializationType = PreInitializationType::LoadAsset;
    std::string key;
    std::int32_t count = 0;
};

}  // namespace Gameplay::Location::Configuration
