#pragma once

// The entries of a mission list: one drawer per quest, shown by the missions HUD and driven by the
// location's complete and incomplete popups, and the collect-items entry whose item icons are revealed and
// fly to a target when a location ends. Main thread.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/ActionEvent.h"
#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Location/LocationEnvironmentTypes.h"
#include "Gameplay/Progression/Quest/ILocationQuest.h"
#include "Gameplay/Progression/UI/Hud/MissionProgressesDrawer.h"
#include "Tasks/Task.h"

namespace Gameplay::Location::UI {

// The kind name of the condition of the quests that collect location items.
inline constexpr const char* CollectLocationItemsConditionType = "CollectLocationItemsQuestCondition";

// One quest of a mission list. In the missions HUD it is bound to a live quest (ILocationQuest): title,
// description (or its current mission's), icon, progress as text, bars and pips, the expand and open-journal
// buttons, the completion animation. The location's end popups bind a snapshot (LocationQuestInfo) and only
// drive its completed look.
class MissionEntry : public Core::UI::Drawers::UIDrawer<> {
public:
    using QuestPtr = std::shared_ptr<Progression::Quest::ILocationQuest>;

    static constexpr const char* ExpandedBool = "expanded";
    static constexpr const char* LongTextBool = "longText";
    static constexpr const char* TextScrollSpeedFloat = "textScrollSpeed";
    static constexpr const char* IsCompletedBool = "isCompleted";
    static constexpr const char* UpdateProgressTrigger = "updateProgress";
    static constexpr const char* CompletedUpdateProgressTrigger = "completedUpdateProgress";
    static constexpr const char* IsOutBool = "isOut";
    // Descriptions longer than this scroll.
    static constexpr std::size_t LongTextLength = 50;

    using ExpandCallback = std::function<void(MissionEntry& entry, bool isExpanded, bool expandBlocker)>;
    using CompleteAnimationCallback = std::function<void(MissionEntry& entry, bool isPlayed)>;
    using QuestUpdatedCallback = std::function<void(MissionEntry& entry)>;

    Engine::Ref<Engine::RectTransform> contentGroup;
    std::vector<Engine::Ref<Engine::GameObject>> incompleteElements;
    std::vector<Engine::Ref<Engine::GameObject>> completeElements;
    Engine::Ref<Engine::Localize> title;
    bool useMissionDescription = false;
    Engine::Ref<Engine::Localize> description;
    Engine::Ref<Engine::Text> descriptionText;
    // Shows the quest's icon, and is shown exactly when the quest has one.
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> progressText;
    std::string progressFormat = "{0}/{1}";
    std::vector<Engine::Ref<Engine::Image>> progressBars;
    Engine::Ref<Progression::UI::Hud::MissionProgressesDrawer> missionProgressesDrawer;
    Engine::Ref<Engine::Button> expandButton;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Animator> animator;
    float completeAnimationDuration = 0.0f;
    Engine::Ref<Engine::Button> openPopupButton;

    // Called with true when a completion animation starts and with false once it has played.
    void Init(CompleteAnimationCallback onCompleteAnimation) {
        _onCompleteAnimation = std::move(onCompleteAnimation);
    }
    void Init(ExpandCallback onExpand, CompleteAnimationCallback onCompleteAnimation,
              QuestUpdatedCallback onQuestUpdated) {
        _onExpand = std::move(onExpand);
        _onCompleteAnimation = std::move(onCompleteAnimation);
        _onQuestUpdated = std::move(onQuestUpdated);
    }

    // The bound live quest, or the bound snapshot; nullptr for the other kind or none.
    QuestPtr Quest() const;
    std::shared_ptr<LocationQuestInfo> Info() const;
    // The bound quest's completion; false with none.
    bool Completed() const;
    bool Expanded() const { return _expanded; }
    Engine::RectTransform* ContentRect() const { return contentGroup.Get(); }

    // Stores the state and, when it changed, tells the list (expandBlocker: the close button is blocked
    // for a while).
    void SetExpandState(bool isExpanded, bool expandBlocker);
    // The completed look; with upgradeProgress the progress animation plays, and for a completed quest
    // also the completion one.
    void SetCompleteState(bool isCompleted, bool upgradeProgress);
    // Lets the entry leave.
    void SetOutState();
    // Opens the journal on the bound quest while it is unlocked.
    void OpenPopup();

    // The scroll speed of a description of that many characters: 1.5 at 50 down to 0.65 from 150 on.
    static float TextScrollSpeed(std::size_t length);
    // The shown description of an open quest: its current mission's (the first open one, else the last)
    // when useMission and it has missions, else its own.
    static QuestPtr DescriptionMission(const Progression::Quest::ILocationQuest& quest);

protected:
    void Subscribe(const Core::UI::Drawers::DrawerTarget& target) override;
    void Unsubscribe(const Core::UI::Drawers::DrawerTarget& target) override;
    void Draw(const Core::UI::Drawers::DrawerTarget& target) override;
    // The snapshot of the location's end popups.
    virtual void DrawInfo(const std::shared_ptr<LocationQuestInfo>& quest);
    virtual void DrawQuest(const QuestPtr& quest);

private:
    Tasks::Task<void> PlayCompleteAnimationAsync(Tasks::CancellationToken token);
    void UpdateQuest();

    bool _expanded = false;
    ExpandCallback _onExpand;
    CompleteAnimationCallback _onCompleteAnimation;
    QuestUpdatedCallback _onQuestUpdated;
    Engine::Subscription _questUpdated;
    Engine::Action<> _toggle{[this] { SetExpandState(!_expanded, false); }};
    Engine::Action<> _openPopup{[this] { OpenPopup(); }};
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
    // Shows the item's icon.
    Engine::Ref<Engine::Image> spriteImage;
    std::vector<Engine::Ref<Engine::GameObject>> collectedElements;
    std::vector<Engine::Ref<Engine::GameObject>> notCollectedElements;

    // Shows the icon of the item's visual description (looked up in the item storages); an item the
    // storages do not know shows none.
    void Init(const std::string& itemId);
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
    static std::optional<std::vector<std::string>> GetItemsIds(
        const Progression::Quest::ILocationQuest& quest);

    MissionEntryCollectLocationItem* Icon(const std::string& itemId) const;

protected:
    void DrawInfo(const std::shared_ptr<LocationQuestInfo>& quest) override;
    void DrawQuest(const QuestPtr& quest) override;

private:
    void BuildIcons(std::vector<std::string> ids);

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
