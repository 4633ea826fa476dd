/*
 * Runs the skill popups: the view models hold the skill, the rules and the callbacks, while the
 * views draw them and pass clicks back. The central path is merging. SkillInfoPopupView binds its
 * panel to a SkillInfoMerge, which asks the skills manager whether an upgrade is possible, awaits
 * the merge, closes the popup and opens a new one for the next level. Screens carries those
 * navigation steps as callbacks, so the merge classes do not name a popup in their merge code.
 * Listeners and subscriptions are added on subscribe and dropped on unsubscribe, so the two sides
 * must be changed together.
 */
#include "Gameplay/Lobby/Skills/UI/SkillPopups.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "Core/App.h"
#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Battle/Skills/SkillCountPair.h"
#include "Gameplay/Battle/Skills/SkillsUtils.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/ISkillsManager.h"
#include "Gameplay/Inventory/InventoryModel.h"
#if RV_DEVELOPER_COMMANDS
#include "Gameplay/Lobby/Skills/UI/SkillDebugDataPopup.h"
#endif
#include "Gameplay/NewBattle/Data/IBattleSkillVisual.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/Static/Core/EquipmentStatic.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/TaskExtensions.h"

namespace Gameplay::Lobby::Skills::UI {

// ---- skill required ----

SkillRequiredPopupViewModel::SkillRequiredPopupViewModel(SkillPtr skillData, bool hasSkill,
                                                         std::function<void(bool)> onConfirm,
                                                         std::shared_ptr<Player::PlayerInfo> playerInfo)
    : BasePopupViewModel(nullptr),
      SkillData(std::move(skillData)),
      HasSkill(hasSkill),
      _onConfirm(std::move(onConfirm)),
      _playerInfo(std::move(playerInfo)) {}

// Reports the player's decision to the caller, at most once.
void SkillRequiredPopupViewModel::Answer(bool confirmed) {
    // The waiting caller takes the first answer only.
    auto answer = std::exchange(_onConfirm, nullptr);
    // The member was emptied before this call, so if the callback closes the popup and Answer runs
    // again, the second call finds nothing to invoke.
    if (answer) answer(confirmed);
}

// The order matters: ProcessClickClose also answers, with false. Since true is sent first, that
// later answer is dropped; closing first would report a refusal for a confirmed click.
void SkillRequiredPopupViewModel::ClickConfirm(bool dontShowAgain) {
    // Writes the toggle's state either way, so confirming with the box unticked stores false.
    // Without a player info the choice is not stored, but the confirmation still goes through.
    if (_playerInfo) _playerInfo->AutoConfirmUseSkillForObstacles.SetValue(dontShowAgain);
    Answer(true);
    ProcessClickClose();
}

// Closing without confirming counts as a refusal, so a caller waiting for the answer is not left
// hanging. After a confirmation the call to Answer does nothing.
void SkillRequiredPopupViewModel::ProcessClickClose() {
    BasePopupViewModel::ProcessClickClose();
    Answer(false);
}

void SkillRequiredPopupView::OnEnable() {
    BasePopupView::OnEnable();
    // Clears the tick each time the view is enabled. The silent setter is used so that this reset
    // does not reach listeners as if the player had changed the toggle.
    if (auto* toggle = showAgainToggle.Get()) toggle->SetIsOnWithoutNotify(false);
}

void SkillRequiredPopupView::Draw(const std::shared_ptr<SkillRequiredPopupViewModel>& viewModel) {
    if (!viewModel) return;
    SetAllActive(hasNoSkillStateObjects, !viewModel->HasSkill);
    SetAllActive(hasSkillStateObjects, viewModel->HasSkill);
    if (auto* card = skillDataDrawer.Get()) card->Bind(viewModel->SkillData);
}

void SkillRequiredPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    SubscribeButton(confirmButton.Get(), [this] {
        auto viewModel = Target();
        auto* toggle = showAgainToggle.Get();
        // A missing toggle counts as unticked. The view model is fetched at click time, so the
        // handler acts on whatever is bound then.
        if (viewModel) viewModel->ClickConfirm(toggle != nullptr && toggle->IsOn());
    });
}

// ---- reward ----

SkillRewardPopupViewModel::SkillRewardPopupViewModel(SkillPtr skillReward, std::function<void()> afterHide)
    : BasePopupViewModel(nullptr, std::move(afterHide)), SkillReward(std::move(skillReward)) {}

