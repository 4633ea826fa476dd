/*
 * Describes a room player to the actor system: identity and placement are fixed at construction,
 * and the other answers are constants.
 */
#pragma once

#include <string>

#include "Gameplay/Configuration/Actors/IActorConfiguration.h"

namespace Gameplay::Online {

// The actor configuration of a player shown in a room: the local player's and each remote player's.
class OnlinePlayerActorConfiguration final : public Configuration::Actors::IActorConfiguration {
public:
    OnlinePlayerActorConfiguration(std::string id, std::string staticId, Engine::Vector3 position,
                                   Engine::Vector3 rotation)
        : _id(std::move(id)), _staticId(std::move(staticId)), _position(position), _rotation(rotation) {}

    const std::string& Id() const override { return _id; }
    // Spawn, State and ActorConfigType ignore the constructor's values, so local and remote
    // players differ here by ids and placement alone.
    bool Spawn() const override { return true; }
    const std::string& StaticId() const override { return _staticId; }
    // Position and rotation are returned as copies of the starting placement; moving the actor
    // later does not change them.
    Engine::Vector3 Position() const override { return _position; }
    Engine::Vector3 Rotation() const override { return _rotation; }
    Core::Gameplay::States::StateNames State() const override {
        return Core::Gameplay::States::StateNames::Main;
    }
    Configuration::Actors::ActorConfigType ActorConfigType() const override {
        return Configuration::Actors::ActorConfigType::None;
    }

private:
    std::string _id;
    std::string _staticId;
    Engine::Vector3 _position;
    Engine::Vector3 _rotation;
};

}  // namespace Gameplay::Online
