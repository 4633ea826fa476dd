#pragma once

// The HUD of dungeon battles "DungeonsNewBattleUI": the battle HUD with the strip of the station's enemies,
// the one fighting now marked and those before it marked eliminated. Main thread.

#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Gameplay/Dungeons/UI/DungeonStationView.h"
#include "Gameplay/NewBattle/View/UI/NewBattleUI.h"

namespace Gameplay::NewBattle::View::UI {

class DungeonsNewBattleUI : public NewBattleUI {
public:
    static constexpr const char* Id = "DungeonsNewBattleUI";

    // Editor data.
    Engine::Ref<Dungeons::UI::DungeonBattleEnemiesDrawer> dungeonBattleEnemiesDrawer;

    // One item per enemy visual in order: the current index is current, the ones below it eliminated.
    void RefreshEnemiesDrawer(const std::vector<std::string>& enemyVisualIds, int currentEnemyIndex);
    // The index of the first enemy still standing (the count when none is), -1 without a battle.
    int CurrentEnemyIndex() const;

protected:
    // Follows the shown battle: the strip is drawn again whenever the current enemy changes.
    void Update() override;
    void OnDisable() override;

private:
    int _drawnIndex = -1;
};

}  // namespace Gameplay::NewBattle::View::UI
