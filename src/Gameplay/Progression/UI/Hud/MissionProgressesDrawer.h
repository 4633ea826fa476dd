#pragma once

// Progress marks of a quest: one mark with a done and an open look, and a row of marks, one per unit of the
// quest's target. Used by the missions HUD, the journal and the completion popups. Main thread.

#include <cstdint>
#include <vector>

#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Gameplay::Progression::UI::Hud {

class QuestProgressWidget : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> incompletedObject;
    Engine::Ref<Engine::GameObject> completedObject;

    void SetCompleted(bool isCompleted);
};

class MissionProgressesDrawer : public Engine::Component {
public:
    // Editor data; the template's object must have been built as a prefab (Engine::Prefab).
    Engine::Ref<QuestProgressWidget> questProgressWidgetTemplate;
    Engine::Ref<Engine::Transform> progressContainer;

    // target pips (made again only when their number changes), the first current of them done.
    void Draw(std::uint32_t current, std::uint32_t target);
    // Destroys every pip.
    void Clear();

    const std::vector<Engine::Ref<QuestProgressWidget>>& Pips() const { return _pips; }

private:
    std::vector<Engine::Ref<QuestProgressWidget>> _pips;
};

}  // namespace Gameplay::Progression::UI::Hud
