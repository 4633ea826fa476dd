#pragma once

// The station markers of the dungeon map and the small drawers of the dungeon's screens: the enemy icons of
// the destination popup and the enemy strip of the dungeon battle HUD. Main thread.

#include <functional>
#include <memory>
#include <string>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Gameplay/Dungeons/DungeonModuleConfig.h"
#include "Gameplay/Items/View/RewardsView.h"

namespace Gameplay::Dungeons {
class DungeonService;
}

namespace Gameplay::Dungeons::UI {

class IDungeonScreensEnvironment;

using StationClicked = std::function<void(const std::shared_ptr<DungeonStationClientConfig>&)>;

// What a marker reads to draw its station.
struct DungeonStationContext {
    std::shared_ptr<DungeonService> service;
    std::shared_ptr<IDungeonScreensEnvironment> environment;
};

// One station on the map: its look by role, progress and kind, at its configured position; a tap on it
// (not on the start station) runs the click action with the station.
class DungeonStationView : public Core::UI::Drawers::UIDrawer<DungeonStationClientConfig> {
public:
    // Editor data.
    Engine::Ref<Engine::Image> generalIcon;
    Engine::Ref<Engine::GameObject> generalIconGroup;
    Engine::Ref<Engine::Image> enemyIcon;
    Engine::Ref<Engine::GameObject> enemyIconGroup;
    Engine::Ref<Engine::GameObject> exitIconGroup;
    Engine::Ref<Items::View::RewardsView> rewardsView;
    Engine::Ref<Engine::GameObject> rewardsViewGroup;
    Engine::Ref<Engine::GameObject> disabled;
    Engine::Ref<Engine::GameObject> available;
    Engine::Ref<Engine::GameObject> completed;
    Engine::Ref<Engine::GameObject> completedFrame;
    Engine::Ref<Engine::GameObject> start;
    Engine::Ref<Engine::GameObject> finish;
    Engine::Ref<Engine::Button> pointButton;

    // Stores the click action and what the marker reads, and draws the bound station again.
    void Init(StationClicked onStationClicked, DungeonStationContext context);
    void SetState(bool isCompleted, bool isAvailable);
    // As a tap on the marker.
    void Click();

protected:
    void Draw(const std::shared_ptr<DungeonStationClientConfig>& station) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    StationClicked _onStationClicked;
    DungeonStationContext _context;
    Engine::Action<> _click{[this] { Click(); }};
    bool _isStart = false;
    bool _isFinish = false;
    bool _isResourceStation = false;
    bool _isExitStation = false;
    bool _hasCustomIcon = false;
    bool _hasEnemyIcon = false;
};

// The map's markers, one per station of the scenario.
class DungeonStationCollection : public Core::UI::Drawers::UICollectionDrawer {
public:
    void Init(StationClicked onStationClicked, DungeonStationContext context);
    void OnStationClicked(const std::shared_ptr<DungeonStationClientConfig>& station) const {
        if (_onStationClicked) _onStationClicked(station);
    }

protected:
    void OnDrawerCreate(Core::UI::Drawers::UIDrawer<>* drawer, int index, int total) override;

private:
    StationClicked _onStationClicked;
    DungeonStationContext _context;
};

// An enemy of the destination popup.
struct DungeonEnemyItem {
    std::shared_ptr<Engine::Sprite> Icon;
};

class DungeonEnemyItemDrawer : public Core::UI::Drawers::UIDrawer<DungeonEnemyItem> {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::GameObject> bossFrame;

protected:
    void Draw(const std::shared_ptr<DungeonEnemyItem>& item) override;
};

// An enemy of the dungeon battle HUD's strip.
struct DungeonBattleEnemyItem {
    bool IsCurrent = false;
    bool IsEliminated = false;
    std::string VisualId;
    // The portrait of VisualId.
    std::shared_ptr<Engine::Sprite> Icon;
};

class DungeonBattleEnemiesDrawer : public Core::UI::Drawers::UICollectionDrawer {};

class DungeonBattleEnemyItemView : public Core::UI::Drawers::UIDrawer<DungeonBattleEnemyItem> {
public:
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::GameObject> normalState;
    Engine::Ref<Engine::GameObject> currentState;
    Engine::Ref<Engine::GameObject> eliminatedPanel;

protected:
    void Draw(const std::shared_ptr<DungeonBattleEnemyItem>& item) override;
};

}  // namespace Gameplay::Dungeons::UI
