/*
 * Draws a mission list's entries, live quests and end-of-location snapshots alike, and stages the
 * item icons of collect quests. Draw picks the path by the kind of bound target, and the
 * collect-items entry extends both paths by building its icons at the first draw that yields item
 * ids. Quest updates arrive through a subscription held while a live quest is bound; they drive
 * the animator and are passed on to the list through callbacks. The animated entry works on those
 * icons, so it must be drawn before a reveal or a flight is started. Both run as coroutines tied
 * to the entry's destroy token, and a flight reports its end through OnItemsCollected, not through
 * its task.
 */
#include "Gameplay/Location/UI/MissionEntries.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <typeinfo>

#include "Core/App.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Prefab.h"
#include "Engine/Ref.h"
#include "Engine/Tween.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Items/InventoryItemVisualConfig.h"
#include "Gameplay/Items/View/ItemTooltip.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Gameplay/Progression/UI/Popup/QuestsPopup.h"
#include "Network/GrainInterfaces/QuestConditionFactory.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/Extensions/SceneObjectExtensions.h"

namespace Gameplay::Location::UI {

namespace {

Tasks::Task<void> Wait(int milliseconds, Tasks::CancellationToken token) {
    co_await Tasks::Delay(std::chrono::milliseconds(milliseconds), Tasks::DelayType::DeltaTime, token);
}

// The server's word on the current location's actor; an actor it does not know counts as not collected.
bool InteractedOnServer(const std::string& actorId) {
    // Without a session, a location manager or loaded progress the answer is false, so the icon
    // shows as not collected.
    auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    auto manager = instance ? instance->Services().TryGetService<LocationManager>() : nullptr;
    if (!manager || !manager->CurrentLocationProgress()) return false;
    const auto& progress = *manager->CurrentLocationProgress();
    // Ids are searched across the five lists in this order and the first match decides; a later
    // entry with the same id is not looked at.
    for (const auto* list : {&progress.LocationItems, &progress.InteractiveObjects, &progress.Enemies,
                             &progress.Victims, &progress.ActionPoints})
        for (const auto& entity : *list)
            if (entity.Id == actorId)
                return entity.Interacted == GameShared::Location::Data::InteractedStatus::Interacted;
    return false;
}

}  // namespace

// ---- the entry ----

MissionEntry::QuestPtr MissionEntry::Quest() const {
    // The bound type is compared exactly, so a snapshot yields nullptr here just as a live quest
    // does in Info. At most one of the two is ever set, and callers use that to tell the binding
    // apart.
    const auto& target = Target();
    if (!target || target.Type() != typeid(Progression::Quest::ILocationQuest)) return nullptr;
    return target.As<Progression::Quest::ILocationQuest>();
}

std::shared_ptr<LocationQuestInfo> MissionEntry::Info() const {
    const auto& target = Target();
    if (!target || target.Type() != typeid(LocationQuestInfo)) return nullptr;
    return target.As<LocationQuestInfo>();
}

// Asks the live quest first and falls back to the snapshot, so callers need not know which kind is
// bound.
bool MissionEntry::Completed() const {
    if (const auto quest = Quest()) return quest->Completed();
    const auto info = Info();
    return info && info->Completed;
}

// The length is capped at 150 and turned into a float before 50 is taken off, so the unsigned
// value cannot wrap. A length of 100 gives over = 50 and a speed of 1.5 - 0.85 * 0.5 = 1.075.
// Below 50 the formula would rise above 1.5; SetExpandState only asks for texts longer than
// LongTextLength.
float MissionEntry::TextScrollSpeed(std::size_t length) {
    const float over = static_cast<float>(std::min<std::size_t>(length, 150)) - 50.0f;
    return 1.5f - 0.85f * std::min(1.0f, over / 100.0f);
}

// With missions done, open, open it returns the second; with all of them done it returns the last,
// so the text does not vanish at the end. nullptr means the quest has no missions, and DrawQuest
// then uses the quest's own description.
MissionEntry::QuestPtr MissionEntry::DescriptionMission(const Progression::Quest::ILocationQuest& quest) {
    const auto& missions = quest.Missions();
    if (missions.empty()) return nullptr;
    for (const auto& mission : missions)
        if (!mission->Completed()) return mission;
    return missions.back();
}

// Only a live quest gets listeners. A snapshot never changes by itself, so its entry returns early
// and its buttons stay unconnected.
void MissionEntry::Subscribe(const Core::UI::Drawers::DrawerTarget& target) {
    UIDrawer<>::Subscribe(target);
    const auto quest = Quest();
    if (!quest) return;
    // The handler captures this, so the subscription is kept in a member and dropped in
    // Unsubscribe before another quest is bound or the entry goes away.
    _questUpdated =
        quest->OnQuestUpdated.Subscribe([this](Progression::Quest::ILocationQuest&) { UpdateQuest(); });
    if (auto* button = expandButton.Get()) button->OnClick().AddListener(_toggle);
    if (auto* button = openPopupButton.Get()) button->OnClick().AddListener(_openPopup);
}

void MissionEntry::Unsubscribe(const Core::UI::Drawers::DrawerTarget& target) {
    UIDrawer<>::Unsubscribe(target);
    _questUpdated.Unsubscribe();
    // The listeners are the member actions _toggle and _openPopup rather than fresh lambdas, so
    // that the same objects added in Subscribe can be named for removal.
    if (auto* button = expandButton.Get()) button->OnClick().RemoveListener(_toggle);
    if (auto* button = openPopupButton.Get()) button->OnClick().RemoveListener(_openPopup);
}

// An update changes only the completed look and plays the progress animation; texts, bars and pips
// are not redrawn by this method. The list's callback comes last, when the animator already has
// the new state.
void MissionEntry::UpdateQuest() {
    SetCompleteState(Completed(), true);
    if (_onQuestUpdated) _onQuestUpdated(*this);
}

// An empty target leaves the last drawn content in place. The snapshot is tested first, and
// whatever else is bound is taken as a live quest.
void MissionEntry::Draw(const Core::UI::Drawers::DrawerTarget& target) {
    if (!target) return;
    if (target.Type() == typeid(LocationQuestInfo)) {
        DrawInfo(target.As<LocationQuestInfo>());
        return;
    }
    DrawQuest(target.As<Progression::Quest::ILocationQuest>());
}

// A null snapshot is drawn as incomplete. No progress trigger is fired, since drawing shows a
// state and does not report a change.
void MissionEntry::DrawInfo(const std::shared_ptr<LocationQuestInfo>& quest) {
    const bool completed = quest && quest->Completed;
    Utils::Extensions::SceneObjectExtensions::SetActive(incompleteElements, !completed);
    Utils::Extensions::SceneObjectExtensions::SetActive(completeElements, completed);
    SetCompleteState(completed, false);
}

void MissionEntry::DrawQuest(const QuestPtr& quest) {
    if (!quest) return;
    const bool completed = quest->Completed();
    if (auto* live = title.Get()) live->SetTerm(quest->Name());
    // Stays empty unless this draw has a reason to open the entry; an empty value keeps the
    // present expand state further down.
    std::optional<bool> expand;
    if (auto* live = description.Get()) {
        if (completed) {
            // Struck through from the translation each time, so a redraw does not wrap it twice.
            live->SetEnabled(true);
            // The order matters: the term is set while the localizer is enabled, the translated
            // text is read, and only then is the localizer switched off and the marked-up text
            // written.
            live->SetTerm(quest->Description());
            const std::string shown = live->ShownText();
            live->SetEnabled(false);
            if (auto* text = descriptionText.Get()) text->SetText("<s>" + shown + "</s>");
            expand = true;
        } else {
            // An earlier draw of a completed quest may have left the localizer off, so it is
            // switched on again before a term is set.
            live->SetEnabled(true);
            auto mission = useMissionDescription ? DescriptionMission(*quest) : nullptr;
            if (mission) {
                live->SetTerm(mission->Description());
                // The last shown mission is remembered on the quest, not on the entry, so a newly
                // built entry does not open again for a mission already shown. The entry opens by
                // itself once when the current mission changes, and later draws leave the player's
                // choice alone.
                if (mission != quest->LastShownMission()) {
                    quest->SetLastShownMission(mission);
                    expand = true;
                }
            } else {
                live->SetTerm(quest->Description());
            }
        }
    }
    if (auto* live = progressText.Get())
        live->SetText(Engine::Format(progressFormat, quest->CurrentProgress(), quest->Target()));
    if (auto* live = icon.Get()) {
        const auto sprite = quest->Icon();
        live->GetGameObject()->SetActive(sprite != nullptr);
        live->SetSprite(sprite && !sprite->Name().empty() ? Items::View::NamedSprite(sprite->Name())
                                                          : nullptr);
    }
    Utils::Extensions::SceneObjectExtensions::SetActive(incompleteElements, !completed);
    Utils::Extensions::SceneObjectExtensions::SetActive(completeElements, completed);
    // A target of zero would divide by zero, so the bars stay empty. Otherwise 3 of 4 gives a fill
    // of 0.75.
    const float fill = quest->Target() == 0 ? 0.0f
                                            : static_cast<float>(quest->CurrentProgress()) /
                                                  static_cast<float>(quest->Target());
    for (const auto& bar : progressBars)
        if (auto* live = bar.Get()) live->SetFillAmount(fill);
    // Must come after the description is written, because SetExpandState measures the text to
    // decide whether it scrolls.
    SetExpandState(expand.value_or(_expanded), true);
    SetCompleteState(completed, false);
    if (auto* pips = missionProgressesDrawer.Get()) {
        // A single-step quest gets no pips; clearing also removes those left from a quest drawn
        // earlier.
        if (quest->Target() > 1)
            pips->Draw(quest->CurrentProgress(), quest->Target());
        else
            pips->Clear();
    }
    if (auto* button = openPopupButton.Get()) {
        // Checked at each draw, so unlocking the journal shows on the button only after the next
        // draw. OpenPopup checks the lock again for itself.
        auto service = GameplayFlow::TryGameplayService<Progression::Quest::IQuestService>();
        button->SetInteractable(service && service->IsQuestJournalUnlocked());
    }
}

// The list hears only of real changes, but the animator and the canvas group are set on each call,
// because a redraw may have brought a text of another length. The new state is stored before the
// callback, so a listener that reads Expanded() sees the new value.
void MissionEntry::SetExpandState(bool isExpanded, bool expandBlocker) {
    const bool changed = isExpanded != _expanded;
    _expanded = isExpanded;
    if (changed && _onExpand) _onExpand(*this, isExpanded, expandBlocker);
    if (auto* live = animator.Get()) {
        live->SetBool(ExpandedBool, isExpanded);
        if (auto* text = descriptionText.Get()) {
            const std::size_t length = text->GetText().size();
            const bool longText = length > LongTextLength;
            live->SetBool(LongTextBool, longText);
            if (longText) live->SetFloat(TextScrollSpeedFloat, TextScrollSpeed(length));
        }
    }
    if (auto* group = canvasGroup.Get()) {
        // A collapsed entry must not catch clicks meant for what lies beneath it, so its group
        // takes input only while expanded.
        group->SetInteractable(isExpanded);
        group->SetBlocksRaycasts(isExpanded);
    }
}

// The navigation panel is moved to the quests screen before the popup is shown. A missing panel
// only skips that step, and without a location manager the popup gets an empty list of location
// quests but still opens on the bound one.
void MissionEntry::OpenPopup() {
    const auto quest = Quest();
    auto service = GameplayFlow::TryGameplayService<Progression::Quest::IQuestService>();
    if (!quest || !service || !service->IsQuestJournalUnlocked()) return;
    auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    if (auto* navigation = instance ? instance->NavigationPanel() : nullptr)
        navigation->SetNavigationScreen(Lobby::Navigation::LobbyScreenType::Quests);
    auto ui = Core::App::UIManager();
    if (!ui) return;
    auto locations = GameplayFlow::TryGameplayService<LocationManager>();
    Progression::UI::Popup::QuestsPopupViewModel::Dependencies dependencies{
        service,
        locations ? Progression::UI::Popup::QuestsPopupViewModel::CurrentLocationQuests(*locations, *service)
                  : std::vector<QuestPtr>{},
        GameplayFlow::TryGameplayService<Tutorial::ITutorialManager>()};
    ui->ViewShow<Progression::UI::Popup::QuestsPopupView, Progression::UI::Popup::QuestsPopupViewModel>(
        Progression::UI::Popup::QuestsPopupViewModel::ViewId,
        std::make_shared<Progression::UI::Popup::QuestsPopupViewModel>(std::move(dependencies), quest));
}

// Draws pass false for upgradeProgress, which sets the look without replaying anything; quest
// updates pass true. The bool is set before the triggers, so the animator already knows the final
// state when they fire. Without an animator nothing happens, and the completion callbacks are not
// called either.
void MissionEntry::SetCompleteState(bool isCompleted, bool upgradeProgress) {
    auto* live = animator.Get();
    if (live == nullptr) return;
    live->SetBool(IsCompletedBool, isCompleted);
    if (!upgradeProgress) return;
    live->SetTrigger(UpdateProgressTrigger);
    if (!isCompleted) return;
    live->SetTrigger(CompletedUpdateProgressTrigger);
    // Not awaited, so the caller goes on at once; the destroy token ties the pending delay to the
    // entry's life.
    PlayCompleteAnimationAsync(DestroyCancellationToken()).Forget();
}

// The two callbacks bracket a fixed delay of completeAnimationDuration seconds. The animator is
// not asked when its clip ends, so the duration has to match the clip.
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

void MissionEntryCollectLocationItem::Init(const std::string& itemId) {
    _itemId = itemId;
    auto* image = spriteImage.Get();
    if (image == nullptr) return;
    std::shared_ptr<Engine::Sprite> sprite;
    // A failing lookup is logged and leaves the sprite null, so one bad item cannot stop the whole
    // entry from being drawn. The null sprite is still assigned below, which clears a former icon.
    try {
        auto storages = ::Core::App::ItemStorages();
        const auto visual = storages ? storages->GetInventoryItem(itemId) : nullptr;
        sprite = visual ? visual->IconSprite() : nullptr;
    } catch (const std::exception& error) {
        Engine::Debug::LogError("MissionEntryCollectLocationItem no icon for " + itemId + ": " +
                                error.what());
    }
    image->SetSprite(std::move(sprite));
}

// Sets the still look only: full or 0.2 opacity and the matching elements. The animator is driven
// separately by SetAnimationState, and the reveal calls both.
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

// Raises OnAnimateMove before it returns, so whoever moves the icon must have subscribed before
// this call.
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
    // A quest without missions is judged by its own condition. An absent result means it collects
    // nothing, while an empty list means a collect quest that names no actors.
    if (quest.Missions.empty()) {
        if (!collects(quest)) return std::nullopt;
        return quest.ActorIds;
    }
    if (!collects(quest.Missions.front())) return std::nullopt;
    std::vector<std::string> ids;
    // Ids are joined in mission order: missions with {a, b} and {c} give a, b, c. That order is
    // also the order of the icons and of their reveal.
    for (const auto& mission : quest.Missions) {
        if (!collects(mission)) throw std::bad_cast();
        ids.insert(ids.end(), mission.ActorIds.begin(), mission.ActorIds.end());
    }
    return ids;
}

