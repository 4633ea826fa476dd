#pragma once

// The configured filters of interactable entries and of the interactor, and the interactor's active
// conditions.

#include <memory>
#include <vector>

#include "Core/Gameplay/InteractionSystem/IInteractionFilter.h"
#include "Core/Gameplay/States/StateNames.h"
#include "Engine/Ref.h"
#include "Gameplay/Facilities/Interaction/FacilityView.h"
#include "Gameplay/Taggable/TagNames.h"
#include "Network/GameShared/Config/PowerFeatureUnlockType.h"

namespace Gameplay::Taggable {
class ITaggable;
}
namespace Gameplay::Player::Power {
class IPowerService;
}

namespace Core::Gameplay::InteractionSystem {

// The interactable's actor is in one of the states (or there is no actor and that is allowed).
class ActorStateInteractionFilter final : public IInteractionFilter {
public:
    bool _allowWithoutActor = false;
    std::vector<States::StateNames> _states;

    bool Filter(IInteractable* interactable, IInteractor* interactor) override;
};

// The configured taggable's tag, reversed on request (the interactable itself is not looked at).
class ActorTagInteractionFilter final : public IInteractionFilter {
public:
    bool _reverseCondition = false;
    ::Gameplay::Taggable::ITaggable* _taggable = nullptr;
    ::Gameplay::Taggable::TagNames _tag = ::Gameplay::Taggable::TagNames::None;

    bool Filter(IInteractable* interactable, IInteractor* interactor) override;
};

// The interactor's actor is in one of the states.
class InteractorStateInteractionFilter final : public IInteractionFilter {
public:
    std::vector<States::StateNames> _states;

    bool Filter(IInteractable* interactable, IInteractor* interactor) override;
};

// The player's power level has unlocked the feature. The power service is taken from the gameplay services
// at the first call; without one nothing is unlocked.
class FeatureUnlockedInteractionFilter final : public IInteractionFilter {
public:
    ::GameShared::Config::PowerFeatureUnlockType _unlockType{};
    std::shared_ptr<::Gameplay::Player::Power::IPowerService> _powerService;

    bool Filter(IInteractable* interactable, IInteractor* interactor) override;
};

// The lair facility's view is available (its zone is open). A missing or destroyed view refuses: without it
// nothing tells that the facility can be built.
class FacilityViewInteractionFilter final : public IInteractionFilter {
public:
    Engine::Ref<::Gameplay::Facilities::Interaction::FacilityView> _facilityView;

    bool Filter(IInteractable* interactable, IInteractor* interactor) override;
};

// The interactor's actor is in its Main state.
class IsActorOnMainState final : public IInteractorActiveCondition {
public:
    bool Check(IInteractor* interactor) override;
};

// The location's screen flow is in its main loop.
class IsGameOnMainUiFlow final : public IInteractorActiveCondition {
public:
    bool Check(IInteractor* interactor) override;
};

// The player model exists and its health is above 0.
class IsPlayerAllive final : public IInteractorActiveCondition {
public:
    bool Check(IInteractor* interactor) override;
};

}  // namespace Core::Gameplay::InteractionSystem