void SkillRewardPopupView::Draw(const std::shared_ptr<SkillRewardPopupViewModel>& viewModel) {
    // Without a reward the card is left as it was, not bound to null.
    if (!viewModel || !viewModel->SkillReward) return;
    if (auto* card = skillDataDrawer.Get()) card->Bind(viewModel->SkillReward);
}

void SkillRewardPopupView::OnShow() {
    BasePopupView::OnShow();
    // The parameter name must match the one added in SkillLayouts::SkillReward.
    if (auto* live = animator.Get()) live->SetBool("isForceComplete", true);
}

// ---- database ----

SkillsDatabaseList::SkillsDatabaseList(const GameShared::Static::Statics& statics) {
    using GameShared::Static::Core::EquipmentStatic;
    using GameShared::Static::Core::SkillStatic;
    // Collects the ids of skills that equipment uses as its PvE perk, so the loop below can leave
    // them out of the database. A set makes repeated perks harmless and keeps the lookup per skill
    // cheap.
    std::unordered_set<GameShared::Config::SkillId> perks;
    for (const auto& equipment : statics.GetAll<EquipmentStatic>())
        if (equipment->PvePerk) perks.insert(equipment->PvePerk->StaticId);
    for (const auto& skill : statics.GetAll<SkillStatic>())
        if (!perks.contains(skill->StaticId))
            _skills.push_back(std::make_shared<Battle::Skills::StaticSkillData>(skill));
}

// Empty text returns the full list. Otherwise a skill matches when its static id contains the text
// anywhere, with case respected: "ire" finds "fire_ball", but "Ire" does not. The order of the
// full list is kept, and no match gives an empty vector.
std::vector<SkillPtr> SkillsDatabaseList::Filter(const std::string& text) const {
    if (text.empty()) return _skills;
    std::vector<SkillPtr> found;
    for (const auto& skill : _skills)
        if (skill->Id().StaticId.Str().find(text) != std::string::npos) found.push_back(skill);
    return found;
}

void DeckSkillDrawer::Draw(const std::shared_ptr<const Battle::Skills::ISkillData>& skill) {
    if (auto* card = skillDataDrawer.Get()) card->Bind(skill);
}

void DeckSkillDrawer::Subscribe(const std::shared_ptr<const Battle::Skills::ISkillData>&) {
    // Adds the stored _select member, the same one that Unsubscribe removes. A lambda written in
    // place here would leave Unsubscribe without a matching listener.
    if (auto* button = selectButton.Get()) button->OnClick().AddListener(_select);
}

void DeckSkillDrawer::Unsubscribe(const std::shared_ptr<const Battle::Skills::ISkillData>&) {
    if (auto* button = selectButton.Get()) button->OnClick().RemoveListener(_select);
}

// The skill is read at click time from the current target. With no skill bound, or no skills
// manager available, the click does nothing.
void DeckSkillDrawer::Select() {
    auto skill = Target();
    auto manager = GameplayFlow::TryGameplayService<ISkillsManager>();
    if (skill && manager) manager->OpenSkillInfoPopupView(*skill);
}

void SkillsDatabasePopupView::RefreshList() {
    auto viewModel = Target();
    auto* list = skillCollectionDrawer.Get();
    if (!viewModel || list == nullptr) return;
    auto* input = inputField.Get();
    // Filter returns a vector by value, so the list gets a new collection on each refresh and does
    // not share the view model's own one. A missing input field filters by empty text, which lists
    // everything.
    list->Bind(
        std::make_shared<std::vector<SkillPtr>>(viewModel->Filter(input ? input->GetText() : std::string())));
}

void SkillsDatabasePopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* input = inputField.Get()) input->OnValueChanged().AddListener(_textChanged);
}

// Undoes OnSubscribe in reverse order: the listener added last goes first, then the base class
// cleans up.
void SkillsDatabasePopupView::OnUnsubscribe() {
    if (auto* input = inputField.Get()) input->OnValueChanged().RemoveListener(_textChanged);
    BasePopupView::OnUnsubscribe();
}

// ---- info popup merging ----

