#pragma once

#include "Core/BuildFlavours/DeveloperCommands.h"

// The starter object of the test battle's own scene. When the engine starts it, it sets the application up
// itself (audio, the app-wide managers, the language), takes in the static data from the two local tables
// or from a configuration root as the server sends it, installs an empty player progress, enables the
// gameplay camera and shows the setup popup; from there the popups and the battles take over. No
// connection to the game server is opened: a root is given as its bytes. Developer builds only.

#if RV_DEVELOPER_COMMANDS

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Tasks/Task.h"

namespace GameShared::Static {
class Statics;
}
namespace Gameplay::NewBattle::Core::Skill {
class StaticsSkillSource;
}

namespace Gameplay::TestBattle {

class BattleAppStarter;
class BattleStarter;

class TestBattleScene final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "BattleAppStarter";

    // ---- scene data (set before the engine starts the component) ----
    // The local tables (their text), or, when cleared, configRoot.
    bool useLocalSkillsConfig = true;
    std::string localSkillsConfig;
    std::string localEnemiesConfig;
    // A compressed configuration root, the bytes the server's download gives.
    std::vector<std::uint8_t> configRoot;
    // The stun and ignore chances of every battle: the same seed replays the scene's battles.
    int seed = 1;

    TestBattleScene();
    ~TestBattleScene() override;

    // The start-up; started, not awaited, when the engine starts the component. A failing step ends it
    // there (reported as a failure nobody awaited) and the setup popup never shows.
    Tasks::Task<void> Init();

    // Set once the start-up has shown the setup popup.
    bool Started() const { return _appStarter != nullptr; }
    BattleAppStarter* AppStarter() const { return _appStarter.get(); }
    BattleStarter* Battles() const { return _battleStarter.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyStaticData();
    void MakeStarters();

    std::shared_ptr<GameShared::Static::Statics> _statics;
    std::unique_ptr<NewBattle::Core::Skill::StaticsSkillSource> _skillSource;
    std::unique_ptr<BattleStarter> _battleStarter;
    std::unique_ptr<BattleAppStarter> _appStarter;
};

}  // namespace Gameplay::TestBattle

#endif
