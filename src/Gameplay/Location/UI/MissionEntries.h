#pragma once

// The entries of a location's mission list: one drawer per quest with a completed and a not-completed
// look, and the collect-items entry whose item icons are revealed and fly to a target when a location
// ends. The location's complete and incomplete popups drive them. Main thread.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Location/ILocationEnvironment.h"
#include "Tasks/Task.h"

namespace Gameplay::Location::UI {

// The kind name of the condition of the quests that collect location items.
inline constexpr const char* CollectLocationItemsConditionType = "CollectLocationItemsQuestCondition";

// One quest of the list.
class MissionEntry : public Core::UI::Drawers::UIDrawer<LocationQuestInfo> {
public:
    static constexpr const char* IsCompletedBool = "isCompleted";
    static constexpr const char* UpdateProgressTrigger = "updateProgress";
    static constexpr const char* CompletedUpdateProgressTrigger = "completedUpdateProgress";
    static constexpr const char* IsOutBool = "isOut";

    using CompleteAnimationCallback = std::function<void(MissionEntry& entry, bool isPlayed)>;

    std::vector<Engine::Ref<Engine::GameObject>> incompleteElements;
    std::vector<Engine::Ref<Engine::GameObject>> completeElements;
    Engine::Ref<Engine::Animator> animator;
    float completeAnimationDuration = 0.0f;

    // Called with true when a completion animation starts and with false once it has played.
    void Init(CompleteAnimationCallback onCompleteAnimation) {
        _onCompleteAnimation = std::move(onCompleteAnimation);
    }

    // The bound quest's completion; false with none.
    bool Completed() const;
    // The completed look; with upgradeProgress the progress animation plays, and for a completed quest
    // also the completion one.
    void SetCompleteState(bool isCompleted, bool upgradeProgress);
    // Lets the entry leave.
    void SetOutState();

protected:
    void Draw(const std::shared_ptr<LocationQuestInfo>& quest) override;

private:
    Tasks::Task<void> PlayCompleteAnimationAsync(Tasks::CancellationToken token);

    CompleteAnimationCallback _onCompleteAnimation;
};

// The icon of one item of a collect-items entry.
class MissionEntryCollectLocationItem : public Engine::Component {
public:
    static constexpr const char* IsCollectedBool = "IsCollected";
    static constexpr const char* ProcessCollectedTrigger = "ProcessCollected";
    static constexpr const char* MoveLeftTrigger = "MoveLeft";
    static constexpr const char* MoveRightTrigger = "MoveRight";

    // Raised when the icon should start flying.
    Engine::Event<MissionEntryCollectLocationItem&> OnAnimateMove;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::CanvasGroup> spriteGroup;
    std::vector<Engine::Ref<Engine::GameObject>> collectedElements;
    std::vector<Engine::Ref<Engine::GameObject>> notCollectedElements;

    void Init(const std::string& itemId) { _itemId = itemId; }
    const std::string& ItemId() const { return _itemId; }
    void SetState(bool isCollected);
    void SetAnimationState(bool isCollected, bool upgradeProgress);
    // The headless animator plays no clip, so the moment to fly is the trigger itself.
    void AnimateCollectLeft();
    void AnimateCollectRight();
    void AnimateMoveBlueprint() { OnAnimateMove.Invoke(*this); }

private:
    std::string _itemId;
};

// The entry of a quest that collects location items: one icon per item, greyed out until collected.
class CollectLocationItemsMissionEntry : public MissionEntry {
public:
    Engine::Ref<Engine::Transform> container;
    Engine::Ref<MissionEntryCollectLocationItem> missionEntryTemplate;
    // Built at the first draw of a collect-items quest and kept for later ones.
    std::optional<std::vector<std::string>> itemsToCollect;

    // The items of a collect-items quest (those of its missions, in order, when the first one collects);
    // none for another quest. std::bad_cast when a later mission collects nothing.
    static std::optional<std::vector<std::string>> GetItemsIds(const LocationQuestInfo& quest);

    MissionEntryCollectLocationItem* Icon(const std::string& itemId) const;

protected:
    void Draw(const std::shared_ptr<LocationQuestInfo>& quest) override;

private:
    std::map<std::string, Engine::Ref<MissionEntryCollectLocationItem>> _itemIdToDrawerMapping;
};

// The collect-items entry of the location-end popups: a timed reveal of the icons and their flight.
class CollectLocationItemsMissionEntryAnimated : public CollectLocationItemsMissionEntry {
public:
    using CollectedTest = std::function<bool(const std::string& itemId)>;

    // Raised once per flight, after the last icon has arrived.
    Engine::Event<CollectLocationItemsMissionEntryAnimated&> OnItemsCollected;
    int showDelayMilliseconds = 500;
    int ItemShowDelayMilliseconds = 200;
    float moveDurationSeconds = 0.5f;

    // Whether an item was collected; by default the server's state of the current location's actor.
    void SetCollectedTest(CollectedTest test) { _collectedTest = std::move(test); }
    bool IsCollected(const std::string& itemId) const;

    void SetDefaultState(bool state);
    // With overrideState every item shows state; otherwise the collected ones first, then the others.
    Tasks::Task<void> DrawItemsAsync(bool overrideState, bool state);
    Tasks::Task<void> AnimateCollectItemsAsync(Engine::RectTransform* target);

private:
    Tasks::Task<void> DrawItemAsync(std::string itemId, bool state, Tasks::CancellationToken token);
    void Move(MissionEntryCollectLocationItem& icon, Engine::Vector3 to);
    void Arrived(MissionEntryCollectLocationItem& icon);

    CollectedTest _collectedTest;
    std::vector<Engine::Ref<MissionEntryCollectLocationItem>> _animatedEntries;
    std::size_t _expectedIcons = 0;
    std::vector<std::shared_ptr<Engine::Subscription>> _moveSubscriptions;
};

}  // namespace Gameplay::Location::UI
