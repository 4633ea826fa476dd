/*
 * Keeps the quest objects in step with the server's states and the player's saved pins. Refreshed
 * records and pushes both end in UpdateQuest; the quest's own change event then comes back through
 * QuestUpdated and is raised again for outside listeners. A pin exists twice, as a flag on the
 * quest and as an id in a saved pair keyed by location and scenario, so code that changes one must
 * keep the other in line. Location moves mark quest actors and, like pin changes, rebuild the set
 * of highlighted actor ids. Initialize must come first, and Dispose ends the subscriptions.
 */
#include "Gameplay/Progression/Quest/OnlineQuestService.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/Quest/IQuestServiceEnvironment.h"
#include "Gameplay/Progression/Quest/LocationQuest.h"
#include "Gameplay/Progression/UnlockConditions.h"
#include "Gameplay/Saving/Data/QuestsSaveData.h"
#include "Gameplay/Taggable/ITaggable.h"
#include "Network/GameShared/Location/Message/QuestUpdatedMessage.h"
#include "Network/GameShared/Static/Location/QuestStatic.h"
#include "Network/GrainInterfaces/QuestConditionFactory.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Tasks/Cancellation.h"
#include "Utils/QuestExtensions.h"

namespace Gameplay::Progression::Quest {

namespace {

using GameShared::Config::MandatoryCategory;
using Conditions = GrainInterfaces::QuestConditionFactory;
using Taggable::TagNames;
using QuestPtr = IQuestService::QuestPtr;

// Filter for default and automatic pins. A manual pin through SetQuestPinState is checked for
// completion but not for visibility.
bool OpenForPinning(const ILocationQuest& quest) {
    return Utils::Extensions::QuestExtensions::IsVisibleQuest(quest) && !quest.Completed();
}

// Lower enum values come first, and the stable sort keeps static data order within a category:
// values 1, 0, 1, 0 at positions 0 to 3 end up in the order 1, 3, 0, 2.
void SortByCategory(std::vector<QuestPtr>& quests) {
    std::stable_sort(quests.begin(), quests.end(), [](const QuestPtr& a, const QuestPtr& b) {
        return static_cast<int>(a->MandatoryCategory()) < static_cast<int>(b->MandatoryCategory());
    });
}

// Comparing addresses is enough because the service holds one object per id and the links point to
// those same objects.
bool Holds(const std::vector<QuestPtr>& quests, const ILocationQuest& quest) {
    return std::any_of(quests.begin(), quests.end(), [&](const QuestPtr& q) { return q.get() == &quest; });
}

// The tag a quest of the category puts on its actors, and the tags that should not be there already.
struct Mark {
    TagNames tag;
    TagNames checked[2];
};
Mark MarkOf(MandatoryCategory category) {
    switch (category) {
        case MandatoryCategory::Main:
            return {TagNames::MainQuest, {TagNames::Dialog, TagNames::SideQuest}};
        case MandatoryCategory::Secondary:
            return {TagNames::SideQuest, {TagNames::Dialog, TagNames::MainQuest}};
        case MandatoryCategory::Event:
            return {TagNames::Dialog, {TagNames::MainQuest, TagNames::SideQuest}};
    }
    // Reached by a value outside the enumerators, for instance a number cast from data.
    throw std::out_of_range(Engine::Format("MandatoryCategory {0} out of range", static_cast<int>(category)));
}

}  // namespace

// Taken off an actor before its quest tag is added; unmarking does not put them back.
const std::vector<TagNames> OnlineQuestService::QuestRemoveTags{TagNames::Blood, TagNames::Danger,
                                                                TagNames::Lootboxes, TagNames::Footsteps};

OnlineQuestService::OnlineQuestService(Dependencies dependencies) : _dependencies(std::move(dependencies)) {
    if (!_dependencies.playerInfo || !_dependencies.environment)
        throw std::invalid_argument("OnlineQuestService without its player model or environment");
}

OnlineQuestService::~OnlineQuestService() {
    Dispose();
}

void OnlineQuestService::Initialize() {
    auto& environment = *_dependencies.environment;
    // Both handlers capture a plain this, so the subscription must end before the service is
    // destroyed; Dispose sees to that.
    environment.Subscribe(
        [this](const GameShared::Location::Message::QuestUpdatedMessage& message) {
            OnQuestUpdatedMessage(message);
        },
        [this](const std::string& to) { OnLocationTransitioned(to); });
    _subscribed = true;

    // Pins saved under a larger limit keep their oldest ids.
    auto& pairs = _dependencies.playerInfo->LocationPinnedQuestsSaveData;
    // A negative limit counts as 0; converted directly to size_t it would become a huge number and
    // cut nothing.
    const auto limit = static_cast<std::size_t>(std::max(_dependencies.maxQuestsToPin, 0));
    for (std::size_t i = pairs.size(); i-- > 0;) {
        if (pairs[i].QuestIds.size() <= limit) continue;
        // The pair is changed as a copy and put back with Set, because the save does not notice
        // edits inside a pair. With a limit of 3, five saved ids shrink to the first three.
        Pair cut = pairs[i];
        cut.QuestIds.resize(limit);
        pairs.Set(i, std::move(cut));
    }

    _unlockButtonConditions = std::make_shared<UnlockConditions>(_dependencies.unlockQuestsButton);

    _quests.clear();
    _questsByLocation.clear();
    for (const auto& questStatic : _dependencies.questStatics) {
        if (!questStatic) continue;
        auto quest =
            std::make_shared<LocationQuest>(questStatic, *this, environment.QuestIcon(questStatic->Visual));
        // A duplicate id stops initialization, since lookups, links and saved pins all rely on an
        // id naming one quest.
        if (!_quests.emplace(quest->ID(), quest).second)
            throw std::invalid_argument("OnlineQuestService: two quests of id " + quest->ID());
        _questSubscriptions.push_back(
            quest->OnQuestUpdated.Subscribe([this](ILocationQuest& updated) { QuestUpdated(updated); }));
        // Appending in loop order is what gives GetLocationQuests its static data order.
        _questsByLocation[quest->LocationId()].push_back(quest);
    }
    // Needs its own pass, because a quest may name one that comes later in the list. The lookup
    // cannot miss: the loop above added every non-null record.
    for (const auto& questStatic : _dependencies.questStatics)
        if (questStatic) _quests.at(questStatic->StaticId)->Initialize();

    // Runs after the quests are built, since dropping a pair also clears the pin flags of the
    // quests it names.
    ClearExpiredScenarioQuests();
}

void OnlineQuestService::Dispose() {
    if (_disposed) return;
    // Set before the cleanup, so a second call, such as the destructor's after an explicit
    // Dispose, returns at once. A reward claim waiting on the server also reads this flag when it
    // resumes.
    _disposed = true;
    if (_subscribed) _dependencies.environment->Unsubscribe();
    _subscribed = false;
    _questSubscriptions.clear();
    // Quests that name each other hold shared pointers in a circle, so clearing the maps alone
    // would not free them.
    for (auto& [id, quest] : _quests) quest->ReleaseLinks();
    _quests.clear();
    _questsByLocation.clear();
    if (_unlockButtonConditions) _unlockButtonConditions->Dispose();
    _unlockButtonConditions.reset();
}

bool OnlineQuestService::IsQuestJournalUnlocked() {
    // False before Initialize and after Dispose, when there is no conditions object.
    return _unlockButtonConditions && _unlockButtonConditions->IsAvailable();
}

QuestPtr OnlineQuestService::GetQuest(const std::string& questId) {
    const auto found = _quests.find(questId);
    return found == _quests.end() ? nullptr : found->second;
}

std::vector<QuestPtr> OnlineQuestService::GetLocationQuests(const std::string& locationId,
                                                            const std::string& scenarioId) {
    if (locationId.empty()) return {};
    // Callers receive a copy, so they can sort or filter their list, as the default pins do,
    // without disturbing the stored order. An unknown location gets an empty entry here.
    auto& quests = _questsByLocation[locationId];
    if (scenarioId.empty()) return quests;
    std::vector<QuestPtr> ofScenario;
    for (const auto& quest : quests)
        if (quest->ScenarioId() == scenarioId) ofScenario.push_back(quest);
    return ofScenario;
}

void OnlineQuestService::UpdateQuests(const std::vector<GameShared::Location::Data::LocationQuestDto>& dto) {
    // The false keeps a refresh from pinning anything. Stale pins are cleared after the loop, once
    // every record has been applied, so the cleanup judges by the new completion states.
    for (const auto& entry : dto) UpdateQuest(entry.QuestId, entry.Progress, entry.RewardTaken, false);
    TryClearMigratedQuests();
}

void OnlineQuestService::OnQuestUpdatedMessage(
    const GameShared::Location::Message::QuestUpdatedMessage& message) {
    const auto& quest = message.Quest;
    Engine::Debug::Log(Engine::Format(std::string("Quest updated ") + quest.QuestId.Str() + "," +
                                          " progress: Completed: {0}," + " total: {1}," + " current {2}",
                                      quest.Progress.Completed, quest.Progress.Total,
                                      quest.Progress.Current));
    UpdateQuest(quest.QuestId, quest.Progress, quest.RewardTaken, true);
}

void OnlineQuestService::UpdateQuest(const std::string& questId,
                                     const GameShared::Location::Data::QuestProgress& progress,
                                     bool rewardTaken, bool updatePinState) {
    const auto quest = GetQuest(questId);
    if (!quest) {
        Engine::Debug::LogError("Can't update quest [" + questId + "]. There is no quest with such id");
        return;
    }
    // Listeners run inside this call when the state changed. The quest already counts as completed
    // afterwards, so follow-ups that were waiting for it can pass the visibility check in
    // AutopinQuests.
    quest->UpdateProgress(progress.Current, progress.Total, progress.Completed, rewardTaken);
    if (progress.Completed && updatePinState && !rewardTaken) AutopinQuests(quest);
    // Tested on every update, changed or not, so listeners of the unlock event must cope with
    // hearing it more than once.
    if (quest->Completed() && quest->ID() == _dependencies.unlockQuestsButton.QuestID)
        OnQuestJournalUnlocked.Invoke();
}

// Runs for any change of state, so a completed quest raises OnQuestCompleted again when its reward
// flag changes later. Actors are unmarked before the events, which lets listeners see the tags
// already updated.
void OnlineQuestService::QuestUpdated(ILocationQuest& quest) {
    const auto current = _dependencies.environment->GetCurrentLocation();
    if (current && quest.Completed() && quest.LocationId() == current->id && !quest.RewardTaken())
        UnmarkMissionActors(quest);
    OnQuestUpdated.Invoke(quest);
    if (quest.Completed()) OnQuestCompleted.Invoke(quest);
}

std::vector<QuestPtr> OnlineQuestService::PinCandidates(const std::string& locationId,
                                                        const std::string& scenarioId) {
    std::vector<QuestPtr> candidates;
    for (const auto& quest : GetLocationQuests(locationId, scenarioId))
        if (OpenForPinning(*quest) && !quest->Pinned()) candidates.push_back(quest);
    SortByCategory(candidates);
    return candidates;
}

void OnlineQuestService::AutopinQuests(const QuestPtr& completedQuest) {
    const auto& locationId = completedQuest->LocationId();
    const auto& scenarioId = completedQuest->ScenarioId();
    // A snapshot: pinning during the loops below changes flags and pairs but not this list.
    const auto candidates = PinCandidates(locationId, scenarioId);
    const auto limit = static_cast<std::size_t>(std::max(_dependencies.maxQuestsToPin, 0));
    // The limit is counted on the completed quest's pair, which moves to the end with each pin.
    const auto hasRoom = [&] {
        const auto index = GetOrCreateLocationPinnedQuests(locationId, scenarioId);
        return _dependencies.playerInfo->LocationPinnedQuestsSaveData[index].QuestIds.size() < limit;
    };
    // The first pass takes quests that name the completed one as a prerequisite, the second takes
    // the rest. With a limit of 3, one id already saved and candidates A, B, C of which only C is
    // a follow-up, C is pinned first, then A, and B finds no room.
    for (const bool followUps : {true, false})
        for (const auto& candidate : candidates) {
            if (Holds(candidate->QuestsBeforeStart(), *completedQuest) != followUps) continue;
            // The flag is read again because hasRoom may have changed it: looking up the pair
            // restores saved pins, or creates default ones when no pair exists.
            if (candidate->Pinned() || !hasRoom()) continue;
            SetQuestPinState(candidate, true);
        }
}

// Clears the flag alone; removing the id from the saved pair is up to the caller. Ids whose quest
// no longer exists are passed over.
void OnlineQuestService::SetUnpinned(const std::string& questId) {
    if (const auto quest = GetQuest(questId)) quest->UpdatePinState(false);
}

void OnlineQuestService::SetQuestPinState(const QuestPtr& quest, bool isPinned) {
    if (!quest) throw std::invalid_argument("OnlineQuestService SetQuestPinState without a quest");
    if (isPinned && quest->Completed()) {
        Engine::Debug::LogError("Quest " + quest->ID() + " is completed");
        return;
    }
    if (quest->Pinned() == isPinned) {
        Engine::Debug::LogError(Engine::Format("Quest {0} pin state is already: {1}", quest->ID(), isPinned));
        return;
    }
    auto& pairs = _dependencies.playerInfo->LocationPinnedQuestsSaveData;
    const auto index = GetOrCreateLocationPinnedQuests(quest->LocationId(), quest->ScenarioId());
    // Copied before the removal, because a reference into the list would not survive it.
    Pair pair = pairs[index];
    pairs.RemoveAt(index);
    quest->UpdatePinState(isPinned);
    auto& ids = pair.QuestIds;
    if (isPinned) {
        const auto limit = static_cast<std::size_t>(std::max(_dependencies.maxQuestsToPin, 0));
        // With a limit of 3 and ids a, b, c, pinning d drops a and leaves b, c, d. The empty check
        // guards the front access when the limit is 0.
        if (!ids.empty() && ids.size() >= limit) {
            // A copy, as the erase below destroys the string that front refers to.
            const std::string oldest = ids.front();
            ids.erase(ids.begin());
            Engine::Debug::Log("Achieved max pinned quests count. Replacing last with new one");
            SetUnpinned(oldest);
        }
        ids.push_back(quest->ID());
    } else {
        std::erase(ids, quest->ID());
    }
    // Adding the pair back is what saves it: a change inside a pair is not seen by the save.
    pairs.Add(std::move(pair));
    // Must follow the Add: this call looks the current location's pair up again, and would create
    // a new one with default pins while the pair is out of the list.
    UpdatePinnedActorIds();
    // Raised last, so listeners find the flag, the saved pair and the actor ids already in
    // agreement.
    OnQuestPinStateChanged.Invoke(*quest, isPinned);
}

// Returns an index into the saved list that holds only until the list changes, so callers use it
// at once or look it up again. Besides finding the pair, the lookup sets pin flags.
std::size_t OnlineQuestService::GetOrCreateLocationPinnedQuests(const std::string& locationId,
                                                                const std::string& scenarioId) {
    auto& pairs = _dependencies.playerInfo->LocationPinnedQuestsSaveData;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto& pair = pairs[i];
        // Both keys must match, so a location has one pair for its permanent quests and a separate
        // one per scenario.
        if (pair.LocationId != locationId || pair.ScenarioId != scenarioId) continue;
        // Fresh quest objects after a restart take their pins from the save.
        for (const auto& id : pair.QuestIds)
            if (const auto quest = GetQuest(id)) quest->UpdatePinState(true);
        return i;
    }
    Pair created;
    created.LocationId = locationId;
    created.ScenarioId = scenarioId;
    // The creation time tells this run from a later run of the same scenario;
    // ClearExpiredScenarioQuests compares it. It stays unset when no run is known.
    if (!scenarioId.empty())
        if (const auto createdAt = _dependencies.environment->ScenarioCreatedTime(locationId))
            created.ScenarioCreatedTime = Saving::Data::DateTimeValue::Utc(*createdAt);
    const auto limit = static_cast<std::size_t>(std::max(_dependencies.maxQuestsToPin, 0));
    auto defaults = GetLocationQuests(locationId, scenarioId);
    std::erase_if(defaults, [](const QuestPtr& quest) { return !OpenForPinning(*quest); });
    SortByCategory(defaults);
    for (const auto& quest : defaults) {
        // Checked before each pin, so a limit of 0 yields none.
        if (created.QuestIds.size() >= limit) break;
        quest->UpdatePinState(true);
        created.QuestIds.push_back(quest->ID());
    }
    // Added even when no quest qualified, so the next lookup finds the pair instead of choosing
    // defaults again, as long as no cleanup has removed it.
    pairs.Add(std::move(created));
    return pairs.size() - 1;
}

