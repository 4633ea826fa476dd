/*
 * Shows progress as a row of pips cloned from a template: Draw rebuilds the row when its length
 * differs from the target, then sets the look of the pips.
 */
#include "Gameplay/Progression/UI/Hud/MissionProgressesDrawer.h"

#include "Engine/Object.h"
#include "Engine/Prefab.h"

namespace Gameplay::Progression::UI::Hud {

void QuestProgressWidget::SetCompleted(bool isCompleted) {
    if (auto* done = completedObject.Get()) done->SetActive(isCompleted);
    if (auto* open = incompletedObject.Get()) open->SetActive(!isCompleted);
}

void MissionProgressesDrawer::Draw(std::uint32_t current, std::uint32_t target) {
    auto* templ = questProgressWidgetTemplate.Get();
    if (_pips.size() != target) {
        if (templ != nullptr) templ->GetGameObject()->SetActive(false);
        Clear();
        if (templ != nullptr) {
            auto* parent = progressContainer.Get();
            for (std::uint32_t i = 0; i < target; ++i) {
                auto* object = Engine::Instantiate(*templ->GetGameObject(), parent);
                // The template was switched off above, so its copy is switched on explicitly.
                object->SetActive(true);
                _pips.emplace_back(object->GetComponent<QuestProgressWidget>());
            }
        }
    }
    // A change of current alone reuses the pips. With current 2 and target 3, pips 0 and 1 are
    // done and pip 2 is open; a current above the target marks the whole row done.
    for (std::size_t i = 0; i < _pips.size(); ++i)
        if (auto* pip = _pips[i].Get()) pip->SetCompleted(i < current);
}

void MissionProgressesDrawer::Clear() {
    for (const auto& pip : _pips)
        if (auto* live = pip.Get()) Engine::Object::Destroy(live->GetGameObject());
    _pips.clear();
}

}  // namespace Gameplay::Progression::UI::Hud
