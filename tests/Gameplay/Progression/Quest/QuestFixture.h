/*
 * Sets up a real OnlineQuestService whose collaborators all live in memory, so a test decides what
 * the service reads and can inspect what it does. Quest records are turned into a static registry
 * by StaticsOf, and Start hands that registry, the player model, the analytics recorder and the
 * fake world to the service. The fixture keeps shared pointers to the same objects, so a change
 * made after Start reaches the running service. Calls from the service come back as plain strings
 * and counters on the world. Pushes travel the other way, through the handler the service
 * subscribed with.
 */
#pragma once
// The quest service over in-memory doubles: quest records built into a static data registry, a player model
// that holds the saved pins, a world whose current location, scenario runs, actors and server answers the
// test sets, and the pushes and moves the test sends.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Addressables/Addressables.h"
#include "Engine/CapturingLogSink.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/Quest/IQuestServiceEnvironment.h"
#include "Gameplay/Progression/Quest/OnlineQuestService.h"
#include "Gameplay/Saving/Data/QuestsSaveData.h"
#include "Gameplay/Taggable/ITaggable.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Location/Message/QuestUpdatedMessage.h"
#include "Network/GameShared/Static/Location/QuestStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GrainInterfaces/QuestActionFactory.h"
#include "Network/GrainInterfaces/QuestConditionFactory.h"
#include "Support/AnalyticManagerDoubleBase.h"

namespace QuestTests {

using Gameplay::Progression::Quest::ILocationQuest;
using Gameplay::Progression::Quest::IQuestServiceEnvironment;
using Gameplay::Progression::Quest::OnlineQuestService;
using GameShared::Config::ConditionType;
using GameShared::Config::MandatoryCategory;
using GameShared::Config::MissionCategory;
using GameShared::Config::QuestConditionConfig;
using GameShared::Config::QuestConfig;
using GameShared::Location::Data::LocationQuestDto;
using GameShared::Location::Data::QuestProgress;
using QuestPtr = std::shared_ptr<ILocationQuest>;
using Gameplay::Taggable::TagNames;

// One quest record, built up by its setters.
struct QuestRecord {
    // The setters write straight into this config, and StaticsOf copies it, so changing a record
    // after Start has no effect on the running service.
    QuestConfig config;

