#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Gameplay/CharacterControl/CharacterInputs.h"
#include "Gameplay/CharacterControl/LocationCharacterAnimationsView.h"
#include "Gameplay/CharacterControl/ThirdPersonController.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Player/ICustomizationInfo.h"
#include "Network/GameShared/User/Data/CharacterAnimationType.h"
#include "Network/GameShared/User/Data/VipCategory.h"

namespace Core::MessageSystem {
class IMessageBus;
}

namespace Gameplay::CharacterControl {

// What the avatar reads of the player, given by the prefab's maker: the current look, the current VIP
// category, the bus the joystick's release goes on, and the online room's channel for the local player's
// emotes. An empty one reads nothing.
struct PlayerCharacterSources {
    std::function<std::shared_ptr<Player::ICustomizationInfo>()> customizationInfo;
    std::function<std::optional<GameShared::User::Data::VipCategory>()> currentVipCategory;
    std::shared_ptr<::Core::MessageSystem::IMessageBus> messageBus;
    std::function<void(GameShared::User::Data::CharacterAnimationType)> sendLocalPlayerAnimation;
};

// The root component of the player's character in a location: its input state, its movement, its
// location character object (what is shown, hidden and placed), and the model built from the player's
// look with its animations, which the movement and the emotes drive. Main thread.
class PlayerCharacterController : public Engine::Component {
public:
    explicit PlayerCharacterController(PlayerCharacterSources sources = {});
    ~PlayerCharacterController() override;

    CharacterInputs* characterInputs = nullptr;
    ThirdPersonController* thirdPersonController = nullptr;
    Engine::Ref<Engine::GameObject> locationCharacter;
    Engine::Ref<Customization::CharacterCreator> characterCreator;
    Engine::Ref<LocationCharacterAnimationsView> characterAnimationsView;
    bool applyVipCustomization = false;
    // The avatar is the local player of an online room: its emotes go to the room.
    bool isLocalNetworkActor = false;
    // Where the character's floating health numbers start; the character's own position without one.
    Engine::Ref<Engine::Transform> damageTextPoint;

    Engine::Vector3 DamageTextPosition() const {
        if (auto* point = damageTextPoint.Get()) return point->Position();
        return GetTransform()->Position();
    }

    // The world position of the location character (the own object's without one).
    Engine::Vector3 LocationCharacterPosition() const {
        if (auto* character = locationCharacter.Get()) return character->GetTransform()->Position();
        return GetTransform()->Position();
    }

    // Switches the location character object on or off (missing: nothing); showing it binds the latest
    // look again.
    void SetlocationCharacterActive(bool active);

    // Plays an emote on the avatar unless one is in progress: stops the walk, lets the joystick go, and
    // tells the room when the avatar is its local player.
    void TriggerAnimation(GameShared::User::Data::CharacterAnimationType animationType);

    // Places the location character at a world position with a rotation of Euler angles in degrees
    // (missing: nothing).
    void SetCharacterTransform(Engine::Vector3 position, Engine::Vector3 rotation) {
        auto* character = locationCharacter.Get();
        if (!character) return;
        character->GetTransform()->SetPosition(position);
        character->GetTransform()->SetEulerAngles(rotation);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BindLook();
    void OnViewChanged();

    PlayerCharacterSources _sources;
    Engine::Subscription _createSubscription;
};

}  // namespace Gameplay::CharacterControl
