#pragma once

// With --scene, the tester at the test battle's screens, one step per showing of a screen, pressing what
// the screens show:
// - the setup popup: opens the strategy editor ("Tester opens the strategy editor");
// - the editor: types each skill id of `skills` into the search, picks the skill it lists and presses the
//   select button of the first strategy ("Tester puts <id> into <strategy>"), then closes the editor
//   ("Tester closes the strategy editor with <strategy>: <ids>");
// - the setup popup again: picks the enemy `enemy` in the first enemy slot and starts one battle on screen
//   ("Tester starts a battle on screen against <enemy>");
// - the battle's HUD: on the visual debug panel it drags the zoom slider to 0.75 and reads the battle
//   camera ("Tester zooms the battle camera to <field of view>"), then presses reset ("Tester resets the
//   battle camera to <field of view>"); the battle plays on;
// - the setup popup after the battle ("Tester is back at the setup, no battle view left" or "..., a battle
//   view left"): switches the auto battle on, types `series` into the count and starts
//   ("Tester starts an auto-battle series of <n>");
// - the statistics popup: reads it ("Tester reads the statistics: <battles> battles, win rate <rate>") and
//   closes it; with the setup popup shown again the application quits ("Tester leaves the test battle").

#include <string>
#include <vector>

#include "Engine/Component.h"

namespace TestBattleProgram {

class ScenePlayer final : public Engine::Component {
public:
    // The skills put into the first strategy, as "id:level".
    std::vector<std::string> skills;
    // The enemy of the first slot (a static id of the data).
    std::string enemy;
    // The battles of the auto-battle series.
    int series = 3;

protected:
    void Update() override;

private:
    enum class Step {
        OpenEditor,
        EditStrategy,
        StartShownBattle,
        WatchBattle,
        StartSeries,
        ReadStatistics,
        Leave,
        Done,
    };

    void OpenEditor();
    void EditStrategy();
    void StartShownBattle();
    void WatchBattle();
    void StartSeries();
    void ReadStatistics();
    void Leave();

    Step _step = Step::OpenEditor;
    std::size_t _skillsPut = 0;
    bool _zoomed = false;
    bool _backAtSetup = false;
};

}  // namespace TestBattleProgram
