#pragma once

// The component on a child of a battle character model (with the model's tap collider) that tells a tap in
// the battle scene which fighter it met. Main thread.

#include "Engine/Component.h"

namespace Gameplay::NewBattle::Core {
class IBattleActor;
}

namespace Gameplay::NewBattle::View {

class BattleCharacterSelectorView : public Engine::Component {
public:
    void Initialize(Core::IBattleActor* battleActor) { _battleActor = battleActor; }
    // nullptr before Initialize.
    Core::IBattleActor* BattleActor() const { return _battleActor; }

private:
    Core::IBattleActor* _battleActor = nullptr;
};

}  // namespace Gameplay::NewBattle::View
