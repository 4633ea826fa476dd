/*
 * Replaces the player, the location manager, the quests and the app environment with objects whose
 * public fields a test fills before a run and reads after it. FakeLocationManager shares the
 * FakePlayer, so a location the code adds to the player counts as completed for the manager too.
 * Fetches, uploads and reports are coroutines that write down the request first and wait one
 * frame, then answer or fail; a test must step frames to see them end. Unknown ids give null or an
 * empty optional instead of an error.
 */
#pragma once
// In-memory doubles of what the progression code reads: the player model, the location manager, the
// quests and the app around the local progress bookkeeping. They record what they were asked.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Gameplay/Interfaces/IPlayerProgressModel.h"
#include "Gameplay/Location/ILocationManager.h"
#include "Gameplay/Progression/ILocalProgressEnvironment.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Support/RecordingScreenOperations.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/LoadingPopupViewModel.h"

namespace ProgressionTests {

using Gameplay::Location::Configuration::LocationConfig;
using GameShared::Location::Data::LocationProgressDto;
using GameShared::User::Data::PlayerProgressDto;

class FakePlayer final : public Gameplay::Progression::IPlayerProgressModel {
public:
    Observable<std::int32_t>& LevelObservable() override { return level; }
    Observable<std::int32_t>& CustomizationStepObservable() override { return customizationStep; }
    Observable<std::string>& CurrentLocationObservable() override { return currentLocation; }
    Observable<std::string>& LastLocationCompletedObservable() override { return lastLocationCompleted; }
    bool CharacterCreated() const override { return characterCreated; }
    bool CompleteLocationsContains(const std::string& id) const override {
        return std::find(completeLocations.begin(), completeLocations.end(), id) != completeLocations.end();
    }
    // The id is stored before the notice goes out, so a listener that looks at the list finds it.
    // Duplicates are not filtered: adding an id twice leaves two entries, which lets a test notice
    // a double add.
    void AddCompleteLocation(const std::string& id) override {
        completeLocations.push_back(id);
        completeLocationsChanged.Invoke(std::vector<std::string>{id});
    }
    // A removal notice: nothing added.
    void RemoveCompleteLocation(const std::string& id) {
        completeLocations.erase(std::remove(completeLocations.begin(), completeLocations.end(), id),
                                completeLocations.end());
        // The notice is sent even when the id was not in the list, so a test can use an unknown id
        // just to trigger listeners.
        completeLocationsChanged.Invoke(std::vector<std::string>{});
    }
    Engine::Event<const std::vector<std::string>&>& OnCompleteLocationsChanged() override {
        return completeLocationsChanged;
    }
    Engine::Event<const PlayerProgressDto&>& OnPlayerProgressDtoInitialized() override {
        return progressApplied;
    }
    void Dispose() override {}

    Observable<std::int32_t> level{"LevelObservable", 1};
    // The defaults describe a new player: step 0, no current location and nothing completed.
    Observable<std::int32_t> customizationStep{"CustomizationStepObservable", 0};
    Observable<std::string> currentLocation{"CurrentLocationObservable", ""};
    Observable<std::string> lastLocationCompleted{"LastLocationCompletedObservable", ""};
    bool characterCreated = false;
    // Filling this list directly sends no notice, unlike AddCompleteLocation. Tests use that to
    // set up a state without waking listeners.
    std::vector<std::string> completeLocations;
    Engine::Event<const std::vector<std::string>&> completeLocationsChanged;
    Engine::Event<const PlayerProgressDto&> progressApplied;
};

// Completion is the player's list plus the ids in completedByScenario; refreshes answer from
// `progresses` (no entry: the server refused) one frame later and keep the answer.
class FakeLocationManager final : public Gameplay::Location::ILocationManager {
public:
    // The player may be null; completion then depends on completedByScenario alone.
    explicit FakeLocationManager(std::shared_ptr<FakePlayer> player) : _player(std::move(player)) {}

