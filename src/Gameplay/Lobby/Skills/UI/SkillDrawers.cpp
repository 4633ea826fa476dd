/*
 * Binds skills, deck entries and config records to the cards of the skills screens, and runs the
 * merge confirmation. The entry drawers pass the skill on to a nested card drawer; listeners are
 * added in Subscribe and taken off in Unsubscribe, and they read the current Target when they
 * fire. The merge popup gets its price and its button action from one SkillsMerge object, which
 * its view model creates on first use and then keeps.
 */
#include "Gameplay/Lobby/Skills/UI/SkillDrawers.h"

#include <string>
#include <utility>

#include "Gameplay/Battle/Skills/SkillCountPair.h"
#include "Gameplay/Interfaces/ISkillsManager.h"
#include "Gameplay/Items/View/ItemTooltip.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Lobby::Skills::UI {

// ---- deck entry ----

void DeckSkillCountPairDrawer::Draw(const std::shared_ptr<Battle::Skills::SkillCountPair>& entry) {
    // A null entry binds null to the card, while WriteCount leaves the count label as it is.
    if (auto* card = deckSkillDrawer.Get()) card->Bind(entry ? entry->SkillData() : nullptr);
    WriteCount();
}

void DeckSkillCountPairDrawer::WriteCount() {
    // Reads Target() because the count callback has no entry to pass. Draw therefore relies on
    // Target() already being the entry it was given.
    auto entry = Target();
    if (auto* text = countText.Get(); text && entry)
        text->SetText(std::to_string(entry->CountObservable().Value()));
}

void DeckSkillCountPairDrawer::Subscribe(const std::shared_ptr<Battle::Skills::SkillCountPair>& entry) {
    // The subscription is kept in _count so that Unsubscribe can end it; the callback holds a bare
    // this and must not fire after the drawer is gone.
    if (entry)
        _count =
            entry->CountObservable().OnValueChanged.Subscribe([this](const std::uint32_t&) { WriteCount(); });
}

void DeckSkillCountPairDrawer::Unsubscribe(const std::shared_ptr<Battle::Skills::SkillCountPair>&) {
    _count.Unsubscribe();
}

void DeckSkillCountPairDrawer::SetState(Battle::Skills::SkillsCategory category) {
    using Battle::Skills::SkillsCategory;
    SetAllActive(activeStateObjects, category == SkillsCategory::Active);
    SetAllActive(inactiveStateObjects, category == SkillsCategory::Inactive);
    SetAllActive(deactivatedStateObjects, category == SkillsCategory::Deactivated);
    // Stays 0, fully transparent, for a value outside the three categories. With the default
    // fields, Inactive gives 0.5 and Deactivated 0.3.
    float alpha = 0.0f;
    switch (category) {
        case SkillsCategory::Active:
            alpha = activeAlpha;
            break;
        case SkillsCategory::Inactive:
            alpha = inactiveAlpha;
            break;
        case SkillsCategory::Deactivated:
            alpha = deactivatedAlpha;
            break;
    }
    if (auto* group = canvasGroup.Get()) group->SetAlpha(alpha);
}

// ---- deck slot ----

void ActiveSkillSlotDrawer::Draw(const std::shared_ptr<Battle::Skills::ActiveSlotData>& target) {
    // A slot without data and a slot whose data has no entry both take the empty look.
    const auto entry = target ? target->SkillCountPair : nullptr;
    auto* selected = selectedSkillDrawer.Get();
    if (selected != nullptr) {
        selected->GetGameObject()->SetActive(entry != nullptr);
        // An empty slot only hides the card and does not rebind it, so the drawer keeps its last
        // entry until a new one comes.
        if (entry) selected->Bind(entry);
    }
    if (auto* inactive = inactiveState.Get()) inactive->SetActive(entry == nullptr);
    // The locked mark is only ever switched off here, and only for an empty slot; with an entry
    // its state is left alone.
    if (!entry)
        if (auto* locked = lockedByEarnRatioState.Get()) locked->SetActive(false);
}

// ---- inventory card ----

void InventorySkillDrawer::Initialize(bool /*isLockedByLimit*/, bool isLockedByClan,
                                      SkillAction onSelectButtonClicked, SkillAction onAddButtonClicked) {
    // The button listeners look these members up at the moment of a click, so Initialize may run
    // before or after binding, and calling it again replaces the callbacks without touching the
    // listeners.
    _onSelectButtonClicked = std::move(onSelectButtonClicked);
    _onAddButtonClicked = std::move(onAddButtonClicked);
    SetAllActive(lockedByClanObjects, false);
    SetAllActive(lockedByLimitObjects, false);
    SetAllActive(availableStateObjects, !isLockedByClan);
    // Comes last, so that an object listed under both the available and the clan lock looks still
    // ends up shown.
    if (isLockedByClan) SetAllActive(lockedByClanObjects, true);
}

void InventorySkillDrawer::SetAddButtonActive(bool isActive) {
    if (auto* object = addButtonObject.Get()) object->SetActive(isActive);
}

void InventorySkillDrawer::SetInfoButtonActive(bool isActive) {
    if (auto* object = selectButtonObject.Get()) object->SetActive(isActive);
}

void InventorySkillDrawer::Draw(const std::shared_ptr<Battle::Skills::SkillCountPair>& entry) {
    if (auto* card = skillDataDrawer.Get()) card->Bind(entry ? entry->SkillData() : nullptr);
}

