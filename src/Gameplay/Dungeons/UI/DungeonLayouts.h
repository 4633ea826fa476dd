#pragma once

// The editor data of the dungeon's screens, laid out in code on their prefab objects before they wake (see
// UI/uGUIManager/ViewPrefabs). Main thread.

namespace Engine {
class Transform;
}

namespace Gameplay::Dungeons::UI {

class DungeonBattleEnemiesDrawer;
class DungeonCompletedPopupView;
class DungeonDestinationPopupView;
class DungeonPopupView;
class DungeonSplashLosePopupView;

struct DungeonLayouts {
    static void Window(DungeonPopupView& view);
    static void DestinationPopup(DungeonDestinationPopupView& view);
    static void CompletedPopup(DungeonCompletedPopupView& view);
    static void SplashLose(DungeonSplashLosePopupView& view);
    // The enemy strip of the dungeon battle HUD.
    static DungeonBattleEnemiesDrawer* BattleEnemies(Engine::Transform* hud);
};

}  // namespace Gameplay::Dungeons::UI
