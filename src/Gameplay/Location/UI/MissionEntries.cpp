#include "Gameplay/Location/UI/MissionEntries.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <typeinfo>

#include "Engine/Prefab.h"
#include "Engine/Tween.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/LocationManager.h"
#include "Tasks/Waits.h"
#include "Utils/Extensions/SceneObjectExtensions.h"

namespace Gameplay::Location::UI {

namespace {

Tasks::Task<void> Wait(int milliseconds, Tasks::CancellationToken token) {
    co_await Tasks::Delay(std::chrono::milliseconds(milliseconds), Tasks::DelayType::DeltaTime, token);
}

// The server's word on the current location's actor; an actor it does not know counts as not collected.
bool InteractedOnServer(const std::string& actorId) {
    auto instance = GameplayFlow::GameplayServices::Instance();
    auto manager = instance ? instance->Services().TryGetService<LocationManager>() : nullptr;
    if (!manager || !manager->CurrentLocationProgress()) return false;
    const auto& progress = *manager->CurrentLocationProgress();
    for (const auto* list : {&progress.LocationItems, &progress.InteractiveObjects, &progress.Enemies,
                             &progress.Victims, &progress.ActionPoints})
        for (const auto& entity : *list)
            if (entity.Id == actorId)
                return entity.Interacted == GameShared::Location::Data::InteractedStatus::Interacted;
    return false;
}

}  // namespace

// ---- the entry ----

bool MissionEntry::Completed() const {
    const auto quest = Target();
    return quest && quest->Completed;
}

void MissionEntry::Draw(const std::shared_ptr<LocationQuestInfo>& quest) {
    const bool completed = quest && quest->Completed;
    Utils::Extensions::SceneObjectExtensions::SetActive(incompleteElements, !completed);
    Utils::Extensions::SceneObjectExtensions::SetActive(completeElements, completed);
    SetCompleteState(completed, false);
}

void MissionEntry::SetCompleteState(bool isCompleted, bool upgradeProgress) {
    auto* live = animator.Get();
    if (live == nullptr) return;
    live->SetBool(IsCompletedBool, isCompleted);
    if (!upgradeProgress) return;
    live->SetTrigger(UpdateProgressTrigger);
    if (!isCompleted) return;
    live->SetTrigger(CompletedUpdateProgressTrigger);
    PlayCompleteAnimationAsync(DestroyCancellationToken()).Forget();
}

Tasks::Task<void> MissionEntry::PlayCompleteAnimationAsync(Tasks::CancellationToken token) {
    if (_onCompleteAnimation) _onCompleteAnimation(*this, true);
    co_await Tasks::Delay(std::chrono::duration<double>(completeAnimationDuration),
                          Tasks::DelayType::DeltaTime, token);
    if (_onCompleteAnimation) _onCompleteAnimation(*this, false);
}

void MissionEntry::SetOutState() {
    if (auto* live = animator.Get()) live->SetBool(IsOutBool, true);
}

// ---- the item icon ----

void MissionEntryCollectLocationItem::SetState(bool isCollected) {
    if (auto* group = spriteGroup.Get()) group->SetAlpha(isCollected ? 1.0f : 0.2f);
    Utils::Extensions::SceneObjectExtensions::SetActive(collectedElements, isCollected);
    Utils::Extensions::SceneObjectExtensions::SetActive(notCollectedElements, !isCollected);
}

void MissionEntryCollectLocationItem::SetAnimationState(bool isCollected, bool upgradeProgress) {
    auto* live = animator.Get();
    if (live == nullptr) return;
    live->SetBool(IsCollectedBool, isCollected);
    if (upgradeProgress) live->SetTrigger(ProcessCollectedTrigger);
}

void MissionEntryCollectLocationItem::AnimateCollectLeft() {
    if (auto* live = animator.Get()) live->SetTrigger(MoveLeftTrigger);
    AnimateMoveBlueprint();
}

void MissionEntryCollectLocationItem::AnimateCollectRight() {
    if (auto* live = animator.Get()) live->SetTrigger(MoveRightTrigger);
    AnimateMoveBlueprint();
}

// ---- the collect-items entry ----

std::optional<std::vector<std::string>> CollectLocationItemsMissionEntry::GetItemsIds(
    const LocationQuestInfo& quest) {
    const auto collects = [](const LocationQuestInfo& q) {
        return q.ConditionType == CollectLocationItemsConditionType;
    };
    if (quest.Missions.empty()) {
        if (!collects(quest)) return std::nullopt;
        return quest.ActorIds;
    }
    if (!collects(quest.Missions.front())) return std::nullopt;
    std::vector<std::string> ids;
    for (const auto& mission : quest.Missions) {
        if (!collects(mission)) throw std::bad_cast();
        ids.insert(ids.end(), mission.ActorIds.begin(), mission.ActorIds.end());
    }
    return ids;
}

MissionEntryCollectLocationItem* CollectLocationItemsMissionEntry::Icon(const std::string& itemId) const {
    const auto it = _itemIdToDrawerMapping.find(itemId);
    return it == _itemIdToDrawerMapping.end() ? nullptr : it->second.Get();
}

void CollectLocationItemsMissionEntry::Draw(const std::shared_ptr<LocationQuestInfo>& quest) {
    MissionEntry::Draw(quest);
    if (!quest || itemsToCollect) return;
    auto ids = GetItemsIds(*quest);
    if (!ids) return;
    itemsToCollect = *ids;
    auto* templ = missionEntryTemplate.Get();
    if (templ == nullptr) return;
    for (const auto& id : *itemsToCollect) {
        auto* object = Engine::Instantiate(*templ->GetGameObject(), container.Get());
        object->SetActive(true);
        auto* icon = object->GetComponent<MissionEntryCollectLocationItem>();
        icon->Init(id);
        icon->SetState(false);
        _itemIdToDrawerMapping[id] = icon;
    }
}

// ---- the animated collect-items entry ----

bool CollectLocationItemsMissionEntryAnimated::IsCollected(const std::string& itemId) const {
    return _collectedTest ? _collectedTest(itemId) : InteractedOnServer(itemId);
}

void CollectLocationItemsMissionEntryAnimated::SetDefaultState(bool state) {
    if (!itemsToCollect) return;
    for (const auto& id : *itemsToCollect) {
        if (auto* icon = Icon(id)) {
            icon->SetState(state);
            icon->SetAnimationState(state, false);
        }
    }
}

Tasks::Task<void> CollectLocationItemsMissionEntryAnimated::DrawItemAsync(std::string itemId, bool state,
                                                                          Tasks::CancellationToken token) {
    co_await Wait(ItemShowDelayMilliseconds, token);
    if (auto* icon = Icon(itemId)) {
        icon->SetState(state);
        icon->SetAnimationState(state, true);
    }
}

Tasks::Task<void> CollectLocationItemsMissionEntryAnimated::DrawItemsAsync(bool overrideState, bool state) {
    const auto token = DestroyCancellationToken();
    co_await Wait(ItemShowDelayMilliseconds, token);
    const auto items = itemsToCollect.value_or(std::vector<std::string>{});
    if (overrideState) {
        for (const auto& id : items) co_await DrawItemAsync(id, state, token);
        co_return;
    }
    std::vector<std::string> collected;
    std::vector<std::string> open;
    for (const auto& id : items) (IsCollected(id) ? collected : open).push_back(id);
    for (const auto& id : collected) co_await DrawItemAsync(id, true, token);
    co_await Wait(showDelayMilliseconds, token);
    for (const auto& id : open) co_await DrawItemAsync(id, false, token);
}

Tasks::Task<void> CollectLocationItemsMissionEntryAnimated::AnimateCollectItemsAsync(
    Engine::RectTransform* target) {
    const auto token = DestroyCancellationToken();
    const auto items = itemsToCollect.value_or(std::vector<std::string>{});
    _animatedEntries.clear();
    std::vector<MissionEntryCollectLocationItem*> icons;
    for (const auto& id : items)
        if (auto* icon = Icon(id)) icons.push_back(icon);
    _expectedIcons = icons.size();
    // Nothing to fly: the flight is over before it starts, or whoever waits for it would wait forever.
    if (icons.empty() || target == nullptr) {
        OnItemsCollected.Invoke(*this);
        co_return;
    }
    const Engine::Vector3 to = target->Position();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        auto* icon = icons[i];
        auto slot = std::make_shared<Engine::Subscription>();
        *slot = icon->OnAnimateMove.Subscribe([this, slot, to](MissionEntryCollectLocationItem& moving) {
            slot->Unsubscribe();
            Move(moving, to);
        });
        _moveSubscriptions.push_back(slot);
        const Engine::Vector3 from = icon->GetTransform()->Position();
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        const float dz = to.z - from.z;
        const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (distance > 1e-5f && dx / distance > 0.0f) {
            icon->AnimateCollectRight();
        } else {
            icon->AnimateCollectLeft();
        }
        if (i + 1 < icons.size()) co_await Wait(100, token);
    }
}