std::optional<std::pair<std::string, std::string>> OnlineQuestService::CurrentLocationKey() const {
    const auto current = _dependencies.environment->GetCurrentLocation();
    if (!current) return std::nullopt;
    // A location can show another one's quests: id A with list key B gives B, while an empty list
    // key gives A.
    return std::pair{current->questsListLocationKey.empty() ? current->id : current->questsListLocationKey,
                     current->scenarioId};
}

std::optional<std::size_t> OnlineQuestService::GetOrCreateCurrentLocationPinnedQuests() {
    const auto key = CurrentLocationKey();
    if (!key) return std::nullopt;
    return GetOrCreateLocationPinnedQuests(key->first, key->second);
}

std::vector<QuestPtr> OnlineQuestService::CurrentLocationPinnedQuests() {
    // Has to precede the lookup, or a new run of a scenario would be handed the pins of the
    // previous one.
    ClearExpiredScenarioQuests();
    const auto index = GetOrCreateCurrentLocationPinnedQuests();
    if (!index) return {};
    std::vector<QuestPtr> pinned;
    // GetQuest does not touch the saved list, so looping over it directly is sound. Ids without a
    // quest are left out of the result but stay saved.
    for (const auto& id : _dependencies.playerInfo->LocationPinnedQuestsSaveData[*index].QuestIds)
        if (auto quest = GetQuest(id)) pinned.push_back(std::move(quest));
    return pinned;
}

