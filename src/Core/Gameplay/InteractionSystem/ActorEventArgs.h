#pragma once

namespace Core::Gameplay::ActorSystem {
class IActor;
}

namespace Core::Gameplay::InteractionSystem {

// The argument of the location's events about one actor (its coming destruction, say).
struct ActorEventArgs {
    explicit ActorEventArgs(ActorSystem::IActor* actor) : actor(actor) {}
    ActorSystem::IActor* actor;
};

}  // namespace Core::Gameplay::InteractionSystem