    // A new record is visible and sits in "village", the same location EnterVillage sets. The
    // visual key is built from StaticId because id has already been moved from: the id "a" gives
    // "visual_a".
    explicit QuestRecord(std::string id, std::string locationId = "village") {
        config.StaticId = std::move(id);
        config.LocationId = std::move(locationId);
        config.IsVisible = true;
        config.Visual = "visual_" + config.StaticId.Str();
    }
    // Like the other setters this returns the record itself, so calls chain. On a temporary, as in
    // QuestRecord("a").Kills(3), the reference is good until the full expression ends; copy the
    // record, don't keep the reference.
    QuestRecord& Category(MandatoryCategory category) {
        config.MandatoryCategory = category;
        return *this;
    }
    QuestRecord& Mission() {
        config.MissionCategory = MissionCategory::Mission;
        return *this;
    }
    QuestRecord& Hidden() {
        config.IsVisible = false;
        return *this;
    }
    QuestRecord& Scenario(std::string scenarioId) {
        config.ScenarioId = std::move(scenarioId);
        return *this;
    }
    // A record holds one condition, so Kills, InteractWith, Collect and CompleteQuests replace
    // each other and the last call wins. Kills(3) stores KillEnemy with the single parameter 3.
    QuestRecord& Kills(int count) {
        config.QuestCondition = QuestConditionConfig{ConditionType::KillEnemy, {Wire::Value(count)}};
        return *this;
    }
    QuestRecord& InteractWith(std::string actorId) {
        config.QuestCondition =
            QuestConditionConfig{ConditionType::InteractWithActor, {Wire::Value(actorId)}};
        return *this;
    }
    // Each actor id becomes a parameter of its own: Collect({"key", "map"}) stores two parameters,
    // and an empty list stores none.
    QuestRecord& Collect(std::vector<std::string> actorIds) {
        Wire::List<Wire::Value> parameters;
        for (auto& id : actorIds) parameters.push_back(Wire::Value(id));
        config.QuestCondition = QuestConditionConfig{ConditionType::CollectLocationItems, parameters};
        return *this;
    }
    // Same shape as Collect, but the parameters are quest ids. Those quests are the goal of this
    // one, whereas the ids given to After belong to its start.
    QuestRecord& CompleteQuests(std::vector<std::string> questIds) {
        Wire::List<Wire::Value> parameters;
        for (auto& id : questIds) parameters.push_back(Wire::Value(id));
        config.QuestCondition = QuestConditionConfig{ConditionType::CompleteOtherQuests, parameters};
        return *this;
    }
    // Leaves the condition alone, so it combines with any of the condition setters. A second call
    // replaces the list.
    QuestRecord& After(std::vector<std::string> questIds) {
        config.QuestsBeforeStart = Wire::List<Wire::Text>(questIds.begin(), questIds.end());
        return *this;
    }
    // Starts from a fresh RewardConfig, so a second call replaces the first item instead of adding
    // another.
    QuestRecord& Reward(std::string itemId, std::uint32_t count) {
        GameShared::Config::RewardConfig reward;
        reward.Items.push_back({itemId, count});
        config.Reward = reward;
        return *this;
    }
    QuestRecord& Highlight(std::vector<std::string> actorIds) {
        config.ActorsHighlight = Wire::List<Wire::Text>(actorIds.begin(), actorIds.end());
        return *this;
    }
};

// The registry of the given records.
inline std::shared_ptr<GameShared::Static::Statics> StaticsOf(const std::vector<QuestRecord>& records) {
    GameShared::Config::SharedConfigRoot root;
    // Configs are copied in the order given, without a check for repeated ids.
    for (const auto& record : records) root.Quests.push_back(record.config);
    auto statics = std::make_shared<GameShared::Static::Statics>();
    statics->Initialize(root, std::make_shared<GrainInterfaces::QuestActionFactory>(),
                        std::make_shared<GrainInterfaces::QuestConditionFactory>());
    return statics;
}

class RecordingAnalytics final : public AnalyticsTest::AnalyticManagerDoubleBase {
public:
    void FireEvent(Services::Analytics::AnalyticEventId id,
                   const Services::Analytics::AnalyticParameters& parameters) override {
        events.emplace_back(id, parameters);
    }
    // Events in the order they were fired, each with its own copy of the parameters.
    std::vector<std::pair<Services::Analytics::AnalyticEventId, Services::Analytics::AnalyticParameters>>
        events;
};

// Answers come from the public fields at the moment of the call, so a test can change one between
// two steps. Calls with an effect are written to the recording fields instead of doing any work.
class FakeQuestWorld final : public IQuestServiceEnvironment {
public:
    std::optional<CurrentLocation> GetCurrentLocation() const override { return current; }
    // Looked up by location id alone; a location without an entry has no run.
    std::optional<DateTime> ScenarioCreatedTime(const std::string& locationId) const override {
        const auto found = scenarioRuns.find(locationId);
        return found == scenarioRuns.end() ? std::nullopt : std::optional(found->second);
    }
    // Points at the value inside the map. Adding other actors leaves the pointer valid, erasing
    // this one does not.
    Gameplay::Taggable::ITaggable* ActorTaggable(const std::string& actorId) override {
        const auto found = actors.find(actorId);
        return found == actors.end() ? nullptr : &found->second;
    }
    std::shared_ptr<Engine::Addressables::Sprite> QuestIcon(const std::string& visualKey) const override {
        const auto found = icons.find(visualKey);
        return found == icons.end() ? nullptr : found->second;
    }
    // The claim is noted before the refusal, so a refused claim is recorded too. An entry reads
    // "village q1". The ids are taken by value, so the coroutine owns them for as long as it runs.
    Tasks::Task<void> TakeLocationQuestRewardAsync(std::string locationId, std::string questId) override {
        claims.push_back(locationId + " " + questId);
        if (refuseClaims) throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::NotFound, "refused");
        co_return;
    }
    Tasks::Task<void> RefreshPlayerProgressAsync() override {
        ++progressRefreshes;
        co_return;
    }
    Tasks::Task<std::optional<std::vector<LocationQuestDto>>> RefreshLocationQuestsAsync(
        std::string locationId) override {
        locationRefreshes.push_back(locationId);
        co_return serverQuests;
    }
    // One entry per item, not per call: five of "coin" with notify set is recorded as "coin:5
    // notify".
    Tasks::Task<void> GiveReward(std::vector<Gameplay::Items::InventoryItemPair> items,
                                 bool notify) override {
        for (const auto& item : items)
            grants.push_back(item.Id() + ":" + std::to_string(item.Count()) + (notify ? " notify" : ""));
        co_return;
    }
    // Holds one handler of each kind; a later subscription replaces the earlier one.
    void Subscribe(QuestPushHandler onQuestUpdated, LocationTransitionHandler onTransitioned) override {
        push = std::move(onQuestUpdated);
        transitioned = std::move(onTransitioned);
    }
    // Clearing the handlers makes a later Push fail its assertion, which shows that the service
    // has stopped listening.
    void Unsubscribe() override {
        push = nullptr;
        transitioned = nullptr;
        ++unsubscribes;
    }