void OnlineQuestService::ClearExpiredScenarioQuests() {
    auto& pairs = _dependencies.playerInfo->LocationPinnedQuestsSaveData;
    // Walks backwards because RemoveAt shifts the later entries down.
    for (std::size_t i = pairs.size(); i-- > 0;) {
        const auto& pair = pairs[i];
        // Pins of permanent locations belong to no run and do not expire.
        if (pair.ScenarioId.empty()) continue;
        const auto run = _dependencies.environment->ScenarioCreatedTime(pair.LocationId);
        const std::optional<Wire::DateTime> stored =
            pair.ScenarioCreatedTime ? std::optional(pair.ScenarioCreatedTime->Value) : std::nullopt;
        // Two missing times count as equal and keep the pair. A stored time with no known run, the
        // reverse, or two different times all remove it.
        if (run == stored) continue;
        for (auto id = pair.QuestIds.rbegin(); id != pair.QuestIds.rend(); ++id) SetUnpinned(*id);
        pairs.RemoveAt(i);
    }
}

void OnlineQuestService::TryClearMigratedQuests() {
    auto& pairs = _dependencies.playerInfo->LocationPinnedQuestsSaveData;
    for (std::size_t i = pairs.size(); i-- > 0;) {
        // Works on a copy, so the list is touched through Set or RemoveAt only when something has
        // to change.
        Pair pair = pairs[i];
        bool open = false;
        // Drops ids from the end until an open one appears. With a, b, c where c is completed and
        // b is open, c goes, a and b stay, and a is not examined. An id without a quest is dropped
        // as well.
        while (!pair.QuestIds.empty()) {
            const auto quest = GetQuest(pair.QuestIds.back());
            if (quest && quest->IsVisible() && !quest->Completed()) {
                open = true;
                break;
            }
            if (quest) quest->UpdatePinState(false);
            pair.QuestIds.pop_back();
        }
        if (pair.QuestIds.empty())
            pairs.RemoveAt(i);
        else if (pair.QuestIds != pairs[i].QuestIds)
            pairs.Set(i, std::move(pair));
        // Earlier ids and pairs are not looked at once a pin is still open.
        if (open) return;
    }
}

