#pragma once

#include <cstdint>
#include <string>

#include "Core/Media/MusicId.h"
#include "Gameplay/Customization/CustomizationStage.h"

namespace Gameplay::Location::Configuration {

// The character customization step that finishing a location may make wait in the lobby.
using CustomizationStage = ::Gameplay::Customization::CustomizationStage;

// The music of a location.
using MusicId = ::Core::Media::MusicId;

// The description of one location in the location module configuration (editor data).
class LocationConfig {
public:
    enum class LocationAccessType : std::int32_t { Base = 0, Event = 1, Temporary = 2, Destroyable = 3 };
    enum class LocationCompleteMode : std::int32_t {
        Manual = 0,
        OnCompleteMainQuests = 1,
        OnCompleteTutorialDungeon = 2
    };

    const std::string& Id() const { return id; }
    const std::string& LocationSceneId() const { return locationSceneId; }
    Configuration::MusicId MusicId() const { return musicId; }
    bool LevelUpOnComplete() const { return levelUpOnComplete; }
    LocationAccessType LocationType() const { return locationType; }
    const std::string& LocationBundle() const { return locationBundle; }
    Configuration::CustomizationStage CustomizationStage() const { return customizationStage; }
    const std::string& LocationCompleteScreenId() const { return locationCompleteScreenId; }
    const std::string& LocationIncompleteScreenId() const { return locationIncompleteScreenId; }
    const std::string& QuestsListLocationKey() const { return questsListLocationKey; }
    LocationCompleteMode CompleteMode() const { return completeMode; }
    bool IsRivuruvSenseEnabled() const { return isRivuruvSenseEnabled; }
    bool IsFacilityBuildingEnabled() const { return isFacilityBuildingEnabled; }
    bool IsChatEnabled() const { return isChatEnabled; }
    // Spawning by the server's spawn state applies to event locations only.
    bool SpawnEnableSupported() const { return locationType == LocationAccessType::Event; }

    // The server's location static id.
    std::string id;
    std::string locationSceneId;
    Configuration::MusicId musicId = Configuration::MusicId::None;
    bool levelUpOnComplete = false;
    LocationAccessType locationType = LocationAccessType::Base;
    std::string locationBundle;
    Configuration::CustomizationStage customizationStage = Configuration::CustomizationStage::None;
    std::string locationCompleteScreenId = "LocationGeneralCompletePopupView";
    std::string locationIncompleteScreenId = "LocationGeneralIncompletePopupView";
    // Empty: the quests are listed under id.
    std::string questsListLocationKey;
    LocationCompleteMode completeMode = LocationCompleteMode::Manual;
    bool isRivuruvSenseEnabled = true;
    bool isFacilityBuildingEnabled = false;
    bool isChatEnabled = false;
};

}  // namespace Gameplay::Location::Configuration
