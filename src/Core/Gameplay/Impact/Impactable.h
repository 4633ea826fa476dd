#pragma once

#include <vector>

#include "Core/Gameplay/Impact/IImpactable.h"
#include "Engine/Component.h"

namespace Core::Gameplay::ActorSystem {
class IActor;
}
namespace Core::Gameplay::Properties {
class PlayerPropertiesController;
}

namespace Core::Gameplay::Impact {

// The part of the player's actor that hazards act on. Its impacts and hazard notices go to the player
// properties of the gameplay services (or to the controller set here).
class Impactable : public Engine::Component, public IImpactable {
public:
    // The actor whose eyes the hazards' fields of view must see; the Actor of its own object when unset.
    ActorSystem::IActor* _actor = nullptr;

    ObservationSystem::IViewPoint* ViewPoint() override;
    Engine::GameObject* ImpactableObject() const override { return GetGameObject(); }
    bool TakeImpact(PropertyNames property, std::int32_t value, ImpactType impactType,
                    bool sendHealthUpdateCommand) override;
    void OnAdd(IImpactor* impactor) override;
    void OnRemove(IImpactor* impactor) override;

    const std::vector<IImpactor*>& Impactors() const { return _impactors; }
    // Replaces the gameplay services' controller (nullptr: back to it).
    void SetPropertiesController(Properties::PlayerPropertiesController* controller) {
        _propertiesController = controller;
    }

protected:
    void Awake() override;
    // Every hazard acting on it lets go.
    void OnDisable() override;

private:
    Properties::PlayerPropertiesController* PropertiesController() const;

    std::vector<IImpactor*> _impactors;
    Properties::PlayerPropertiesController* _propertiesController = nullptr;
};

// Sits on each collider of the player's body and names the Impactable it belongs to.
class ImpactableCollider : public Engine::Component {
public:
    Core::Gameplay::Impact::Impactable* impactable = nullptr;
    Core::Gameplay::Impact::Impactable* Impactable() const { return impactable; }
};

}  // namespace Core::Gameplay::Impact
