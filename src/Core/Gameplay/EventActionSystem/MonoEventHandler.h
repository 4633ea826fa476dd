#pragma once

// A component that handles named events. The by-name operations hash the name, run the by-id operation
// without being awaited and, when it finds nothing, log "[<object> FireEvent] <name> not found" (VFX,
// SFX and PlayAnimation in place of FireEvent).

#include <string>

#include "Core/Gameplay/EventActionSystem/IEventHandler.h"
#include "Engine/Component.h"

namespace Core::Gameplay::EventActionSystem {

class MonoEventHandler : public Engine::Component, public IEventHandler {
public:
    void FireEvent(const std::string& eventId) override;
    void VFX(const std::string& vfxId) override;
    void SFX(const std::string& sfxId) override;
    void PlayAnimation(const std::string& animationId) override;
};

}  // namespace Core::Gameplay::EventActionSystem