void InventorySkillDrawer::Subscribe(const std::shared_ptr<Battle::Skills::SkillCountPair>&) {
    // _select and _add are members so that Unsubscribe can hand RemoveListener the very objects
    // added here; a lambda made on the spot could not be matched again.
    if (auto* button = selectButton.Get()) button->OnClick().AddListener(_select);
    if (auto* button = addButton.Get()) button->OnClick().AddListener(_add);
}

void InventorySkillDrawer::Unsubscribe(const std::shared_ptr<Battle::Skills::SkillCountPair>&) {
    if (auto* button = selectButton.Get()) button->OnClick().RemoveListener(_select);
    if (auto* button = addButton.Get()) button->OnClick().RemoveListener(_add);
}

void InventorySkillDrawer::Call(const SkillAction& action) {
    // The local pointer keeps the entry alive through the call, even if the action binds this card
    // to another one.
    auto entry = Target();
    if (!action || !entry) return;
    // The action may rebind this card (a redraw of its screen): it gets its own copy.
    auto run = action;
    run(entry->SkillData());
}

// ---- records ----

void SkillLevelDrawer::Draw(const std::shared_ptr<const Battle::Skills::SkillRarity>& rarity) {
    auto* drawer = iconDrawer.Get();
    if (drawer == nullptr) return;
    // A missing rarity or icon binds null to the sprite drawer, so the mark of the previous rarity
    // is not kept as the bound value.
    drawer->Bind(rarity && rarity->icon ? Items::View::NamedSprite(rarity->icon->Name()) : nullptr);
}

template <class TRecord>
void SkillsDeckRecordDrawer<TRecord>::Draw(const std::shared_ptr<const TRecord>& record) {
    // Unlike the rarity mark, a null record changes nothing: sprites and texts keep what they
    // showed.
    if (!record) return;
    for (const auto& drawer : spriteDrawers)
        if (auto* live = drawer.Get()) live->Bind(Items::View::NamedSprite(record->Icon));
    for (const auto& text : texts)
        if (auto* live = text.Get()) live->SetTerm(record->Localization);
}

// The template's Draw is defined in this source file, so other files can link only against the
// record types instantiated here. A further record type needs its own line.
template class SkillsDeckRecordDrawer<Battle::Skills::SkillsDeckCategory>;
template class SkillsDeckRecordDrawer<Battle::Skills::SkillsDeckType>;

// ---- merge confirmation ----

SkillsMergePopupViewModel::SkillsMergePopupViewModel(SkillPtr fromSkillData, SkillPtr toSkillData,
                                                     std::shared_ptr<ISkillsManager> skillsManager,
                                                     std::shared_ptr<Player::PlayerInfo> playerInfo)
    : BasePopupViewModel(nullptr),
      FromSkillData(std::move(fromSkillData)),
      ToSkillData(std::move(toSkillData)),
      _skillsManager(std::move(skillsManager)),
      _playerInfo(std::move(playerInfo)) {}

// Built here and not in the constructor, because shared_from_this works only once a shared_ptr
// owns the model; otherwise it throws std::bad_weak_ptr. Later calls return the same object, so
// the price drawn and the merge run on a click belong together.
const std::shared_ptr<SkillsMerge>& SkillsMergePopupViewModel::Merge() {
    if (_merge) return _merge;
    // The close callback ends up in the screens handed to the merge, which this model owns. A
    // strong pointer in it could close an ownership ring and keep the model alive for good.
    std::weak_ptr<SkillsMergePopupViewModel> weak = shared_from_this();
    auto screens = SkillInfoMerge::ScreenManagerScreens(
        [weak] {
            if (auto self = weak.lock()) self->ProcessClickClose();
        },
        _skillsManager, _playerInfo);
    _merge = std::make_shared<SkillsMerge>(FromSkillData, ToSkillData, _skillsManager,
                                           _playerInfo->Inventory(), std::move(screens));
    return _merge;
}

void SkillsMergePopupView::Draw(const std::shared_ptr<SkillsMergePopupViewModel>& viewModel) {
    if (!viewModel) return;
    const auto& merge = viewModel->Merge();
    // Both cards get a temporary entry with a count of 1, not the one from the inventory, so a
    // count label shows 1 however many copies are held.
    if (auto* drawer = fromSkillDrawer.Get())
        drawer->Bind(std::make_shared<Battle::Skills::SkillCountPair>(viewModel->FromSkillData, 1));
    if (auto* drawer = toSkillDrawer.Get())
        drawer->Bind(std::make_shared<Battle::Skills::SkillCountPair>(viewModel->ToSkillData, 1));
    // Only the first item of the price is shown; with an empty price the drawer is not bound at
    // all.
    if (auto* price = mergePrice.Get(); price && !merge->UpgradePrice.empty())
        price->Bind(std::make_shared<Items::InventoryItemPair>(merge->UpgradePrice.front()));
    // HasPrice is read once per draw, so the button does not follow later changes until the popup
    // is drawn again.
    if (auto* button = mergeButton.Get()) button->SetInteractable(merge->HasPrice);
}

void SkillsMergePopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    SubscribeButton(mergeButton.Get(), [this] {
        // Forget() lets the merge run on without this handler waiting for its result.
        if (auto viewModel = Target()) viewModel->Merge()->ProcessClickMerge().Forget();
    });
}

}  // namespace Gameplay::Lobby::Skills::UI