void OnlineQuestService::UpdatePinnedActorIds() {
    _pinnedQuestsActorsIds.clear();
    if (!_dependencies.environment->GetCurrentLocation()) return;
    // Can create the pair with its default pins, so entering a location for the first time pins
    // its defaults here. The set merges actors shared by several quests.
    for (const auto& quest : CurrentLocationPinnedQuests())
        _pinnedQuestsActorsIds.insert(quest->ActorsHighlight().begin(), quest->ActorsHighlight().end());
}

void OnlineQuestService::OnLocationTransitioned(const std::string& to) {
    if (to.empty()) return;
    MarkAllMissionActors();
    UpdatePinnedActorIds();
}

void OnlineQuestService::MarkAllMissionActors() {
    const auto key = CurrentLocationKey();
    if (!key) return;
    for (const auto& quest : GetLocationQuests(key->first, key->second))
        if (!quest->Completed()) MarkMissionActors(*quest);
}

std::vector<std::string> OnlineQuestService::QuestActors(const ILocationQuest& quest) const {
    std::vector<std::string> actors;
    // The pointer stays valid after the temporary shared_ptr is gone, because the quest's static
    // record holds the condition too.
    const auto* condition = quest.Condition().get();
    if (const auto* many = dynamic_cast<const Conditions::InteractWithActorsQuestCondition*>(condition))
        actors = many->ActorIds;
    else if (const auto* one = dynamic_cast<const Conditions::InteractWithActorQuestCondition*>(condition))
        actors.push_back(one->ActorId);
    else if (const auto* items =
                 dynamic_cast<const Conditions::CollectLocationItemsQuestCondition*>(condition))
        actors = items->ActorIds;
    // An actor named by both the condition and the highlight list appears twice.
    actors.insert(actors.end(), quest.ActorsHighlight().begin(), quest.ActorsHighlight().end());
    return actors;
}

