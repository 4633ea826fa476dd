/*
 * Joins one static quest record with the progress the server reports for it. Static getters read
 * the record directly, while UpdateProgress and UpdatePinState change the state kept here. Links
 * to other quests are looked up by id through the quest service, so Initialize has to run after
 * all quests exist; IsVisible then reads the linked quests' current state. The links are owning
 * pointers, and ReleaseLinks breaks the cycles they can form.
 */
#include "Gameplay/Progression/Quest/LocationQuest.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Network/GameShared/Static/Location/QuestStatic.h"
#include "Network/GrainInterfaces/QuestConditionFactory.h"

namespace Gameplay::Progression::Quest {

using Conditions = GrainInterfaces::QuestConditionFactory;

LocationQuest::LocationQuest(std::shared_ptr<const GameShared::Static::Location::QuestStatic> questStatic,
                             IQuestService& questService, std::shared_ptr<Engine::Addressables::Sprite> icon)
    : _questStatic(std::move(questStatic)), _questService(questService), _sprite(std::move(icon)) {
    if (!_questStatic) throw std::invalid_argument("LocationQuest without its static record");
    // The cast yields null for a missing condition as well as for one of another type, and _target
    // then keeps its initial 1. A negative count becomes 0 first, since -1 cast to unsigned would
    // be 4294967295.
    if (const auto* condition =
            dynamic_cast<const GrainInterfaces::LocationQuestCondition*>(_questStatic->QuestCondition.get()))
        _target = static_cast<std::uint32_t>(std::max(condition->TargetCount(), 0));
    _actorsHighlight.assign(_questStatic->ActorsHighlight.begin(), _questStatic->ActorsHighlight.end());
}

const std::string& LocationQuest::ID() const {
    return _questStatic->StaticId;
}
const std::string& LocationQuest::Name() const {
    return _questStatic->Name;
}
const std::string& LocationQuest::Description() const {
    return _questStatic->Description;
}
const std::string& LocationQuest::LocationId() const {
    return _questStatic->LocationId;
}
const std::string& LocationQuest::ScenarioId() const {
    return _questStatic->ScenarioId;
}
::GameShared::Config::MandatoryCategory LocationQuest::MandatoryCategory() const {
    return _questStatic->MandatoryCategory;
}
::GameShared::Config::MissionCategory LocationQuest::MissionCategory() const {
    return _questStatic->MissionCategory;
}
const std::optional<::GameShared::Config::RewardConfig>& LocationQuest::RewardConfig() const {
    return _questStatic->Reward;
}
std::shared_ptr<const ::GrainInterfaces::IQuestCondition> LocationQuest::Condition() const {
    return _questStatic->QuestCondition;
}
const std::vector<std::shared_ptr<const ::GrainInterfaces::IQuestAction>>& LocationQuest::CompleteActions()
    const {
    return _questStatic->CompleteActions;
}

bool LocationQuest::IsVisible() const {
    if (!_questStatic->IsVisible) return false;
    // An empty list gives true, so a quest without prerequisites is visible, and so is one whose
    // links are not resolved yet.
    return std::all_of(_questsBeforeStart.begin(), _questsBeforeStart.end(),
                       [](const auto& quest) { return quest->Completed(); });
}

void LocationQuest::Initialize() {
    // Readers take every entry for a quest: an id without one is left out rather than kept as a hole.
    const auto resolve = [this](const std::string& id, const char* list,
                                std::vector<std::shared_ptr<ILocationQuest>>& into) {
        if (auto quest = _questService.GetQuest(id)) {
            into.push_back(std::move(quest));
            return;
        }
        Engine::Debug::LogError(
            Engine::Format("LocationQuest {0}: no quest {1} for its {2}", ID(), id, list));
    };
    // Clearing first makes a repeated call rebuild both lists instead of appending duplicates.
    _missions.clear();
    _questsBeforeStart.clear();
    if (const auto* complete =
            dynamic_cast<const Conditions::CompleteQuestsCondition*>(_questStatic->QuestCondition.get()))
        for (const auto& id : complete->QuestIds) resolve(id, "Missions", _missions);
    for (const auto& reference : _questStatic->QuestsBeforeStart)
        resolve(reference.StaticId, "QuestsBeforeStart", _questsBeforeStart);
}

void LocationQuest::UpdateProgress(std::uint32_t currentProgress, std::uint32_t total, bool completed,
                                   bool rewardTaken) {
    if (currentProgress == _currentProgress && total == _target && completed == _completed &&
        rewardTaken == _rewardTaken)
        return;
    // All four values are stored before the event, so a listener that reads the quest sees one
    // consistent state. The clamp uses the new total: progress 7 of 5 is stored as 5 of 5.
    _completed = completed;
    _currentProgress = std::min(currentProgress, total);
    _target = total;
    _rewardTaken = rewardTaken;
    if (OnQuestUpdated.Count() == 0) return;
    // Catching here lets the service finish its own steps after the update, such as automatic
    // pinning, when a listener throws.
    try {
        OnQuestUpdated.Invoke(*this);
    } catch (const std::exception& exception) {
        Engine::Debug::LogError("LocationQuest " + ID() + " UpdateProgress catch exception " +
                                exception.what() + "\n" + Engine::StackTrace());
    }
}

void LocationQuest::UpdatePinState(bool isPinned) {
    if (_pinned != isPinned) _pinned = isPinned;
}

// A quest still held elsewhere stays readable afterwards, but with no prerequisites left its
// visibility depends on the static flag alone.
void LocationQuest::ReleaseLinks() {
    _missions.clear();
    _questsBeforeStart.clear();
    _lastShownMission.reset();
}

}  // namespace Gameplay::Progression::Quest
