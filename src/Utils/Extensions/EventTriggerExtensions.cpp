/*
 * Registers a listener on an event trigger by building a complete entry and appending it to the
 * trigger's list.
 */
#include "Utils/Extensions/EventTriggerExtensions.h"

#include <utility>

namespace Utils::Extensions {

void EventTriggerExtension::AddEventTriggerListener(Engine::EventTrigger* eventTrigger,
                                                    Engine::EventTriggerType type,
                                                    const Engine::Action<Engine::BaseEventData&>& listener) {
    if (eventTrigger == nullptr) return;
    Engine::EventTrigger::Entry entry;
    entry.eventID = type;
    entry.callback.AddListener(listener);
    // The entry is filled before this move, because its contents are unspecified afterwards.
    eventTrigger->Triggers().push_back(std::move(entry));
}

}  // namespace Utils::Extensions
