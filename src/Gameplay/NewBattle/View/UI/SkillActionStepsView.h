#pragma once

// Small presentation pieces of the battle screen that a battle screen may place and drive: the list of one
// turn's skill log lines and the avatar of a skill's user. Main thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Sprite.h"
#include "Engine/Transform.h"
#include "Engine/UI/Text.h"
#include "Gameplay/NewBattle/Core/Logging/SkillActionLogger.h"

namespace Gameplay::NewBattle::View::UI {

// One skill log line: who used it, on whom, and the line.
class SkillActionStepView : public Engine::Component {
public:
    Engine::Ref<Engine::Text> skillUserName;
    Engine::Ref<Engine::Text> skillTargetName;
    Engine::Ref<Engine::Text> actionText;

    void Init(const Core::Logging::SkillActionLogMessage& skillUseData);
};

// The log lines of one turn, each made from the template under the container.
class SkillActionStepsCollectionView : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> container;
    Engine::Ref<SkillActionStepView> skillActionStepPrefab;

    // Replaces the lines shown before with the steps of that round, in their order.
    void ShowBattleSteps(std::uint32_t turnIndex,
                         const std::vector<Core::Logging::SkillActionLogMessage>& steps);
    const std::vector<Engine::Ref<SkillActionStepView>>& CreatedViews() const { return _createdViews; }

protected:
    void OnDestroy() override { Clear(); }

private:
    void Clear();
    std::vector<Engine::Ref<SkillActionStepView>> _createdViews;
};

// The portrait of a skill's user, marked as the player's or an enemy's.
class SkillUseAvatarView : public Engine::Component {
public:
    Engine::Ref<::Core::UI::Drawers::SpriteDrawer> spriteDrawer;
    Engine::Ref<Engine::GameObject> playerMarker;
    Engine::Ref<Engine::GameObject> enemyMarker;

    void Draw(std::shared_ptr<Engine::Sprite> icon, bool isPlayer);
};

}  // namespace Gameplay::NewBattle::View::UI
