#pragma once

// The battle character models' kinds: the fighter's animations view, its scripted animator, the points its
// numbers and effects attach to, its modifier effects and the body a tap meets. Main thread.

namespace Engine::World {
class KindRegistry;
}

namespace Gameplay::NewBattle {

void RegisterNewBattleKinds(Engine::World::KindRegistry& registry);

}  // namespace Gameplay::NewBattle