    bool IsCompleteLocation(const std::string& id) const override {
        return completedByScenario.contains(id) || (_player && _player->CompleteLocationsContains(id));
    }
    // The id is taken by value because the coroutine still uses it after the frame wait, when a
    // reference to the caller's string could be dangling.
    Tasks::Task<std::optional<LocationProgressDto>> RefreshLocationProgressAsync(std::string id) override {
        // Recorded before the wait, so refused and failing fetches are listed as well and the
        // order is that of the requests.
        refreshed.push_back(id);
        co_await Tasks::NextFrame();
        // Thrown after the wait, so the failure reaches whoever awaits the task and not the code
        // that merely started it.
        if (failRefreshOf == id) throw std::runtime_error("refresh of " + id + " failed");
        const auto found = progresses.find(id);
        // A refusal leaves `kept` alone: an answer stored by an earlier fetch is still returned by
        // TryGetLocationProgress.
        if (found == progresses.end()) co_return std::nullopt;
        kept[id] = found->second;
        co_return found->second;
    }
    // Looks at stored answers alone. An entry in `progresses` stays invisible here until a refresh
    // has copied it, and a test may also fill `kept` by hand.
    std::optional<LocationProgressDto> TryGetLocationProgress(const std::string& id) const override {
        const auto found = kept.find(id);
        if (found == kept.end()) return std::nullopt;
        return found->second;
    }
    // The flag is ignored; an unknown id gives null whatever its value.
    std::shared_ptr<const LocationConfig> LocationConfigById(const std::string& id, bool) const override {
        const auto found = configs.find(id);
        return found == configs.end() ? nullptr : found->second;
    }
    std::shared_ptr<Gameplay::Location::TemporaryLocationState> GetTemporaryLocationState(
        const LocationConfig& config) override {
        // The state is looked up by the configuration's id. Null means that no window was set for
        // the location.
        const auto found = temporaryStates.find(config.Id());
        return found == temporaryStates.end() ? nullptr : found->second;
    }
    Gameplay::Location::LocationEvents& LocationEvents() override { return locationEvents; }
    std::string CurrentLocationId() const override { return currentLocationId; }
    void Dispose() override {}

    // The configuration is filled in before it is stored, since the map holds it as const. Adding
    // the same id again replaces the earlier one.
    void AddConfig(const std::string& id,
                   LocationConfig::LocationAccessType type = LocationConfig::LocationAccessType::Base) {
        auto config = std::make_shared<LocationConfig>();
        config->id = id;
        config->locationType = type;
        configs[id] = std::move(config);
    }

    // Completes a location without touching the player's list and without a change notice.
    std::set<std::string> completedByScenario;
    std::map<std::string, LocationProgressDto> progresses;  // the server's answers
    std::map<std::string, LocationProgressDto> kept;        // what refreshes stored
    std::map<std::string, std::shared_ptr<const LocationConfig>> configs;
    std::map<std::string, std::shared_ptr<Gameplay::Location::TemporaryLocationState>> temporaryStates;
    std::string failRefreshOf;
    std::vector<std::string> refreshed;
    Gameplay::Location::LocationEvents locationEvents;
    std::string currentLocationId;

private:
    std::shared_ptr<FakePlayer> _player;
};

// A quest whose tests set its state directly; by default a visible main quest proper without a location.
class FakeQuest final : public Gameplay::Progression::Quest::ILocationQuest {
public:
    using QuestPtr = std::shared_ptr<Gameplay::Progression::Quest::ILocationQuest>;

    explicit FakeQuest(std::string id) : _id(std::move(id)) {}
    const std::string& ID() const override { return _id; }
    bool Completed() const override {
        // Counts the reads, so a test can tell how often the code under test asked for completion.
        // The counter is mutable because this accessor is const.
        ++completedReads;
        return completed;
    }
    std::shared_ptr<Engine::Addressables::Sprite> Icon() const override { return nullptr; }
    const std::string& Name() const override { return _empty; }
    const std::string& Description() const override { return _empty; }
    bool IsVisible() const override { return visible; }
    const std::string& LocationId() const override { return locationId; }
    const std::string& ScenarioId() const override { return _empty; }
    GameShared::Config::MandatoryCategory MandatoryCategory() const override { return mandatory; }
    GameShared::Config::MissionCategory MissionCategory() const override { return mission; }
    const std::optional<GameShared::Config::RewardConfig>& RewardConfig() const override { return reward; }
    bool RewardTaken() const override { return rewardTaken; }
    bool Pinned() const override { return false; }
    std::shared_ptr<const GrainInterfaces::IQuestCondition> Condition() const override { return nullptr; }
    const std::vector<std::shared_ptr<const GrainInterfaces::IQuestAction>>& CompleteActions()
        const override {
        return actions;
    }
    const std::vector<std::string>& ActorsHighlight() const override { return _actors; }
    // Progress is derived from `completed` against a target of 1: it is 0 or 1 and can't disagree
    // with the flag.
    std::uint32_t CurrentProgress() const override { return completed ? 1 : 0; }
    std::uint32_t Target() const override { return 1; }
    const std::vector<QuestPtr>& Missions() const override { return missions; }
    QuestPtr LastShownMission() const override { return nullptr; }
    void SetLastShownMission(QuestPtr) override {}
    const std::vector<QuestPtr>& QuestsBeforeStart() const override { return _before; }
    void Initialize() override {}
    // The two numbers are dropped; just the flags are taken over, so a progress of 3 with
    // isCompleted false still reads as 0 afterwards.
    void UpdateProgress(std::uint32_t, std::uint32_t, bool isCompleted, bool isRewardTaken) override {
        completed = isCompleted;
        rewardTaken = isRewardTaken;
    }
    void UpdatePinState(bool) override {}

