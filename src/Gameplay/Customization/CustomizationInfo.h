#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Gameplay/Customization/EntityCustomizationInfo.h"
#include "Gameplay/Customization/ICustomizationRegistry.h"
#include "Gameplay/Player/IPlayerInfo.h"
#include "Utils/ObservableVars/Observable.h"

namespace GameShared::Room::Data {
struct RoomPlayerFullInfo;
}
namespace Engine {
class RandomSource;
}

namespace Gameplay::Customization {

// A character's look: the local player's, a remote player's in a room, a PvP opponent's or a profile's.
// SetCustomizationData sets the whole look at once (sect id = the shared sect value + 1, 0 for none).
//
// Made with the session's look registry, the look is built from the clan entity's customizations: one
// EntityCustomizationInfo each, rebuilt when the clan or the entity changes, with the wire look read into
// them and written from them; it speaks (CustomizationChanged, OnCustomizationChanged) only once
// initialized. Made without one, it holds the wire look as it came and its entity from the shipped body
// models. Main thread.
class CustomizationInfo final : public Player::IPlayerCustomization {
public:
    using RegistrySource = CustomizationRegistrySource;

    CustomizationInfo() = default;
    // registry is asked at each use (nullptr: nothing configured); random picks the random looks (the
    // engine's default source when none).
    explicit CustomizationInfo(RegistrySource registry, Engine::RandomSource* random = nullptr);
    ~CustomizationInfo() override;
    CustomizationInfo(const CustomizationInfo&) = delete;
    CustomizationInfo& operator=(const CustomizationInfo&) = delete;

    // A look from a server description: entity id = the gender value, sect id = the sect value + 1.
    static std::shared_ptr<CustomizationInfo> FromRoomPlayer(
        const GameShared::Room::Data::RoomPlayerFullInfo& info, RegistrySource registry);
    // Another player's look: built from the registry when it configures that clan and entity, otherwise a
    // plain look (a clan this client does not configure must not turn into the ghoul).
    static std::shared_ptr<CustomizationInfo> ForOtherPlayer(const RegistrySource& registry, int clanId,
                                                             int entityId);
    // The running gameplay session's registry, for what no composition root reaches (views, portraits):
    // none outside a session or when the session has no clans configured.
    static RegistrySource SessionRegistry();

    void SetCustomizationData(
        const std::string& name, int clanId, int entityId, int sectId, int level,
        const std::optional<GameShared::User::Data::RivuruvCustomization>& customization,
        std::optional<GameShared::User::Data::VipCategory> vipCategory,
        const std::vector<GameShared::Config::IdLevel>& equipment, bool initialized) override;
    void SetBaseCustomizationData(const std::string& name, int clanId, int entityId, int sectId, int level);
    // Reads a wire look into the entity customizations (each falls back to its default modifier where the
    // wire names none of its modifiers); nothing for an absent value.
    void SetRivuruvCustomizationData(
        const std::optional<GameShared::User::Data::RivuruvCustomization>& rivuruvCustomization);
    void SetCustomizationLevel(int level) override;
    void SetCustomizationEquipment(const std::vector<GameShared::Config::IdLevel>& equipment) override;
    std::string VisualId() const override;

    // IPlayerCustomizationInfo
    int ClanId() const override { return ClanIdObservable.Value(); }
    int EntityId() const override { return EntityIdObservable.Value(); }
    // One record per entity customization: no selected modifier sends a nil id, options without data nil.
    std::vector<GameShared::User::Data::CustomizationData> GetCustomizationData() const override;
    GameShared::User::Data::RivuruvSect RivuruvSect() const override;

    // ICustomizationInfo
    Utils::ObservableVars::Observable<std::string>& Name() override { return _name; }
    const Customization::ClanEntityConfig* SelectedEntity() const override;
    const Customization::SectConfig* SelectedSect() const override;
    Utils::ObservableVars::Observable<OptionalVipCategory>& VipCategory() override { return _vipCategory; }

    ObservedValues Observed() override {
        return {&ClanIdObservable, &EntityIdObservable, &SectIdObservable, &LevelObservable,
                &EmoteIdObservable};
    }
    Engine::Event<>* OnCustomizationChanged() override { return &_changed; }
    int LookLevel() const override { return Level(); }
    int LookSectId() const override { return SectId(); }
    std::vector<GameShared::Config::IdLevel> LookEquipment() const override { return _equipment; }
    std::vector<EntityCustomizationInfo*> LookCustomizations() const override;

    // ---- the look built from the registry ----
    // What changed, raised with OnCustomizationChanged (the empty record for the whole look).
    Engine::Event<const CustomizationChangeData&> CustomizationChanged;
    std::shared_ptr<ClanConfig> SelectedClan() const;
    // The registry's clans that the server enables, in order; none without a registry.
    std::vector<std::shared_ptr<ClanConfig>> AvailableClans() const;
    // Entity 0 of clan 0.
    const ClanEntityConfig* DefaultEntity() const;
    const std::vector<std::unique_ptr<EntityCustomizationInfo>>& Customizations() const {
        return _customizations;
    }
    EntityCustomizationInfo* CustomizationByID(const std::string& id) const;
    // The available ones whose sub-category belongs to that category, in order.
    std::vector<EntityCustomizationInfo*> CategoryCustomizations(const std::string& categoryId) const;
    void ResetCustomization(const std::string& categoryId);
    void SetRandomCustomization(const std::string& categoryId);
    // Keeps an enabled clan; otherwise a random enabled one (unless allAvailable, only those that are
    // not paid).
    void ValidateClan(bool allAvailable);
    void ValidateSect();
    void SetRandomEntity();
    // 1 above level 4.
    int LevelWeapon() const { return Level() > 4 ? 1 : 0; }

    int SectId() const override { return SectIdObservable.Value(); }
    int Level() const { return LevelObservable.Value(); }
    bool Initialized() const { return _initialized; }
    const std::vector<GameShared::Config::IdLevel>& Equipment() const { return _equipment; }

    Utils::ObservableVars::Observable<int> ClanIdObservable{"ClanId", 0};
    Utils::ObservableVars::Observable<int> EntityIdObservable{"EntityId", 0};
    Utils::ObservableVars::Observable<int> SectIdObservable{"SectId", 0};
    Utils::ObservableVars::Observable<int> LevelObservable{"Level", 0};
    // The looped emote a preview plays (a CharacterAnimationType value, 0 for none).
    Utils::ObservableVars::Observable<int> EmoteIdObservable{"EmoteId", 0};

private:
    // A look with a registry that has clans; otherwise it stays a plain look.
    bool Built() const { return _registry && _registry(); }
    std::shared_ptr<const ICustomizationRegistry> Registry() const;
    int RandomIndex(int count) const;
    void OnClanChanged();
    void OnEntityChanged();
    void SetDefaultCustomization();
    void Raise(const CustomizationChangeData& change);

    RegistrySource _registry;
    Engine::RandomSource* _random = nullptr;
    Utils::ObservableVars::Observable<std::string> _name{"Name", ""};
    Utils::ObservableVars::Observable<OptionalVipCategory> _vipCategory{"VipCategory", std::nullopt};
    // Without a registry: the wire look as it came.
    std::optional<GameShared::User::Data::RivuruvCustomization> _customization;
    std::vector<std::unique_ptr<EntityCustomizationInfo>> _customizations;
    std::vector<Engine::Subscription> _relays;
    Engine::Subscription _clanChanged;
    Engine::Subscription _entityChanged;
    std::vector<GameShared::Config::IdLevel> _equipment;
    bool _initialized = false;
    Engine::Event<> _changed;
};

}  // namespace Gameplay::Customization
