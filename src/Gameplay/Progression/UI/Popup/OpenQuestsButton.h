#pragma once

// The state of a button that opens the quest journal: its available look while the journal is unlocked and
// a location is loaded, and an attention mark until the journal's first-time tutorial was seen. Refreshed
// while enabled on location moves, on leaving an online room, when the journal unlocks and when a global
// dialog variable changes (the tutorial marks live there). Main thread.

#include <memory>

#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Interfaces/GameplayMessages.h"

namespace Gameplay::Progression::UI::Popup {

class OpenQuestsButton
    : public Engine::Component,
      public Core::MessageSystem::IMessageListener<GameplayFlow::LocationTransitionedMessage>,
      public Core::MessageSystem::IMessageListener<GameplayFlow::LeaveFromOnlineRoomMessage> {
public:
    static constexpr const char* QuestsTutorialVariable = "tutor_quests_open";

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::GameObject> questsAvailableState;
    Engine::Ref<Engine::GameObject> alarmMark;

    void Refresh();
    void OnMessage(const GameplayFlow::LocationTransitionedMessage& message) override;
    void OnMessage(const GameplayFlow::LeaveFromOnlineRoomMessage& message) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Core::MessageSystem::IMessageBus> _messageBus;
    Engine::Subscription _journalUnlocked;
    Engine::Subscription _globalVariableChanged;
};

}  // namespace Gameplay::Progression::UI::Popup
