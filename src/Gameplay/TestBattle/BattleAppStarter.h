#pragma once

#include "Core/BuildFlavours/DeveloperCommands.h"

// The test battle's own start: static data from the local tables (or the server's configuration root), an
// empty player progress, then the loop of setup, battle and, after an auto-battle series, its statistics.
// It turns the setup's choice into fighters and strategies and counts the battles and wins of a series.
// Developer builds only.

#if RV_DEVELOPER_COMMANDS

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "Gameplay/NewBattle/Core/BattleCharacter.h"
#include "Gameplay/NewBattle/Core/BattleResult.h"
#include "Gameplay/TestBattle/BattleStarter.h"
#include "Gameplay/TestBattle/TestBattleStartData.h"
#include "Gameplay/TestBattle/TestBattleStatisticsPopupViewModel.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"

namespace Gameplay::TestBattle {

class BattleAppStarter {
public:
    using StartCallback = std::function<void(const TestBattleStartData&)>;

    struct Dependencies {
        // The static data in use: the enemies are looked up in it.
        std::shared_ptr<const GameShared::Static::Statics> statics;  // required
        IBattleStarter* battleStarter = nullptr;                     // required
        // Shows the setup popup ("TestBattleStartPopupView") whose start button calls the given callback.
        std::function<void(StartCallback)> showStartPopup;
        // Shows the statistics popup ("TestBattleStatisticsPopupView") of a finished series.
        std::function<void(std::shared_ptr<TestBattleStatisticsPopupViewModel>)> showStatisticsPopup;
    };

    explicit BattleAppStarter(Dependencies dependencies);

    // The player's progress of the test scene: every member at its default, its collections present and
    // empty (the emotes stay absent).
    static GameShared::User::Data::PlayerProgressDto CreateMockPlayerProgress();
    // The configuration root holding exactly the two tables' skills and enemies; a bad cell throws.
    static GameShared::Config::SharedConfigRoot ApplyLocalConfigs(std::string_view localSkillsConfig,
                                                                  std::string_view localEnemiesConfig);
    // The fixed fighter of the player's slot.
    static std::unique_ptr<NewBattle::Core::BattleCharacter> MakePlayerCharacter();

    // One series without screens, simulated: the setup popup presses start once with the given choice, the
    // stun and ignore chances come from the seed. Throws when the series ends without its statistics.
    struct SimulatedSeries {
        std::shared_ptr<TestBattleStatisticsPopupViewModel> statistics;
        int turnLimitStops = 0;
    };
    static SimulatedSeries PlaySimulatedSeries(std::shared_ptr<const GameShared::Static::Statics> statics,
                                               const TestBattleStartData& start, int seed);

    // Sets both counters to 0 and shows the setup popup.
    void ShowBattleStartPopupView();
    // One battle; the battles of an auto series run one after the other in a loop, not nested.
    void StartBattle(const TestBattleStartData& testBattleStartData);
    void OnBattleFinished(const NewBattle::Core::BattleResult& battleResult);

    int AutoBattleCounter() const { return _autoBattleCounter; }
    int WinCounter() const { return _winCounter; }

private:
    void PlayBattle();

    Dependencies _dependencies;
    std::optional<TestBattleStartData> _testBattleStartData;
    int _autoBattleCounter = 0;
    int _winCounter = 0;
    bool _playing = false;
    bool _nextBattleRequested = false;
};

}  // namespace Gameplay::TestBattle

#endif
