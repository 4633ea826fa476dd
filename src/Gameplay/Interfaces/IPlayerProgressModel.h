#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::Progression {

// What the player's progression reads and writes of the player model, registered in the gameplay service
// locator under this interface. Implemented by the player model (PlayerInfo). Main thread.
class IPlayerProgressModel : public Core::IDisposable {
public:
    template <class T>
    using Observable = Utils::ObservableVars::Observable<T>;

    virtual Observable<std::int32_t>& LevelObservable() = 0;
    // The step reached in the character creation.
    virtual Observable<std::int32_t>& CustomizationStepObservable() = 0;
    // The location the player is in; empty when in none.
    virtual Observable<std::string>& CurrentLocationObservable() = 0;
    virtual Observable<std::string>& LastLocationCompletedObservable() = 0;
    // The account's character exists.
    virtual bool CharacterCreated() const = 0;

    // The ids of completed locations (an id may be listed more than once).
    virtual bool CompleteLocationsContains(const std::string& locationId) const = 0;
    virtual void AddCompleteLocation(const std::string& locationId) = 0;
    // Raised on every change of the completed locations with the ids the change added (none for a removal,
    // a replacement's removal half or a reset).
    virtual Engine::Event<const std::vector<std::string>&>& OnCompleteLocationsChanged() = 0;

    // Raised each time a server progress record has been applied, with a copy of it.
    virtual Engine::Event<const GameShared::User::Data::PlayerProgressDto&>&
    OnPlayerProgressDtoInitialized() = 0;
};

}  // namespace Gameplay::Progression
