#pragma once

#include <memory>

#include "Core/Gameplay/Actions/ActionsSequence.h"
#include "Core/Gameplay/EventActionSystem/EventHandlerProviders.h"
#include "Core/Gameplay/ObservationSystem/IObserver.h"

namespace Core::Gameplay::ObservationSystem {

// Runs an authored sequence on the observer's object when a target comes into view and another when it
// leaves, each started without waiting and cancelled with the observer.
class ObservationChangeEventActionHandler final : public IObservationChangeHandler {
public:
    void OnIn(const ObserveEventArgs& args) override { Start(m_enterSequence, args); }
    void OnOut(const ObserveEventArgs& args) override { Start(m_exitSequence, args); }

    // Authored.
    std::shared_ptr<EventActionSystem::IEventHandlerProvider> m_handler =
        std::make_shared<EventActionSystem::TargetEventHandlerProvider>();
    Actions::ActionsSequence m_enterSequence;
    Actions::ActionsSequence m_exitSequence;

private:
    static void Start(Actions::ActionsSequence& sequence, const ObserveEventArgs& args);
};

}  // namespace Core::Gameplay::ObservationSystem
