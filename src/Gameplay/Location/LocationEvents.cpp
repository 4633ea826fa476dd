/*
 * Names a battle's result for the log, then hands that same result to the subscribers of the
 * battle's end.
 */
#include "Gameplay/Location/LocationEvents.h"

#include <string>

#include "Engine/Debug.h"
#include "Gameplay/NewBattle/Core/BattleResult.h"

namespace Gameplay::Location {

namespace {

std::string ResultTypeName(NewBattle::Core::BattleResultType type) {
    switch (type) {
        case NewBattle::Core::BattleResultType::Win:
            return "Win";
        case NewBattle::Core::BattleResultType::Lose:
            return "Lose";
    }
    // A value that matches neither case is logged as its number, so 7 gives "7" and not an empty
    // name.
    return std::to_string(static_cast<int>(type));
}

}  // namespace

void LocationEvents::BattleEnded(const NewBattle::Core::BattleResult& result) {
    Engine::Debug::Log("LocationEvents BattleEnded " + ResultTypeName(result.ResultType));
    OnBattleEnded.Invoke(result);
}

}  // namespace Gameplay::Location