SkillInfoMerge::SkillInfoMerge(std::shared_ptr<Battle::Skills::SkillCountPair> skillCountPair,
                               bool canInteract, std::shared_ptr<ISkillsManager> skillsManager,
                               Inventory::InventoryModel& inventory, Screens screens)
    : SkillCountPair(std::move(skillCountPair)),
      CanInteract(canInteract),
      UpgradePrice(skillsManager->UpgradePriceByLevel(SkillCountPair->SkillData()->Id().Level)),
      HasPrice(inventory.ContainsItems(UpgradePrice)),
      _skillsManager(std::move(skillsManager)),
      _screens(std::move(screens)) {}

bool SkillInfoMerge::IsMaxLevel() const {
    return _skillsManager->IsSkillMaxLevel(*SkillCountPair->SkillData());
}

// Tells whether the skill can go up a level and fills both counts on every path. Merging consumes
// level 1 copies, so the first count is taken from the level 1 entry of the same skill, whatever
// level this one has. The second is the number needed for the next level: for a skill at level 3
// the manager is asked about level 4.
bool SkillInfoMerge::CanMerge(std::int32_t& firstLevelSkillsCount,
                              std::int32_t& firstLevelSkillsToMerge) const {
    const auto& skill = *SkillCountPair->SkillData();
    const auto firstLevel = _skillsManager->GetOrCreateSkillCountPairBySkillId(
        GameShared::Config::SkillId(skill.Id().StaticId, 1));
    // A missing level 1 entry counts as zero copies.
    firstLevelSkillsCount = firstLevel ? static_cast<std::int32_t>(firstLevel->CountObservable().Value()) : 0;
    if (IsMaxLevel()) {
        // Nothing is needed at the top level. MergeClick compares the two counts, so a caller must
        // not take held >= need alone as permission to merge.
        firstLevelSkillsToMerge = 0;
        return false;
    }
    const auto need = _skillsManager->TryGetFirstLevelSkillsToUpgrade(skill.Rarity(), skill.Id().Level + 1);
    if (!need) {
        // With no requirement known for that level, the largest value keeps the need out of reach:
        // 5 held copies against 2147483647 makes MergeClick show the notice for missing skills.
        firstLevelSkillsToMerge = std::numeric_limits<std::int32_t>::max();
        return false;
    }
    firstLevelSkillsToMerge = static_cast<std::int32_t>(*need);
    // The manager has the final say, so the returned value is its verdict and not a comparison of
    // the two counts above.
    return _skillsManager->CanUpgrade(skill);
}

// Checks CanMerge again because a click can arrive when merging is not possible, for example at
// the maximum level. It does not test the price; MergeClick does that before calling.
Tasks::Task<void> SkillInfoMerge::ProcessMergeButtonClicked() {
    std::int32_t held = 0;
    std::int32_t need = 0;
    if (!CanMerge(held, need)) co_return;
    // The skill and the target id are worked out before the wait, since the code after it must not
    // read members. Level 2, for example, gives a target at level 3.
    const auto skill = SkillCountPair->SkillData();
    const GameShared::Config::SkillId target(skill->Id().StaticId, skill->Id().Level + 1);
    // The manager and the screens outlive the popup; this object may not.
    auto manager = _skillsManager;
    auto screens = _screens;
    const bool merged = co_await Utils::Extensions::ShowLoadingWhileExecuting(manager->MergeSkill(skill));
    // On failure the popup stays open and no new one is shown.
    if (!merged) co_return;
    // Closes this popup before opening the one for the merged skill. Each callback is optional and
    // is tested before the call.
    if (screens.closeThis) screens.closeThis();
    if (screens.showSkillInfo)
        screens.showSkillInfo(manager->GetOrCreateSkillCountPairBySkillId(target), true);
}

void SkillInfoMerge::ProcessFAQButtonClicked() {
    if (_screens.showFaq) _screens.showFaq();
}

// Both the manager and the source skill must be non-null, as the price is looked up here from the
// source skill's level. HasPrice is worked out once, at construction, and is not updated when the
// inventory changes.
SkillsMerge::SkillsMerge(SkillPtr fromSkillData, SkillPtr toSkillData,
                         std::shared_ptr<ISkillsManager> skillsManager, Inventory::InventoryModel& inventory,
                         SkillInfoMerge::Screens screens)
    : FromSkillData(std::move(fromSkillData)),
      ToSkillData(std::move(toSkillData)),
      UpgradePrice(skillsManager->UpgradePriceByLevel(FromSkillData->Id().Level)),
      HasPrice(inventory.ContainsItems(UpgradePrice)),
      _skillsManager(std::move(skillsManager)),
      _screens(std::move(screens)) {}

