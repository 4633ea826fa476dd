#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Network/GameShared/Location/Data/LocationProgressDto.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Tasks/Task.h"

namespace Core::UI {
class IScreenOperations;
}
namespace Gameplay::Location {
class ILocationManager;
}

namespace Gameplay::Progression {

class IPlayerProgressModel;
class ILocalProgressEnvironment;

// Brings the player model's local progress (the character creation step, the completed locations, the
// last completed and the current location) in line with the server's progress record when play starts,
// along the fixed chain of story locations, and keeps it in line afterwards: it makes the avatar and the
// NFT card image when they are missing and reports to the server the locations the client counts as
// completed and the server does not. Made with std::make_shared (its background passes hold it).
// Main thread.
class PlayerLocalProgressHandler final : public Core::IDisposable,
                                         public std::enable_shared_from_this<PlayerLocalProgressHandler> {
public:
    using PlayerProgressDto = GameShared::User::Data::PlayerProgressDto;
    using LocationProgressDto = GameShared::Location::Data::LocationProgressDto;

    // The story locations in the order of the chain, and a seasonal one outside it.
    static constexpr const char* FirstLocationKey = "location1";
    static constexpr const char* SecondLocationKey_00 = "location2_00";
    static constexpr const char* SecondLocationKey_01 = "location2_01";
    static constexpr const char* ThirdLocationKey = "location3";
    static constexpr const char* DungeonLocationKey = "location_dungeon";
    static constexpr const char* MetroLocationKey = "location4";
    static constexpr const char* LairLocationKey = "location6";
    static constexpr const char* LocationHalloweenKey = "location_halloween";

    struct Dependencies {
        std::shared_ptr<Location::ILocationManager> locationManager;
        std::shared_ptr<ILocalProgressEnvironment> environment;
        std::shared_ptr<::Core::UI::IScreenOperations> screens;
    };

    // std::invalid_argument without a location manager, an environment or the screen operations.
    explicit PlayerLocalProgressHandler(Dependencies dependencies);
    ~PlayerLocalProgressHandler() override;

    // The start-up alignment with the record, then the subscriptions to the player model: a later change
    // of its completed locations starts a report pass, a later server record the avatar and card check.
    // Ends with the first report pass started. A failure of a location refresh or of the avatar upload
    // ends it before the subscriptions are made.
    Tasks::Task<void> UpdateLocalProgress(std::shared_ptr<IPlayerProgressModel> playerInfo,
                                          PlayerProgressDto playerProgressDto);

    // The location in which the player resumes: targetLocation when the progress holds a saved position
    // other than the zero vector, else currentLocation.
    static std::string TrySetCurrentLocationFromProgress(const LocationProgressDto& locationProgress,
                                                         const std::string& targetLocation,
                                                         const std::string& currentLocation);

    // Undoes the two subscriptions; passes under way run to their end.
    void Dispose() override;

private:
    static void UpdateCustomizationProgress(IPlayerProgressModel& playerInfo,
                                            const PlayerProgressDto& record);
    Tasks::Task<void> UpdateLocationProgress(IPlayerProgressModel& playerInfo,
                                             const PlayerProgressDto& record);
    Tasks::Task<void> UpdatePortrait(const PlayerProgressDto& record);
    Tasks::Task<void> TryUpdateNftCard(PlayerProgressDto record);
    Tasks::Task<void> SendCompletedLocationsAsync();
    void OnCompleteLocationsChanged();
    void OnPlayerProgressDtoInitialized(const PlayerProgressDto& record);

    std::shared_ptr<IPlayerProgressModel> _playerInfo;
    std::shared_ptr<Location::ILocationManager> _locationManager;
    std::shared_ptr<ILocalProgressEnvironment> _environment;
    std::shared_ptr<::Core::UI::IScreenOperations> _screens;
    Engine::Subscription _completeLocationsChanged;
    Engine::Subscription _progressDtoInitialized;
};

}  // namespace Gameplay::Progression
