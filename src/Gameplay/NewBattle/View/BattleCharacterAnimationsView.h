#pragma once

#include <memory>
#include <utility>

#include "Engine/Component.h"
#include "Gameplay/NewBattle/Data/IBattleSkillVisual.h"

namespace Gameplay::NewBattle::View {

// The animations of one battle character model (battle presentation); so far the visual of the skill whose
// attack it played last, which the model's effect actions read.
class BattleCharacterAnimationsView : public Engine::Component {
public:
    // nullptr before the first attack.
    const std::shared_ptr<const IBattleSkillVisual>& CurrentSkillVisual() const {
        return _currentSkillVisual;
    }
    void SetCurrentSkillVisual(std::shared_ptr<const IBattleSkillVisual> visual) {
        _currentSkillVisual = std::move(visual);
    }

private:
    std::shared_ptr<const IBattleSkillVisual> _currentSkillVisual;
};

}  // namespace Gameplay::NewBattle::View