void OnlineQuestService::MarkMissionActors(const ILocationQuest& quest) {
    // Resolved before the loop, so an invalid category throws before any actor's tags have been
    // touched.
    const Mark mark = MarkOf(quest.MandatoryCategory());
    for (const auto& actorId : QuestActors(quest)) {
        auto* tags = _dependencies.environment->ActorTaggable(actorId);
        // An actor that is not placed, or has no tags, is skipped without an error.
        if (!tags) continue;
        for (const auto tag : QuestRemoveTags) tags->RemoveTag(tag);
        // A conflicting tag is reported but left in place, and the new tag is still added: an
        // actor carrying SideQuest that gets a Main quest ends up with both.
        for (const auto checked : mark.checked)
            if (tags->IsTag(checked))
                Engine::Debug::LogError(Engine::Format("MarkMissionActors {0} {1} with {2}", actorId,
                                                       Taggable::ToString(mark.tag),
                                                       Taggable::ToString(checked)));
        tags->AddTag(mark.tag);
    }
}

void OnlineQuestService::UnmarkMissionActors(const ILocationQuest& quest) {
    const TagNames tag =
        quest.MandatoryCategory() == MandatoryCategory::Main ? TagNames::MainQuest : TagNames::SideQuest;
    for (const auto& actorId : QuestActors(quest))
        if (auto* tags = _dependencies.environment->ActorTaggable(actorId)) tags->RemoveTag(tag);
}

