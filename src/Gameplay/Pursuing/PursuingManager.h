#pragma once

#include <string>
#include <unordered_map>

#include "Core/IDisposable.h"

namespace Core::Gameplay::ActorSystem {
class IActor;
}

namespace Gameplay::Pursuing {

// The pursuit of the player by location actors: which actor pursues whom. A gameplay service registered by
// the gameplay initializer. The pursuit itself (the chase, its music, and the other conditions of
// CanPursue: no UI blocking input, enough player health) is the gameplay runtime's; so far this keeps the
// targets. Main thread.
class PursuingManager : public ::Core::IDisposable {
public:
    // True when the actor may chase its target now; so far: when it has one that is not in an interaction.
    virtual bool CanPursue(const std::string& actorId) const;
    // Sets or replaces the actor's pursuit target (kept by id: an actor object may go away meanwhile).
    virtual void SetTarget(const std::string& actorId, ::Core::Gameplay::ActorSystem::IActor* target);
    virtual void ResetTarget(const std::string& actorId) { _targets.erase(actorId); }
    // The actor's target as the location's actor registry has it now, or nullptr.
    ::Core::Gameplay::ActorSystem::IActor* GetTarget(const std::string& actorId) const;

    void Dispose() override { _targets.clear(); }

private:
    std::unordered_map<std::string, std::string> _targets;
};

}  // namespace Gameplay::Pursuing