Tasks::Task<void> SkillsMerge::ProcessClickMerge() {
    // Manager, screens and target id are copied to locals before the wait, so closing the popup or
    // destroying this object does not affect the steps after it. The target comes from ToSkillData
    // here, not from adding one to the level.
    auto manager = _skillsManager;
    auto screens = _screens;
    const auto target = ToSkillData->Id();
    co_await Utils::Extensions::ShowLoadingWhileExecuting(manager->MergeSkill(FromSkillData));
    if (screens.closeThis) screens.closeThis();
    if (screens.showSkillInfo)
        screens.showSkillInfo(manager->GetOrCreateSkillCountPairBySkillId(target), true);
}

// ---- widgets ----

void CannotUpgradeSkillNotification::Show(bool isNotEnoughGlory) {
    // One reason is shown at a time, and it is chosen before the notice appears so that the
    // previous reason is not seen first.
    SetAllActive(notEnoughGloryFragments, isNotEnoughGlory);
    SetAllActive(notEnoughSkills, !isNotEnoughGlory);
    AnimatedNotificationView::Show();
}

// Writes either two separate texts or one text built from the format. For 3 of 10, the separate
// form puts "3" and "10" in their own labels. Missing widgets are skipped.
void CurrentOfTotalCounterView::Show(std::int32_t current, std::int32_t total) {
    if (separate) {
        if (auto* text = currentText.Get()) text->SetText(std::to_string(current));
        if (auto* text = totalText.Get()) text->SetText(std::to_string(total));
    } else if (auto* text = singleText.Get()) {
        text->SetText(Engine::Format(format, current, total));
    }
    // The casts keep the fraction: 3 of 10 gives 0.3, where integer division would give 0.
    if (auto* bar = progressBar.Get())
        bar->SetProgress(static_cast<float>(current) / static_cast<float>(total));
}

// ---- merge panel ----

void MergePanelView::Draw(const std::shared_ptr<SkillInfoMerge>& merge) {
    if (!merge) return;
    const bool isMax = merge->IsMaxLevel();
    std::int32_t held = 0;
    std::int32_t need = 0;
    const bool ok = merge->CanMerge(held, need);
    // Being able to merge takes three things: the manager's consent, a popup opened for
    // interaction, and the price in the inventory. With enough copies but no price, the panel
    // therefore shows "unavailable" and "enough skills" together.
    const bool affordable = ok && merge->CanInteract && merge->HasPrice;
    SetAllActive(availableMergeObjects, !isMax && affordable);
    SetAllActive(unavailableMergeObjects, !isMax && !affordable);
    SetAllActive(enoughSkillsObjects, !isMax && ok);
    SetAllActive(notEnoughSkillsObjects, !isMax && !ok);
    // At the maximum level the four groups above are all hidden, because each condition includes
    // !isMax.
    SetAllActive(maxLevelState, isMax);
    for (const auto& view : progressViews)
        if (auto* live = view.Get()) live->Show(held, need);
    // Only the count of the first price item is shown. An empty price gives an empty text, which
    // also avoids calling front() on an empty vector.
    const std::string price =
        merge->UpgradePrice.empty() ? std::string() : std::to_string(merge->UpgradePrice.front().Count());
    for (const auto& text : mergePrices)
        if (auto* live = text.Get()) live->SetText(price);
    const std::string level = std::to_string(merge->SkillCountPair->SkillData()->Id().Level);
    // Fills the {[lvl]} placeholder that SkillLayouts::SkillInfo puts in the label.
    for (const auto& text : localizationParamsManagers)
        if (auto* live = text.Get()) live->SetParameterValue("lvl", level);
}

void MergePanelView::Subscribe(const std::shared_ptr<SkillInfoMerge>&) {
    // Several buttons may share the one _click listener, and Unsubscribe must walk the same list
    // to remove it from each.
    for (const auto& button : mergeButtons)
        if (auto* live = button.Get()) live->OnClick().AddListener(_click);
}

