#pragma once

// Stands where callers expect an event handler while the real one lives on a model made later or
// elsewhere: every call goes to the handler its provider finds at the time of the call. Without one the
// by-id operations answer false and the state notices go nowhere. When the character creator announces
// a new model the provider's cache is cleared.

#include <memory>

#include "Core/Gameplay/EventActionSystem/EventHandlerProviders.h"
#include "Core/Gameplay/EventActionSystem/MonoEventHandler.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Gameplay/Customization/CharacterCreator.h"

namespace Core::Gameplay::EventActionSystem {

class EventHandleRepeater final : public MonoEventHandler {
public:
    // Authored.
    std::shared_ptr<IEventHandlerProvider> m_handler = std::make_shared<ChildEventHandlerProvider>();
    bool logEvents = false;
    Engine::Ref<::Gameplay::Customization::CharacterCreator> m_creator;

    Tasks::Task<bool> FireEventById(int eventHash) override;
    Tasks::Task<bool> VFXById(int eventHash) override;
    Tasks::Task<bool> SFXById(int eventHash) override;
    Tasks::Task<bool> PlayAnimationById(int eventHash) override;
    void OnAnimationStateEnter(int stateHash) override;
    void OnAnimationStateExit(int stateHash) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IEventHandler* Handler();
    Engine::Subscription _creatorSubscription;
};

}  // namespace Core::Gameplay::EventActionSystem
