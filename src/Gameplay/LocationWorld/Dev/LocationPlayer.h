#pragma once

#include <memory>
#include <string>
#include <unordered_set>

#include "Engine/Component.h"
#include "Gameplay/Location/Dev/InteractPanelPress.h"

namespace Core::Gameplay::ActorSystem {
class IActor;
}
namespace Gameplay::Battle::Skills {
class ISkillData;
}
namespace Gameplay::Lobby::Skills::UI::Strategies {
class SkillsPopupViewModel;
}

namespace Gameplay::Location::Dev {

// Test tooling, the location twin of the login's GuestPlayer: plays a location as a player would. While
// the location's screen flow is in its main loop and no screen blocks the input, it walks the player
// character (through its stick input, relative to the gameplay camera) to the nearest actor whose
// interaction point offers Interact (not another player of a room), and once that point is among the
// player's targets presses the button that the HUD's interact panel shows (never the interaction itself);
// each actor once per location visit (a battle it started is not started again; a new visit, such as the
// replay after a lost battle, starts afresh), and in a strategy choice before a battle
// presses fight. Logs "LocationPlayer walks to <actor>" and "LocationPlayer interacts with <actor>". With
// answersPopups it also taps on as a player would after a fight: the win splash's button and the quest
// completion popup's button, and on the screens of the location's actions: the skill-required and the
// price confirmation's confirm (a price the server refused, which reloads the location, is not tried again:
// "LocationPlayer leaves the refused price of <actor>"), the controls help's close, the location-complete
// screen's complete button, and the get button of the daily check-in and its reward; each once per showing
// ("LocationPlayer presses <screen id>"). With answersDialogs it talks through a shown dialog popup: it taps
// on (at most every dialogTapInterval seconds) and, when answers are offered, picks the first one that can be
// chosen
// ("LocationPlayer answers <text id>"). Main thread.
class LocationPlayer : public Engine::Component {
public:
    // The distance at which the walk stops short of the target (the point's reach does the rest).
    float stopDistance = 0.75f;
    bool answersPopups = false;
    // Presses the fight button of a shown strategy choice before a battle ("LocationPlayer chooses the
    // first strategy").
    bool pressStrategyChoice = true;
    // Closes the strategies screen that the first battle opens once the shown strategy holds every listed
    // attacking skill that fits (each added with its card's add button) ("LocationPlayer adds <skill> to the
    // strategy" for each, then "LocationPlayer closes the strategies popup"), stepping through the screen's
    // first-time tour.
    bool choosesFightingStrategy = true;
    // Picks the first line the battle chat offers (its row's button), so that an exchange does not hold the
    // battle
    // ("LocationPlayer answers the battle chat with <line>").
    bool answersBattleChat = true;
    bool answersDialogs = true;
    float dialogTapInterval = 0.6f;
    // How long (game seconds) a reached interactable may show no button on the HUD's interact panel before
    // the player reports it ("LocationPlayer sees no interact button for <actor>", an error) and leaves it.
    float buttonWait = 1.0f;

protected:
    void Update() override;

private:
    void StopWalking();
    // Presses the button the HUD's interact panel shows for the reached actor.
    void PressInteractButton(Core::Gameplay::ActorSystem::IActor& reached);
    // True when it pressed a popup's button this frame.
    bool AnswerPopups();
    // True while a strategy choice is shown.
    bool PressStrategyChoice();
    // True while the strategies screen is shown.
    bool ChooseFightingStrategy();
    // Steps the deck screen's tour panels: the screen's tour through its tooltips, an add panel by its
    // highlighted card when the player would add that skill, else by its skip ("LocationPlayer steps
    // <panel>", "LocationPlayer skips <panel>"). False when none of them plays.
    bool StepStrategiesTour(Lobby::Skills::UI::Strategies::SkillsPopupViewModel& screen);
    static bool WouldAdd(const Lobby::Skills::UI::Strategies::SkillsPopupViewModel& screen,
                         const std::shared_ptr<const Battle::Skills::ISkillData>& skill);
    // True when it picked a line of the running battle's chat this frame.
    bool AnswerBattleChat();
    // True while a dialog popup is shown.
    bool AnswerDialog();

    const void* _location = nullptr;  // the location visit the interacted set belongs to
    std::string _locationId;
    bool _visitStarted = false;  // a new location is current and its id not yet compared
    std::unordered_set<std::string> _interacted;
    std::string _lastInteracted;
    // The actors whose price was confirmed in this visit (the refusal may come back after the player has
    // gone on to the next actor), and the "<location>/<actor>" prices the server refused: they are not
    // asked again for the rest of the run.
    std::unordered_set<std::string> _pricesConfirmed;
    std::unordered_set<std::string> _refusedPrices;
    std::string _walkingTo;
    bool _walking = false;
    // The popup views already answered while they stay shown.
    std::unordered_set<const void*> _answered;
    double _lastDialogTap = -1000.0;
    InteractPanelPress _interactButton;
    double _lastStrategiesClose = -1000.0;
};

}  // namespace Gameplay::Location::Dev