Tasks::Task<void> OnlineQuestService::TakeQuestReward(std::string questId, bool notify) {
    const auto found = _quests.find(questId);
    if (found == _quests.end())
        throw std::out_of_range("OnlineQuestService TakeQuestReward: no quest " + questId);
    // The claim outlives a Dispose that comes while it waits on the server.
    const auto self = shared_from_this();
    // Dispose empties the map, so this pointer keeps the quest alive across the waits below.
    const std::shared_ptr<LocationQuest> quest = found->second;
    // Marked as taken before the claim is sent, so listeners already see the reward as claimed
    // while the server answers.
    quest->UpdateProgress(quest->CurrentProgress(), quest->Target(), quest->Completed(), true);
    // The Pinned check avoids the error SetQuestPinState logs for an unchanged state.
    if (quest->MissionCategory() == GameShared::Config::MissionCategory::Quest && quest->Pinned())
        SetQuestPinState(quest, false);
    if (!quest->RewardConfig()) {
        Engine::Debug::Log("Quest has no reward. Ignore");
        co_return;
    }
    std::vector<Items::InventoryItemPair> items;
    std::string rewardId;
    for (const auto& item : quest->RewardConfig()->Items) {
        // Builds a comma-separated list: item 101 five times and item 7 twice give "101:5,7:2".
        rewardId += (rewardId.empty() ? "" : ",") + Engine::Format("{0}:{1}", item.Id.Str(), item.Count);
        items.emplace_back(item);
    }
    if (const auto& analytics = _dependencies.analyticManager)
        analytics->FireEvent(Services::Analytics::AnalyticEventId::GetQuestReward,
                             {{Services::Analytics::AnaliticParameterId::QuestId, questId},
                              {Services::Analytics::AnaliticParameterId::RewardId, rewardId}});
    const auto environment = _dependencies.environment;
    // The refusal is carried out of the handler in a flag because C++ does not allow co_await
    // inside a catch block.
    bool refused = false;
    try {
        co_await environment->TakeLocationQuestRewardAsync(quest->LocationId(), questId);
    } catch (const Tasks::OperationCanceledException&) {
        // Cancellation is no refusal: it goes to the caller, with neither a grant nor a refresh.
        throw;
    } catch (const std::exception& error) {
        Engine::Debug::LogError(
            Engine::Format("OnlineQuestService TakeQuestReward {0} refused: {1}", questId, error.what()));
        refused = true;
    }
    if (!refused) {
        // Asked again after the wait, since the service may have been disposed meanwhile; nothing
        // is granted locally then.
        if (_disposed) co_return;
        co_await environment->GiveReward(std::move(items), notify);
        co_return;
    }
    // A refused claim grants nothing: the reward state is the server's again.
    try {
        // A failed refresh is logged and the next one still runs, because the reward state comes
        // from the location records and not from this call.
        co_await environment->RefreshPlayerProgressAsync();
    } catch (const Tasks::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("OnlineQuestService RefreshPlayerProgressDtoAsync: ") +
                                error.what());
    }
    std::optional<std::vector<GameShared::Location::Data::LocationQuestDto>> records;
    try {
        records = co_await environment->RefreshLocationQuestsAsync(quest->LocationId());
    } catch (const Tasks::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("OnlineQuestService RefreshLocationProgressAsync: ") +
                                error.what());
    }
    if (_disposed) co_return;
    // Without records, or without one for this quest, the reward counts as not taken and can be
    // claimed again.
    bool rewardTaken = false;
    if (records)
        for (const auto& record : *records)
            if (record.QuestId.Str() == questId) rewardTaken = record.RewardTaken;
    // Passes the current progress back unchanged, so the reward flag alone can differ. If the
    // server says the reward was taken, nothing changes and no event is raised; otherwise
    // listeners are told it is open again. The pin removed above is not restored here.
    quest->UpdateProgress(quest->CurrentProgress(), quest->Target(), quest->Completed(), rewardTaken);
}

}  // namespace Gameplay::Progression::Quest