void MergePanelView::Unsubscribe(const std::shared_ptr<SkillInfoMerge>&) {
    for (const auto& button : mergeButtons)
        if (auto* live = button.Get()) live->OnClick().RemoveListener(_click);
}

// Starts the merge or explains why it cannot start. With 4 copies held and 5 needed, the notice
// for missing skills appears; with 5 held and 5 needed but no price, the notice for missing glory
// appears.
void MergePanelView::MergeClick() {
    auto merge = Target();
    if (!merge) return;
    std::int32_t held = 0;
    std::int32_t need = 0;
    // The returned verdict is ignored on purpose of choosing a notice: the two counts show which
    // reason applies. ProcessMergeButtonClicked tests the verdict itself, so passing the
    // comparison below does not force a merge.
    merge->CanMerge(held, need);
    auto* notice = cannotUpgradeSkillNotification.Get();
    if (held >= need) {
        if (merge->HasPrice) {
            // The click handler cannot wait, so the task is started and left to finish by itself.
            merge->ProcessMergeButtonClicked().Forget();
            return;
        }
        if (notice) notice->Show(true);
    } else if (notice) {
        notice->Show(false);
    }
}

// ---- the info popup ----

SkillInfoPopupViewModel::SkillInfoPopupViewModel(
    std::shared_ptr<Battle::Skills::SkillCountPair> skillCountPair, bool canInteract,
    std::shared_ptr<ISkillsManager> skillsManager, std::shared_ptr<Player::PlayerInfo> playerInfo)
    : BasePopupViewModel(nullptr),
      _skillsManager(std::move(skillsManager)),
      _playerInfo(std::move(playerInfo)),
      _entry(std::move(skillCountPair)),
      _canInteract(canInteract) {}

// Supplies the callbacks that open real popups through the UI manager; how to close the current
// popup is left to the caller.
SkillInfoMerge::Screens SkillInfoMerge::ScreenManagerScreens(std::function<void()> closeThis,
                                                             std::shared_ptr<ISkillsManager> manager,
                                                             std::shared_ptr<Player::PlayerInfo> player) {
    Screens screens;
    screens.closeThis = std::move(closeThis);
    // Holds the manager and the player by shared pointer, because this callback runs after the
    // merge, when the popup that created it may be gone. The new view model receives the same two,
    // so the next merge can go on from there.
    screens.showSkillInfo = [manager, player](std::shared_ptr<Battle::Skills::SkillCountPair> entry,
                                              bool canInteract) {
        Core::App::RequireUIManager()->ViewShow<SkillInfoPopupView, SkillInfoPopupViewModel>(
            SkillInfoPopupViewModel::ViewId,
            std::make_shared<SkillInfoPopupViewModel>(std::move(entry), canInteract, manager, player));
    };
    screens.showFaq = [] {
        Core::App::RequireUIManager()->ViewShow<SkillsFAQPopupView, SkillsFAQPopupViewModel>(
            SkillsFAQPopupViewModel::ViewId, std::make_shared<SkillsFAQPopupViewModel>());
    };
    return screens;
}

// Builds the merge object on first use and returns the same one afterwards. It cannot be built in
// the constructor, because shared_from_this works only once a shared_ptr owns the view model. The
// player info must be non-null here, as its inventory is read.
const std::shared_ptr<SkillInfoMerge>& SkillInfoPopupViewModel::Merge() {
    if (_merge) return _merge;
    // The view model owns _merge, and _merge owns the close callback. A strong pointer in that
    // callback would form a cycle and keep both alive for good.
    std::weak_ptr<SkillInfoPopupViewModel> weak = shared_from_this();
    auto screens = SkillInfoMerge::ScreenManagerScreens(
        [weak] {
            if (auto self = weak.lock()) self->ProcessClickClose();
        },
        _skillsManager, _playerInfo);
    _merge = std::make_shared<SkillInfoMerge>(_entry, _canInteract, _skillsManager, _playerInfo->Inventory(),
                                              std::move(screens));
    return _merge;
}

