/*
 * Draws dungeon stations and the small enemy items of the dungeon screens. The collection keeps
 * the click handler and context and passes them to each station view as it is created. The view
 * asks the service about its station and turns the answers into shown and hidden objects. Clicks
 * travel back from the button through the view to the collection.
 */
#include "Gameplay/Dungeons/UI/DungeonStationView.h"

#include "Engine/UI/RectTransform.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Dungeons/UI/IDungeonScreensEnvironment.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Network/GameShared/Static/Dungeon/DungeonScenarioStatic.h"

namespace Gameplay::Dungeons::UI {

namespace {

using GameShared::Config::DungeonEntryRole;

void ShowObject(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (auto* live = object.Get()) live->SetActive(shown);
}

}  // namespace

void DungeonStationView::Init(StationClicked onStationClicked, DungeonStationContext context) {
    _onStationClicked = std::move(onStationClicked);
    _context = std::move(context);
    // Must come after the context is stored, since Draw does nothing without a service.
    Redraw();
}

void DungeonStationView::Click() {
    if (const auto station = Target(); station && _onStationClicked) _onStationClicked(station);
}

void DungeonStationView::OnEnable() {
    UIDrawer::OnEnable();
    if (auto* button = pointButton.Get()) button->OnClick().AddListener(_click);
}

void DungeonStationView::OnDisable() {
    if (auto* button = pointButton.Get()) button->OnClick().RemoveListener(_click);
    UIDrawer::OnDisable();
}

void DungeonStationView::Draw(const std::shared_ptr<DungeonStationClientConfig>& station) {
    const auto& service = _context.service;
    if (!station || !service) return;
    const auto& id = station->StaticId;
    _isStart = service->IsStationOfRole(id, DungeonEntryRole::Start);
    _isFinish = service->IsStationOfRole(id, DungeonEntryRole::Finish);
    ShowObject(start, _isStart);
    ShowObject(finish, _isFinish);
    const bool isCompleted = service->IsStationCompleted(id);
    const bool isAvailable = service->IsStationAvailable(id);
    const auto* entry = service->GetScenarioEntry(id);
    _isResourceStation = DungeonService::IsResourceStation(entry);
    _isExitStation = DungeonService::IsExitStation(entry);
    // Only the start station ignores clicks; an unavailable one can still be pressed.
    if (auto* button = pointButton.Get()) button->SetInteractable(!_isStart);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(GetTransform()))
        rect->SetAnchoredPosition({station->PositionX, station->PositionY});
    // Cleared on each draw, so a view given another station does not keep the old icon state.
    _hasCustomIcon = false;
    _hasEnemyIcon = false;
    const auto& environment = _context.environment;
    // A custom icon wins over the enemy icon, and a resource station never gets an enemy icon even
    // if it has enemies.
    if (entry && !entry->Icon.empty()) {
        _hasCustomIcon = true;
        if (auto* image = generalIcon.Get(); image && environment)
            image->SetSprite(environment->Sprite(entry->Icon));
    } else if (entry && !_isResourceStation && !entry->Enemies.empty()) {
        _hasEnemyIcon = true;
        if (auto* image = enemyIcon.Get(); image && environment)
            image->SetSprite(
                environment->CharacterIcon(environment->EnemyVisualId(entry->Enemies.front().StaticId)));
    }
    // Comes after the role and icon flags are set, because SetState reads them.
    SetState(isCompleted, isAvailable);
    if (auto* rewards = rewardsView.Get())
        rewards->ShowRewards(entry ? Items::ItemPairArrayExtensions::ToInventoryItemPairs(entry->Reward.Items)
                                   : std::vector<Items::InventoryItemPair>{});
}

void DungeonStationView::SetState(bool isCompleted, bool isAvailable) {
    ShowObject(disabled, !isAvailable);
    ShowObject(available, isAvailable);
    ShowObject(completed, isCompleted);
    ShowObject(completedFrame, isCompleted);
    // These stations show neither an enemy nor rewards. A start station without a custom icon that
    // is no exit shows none of the four groups.
    if (_isStart || _hasCustomIcon || _isExitStation) {
        ShowObject(generalIconGroup, _hasCustomIcon);
        ShowObject(enemyIconGroup, false);
        ShowObject(exitIconGroup, _isExitStation);
        ShowObject(rewardsViewGroup, false);
    } else {
        ShowObject(generalIconGroup, false);
        ShowObject(enemyIconGroup, _hasEnemyIcon);
        ShowObject(exitIconGroup, false);
        // An enemy icon rules the rewards out. Without one, a resource station shows them from the
        // start and another station once completed.
        ShowObject(rewardsViewGroup, !_hasEnemyIcon && (isCompleted || _isResourceStation));
    }
}

void DungeonStationCollection::Init(StationClicked onStationClicked, DungeonStationContext context) {
    _onStationClicked = std::move(onStationClicked);
    // Only stored: views receive it in OnDrawerCreate, so this must run before they are created.
    _context = std::move(context);
}

void DungeonStationCollection::OnDrawerCreate(Core::UI::Drawers::UIDrawer<>* drawer, int /*index*/,
                                              int /*total*/) {
    if (auto* station = dynamic_cast<DungeonStationView*>(drawer))
        station->Init([this](const auto& clicked) { OnStationClicked(clicked); }, _context);
}

void DungeonEnemyItemDrawer::Draw(const std::shared_ptr<DungeonEnemyItem>& item) {
    // A null item clears the sprite, so no old icon remains.
    if (auto* image = icon.Get()) image->SetSprite(item ? item->Icon : nullptr);
    ShowObject(bossFrame, false);
}

void DungeonBattleEnemyItemView::Draw(const std::shared_ptr<DungeonBattleEnemyItem>& item) {
    if (!item) return;
    if (auto* live = image.Get()) live->SetSprite(item->Icon);
    // The normal state depends on IsCurrent alone, so an eliminated enemy that is not current
    // shows it together with the eliminated panel.
    ShowObject(normalState, !item->IsCurrent);
    ShowObject(currentState, item->IsCurrent && !item->IsEliminated);
    ShowObject(eliminatedPanel, item->IsEliminated && !item->IsCurrent);
}

}  // namespace Gameplay::Dungeons::UI
