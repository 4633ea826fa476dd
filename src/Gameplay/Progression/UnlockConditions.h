#pragma once

#include <functional>
#include <memory>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Network/GameShared/Static/Core/ClientConfigsCommon.h"

namespace Gameplay::Location {
class ILocationManager;
}

namespace Gameplay::Progression {

class IPlayerProgressModel;
namespace Quest {
class ILocationQuest;
}

// The lock of a feature behind the player's level and story progress, from its unlock configuration.
// Nothing is read at creation: the player model, the location manager and the quest come from the
// gameplay service locator (IPlayerProgressModel, ILocationManager, IQuestService) at the first query or
// the first read of OnStateChanged, so a feature may make one before the session's services exist.
// After Dispose it neither reads them again nor subscribes; its queries then throw std::logic_error.
// Main thread.
class UnlockConditions final : public Core::IDisposable {
public:
    using Config = GameShared::Static::Core::UnlockConditionsConfig;
    using Handler = std::function<void()>;

    explicit UnlockConditions(Config config);
    ~UnlockConditions() override;
    UnlockConditions(const UnlockConditions&) = delete;
    UnlockConditions& operator=(const UnlockConditions&) = delete;

    // The handler called when the lock may have changed (listeners read IsAvailable again). Reading it
    // first subscribes to the sources; writing replaces it. Add a handler by reading it, combining and
    // writing the combination back, so that the first handler added also starts the subscriptions.
    Handler OnStateChanged();
    void SetOnStateChanged(Handler handler);

    // Not locked by level and, only then tested, not locked by quest.
    bool IsAvailable();
    // The player's level is below the configured level.
    bool IsLockedByLevel();
    // The configured location is not completed (or none is configured), and the configured quest exists
    // and is not completed.
    bool IsLockedByQuest();
    const std::string& QuestId() const { return _config.QuestID; }

    void Dispose() override;

private:
    void Initialize();
    void Subscribe();
    void Unsubscribe();
    void Raise() const;
    void RequireSources() const;

    Handler _onStateChangedInternal;
    bool _isDisposed = false;
    bool _isInitialized = false;
    bool _isSubscribed = false;
    Config _config;
    std::shared_ptr<IPlayerProgressModel> _playerInfo;
    std::shared_ptr<Location::ILocationManager> _locationManager;
    std::shared_ptr<Quest::ILocationQuest> _quest;
    Engine::Subscription _levelChanged;
    Engine::Subscription _completeLocationsChanged;
    Engine::Subscription _questUpdated;
};

}  // namespace Gameplay::Progression