    // Empty until a test sets it, which stands for being in no location.
    std::optional<CurrentLocation> current;
    std::map<std::string, DateTime> scenarioRuns;
    std::map<std::string, Gameplay::Taggable::VirtualTaggable> actors;
    std::map<std::string, std::shared_ptr<Engine::Addressables::Sprite>> icons;
    bool refuseClaims = false;
    // No value and an empty list are different answers: the first carries no quest list at all,
    // the second says there are no quests.
    std::optional<std::vector<LocationQuestDto>> serverQuests;
    std::vector<std::string> claims;
    int progressRefreshes = 0;
    std::vector<std::string> locationRefreshes;
    std::vector<std::string> grants;
    QuestPushHandler push;
    LocationTransitionHandler transitioned;
    int unsubscribes = 0;
};

// The completed flag is passed through and not worked out from the counts, so State("q", 1, 1,
// false) is a full but uncompleted quest.
inline LocationQuestDto State(std::string questId, std::uint32_t current, std::uint32_t total, bool completed,
                              bool rewardTaken = false) {
    return LocationQuestDto{std::move(questId), QuestProgress{current, total, completed}, rewardTaken};
}

class QuestFixture : public ::testing::Test {
protected:
    // A service over the records, initialized, with the pins already saved in the player model.
    std::shared_ptr<OnlineQuestService> Start(const std::vector<QuestRecord>& records,
                                              std::int32_t maxPins = 3) {
        statics = StaticsOf(records);
        OnlineQuestService::Dependencies dependencies;
        for (const auto& quest : statics->GetAll<GameShared::Static::Location::QuestStatic>())
            dependencies.questStatics.push_back(quest);
        dependencies.maxQuestsToPin = maxPins;
        // A test of the journal unlock needs a record with this id.
        dependencies.unlockQuestsButton.QuestID = "q_unlock";
        dependencies.playerInfo = player;
        dependencies.analyticManager = analytics;
        dependencies.environment = world;
        service = std::make_shared<OnlineQuestService>(std::move(dependencies));
        service->Initialize();
        return service;
    }
    // Sets the answer to GetCurrentLocation and nothing more. The transition handler is not
    // called; a test that needs it calls world->transitioned itself.
    void EnterVillage(std::string scenarioId = "") {
        world->current = IQuestServiceEnvironment::CurrentLocation{"village", "", std::move(scenarioId)};
    }
    void Push(LocationQuestDto state) {
        // The assertion returns from this helper only, so the test body goes on after a failure.
        ASSERT_TRUE(world->push) << "the service follows no push";
        GameShared::Location::Message::QuestUpdatedMessage message;
        message.Quest = std::move(state);
        world->push(message);
    }
    std::vector<std::string> Ids(const std::vector<QuestPtr>& quests) const {
        std::vector<std::string> ids;
        for (const auto& quest : quests) ids.push_back(quest ? quest->ID() : "<null>");
        return ids;
    }
    std::vector<Gameplay::Saving::Data::LocationQuestsPair> Saved() const {
        return {player->LocationPinnedQuestsSaveData.begin(), player->LocationPinnedQuestsSaveData.end()};
    }
    // The ids of the saved pair of the location run; empty without one.
    std::vector<std::string> SavedPins(const std::string& locationId,
                                       const std::string& scenarioId = "") const {
        // The first pair matching both ids wins. An empty result can also mean a saved pair
        // without quest ids; Saved tells the two apart.
        for (const auto& pair : player->LocationPinnedQuestsSaveData)
            if (pair.LocationId == locationId && pair.ScenarioId == scenarioId) return pair.QuestIds;
        return {};
    }
    // Works before Start, since the player model exists from the fixture's construction. Pins
    // meant to be found at initialization have to be saved by then.
    void SavePins(const std::string& locationId, std::vector<std::string> ids,
                  const std::string& scenarioId = "",
                  std::optional<Wire::DateTime> createdAt = std::nullopt) {
        Gameplay::Saving::Data::LocationQuestsPair pair;
        pair.LocationId = locationId;
        pair.ScenarioId = scenarioId;
        if (createdAt) pair.ScenarioCreatedTime = Gameplay::Saving::Data::DateTimeValue::Utc(*createdAt);
        pair.QuestIds = std::move(ids);
        player->LocationPinnedQuestsSaveData.Add(std::move(pair));
    }
    // Needs a started service and the id of a quest it knows.
    bool Pinned(const std::string& id) { return service->GetQuest(id)->Pinned(); }

    void TearDown() override {
        // A test that never called Start has no service to dispose.
        if (service) service->Dispose();
    }

    // Declared first and so destroyed last, after the service and its collaborators.
    Engine::CapturingLogSink log;
    std::shared_ptr<GameShared::Static::Statics> statics;
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<FakeQuestWorld> world = std::make_shared<FakeQuestWorld>();
    std::shared_ptr<OnlineQuestService> service;
};

}  // namespace QuestTests
