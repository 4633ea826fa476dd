#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Gameplay/Taggable/TagNames.h"
#include "Network/GameShared/Static/Core/ClientConfigsCommon.h"

namespace GameShared::Location::Message {
struct QuestUpdatedMessage;
}
namespace GameShared::Static::Location {
class QuestStatic;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Saving::Data {
struct LocationQuestsPair;
}
namespace Services::Analytics {
class IAnalyticManager;
}

namespace Gameplay::Progression {
class UnlockConditions;
}

namespace Gameplay::Progression::Quest {

class IQuestServiceEnvironment;
class LocationQuest;

// The quests of the play session (see IQuestService). Pins are kept per location run in the player's local
// save, oldest first, at most MaxQuestsToPin of them; a pushed completion pins the follow-ups. A gameplay
// service made with std::make_shared by the gameplay initializer (a reward claim holds it). Main thread.
class OnlineQuestService final : public IQuestService,
                                 public std::enable_shared_from_this<OnlineQuestService> {
public:
    struct Dependencies {
        // Every quest record of the static game data, in registry order.
        std::vector<std::shared_ptr<const GameShared::Static::Location::QuestStatic>> questStatics;
        // The client configuration "quests"; a positive limit is expected.
        std::int32_t maxQuestsToPin = 0;
        // The client configuration "unlock_quests_button" (the default locks nothing).
        GameShared::Static::Core::UnlockConditionsConfig unlockQuestsButton;
        std::shared_ptr<Player::PlayerInfo> playerInfo;                          // required: the saved pins
        std::shared_ptr<Services::Analytics::IAnalyticManager> analyticManager;  // none: no events
        std::shared_ptr<IQuestServiceEnvironment> environment;                   // required
    };

    // The tags a quest mark replaces on its actors.
    static const std::vector<Taggable::TagNames> QuestRemoveTags;

    // std::invalid_argument without a required dependency.
    explicit OnlineQuestService(Dependencies dependencies);
    ~OnlineQuestService() override;
    OnlineQuestService(const OnlineQuestService&) = delete;
    OnlineQuestService& operator=(const OnlineQuestService&) = delete;

    // std::invalid_argument for two quest records of one id.
    void Initialize() override;
    void Dispose() override;

    bool IsQuestJournalUnlocked() override;
    std::unordered_set<std::string> PinnedQuestsActorsIds() const override { return _pinnedQuestsActorsIds; }
    void UpdateQuests(const std::vector<GameShared::Location::Data::LocationQuestDto>& dto) override;
    QuestPtr GetQuest(const std::string& questId) override;
    std::vector<QuestPtr> GetLocationQuests(const std::string& locationId,
                                            const std::string& scenarioId) override;
    Tasks::Task<void> TakeQuestReward(std::string questId, bool notify) override;
    void SetQuestPinState(const QuestPtr& quest, bool isPinned) override;
    std::vector<QuestPtr> CurrentLocationPinnedQuests() override;

    // Push 41: logs the state and applies it, pinning follow-ups of a completion.
    void OnQuestUpdatedMessage(const GameShared::Location::Message::QuestUpdatedMessage& message);
    // A move to a location marks its quests' actors and recomputes the pinned actor ids; the lobby does
    // nothing.
    void OnLocationTransitioned(const std::string& to);

private:
    using Pair = Saving::Data::LocationQuestsPair;

    void UpdateQuest(const std::string& questId, const GameShared::Location::Data::QuestProgress& progress,
                     bool rewardTaken, bool updatePinState);
    void QuestUpdated(ILocationQuest& quest);
    void AutopinQuests(const QuestPtr& completedQuest);
    // The index of the location run's pair in the saved collection, made with default pins when missing.
    std::size_t GetOrCreateLocationPinnedQuests(const std::string& locationId, const std::string& scenarioId);
    std::optional<std::size_t> GetOrCreateCurrentLocationPinnedQuests();
    void ClearExpiredScenarioQuests();
    void TryClearMigratedQuests();
    void UpdatePinnedActorIds();
    void MarkAllMissionActors();
    void MarkMissionActors(const ILocationQuest& quest);
    void UnmarkMissionActors(const ILocationQuest& quest);
    std::vector<std::string> QuestActors(const ILocationQuest& quest) const;
    // Open for pinning (visible, a quest proper, not completed) and not pinned, main before secondary
    // before event.
    std::vector<QuestPtr> PinCandidates(const std::string& locationId, const std::string& scenarioId);
    void SetUnpinned(const std::string& questId);
    // The location key and scenario of the current location run.
    std::optional<std::pair<std::string, std::string>> CurrentLocationKey() const;

    Dependencies _dependencies;
    std::unordered_set<std::string> _pinnedQuestsActorsIds;
    std::map<std::string, std::shared_ptr<LocationQuest>> _quests;
    // In static data order.
    std::map<std::string, std::vector<QuestPtr>> _questsByLocation;
    std::vector<Engine::Subscription> _questSubscriptions;
    std::shared_ptr<UnlockConditions> _unlockButtonConditions;
    bool _subscribed = false;
    bool _disposed = false;
};

}  // namespace Gameplay::Progression::Quest
