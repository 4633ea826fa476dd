#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Battle/BattleStateData.h"
#include "Gameplay/Interfaces/DateTimeValue.h"
#include "Gameplay/Saving/Data/AmuletSaveData.h"
#include "Gameplay/Saving/Data/LocationSaveData.h"
#include "Gameplay/Saving/Data/QuestsSaveData.h"
#include "Network/ClientEnums/TagNames.h"

namespace Gameplay::Saving::Data {

// The locally saved part of the player model. The field names are the keys of the stored JSON, written
// in this order; a missing text is none (written null).
class PlayerInfoData {
public:
    static constexpr std::int32_t CurrentSaveVersion = 1;

    // The reader's form: version 0 until the text says otherwise.
    PlayerInfoData() = default;
    explicit PlayerInfoData(std::int32_t version) : version(version) {}

    std::int32_t version = 0;
    std::optional<std::string> currentLocation;
    std::vector<std::string> visitedLocations;
    std::optional<std::string> lastLocationCompleted;
    std::vector<std::shared_ptr<LocationSaveData>> locationsSaveData;
    std::int32_t customizationStep = 0;
    DateTimeValue lastLoginDate;
    std::int32_t loginCount = 0;
    DateTimeValue lastSessionDate;
    std::int32_t sessionNumber = 0;
    std::int32_t rateUsShownCounter = 0;
    std::int32_t shareBloodVIPOfferCount = 0;
    std::int32_t rivuruvSenseVIPOfferCount = 0;
    std::optional<std::vector<Core::Gameplay::TagNames>> rivuruvSenseDeactivatedTags;
    std::optional<std::string> initiatedOriginalPurchase;
    std::optional<std::string> initiatedRecipePurchase;
    bool autoConfirmUseRivuruvSense = false;
    bool autoConfirmUseBloodInDialogs = false;
    bool autoConfirmUseBloodForObstacles = false;
    bool autoConfirmUseSkillForObstacles = false;
    bool autoConfirmLairUpgradesObstacles = false;
    std::shared_ptr<Battle::BattleStateData> battleStateData;
    std::optional<QuestsSaveData> questsSaveData;
    std::vector<std::shared_ptr<AmuletSaveData>> amuletStates;
    std::vector<std::shared_ptr<EquipmentSkillSaveData>> equipmentSkillStates;
};

// One account's record of the save: its wallet address and its data.
class PlayerSaveData {
public:
    // The reader's form: data of version 0.
    PlayerSaveData() : playerInfoData(std::make_shared<PlayerInfoData>()) {}
    PlayerSaveData(std::string playerGuid, std::int32_t version)
        : playerGuid(std::move(playerGuid)), playerInfoData(std::make_shared<PlayerInfoData>(version)) {}

    std::string playerGuid;
    std::shared_ptr<PlayerInfoData> playerInfoData;
};

}  // namespace Gameplay::Saving::Data