std::optional<std::vector<std::string>> CollectLocationItemsMissionEntry::GetItemsIds(
    const Progression::Quest::ILocationQuest& quest) {
    using Collect = GrainInterfaces::QuestConditionFactory::CollectLocationItemsQuestCondition;
    // Same rules as for a snapshot, but the kind is read from the condition object's type instead
    // of its name. A null condition fails the cast and counts as not collecting.
    const auto& missions = quest.Missions();
    if (missions.empty()) {
        const auto* condition = dynamic_cast<const Collect*>(quest.Condition().get());
        if (condition == nullptr) return std::nullopt;
        return condition->ActorIds;
    }
    if (dynamic_cast<const Collect*>(missions.front()->Condition().get()) == nullptr) return std::nullopt;
    std::vector<std::string> ids;
    for (const auto& mission : missions) {
        const auto* condition = dynamic_cast<const Collect*>(mission->Condition().get());
        if (condition == nullptr) throw std::bad_cast();
        ids.insert(ids.end(), condition->ActorIds.begin(), condition->ActorIds.end());
    }
    return ids;
}

MissionEntryCollectLocationItem* CollectLocationItemsMissionEntry::Icon(const std::string& itemId) const {
    const auto it = _itemIdToDrawerMapping.find(itemId);
    return it == _itemIdToDrawerMapping.end() ? nullptr : it->second.Get();
}

