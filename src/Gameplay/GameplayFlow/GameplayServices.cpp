#include "Gameplay/GameplayFlow/GameplayServices.h"

#include <stdexcept>

#include "Engine/Debug.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Services/ServicesFactory/ServicesFactory.h"

namespace Gameplay::GameplayFlow {

namespace {

std::shared_ptr<GameplayServices>& TheInstance() {
    static std::shared_ptr<GameplayServices> instance;
    return instance;
}

}  // namespace

GameplayServices::GameplayServices()
    : _servicesFactory(std::make_unique<Meta::ServicesFactory>()),
      _services(std::make_unique<Core::Patterns::ServiceLocator>()) {}

GameplayServices::~GameplayServices() = default;

std::shared_ptr<GameplayServices> GameplayServices::Instance() {
    return TheInstance();
}

void GameplayServices::Initialize(Tasks::CancellationToken /*token*/) {
    if (TheInstance()) {
        Engine::Debug::LogError("[GameplayServices Initialize] there is initialized already!");
        Deinitialize();
    }
    TheInstance() = std::make_shared<GameplayServices>();
}

void GameplayServices::Deinitialize() {
    auto instance = TheInstance();
    if (!instance) return;
    instance->Dispose();
    if (TheInstance() == instance) TheInstance().reset();
}

GameplayServices& GameplayServices::RequireInstance() {
    auto& instance = TheInstance();
    if (!instance) throw std::logic_error("GameplayServices: no gameplay session is running");
    return *instance;
}

Core::Patterns::ServiceLocator& GameplayServices::Services() {
    if (!_services) throw std::logic_error("GameplayServices: the session has been disposed");
    return *_services;
}

std::shared_ptr<Player::PlayerInfo> GameplayServices::PlayerInfo() {
    return GetService<Player::PlayerInfo>();
}

std::shared_ptr<Player::PlayerInfo> GameplayServices::TryPlayerInfo() {
    auto instance = TheInstance();
    if (!instance || !instance->_services) return nullptr;
    return instance->_services->TryGetService<Player::PlayerInfo>();
}

void GameplayServices::Dispose() {
    _servicesFactory.reset();
    if (_services) {
        _services->Dispose();
        _services.reset();
    }
}

}  // namespace Gameplay::GameplayFlow
