#pragma once

#include <memory>
#include <string>

#include "Core/Data/AssetsManager/AssetReference.h"
#include "Gameplay/Configuration/Actors/ActorConfigType.h"

namespace Gameplay::Location::Configuration {

// One kind of location actor (editor data): its id (the static id of its actors), its kind, the visual its
// actors show and its world-map marker.
struct ActorType {
    using Kind = Gameplay::Configuration::Actors::ActorConfigType;

    std::string _id;
    Kind _actorConfigType = Kind::None;
    // Meaningful for the kinds for which PlaceOnNavmeshAvailable holds.
    bool _placeOnNavmesh = false;
    // Its actors keep their visual on the scene while hidden (created real even in the Hidden state).
    bool _visibleOnHidden = false;
    std::string _visualId;
    std::shared_ptr<Core::Data::AssetsManager::AssetReference> _asset;
    // Whether _asset is used.
    bool _assetLink = true;
    // Whether its actors have a marker on the world map.
    bool _mapVisual = false;
    std::string _mapVisualId;
    // A unique enemy: battle statistics of its own and a world-map marker per actor.
    bool _isUnique = false;

    const std::string& Id() const { return _id; }
    Kind ActorConfigType() const { return _actorConfigType; }
    bool PlaceOnNavmesh() const { return _placeOnNavmesh; }
    bool VisibleOnHidden() const { return _visibleOnHidden; }
    bool IsUnique() const { return _isUnique; }
    bool IsConfigTypeDefined() const { return _actorConfigType != Kind::None; }
    // The visual id when the kind is set, else the type's own id.
    const std::string& VisualId() const { return IsConfigTypeDefined() ? _visualId : _id; }
    // nullptr when the asset link is off, whatever _asset holds.
    std::shared_ptr<Core::Data::AssetsManager::AssetReference> Visual() const {
        return _assetLink ? _asset : nullptr;
    }
    // Empty when the map marker is off.
    std::string MapVisualId() const { return _mapVisual ? _mapVisualId : std::string(); }
    bool PlaceOnNavmeshAvailable() const {
        return _actorConfigType == Kind::Victim || _actorConfigType == Kind::InteractiveObject;
    }
    bool MapVisualAvailable() const {
        return _actorConfigType == Kind::LocationItem || _actorConfigType == Kind::Victim ||
               _actorConfigType == Kind::Enemy;
    }
    bool MapVisualIdAvailable() const { return MapVisualAvailable() && _mapVisual; }
};

}  // namespace Gameplay::Location::Configuration