void CollectLocationItemsMissionEntry::DrawInfo(const std::shared_ptr<LocationQuestInfo>& quest) {
    MissionEntry::DrawInfo(quest);
    // itemsToCollect doubles as the built flag; without this check each redraw would add another
    // set of icons to the container.
    if (!quest || itemsToCollect) return;
    if (auto ids = GetItemsIds(*quest)) BuildIcons(std::move(*ids));
}

void CollectLocationItemsMissionEntry::DrawQuest(const QuestPtr& quest) {
    MissionEntry::DrawQuest(quest);
    if (!quest || itemsToCollect) return;
    if (auto ids = GetItemsIds(*quest)) BuildIcons(std::move(*ids));
}

void CollectLocationItemsMissionEntry::BuildIcons(std::vector<std::string> ids) {
    // Stored before the template is checked, so the ids are known, and the build counts as done,
    // even when there is no template to copy.
    itemsToCollect = std::move(ids);
    auto* templ = missionEntryTemplate.Get();
    if (templ == nullptr) return;
    for (const auto& id : *itemsToCollect) {
        auto* object = Engine::Instantiate(*templ->GetGameObject(), container.Get());
        object->SetActive(true);
        auto* icon = object->GetComponent<MissionEntryCollectLocationItem>();
        icon->Init(id);
        // New icons start as not collected; a later reveal or SetDefaultState shows the real
        // state.
        icon->SetState(false);
        _itemIdToDrawerMapping[id] = icon;
    }
}

