#pragma once

// Puts the 3D model of a look (ICustomizationInfo) into the scene: binding the creator spawns the model of
// the look's selected clan entity under its container, gives it the creator's render layer and animator
// mode, binds the model's CustomizableCharacterView to the look, starts the look's emote and raises
// OnCreate. A change of clan, entity, sect or level builds again (the same model is kept while the entity
// stays); a change of emote only restarts the emote. Unbinding leaves the model in place.
//
// Placing one: AddComponent<CharacterCreator>(assetsManager) on the object that is to hold the model, with
// the assets manager it spawns through (the prefab's maker passes the app's; without one the creator is not
// made: std::invalid_argument). Set the
// container (none: its own transform) and, where emotes play, the LocationCharacterAnimationsView before
// binding; layer, animator mode, probe and fade flags are its editor data. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/Animator.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Gameplay/CharacterControl/LocationCharacterAnimationsView.h"
#include "Gameplay/Customization/CustomizableCharacterView.h"
#include "Gameplay/Player/ICustomizationInfo.h"
#include "Network/GameShared/User/Data/VipCategory.h"
#include "Utils/ObservableVars/Observable.h"

namespace Core::Data::AssetsManager {
class IAssetsManager;
}

namespace Gameplay::Customization {

struct ClanEntityConfig;
struct CustomizationModuleConfig;

// The VIP look of one VIP category: a model of a model slot.
struct VipLevelCustomization {
    GameShared::User::Data::VipCategory Category{};
    std::string SlotId;
    std::string ModelId;
};

class CharacterCreator : public Core::UI::Drawers::UIDrawer<Player::ICustomizationInfo> {
public:
    enum class AnimatorMode : int { Base = 0, UI = 1, UI_Intro = 2, UI_Profile = 3 };

    // Raised after a model has been created or bound again.
    Engine::Event<> OnCreate;

    // Editor data.
    Engine::Ref<Engine::Transform> _container;
    Engine::Ref<CharacterControl::LocationCharacterAnimationsView> _locationCharacterAnimationsView;
    bool _useLightProbes = true;
    bool _deactivateFade = false;
    // Where the VIP looks come from: the app's customization configuration, asked at each use (a test
    // sets its own).
    std::function<std::shared_ptr<const CustomizationModuleConfig>()> configuration = AppConfiguration;

    using UIDrawer<Player::ICustomizationInfo>::Bind;
    // A look of any kind (CustomizationInfo, a preview's look, ...).
    template <class Look>
    requires std::is_base_of_v<Player::ICustomizationInfo, Look>
    void Bind(std::shared_ptr<Look> look) {
        UIDrawer<Player::ICustomizationInfo>::Bind(
            std::shared_ptr<Player::ICustomizationInfo>(std::move(look)));
    }

    explicit CharacterCreator(std::shared_ptr<Core::Data::AssetsManager::IAssetsManager> assetsManager);
    ~CharacterCreator() override;

    // The spawned model, its animator and its look view; nullptr while there is no model.
    Engine::GameObject* CharacterView() const { return _characterView.Get(); }
    Engine::Animator* CharacterAnimator() const { return _characterAnimator.Get(); }
    CustomizableCharacterView* CustomizableView() const { return _customizableView.Get(); }
    // The clan entity the model was made for; nullptr without a model.
    const ClanEntityConfig* EntityConfig() const { return _clanEntityConfig; }

    // Builds for the bound look (nothing without a look or a selected entity).
    void CreateCharacter();
    void DestroyCharacterView();
    int Layer() const { return _layer; }
    void SetLayer(int value);
    AnimatorMode Mode() const { return _animatorMode; }
    // Sets "viewUI" and the mode's triggers on the model's animator, then restarts the emote.
    // std::invalid_argument "Unknown animator mode {0}" for a value outside the enumeration.
    void SetAnimatorMode(AnimatorMode animatorMode);
    void SetAnimatorMode();
    // Starts the look's looped emote on the animations view (none stops it).
    void SetEmoteMode();
    // Activates the configuration's VIP model of the category on the model's look view; nothing without a
    // category, a look view, or a VIP look listing the category.
    void ApplyVipCustomization(std::optional<GameShared::User::Data::VipCategory> category);
    // The customization configuration of the running app; nullptr when none is loaded.
    static std::shared_ptr<const CustomizationModuleConfig> AppConfiguration();

protected:
    void Subscribe(const std::shared_ptr<Player::ICustomizationInfo>& target) override;
    void Unsubscribe(const std::shared_ptr<Player::ICustomizationInfo>& target) override;
    void Draw(const std::shared_ptr<Player::ICustomizationInfo>& target) override;

private:
    void CreateCharacter(const ClanEntityConfig& entity);

    std::shared_ptr<Core::Data::AssetsManager::IAssetsManager> _assetsManager;
    int _layer = 0;
    AnimatorMode _animatorMode = AnimatorMode::Base;
    Engine::Ref<Engine::GameObject> _characterView;
    Engine::Ref<Engine::Animator> _characterAnimator;
    Engine::Ref<CustomizableCharacterView> _customizableView;
    const ClanEntityConfig* _clanEntityConfig = nullptr;
    std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Gameplay::Customization
