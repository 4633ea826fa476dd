/*
 * Records what the player model tells its look, so tests can check the calls and their order
 * without a real customization. A full setup replaces the previous record and publishes the name,
 * levels are collected as a list, and equipment keeps the latest set. The getters answer from that
 * record or from fields a test can fill.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Player/IPlayerInfo.h"
#include "Utils/ObservableVars/Observable.h"

namespace GameplayTests {

// The player's look as a record of what the player model asked of it.
class PlayerCustomizationDouble final : public Gameplay::Player::IPlayerCustomization {
public:
    // The customization, the VIP category and the equipment are reduced to presence and count,
    // which is enough to tell whether they were passed on.
    struct Data {
        std::string name;
        int clanId = -1;
        int entityId = -1;
        int sectId = -1;
        int level = -1;
        bool hasCustomization = false;
        bool hasVip = false;
        std::size_t equipmentCount = 0;
        bool initialized = true;
    };

    // Zero until the first full setup, so reading an id early needs no check by the caller.
    int ClanId() const override { return data ? data->clanId : 0; }
    int EntityId() const override { return data ? data->entityId : 0; }
    std::vector<GameShared::User::Data::CustomizationData> GetCustomizationData() const override {
        return {};
    }
    GameShared::User::Data::RivuruvSect RivuruvSect() const override { return {}; }
    // Answers from the field a test fills, not from the recorded setup, whose sect id is kept in
    // the data record.
    int SectId() const override { return sectId; }
    Utils::ObservableVars::Observable<std::string>& Name() override { return name; }
    const Gameplay::Customization::ClanEntityConfig* SelectedEntity() const override { return nullptr; }
    const Gameplay::Customization::SectConfig* SelectedSect() const override { return selectedSect; }
    Utils::ObservableVars::Observable<OptionalVipCategory>& VipCategory() override { return vip; }

    void SetCustomizationData(
        const std::string& newName, int clanId, int entityId, int sectId, int newLevel,
        const std::optional<GameShared::User::Data::RivuruvCustomization>& customization,
        std::optional<GameShared::User::Data::VipCategory> vipCategory,
        const std::vector<GameShared::Config::IdLevel>& equipment, bool initialized) override {
        // The values are matched by position, so their order has to follow the fields of Data.
        data = Data{newName,
                    clanId,
                    entityId,
                    sectId,
                    newLevel,
                    customization.has_value(),
                    vipCategory.has_value(),
                    equipment.size(),
                    initialized};
        // Published after the record is stored, so a subscriber to the name already reads the new
        // ids.
        name.SetValue(newName);
    }
    // Appended rather than overwritten: a test can see each level in order, such as 1 and then 2
    // for a new account.
    void SetCustomizationLevel(int newLevel) override { levels.push_back(newLevel); }
    void SetCustomizationEquipment(const std::vector<GameShared::Config::IdLevel>& equipment) override {
        lastEquipment = equipment;
    }
    std::string VisualId() const override { return "visual_" + std::to_string(EntityId()); }

    // Empty means that no full setup has happened, which differs from a setup with default values.
    std::optional<Data> data;
    int sectId = 0;
    const Gameplay::Customization::SectConfig* selectedSect = nullptr;
    std::vector<int> levels;
    std::vector<GameShared::Config::IdLevel> lastEquipment;
    Utils::ObservableVars::Observable<std::string> name{"Name", ""};
    Utils::ObservableVars::Observable<OptionalVipCategory> vip{"VipCategory", std::nullopt};
};

}  // namespace GameplayTests
