#pragma once

// Looks that show another look with a few things changed and leave it as it is: the shop's try-on of an
// equipment piece or an emote, and a look at a fixed character level with a creation stage's equipment.
// Both pass the wrapped look's change notices on. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Gameplay/Player/ICustomizationInfo.h"
#include "Network/GameShared/Config/IdLevel.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::Customization {

struct ClanEquipment;

// What a wrapper takes from the wrapped look as it is, and the change event it passes on.
class WrappedCustomizationInfo : public Player::ICustomizationInfo {
public:
    Utils::ObservableVars::Observable<std::string>& Name() override { return _customizationInfo->Name(); }
    const ClanEntityConfig* SelectedEntity() const override { return _customizationInfo->SelectedEntity(); }
    Utils::ObservableVars::Observable<OptionalVipCategory>& VipCategory() override {
        return _customizationInfo->VipCategory();
    }
    const SectConfig* SelectedSect() const override { return _customizationInfo->SelectedSect(); }
    Engine::Event<>* OnCustomizationChanged() override { return &_changed; }
    int LookSectId() const override { return _customizationInfo->LookSectId(); }
    std::vector<EntityCustomizationInfo*> LookCustomizations() const override {
        return _customizationInfo->LookCustomizations();
    }
    // The look shown through this one.
    const std::shared_ptr<Player::ICustomizationInfo>& Wrapped() const { return _customizationInfo; }

protected:
    // onWrappedChange runs on every notice of the wrapped look.
    WrappedCustomizationInfo(std::shared_ptr<Player::ICustomizationInfo> customizationInfo,
                             std::function<void()> onWrappedChange);

    std::shared_ptr<Player::ICustomizationInfo> _customizationInfo;
    Engine::Event<> _changed;

private:
    Engine::Subscription _relay;
};

// The wrapped look with a tried-on equipment piece and emote.
class EquipmentPreviewCustomizationInfo final : public WrappedCustomizationInfo {
public:
    // The equipment slot of a piece (its equipment record's Slot); "" when it has none.
    using SlotOf = std::function<std::string(const GameShared::Config::IdLevel&)>;
    // The emote being tried: its animation (a CharacterAnimationType value) and its preview sounds, one
    // per entity id.
    struct PreviewEmoteLook {
        int animation = 0;
        std::vector<::Core::Media::SoundId> previewSounds;
    };

    EquipmentPreviewCustomizationInfo(std::shared_ptr<Player::ICustomizationInfo> customizationInfo,
                                      SlotOf slotOf);
    EquipmentPreviewCustomizationInfo(const EquipmentPreviewCustomizationInfo&) = delete;
    EquipmentPreviewCustomizationInfo& operator=(const EquipmentPreviewCustomizationInfo&) = delete;

    // No value ends the try-on.
    void SetPreviewEquipment(std::optional<GameShared::Config::IdLevel> equipment);
    void SetPreviewEmote(std::optional<PreviewEmoteLook> config);
    // The shown equipment again: the worn pieces with the first one of the tried piece's slot replaced by
    // it, or the tried piece added at the end; then the notice.
    void RefreshEquipment();
    const std::optional<GameShared::Config::IdLevel>& PreviewEquipment() const { return _previewEquipment; }
    const std::optional<PreviewEmoteLook>& PreviewEmote() const { return _previewEmote; }

    ObservedValues Observed() override;
    int LookLevel() const override { return _customizationInfo->LookLevel(); }
    std::vector<GameShared::Config::IdLevel> LookEquipment() const override { return _equipments; }
    ::Core::Media::SoundId EmoteSound() const override { return _emoteSound; }

private:
    SlotOf _slotOf;
    std::optional<GameShared::Config::IdLevel> _previewEquipment;
    std::optional<PreviewEmoteLook> _previewEmote;
    std::vector<GameShared::Config::IdLevel> _equipments;
    Utils::ObservableVars::Observable<int> _emoteId{"_emoteId", 0};
    ::Core::Media::SoundId _emoteSound = ::Core::Media::SoundId::None;
};

// The wrapped look at a fixed level, with the wrapped look's equipment or a creation stage's.
class FixedLevelCustomizationInfo final : public WrappedCustomizationInfo {
public:
    enum class EquipmentMode { Default = 0, Clan = 1, Sect = 2, Preview = 3 };
    // The clan's equipment table (the customization controller's GetClanEquipment).
    using ClanEquipmentOf = std::function<const ClanEquipment&(int clanId)>;

    FixedLevelCustomizationInfo(std::shared_ptr<Player::ICustomizationInfo> customizationInfo, int level,
                                EquipmentMode equipment, ClanEquipmentOf clanEquipment);
    FixedLevelCustomizationInfo(const FixedLevelCustomizationInfo&) = delete;
    FixedLevelCustomizationInfo& operator=(const FixedLevelCustomizationInfo&) = delete;

    // std::out_of_range "Unknown equipment type: {0}" for a mode without equipment of its own.
    std::vector<GameShared::Config::IdLevel> GetEquipment() const;
    int LevelWeapon() const { return Level.Value() > 4 ? 1 : 0; }

    Utils::ObservableVars::Observable<int> Level;

    ObservedValues Observed() override;
    int LookLevel() const override { return Level.Value(); }
    std::vector<GameShared::Config::IdLevel> LookEquipment() const override { return GetEquipment(); }
    ::Core::Media::SoundId EmoteSound() const override { return _customizationInfo->EmoteSound(); }

private:
    EquipmentMode _equipment;
    ClanEquipmentOf _clanEquipment;
};

}  // namespace Gameplay::Customization
