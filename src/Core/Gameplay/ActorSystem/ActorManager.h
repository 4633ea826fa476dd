#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Engine/Event.h"

namespace Gameplay::Configuration::Actors {
class ActorConfigInitializersProvider;
}

namespace Core::Gameplay::ActorSystem {

class ActorVisualsFactory;
class VirtualActor;

// The actors of the current location. Real actors are made from their visual templates through the
// application's assets manager; hidden ones are kept as virtual actors, owned here, without a scene object.
// A destroyed virtual actor stays readable until the next RefreshActorsOnScene.
class ActorManager : public IActorManager {
public:
    // Reads the static data and the location module configuration of the application's global
    // configuration.
    ActorManager();
    explicit ActorManager(std::shared_ptr<ActorVisualsFactory> visualsFactory);
    // Disposes the actors still registered (their objects are left to the engine).
    ~ActorManager() override;
    ActorManager(const ActorManager&) = delete;
    ActorManager& operator=(const ActorManager&) = delete;

    const std::vector<IActor*>& Actors() override;
    IActor* Get(const std::string& id) override;
    IActor* GetPlayerActor() override { return _playerActor; }
    // The first real actor registered whose object is tagged "Player" becomes the player actor.
    void Register(IActor& actor) override;
    void Unregister(IActor& actor) override;
    IActor* CreateActor(
        std::shared_ptr<const ::Gameplay::Configuration::Actors::IActorConfiguration> configuration,
        const std::string& locationId, Engine::Transform* container, Engine::Vector3 position,
        Engine::Vector3 rotation, States::StateNames state) override;
    void SetActorState(IActor& actor, States::StateNames state) override;
    void DestroyActor(IActor& actor) override;
    void Clear() override;
    void SetActorEnabled(const std::string& actorId, GameShared::Config::EnableStatus status) override;
    void SetActorExist(const std::string& actorId, GameShared::Location::Data::ExistStatus status) override;
    void SetActorInteracted(const std::string& actorId,
                            GameShared::Location::Data::InteractedStatus status) override;
    void RefreshActorsOnScene(bool initialize, bool virtualize) override;
    void Dispose() override { Clear(); }

    // Raised by DestroyActor before the actor is disposed (not by Clear), just before the session
    // location's LocationEvents::BeforeActorDestroyed.
    Engine::Event<IActor&> BeforeActorDestroyed;

private:
    IActor* CreateActor_Internal(
        const std::shared_ptr<const ::Gameplay::Configuration::Actors::IActorConfiguration>& configuration,
        const std::string& locationId, Engine::Transform* container, Engine::Vector3 position,
        Engine::Vector3 rotation, States::StateNames state);
    IActor* CreateVirtualActor_Internal(
        const std::shared_ptr<const ::Gameplay::Configuration::Actors::IActorConfiguration>& configuration,
        const std::string& locationId, Engine::Transform* container, Engine::Vector3 position,
        Engine::Vector3 rotation, States::StateNames state);
    void RunInitializer(IActor& actor, const std::string& locationId);
    IActor* CreateActorFromVirtualActor(IActor& actor);
    IActor* CreateVirtualActorFromActor(IActor& actor);
    // Disposes the actor, and destroys a real one's object or parks a virtual one until the next refresh.
    void Release(IActor& actor);
    template <class TStatus>
    void SetActorStatus(const char* name, const std::string& actorId, TStatus status);

    std::unique_ptr<::Gameplay::Configuration::Actors::ActorConfigInitializersProvider>
        _actorConfigInitializersProvider;
    std::shared_ptr<ActorVisualsFactory> _actorVisualsFactory;
    std::vector<IActor*> _actorsList;
    std::vector<IActor*> _actorsForRefreshOnScene;
    bool _actorsArrayRefresh = false;
    std::vector<IActor*> _actorsArray;
    IActor* _playerActor = nullptr;
    std::vector<std::unique_ptr<VirtualActor>> _virtualActors;
    std::vector<std::unique_ptr<VirtualActor>> _releasedVirtualActors;
};

}  // namespace Core::Gameplay::ActorSystem