void CollectLocationItemsMissionEntryAnimated::Move(MissionEntryCollectLocationItem& icon,
                                                    Engine::Vector3 to) {
    Engine::Ref<MissionEntryCollectLocationItem> moving(&icon);
    const Engine::Vector3 from = icon.GetTransform()->Position();
    Engine::Tweens::To(
        0.0f, 1.0f, moveDurationSeconds,
        [moving, from, to](float t) {
            auto* live = moving.Get();
            if (live == nullptr) return;
            // Ease-in sine.
            const float eased = 1.0f - std::cos(t * std::numbers::pi_v<float> / 2.0f);
            live->GetTransform()->SetPosition({from.x + (to.x - from.x) * eased,
                                               from.y + (to.y - from.y) * eased,
                                               from.z + (to.z - from.z) * eased});
        },
        [this, moving, self = Engine::Ref<CollectLocationItemsMissionEntryAnimated>(this)] {
            if (self.Get() == nullptr) return;
            if (auto* live = moving.Get()) Arrived(*live);
        },
        Engine::TweenOptions{.tag = this});
}

void CollectLocationItemsMissionEntryAnimated::Arrived(MissionEntryCollectLocationItem& icon) {
    _animatedEntries.emplace_back(&icon);
    if (_animatedEntries.size() < _expectedIcons) return;
    _animatedEntries.clear();
    _moveSubscriptions.clear();
    OnItemsCollected.Invoke(*this);
}

}  // namespace Gameplay::Location::UI
