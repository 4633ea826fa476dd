#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Player/IPlayerInfo.h"
#include "Utils/ObservableVars/Observable.h"

namespace GameShared::Room::Data {
struct RoomPlayerFullInfo;
}

namespace Gameplay::Customization {

// A character's look held as plain values: the local player's, a remote player's in a room, a PvP
// opponent's or a profile's. SetCustomizationData sets the whole look at once (sect id = the shared sect
// value + 1, 0 for none). This client ships no clan entity configurations, so SelectedEntity is nullptr
// and VisualId is empty. Main thread.
class CustomizationInfo final : public Player::IPlayerCustomization {
public:
    CustomizationInfo() = default;
    CustomizationInfo(const CustomizationInfo&) = delete;
    CustomizationInfo& operator=(const CustomizationInfo&) = delete;

    // A look from a server description: entity id = the gender value, sect id = the sect value + 1.
    static std::shared_ptr<CustomizationInfo> FromRoomPlayer(
        const GameShared::Room::Data::RoomPlayerFullInfo& info);

    void SetCustomizationData(
        const std::string& name, int clanId, int entityId, int sectId, int level,
        const std::optional<GameShared::User::Data::RivuruvCustomization>& customization,
        std::optional<GameShared::User::Data::VipCategory> vipCategory,
        const std::vector<GameShared::Config::IdLevel>& equipment, bool initialized) override;
    void SetCustomizationLevel(int level) override {
        LevelObservable.SetValue(level);
        _changed.Invoke();
    }
    void SetCustomizationEquipment(const std::vector<GameShared::Config::IdLevel>& equipment) override {
        _equipment = equipment;
        _changed.Invoke();
    }
    std::string VisualId() const override;

    // IPlayerCustomizationInfo
    int ClanId() const override { return ClanIdObservable.Value(); }
    int EntityId() const override { return EntityIdObservable.Value(); }
    std::vector<GameShared::User::Data::CustomizationData> GetCustomizationData() const override;
    GameShared::User::Data::RivuruvSect RivuruvSect() const override;

    // ICustomizationInfo
    Utils::ObservableVars::Observable<std::string>& Name() override { return _name; }
    const Customization::ClanEntityConfig* SelectedEntity() const override;
    Utils::ObservableVars::Observable<OptionalVipCategory>& VipCategory() override { return _vipCategory; }

    ObservedValues Observed() override {
        return {&ClanIdObservable, &EntityIdObservable, &SectIdObservable, &LevelObservable,
                &EmoteIdObservable};
    }
    Engine::Event<>* OnCustomizationChanged() override { return &_changed; }
    int LookLevel() const override { return Level(); }
    int LookSectId() const override { return SectId(); }
    std::vector<GameShared::Config::IdLevel> LookEquipment() const override { return _equipment; }

    int SectId() const override { return SectIdObservable.Value(); }
    int Level() const { return LevelObservable.Value(); }
    bool Initialized() const { return _initialized; }
    const std::optional<GameShared::User::Data::RivuruvCustomization>& Customization() const {
        return _customization;
    }
    const std::vector<GameShared::Config::IdLevel>& Equipment() const { return _equipment; }

    Utils::ObservableVars::Observable<int> ClanIdObservable{"ClanId", 0};
    Utils::ObservableVars::Observable<int> EntityIdObservable{"EntityId", 0};
    Utils::ObservableVars::Observable<int> SectIdObservable{"SectId", 0};
    Utils::ObservableVars::Observable<int> LevelObservable{"Level", 0};
    // The looped emote a preview plays (a CharacterAnimationType value, 0 for none).
    Utils::ObservableVars::Observable<int> EmoteIdObservable{"EmoteId", 0};

private:
    Utils::ObservableVars::Observable<std::string> _name{"Name", ""};
    Utils::ObservableVars::Observable<OptionalVipCategory> _vipCategory{"VipCategory", std::nullopt};
    std::optional<GameShared::User::Data::RivuruvCustomization> _customization;
    std::vector<GameShared::Config::IdLevel> _equipment;
    bool _initialized = false;
    Engine::Event<> _changed;
};

}  // namespace Gameplay::Customization
