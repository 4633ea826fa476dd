/*
 * Keeps the strip of enemy portraits in step with a dungeon battle by polling. Update derives the
 * current enemy from which actors are dead and rebuilds the strip only when that index differs
 * from _drawnIndex. The value -1 means "no battle" from CurrentEnemyIndex and "nothing drawn" in
 * _drawnIndex, so the first Update with a battle draws.
 */
#include "Gameplay/NewBattle/View/UI/DungeonsNewBattleUI.h"

#include <memory>

#include "Core/App.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/Debug.h"
#include "Gameplay/Battle/CharacterVisualConfig.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/PveBattleProcessor.h"
#include "Gameplay/NewBattle/View/UI/Drawers/DrawerSprites.h"

namespace Gameplay::NewBattle::View::UI {

namespace {

// Missing storages, a missing visual or a thrown std::exception all give a null sprite, so one bad
// portrait does not stop the other items from being built.
std::shared_ptr<Engine::Sprite> Portrait(const std::string& visualId) {
    try {
        auto storages = ::Core::App::ItemStorages();
        auto visual = storages ? storages->GetCharacter(visualId) : nullptr;
        return visual ? Drawers::ImageSprite(visual->Icon().get()) : nullptr;
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("DungeonsNewBattleUI portrait: ") + error.what());
        return nullptr;
    }
}

}  // namespace

void DungeonsNewBattleUI::RefreshEnemiesDrawer(const std::vector<std::string>& enemyVisualIds,
                                               int currentEnemyIndex) {
    auto items = std::make_shared<std::vector<std::shared_ptr<Dungeons::UI::DungeonBattleEnemyItem>>>();
    for (int i = 0; i < static_cast<int>(enemyVisualIds.size()); ++i) {
        const auto& visual = enemyVisualIds[static_cast<std::size_t>(i)];
        // With three enemies and index 1, item 0 is eliminated, item 1 current and item 2 neither;
        // index 3 marks all three eliminated and none current.
        items->push_back(
            std::make_shared<Dungeons::UI::DungeonBattleEnemyItem>(Dungeons::UI::DungeonBattleEnemyItem{
                i == currentEnemyIndex, i < currentEnemyIndex, visual, Portrait(visual)}));
    }
    _drawnIndex = currentEnemyIndex;
    if (auto* drawer = dungeonBattleEnemiesDrawer.Get()) drawer->Bind(items);
}

int DungeonsNewBattleUI::CurrentEnemyIndex() const {
    const auto* processor = BattleProcessor();
    if (!processor) return -1;
    int index = 0;
    // Team order decides: dead, alive, dead gives 1. An empty team gives 0.
    for (const auto* enemy : processor->EnemyTeamActors()) {
        if (!enemy->BattleCharacter().IsDead()) return index;
        ++index;
    }
    return index;
}

void DungeonsNewBattleUI::Update() {
    const int current = CurrentEnemyIndex();
    if (current < 0 || current == _drawnIndex) return;
    std::vector<std::string> visuals;
    // The processor is not null here, because CurrentEnemyIndex would have returned -1 and ended
    // the update above.
    for (const auto* enemy : BattleProcessor()->EnemyTeamActors())
        visuals.push_back(enemy->BattleCharacter().Data().VisualId());
    RefreshEnemiesDrawer(visuals, current);
}

void DungeonsNewBattleUI::OnDisable() {
    NewBattleUI::OnDisable();
    // Forgetting the drawn index makes the next battle draw its strip even when it starts at the
    // same index.
    _drawnIndex = -1;
}

}  // namespace Gameplay::NewBattle::View::UI
