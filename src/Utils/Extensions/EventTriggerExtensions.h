#pragma once

#include "Engine/ActionEvent.h"
#include "Engine/UI/EventTrigger.h"

namespace Utils::Extensions {

class EventTriggerExtension {
public:
    // Appends a new entry of that kind with the listener, also when an entry of the kind exists. A missing
    // trigger: nothing.
    static void AddEventTriggerListener(Engine::EventTrigger* eventTrigger, Engine::EventTriggerType type,
                                        const Engine::Action<Engine::BaseEventData&>& listener);
};

}  // namespace Utils::Extensions