void SkillInfoPopupView::Draw(const std::shared_ptr<SkillInfoPopupViewModel>& viewModel) {
    if (!viewModel) return;
    const auto& skill = *viewModel->SkillCountPair()->SkillData();
    const auto& visual = skill.Visual();
    // A mock visual marks a skill without real presentation data. Its name term is then not used:
    // the localized label is switched off and the static id is written to the plain text.
    const bool standBy = dynamic_cast<const NewBattle::MockBattleSkillVisual*>(&visual) != nullptr;
    if (auto* name = nameLocalization.Get()) {
        name->SetEnabled(!standBy);
        if (!standBy) name->SetTerm(visual.NameLocalizationKey());
    }
    if (auto* text = nameText.Get(); text && standBy) text->SetText(skill.Id().StaticId.Str());
    if (auto* card = skillDataDrawer.Get()) card->Bind(viewModel->SkillCountPair()->SkillData());
    if (auto* text = technicalInfoLocalization.Get())
        text->SetText(Battle::Skills::SkillsUtils::GetSkillTranslatedFormattedDescription(skill, true));
    if (auto* narrative = narrativeLocalizations.Get())
        narrative->SetTerm(visual.NarrativeDescriptionLocalizationKey());
    if (auto* tag = rarityTag.Get()) {
        // A rarity without a record leaves the tag as it was rather than breaking the popup.
        try {
            tag->Init(skill.Rarity());
        } catch (const std::out_of_range& error) {
            // The error is logged and drawing goes on, so the type tag and the merge panel below
            // are still filled.
            Engine::Debug::LogError(error.what());
        }
    }
    if (auto* tag = typeTag.Get()) tag->Init(skill.Deck());
    if (auto* panel = mergePanelView.Get()) {
        panel->Bind(viewModel->Merge());
        // Merge returns the same object each time, so the explicit Redraw makes the panel read the
        // counts again even when its target has not changed.
        panel->Redraw();
    }
}

void SkillInfoPopupView::Subscribe(const std::shared_ptr<SkillInfoPopupViewModel>& viewModel) {
    BasePopupView::Subscribe(viewModel);
    if (!viewModel) return;
    // The view redraws on two signals: a change of the decks and a change in the number of level 1
    // copies. Both callbacks capture this, so Unsubscribe has to drop them.
    _decksUpdated = viewModel->SkillsManager()->OnDecksUpdated.Subscribe([this] { Redraw(); });
    const auto& id = viewModel->SkillCountPair()->SkillData()->Id();
    // The level 1 entry is watched, not the shown one, because CanMerge counts copies there.
    // Keeping it in a member keeps the observed count alive while the subscription exists.
    _firstLevetSkillCountPair = viewModel->SkillsManager()->GetOrCreateSkillCountPairBySkillId(
        GameShared::Config::SkillId(id.StaticId, 1));
    if (_firstLevetSkillCountPair)
        _firstLevelCount = _firstLevetSkillCountPair->CountObservable().OnValueChanged.Subscribe(
            [this](const std::uint32_t&) { Redraw(); });
}

void SkillInfoPopupView::Unsubscribe(const std::shared_ptr<SkillInfoPopupViewModel>& viewModel) {
    _decksUpdated.Unsubscribe();
    _firstLevelCount.Unsubscribe();
    // Released after its subscription is dropped, so the count is not let go while still being
    // observed.
    _firstLevetSkillCountPair = nullptr;
    BasePopupView::Unsubscribe(viewModel);
}

void SkillInfoPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    SubscribeButton(faqButton.Get(), [this] {
        // Goes through Merge, which creates the merge object if drawing has not done so yet.
        if (auto viewModel = Target()) viewModel->Merge()->ProcessFAQButtonClicked();
    });
#if RV_DEVELOPER_COMMANDS
    SubscribeButton(debugButton.Get(), [this] { OnDebugButtonInfoClicked(); });
#endif
}

#if RV_DEVELOPER_COMMANDS
void SkillInfoPopupView::OnDebugButtonInfoClicked() {
    auto viewModel = Target();
    if (!viewModel) return;
    // Opens the debug popup for the skill shown here and passes on the same manager, so both
    // popups work on the same state.
    Core::App::RequireUIManager()->ViewShow<SkillDebugDataPopupView, SkillDebugDataPopupViewModel>(
        SkillDebugDataPopupViewModel::ViewId,
        std::make_shared<SkillDebugDataPopupViewModel>(viewModel->SkillCountPair()->SkillData(),
                                                       viewModel->SkillsManager()));
}
#endif

}  // namespace Gameplay::Lobby::Skills::UI
