#pragma once

// Small scripting steps of a location's interactions: an object shown for a while, the HUD's panels
// hidden or shown again, and a plain delay that the interaction's cancel does not shorten.

#include <memory>

#include "Core/Gameplay/InteractionSystem/InteractionActionBase.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Gameplay/InteractionActions/StagingActionBase.h"
#include "UI/uGUIManager/UICategory.h"

namespace Gameplay::InteractionActions::General {

// The panels a scripted moment hides by default: the movement controls, the navigation, the player's
// info and the missions (the interact button, the sense and the chat stay).
inline constexpr ::UI::uGUIManager::GamePanels DefaultGameControls =
    ::UI::uGUIManager::GamePanels::CharacterController | ::UI::uGUIManager::GamePanels::NavigationPanel |
    ::UI::uGUIManager::GamePanels::PlayerInfoPanel | ::UI::uGUIManager::GamePanels::MissionsPanel;

class ActivateForTimeAction final : public Core::Gameplay::InteractionSystem::InteractionActionBase {
public:
    Engine::Ref<Engine::GameObject> m_target;
    int m_milliseconds = 0;

    // The target on, and off again after the time unless the interaction was cancelled meanwhile.
    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* gameObject) override;
};

class GameControlsActionBase : public StagingActionBase {
public:
    explicit GameControlsActionBase(std::shared_ptr<IStagingEnvironment> environment)
        : StagingActionBase(std::move(environment), "GameControlsAction") {}

protected:
    void OnValidate(Engine::GameObject* /*gameObject*/) override {}
};

class DisableGameControlsAction final : public GameControlsActionBase {
public:
    using GameControlsActionBase::GameControlsActionBase;

    ::UI::uGUIManager::GamePanels panelsToDisable = DefaultGameControls;

    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;
};

class EnableGameControlsAction final : public GameControlsActionBase {
public:
    using GameControlsActionBase::GameControlsActionBase;

    ::UI::uGUIManager::GamePanels panelsToEnable = DefaultGameControls;

    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;
};

// A namesake of the generic delay action (Core::Gameplay::Actions); a separate class.
class TimeDelayAction final : public Core::Gameplay::InteractionSystem::InteractionActionBase {
public:
    int m_milliseconds = 0;

    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* gameObject) override;
};

}  // namespace Gameplay::InteractionActions::General