// ---- the animated collect-items entry ----

bool CollectLocationItemsMissionEntryAnimated::IsCollected(const std::string& itemId) const {
    return _collectedTest ? _collectedTest(itemId) : InteractedOnServer(itemId);
}

// Puts the icons in one state at once without the collect trigger, as a starting point for a timed
// reveal. Before the first draw of a collect quest there are no items and nothing happens.
void CollectLocationItemsMissionEntryAnimated::SetDefaultState(bool state) {
    if (!itemsToCollect) return;
    for (const auto& id : *itemsToCollect) {
        if (auto* icon = Icon(id)) {
            icon->SetState(state);
            icon->SetAnimationState(state, false);
        }
    }
}

// The id is taken by value because the coroutine outlives the caller's expression. The icon is
// looked up after the wait, since it may be gone by then.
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
    // Works on a copy, so the loops stay valid across the waits even if the member changes.
    const auto items = itemsToCollect.value_or(std::vector<std::string>{});
    if (overrideState) {
        for (const auto& id : items) co_await DrawItemAsync(id, state, token);
        co_return;
    }
    std::vector<std::string> collected;
    std::vector<std::string> open;
    // All items are tested before the first one is shown, so an item collected during the reveal
    // does not change groups. With the default delays, two collected items and one open one appear
    // at about 400, 600 and 1300 ms: 200 at the start, 200 before each item and 500 between the
    // groups.
    for (const auto& id : items) (IsCollected(id) ? collected : open).push_back(id);
    for (const auto& id : collected) co_await DrawItemAsync(id, true, token);
    co_await Wait(showDelayMilliseconds, token);
    for (const auto& id : open) co_await DrawItemAsync(id, false, token);
}