    bool completed = false;
    bool rewardTaken = false;
    bool visible = true;
    std::string locationId;
    GameShared::Config::MandatoryCategory mandatory = GameShared::Config::MandatoryCategory::Main;
    GameShared::Config::MissionCategory mission = GameShared::Config::MissionCategory::Quest;
    std::optional<GameShared::Config::RewardConfig> reward;
    std::vector<std::shared_ptr<const GrainInterfaces::IQuestAction>> actions;
    std::vector<QuestPtr> missions;
    mutable int completedReads = 0;

private:
    std::string _id;
    // The text accessors return references, so they need a member that lives as long as the quest
    // and not a temporary.
    std::string _empty;
    std::vector<std::string> _actors;
    std::vector<QuestPtr> _before;
};

// Quests by id; records the ids asked for and the reward claims (a claim marks the quest's reward taken).
// It pins nothing.
class FakeQuestService final : public Gameplay::Progression::Quest::IQuestService {
public:
    QuestPtr GetQuest(const std::string& id) override {
        // Ids without a quest are recorded too, before the lookup.
        asked.push_back(id);
        const auto found = quests.find(id);
        return found == quests.end() ? nullptr : found->second;
    }
    void Dispose() override {}
    bool IsQuestJournalUnlocked() override { return false; }
    std::unordered_set<std::string> PinnedQuestsActorsIds() const override { return pinnedActors; }
    void Initialize() override {}
    void UpdateQuests(const std::vector<GameShared::Location::Data::LocationQuestDto>&) override {}
    std::vector<QuestPtr> GetLocationQuests(const std::string&, const std::string&) override { return {}; }
    Tasks::Task<void> TakeQuestReward(std::string questId, bool) override {
        // A claim is recorded even for an unknown id or for a reward already taken, so repeated
        // claims show up as repeated entries.
        claims.push_back(questId);
        if (const auto found = quests.find(questId); found != quests.end()) found->second->rewardTaken = true;
        co_return;
    }
    void SetQuestPinState(const QuestPtr&, bool) override {}
    std::vector<QuestPtr> CurrentLocationPinnedQuests() override { return {}; }

    // Holds the concrete type, not the interface, because a claim sets the rewardTaken field
    // directly.
    std::map<std::string, std::shared_ptr<FakeQuest>> quests;
    std::vector<std::string> asked;
    std::vector<std::string> claims;
    std::unordered_set<std::string> pinnedActors;
};

// Records "avatar", "card", "skip <id>", and of its screen operations "show <key>", "hide" (or "hide
// another" for a handle other than the last shown); each upload and report ends a frame later.
class RecordingLocalProgressEnvironment final : public Gameplay::Progression::ILocalProgressEnvironment {
public:
    // `screens` is created by its member initialiser before this body runs, so it can be used
    // here. The callbacks capture `this`: the environment has to stay alive while its screens are
    // in use, and a copy would share screens that still write to the first object's events.
    RecordingLocalProgressEnvironment() {
        screens->onShowLoading = [this](const auto& loading) {
            // The prefix depends on the background: a transparent one gives "show loading" for the
            // key "loading", another one "show image loading". A test that expects "show loading"
            // thus checks the background as well.
            events.push_back(
                std::string(loading.background == Core::UI::IScreenOperations::LoadingBackground::Transparent
                                ? "show "
                                : "show image ") +
                loading.key);
        };
        screens->onHideLoading = [this](const auto&, bool lastShown) {
            events.push_back(lastShown ? "hide" : "hide another");
        };
    }

    // Shared so that a test can pass the same object to the handler, which puts overlay events
    // into one list with uploads and reports and makes their order comparable.
    std::shared_ptr<TestSupport::RecordingScreenOperations> screens =
        std::make_shared<TestSupport::RecordingScreenOperations>();
    Tasks::Task<void> SetAvatarAsync() override { return Record("avatar"); }
    Tasks::Task<void> SetNftCardAsync() override { return Record("card"); }
    Tasks::Task<void> SkipLocationAsync(std::string id) override { return Record("skip " + id); }
    bool IsOnCustomization() override { return onCustomization; }
    bool HaveToUpdateNftCard() override { return haveToUpdateNftCard; }
    std::vector<std::string> LocationStaticIds() override { return locationStaticIds; }

    bool onCustomization = false;
    bool haveToUpdateNftCard = false;
    std::vector<std::string> locationStaticIds;
    // Must match the whole recorded text, including the id of a report, as in "skip location_a".
    // The match stays in force until the field is changed.
    std::string failing;  // the event that fails instead of ending
    std::vector<std::string> events;

private:
    // The event is taken by value since it is used again after the wait. It is recorded first, so
    // a failing one still appears in the list, and its text becomes the start of the error
    // message: "avatar" fails with "avatar failed".
    Tasks::Task<void> Record(std::string event) {
        events.push_back(event);
        co_await Tasks::NextFrame();
        if (event == failing) throw std::runtime_error(event + " failed");
    }
};

}  // namespace ProgressionTests