// The task ends once the last icon has been sent off, not when it lands; wait for OnItemsCollected
// to know that the flight is over.
Tasks::Task<void> CollectLocationItemsMissionEntryAnimated::AnimateCollectItemsAsync(
    Engine::RectTransform* target) {
    const auto token = DestroyCancellationToken();
    const auto items = itemsToCollect.value_or(std::vector<std::string>{});
    _animatedEntries.clear();
    std::vector<MissionEntryCollectLocationItem*> icons;
    for (const auto& id : items)
        if (auto* icon = Icon(id)) icons.push_back(icon);
    // Set before any icon is started, because Arrived compares against it and the first icons can
    // land while later ones are still waiting to leave.
    _expectedIcons = icons.size();
    // Nothing to fly: the flight is over before it starts, or whoever waits for it would wait forever.
    if (icons.empty() || target == nullptr) {
        OnItemsCollected.Invoke(*this);
        co_return;
    }
    // The target's position is read once, so all icons fly to the same point even if the target
    // moves meanwhile.
    const Engine::Vector3 to = target->Position();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        auto* icon = icons[i];
        // The handler needs its own subscription to end itself after one call, but that value
        // exists only once Subscribe has returned; the shared slot lets it be filled in
        // afterwards.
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
        // The length check avoids dividing by zero when the icon already sits on the target. From
        // (0, 0, 0) to (3, 4, 0) the distance is 5 and 3 / 5 = 0.6, so the icon goes right; a
        // target straight above gives 0 and goes left.
        if (distance > 1e-5f && dx / distance > 0.0f) {
            icon->AnimateCollectRight();
        } else {
            icon->AnimateCollectLeft();
        }
        // Staggers the starts by 100 ms, with no wait after the last: three icons leave at about
        // 0, 100 and 200 ms.
        if (i + 1 < icons.size()) co_await Wait(100, token);
    }
}

void CollectLocationItemsMissionEntryAnimated::Move(MissionEntryCollectLocationItem& icon,
                                                    Engine::Vector3 to) {
    // The tween keeps a reference that is resolved again at each step, not a raw pointer, so an
    // icon that disappears in flight is skipped.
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
            // The entry is checked before Arrived touches its members, as the tween may end after
            // the entry is gone.
            if (self.Get() == nullptr) return;
            if (auto* live = moving.Get()) Arrived(*live);
        },
        Engine::TweenOptions{.tag = this});
}

void CollectLocationItemsMissionEntryAnimated::Arrived(MissionEntryCollectLocationItem& icon) {
    _animatedEntries.emplace_back(&icon);
    // Counts landings, whatever order the icons arrive in: with three icons the first two return
    // here and the third raises the event.
    if (_animatedEntries.size() < _expectedIcons) return;
    _animatedEntries.clear();
    // Cleared before the event is raised; otherwise a listener that starts a new flight at once
    // would lose the subscriptions just made for it.
    _moveSubscriptions.clear();
    OnItemsCollected.Invoke(*this);
}

}  // namespace Gameplay::Location::UI
