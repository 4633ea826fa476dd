/*
 * Fills the small skill views of the battle screen from data its callers pass in. The collection
 * view makes one row per log message of the wanted round, lets the row fill its own texts, and
 * keeps references so that the next call or its own destruction can remove the rows. Text, marker
 * and drawer references are resolved at the moment of use and skipped when they hold nothing.
 */
#include "Gameplay/NewBattle/View/UI/SkillActionStepsView.h"

#include <string>
#include <utility>

#include "Engine/Prefab.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"

namespace Gameplay::NewBattle::View::UI {

namespace {

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

}  // namespace

void SkillActionStepView::Init(const Core::Logging::SkillActionLogMessage& skillUseData) {
    SetText(skillUserName, skillUseData.SkillUser ? skillUseData.SkillUser->Name() : std::string());
    SetText(skillTargetName, skillUseData.SkillTarget ? skillUseData.SkillTarget->Name() : std::string());
    SetText(actionText, skillUseData.LogMessage);
}

void SkillActionStepsCollectionView::ShowBattleSteps(
    std::uint32_t turnIndex, const std::vector<Core::Logging::SkillActionLogMessage>& steps) {
    // Runs before the template check, so a missing template leaves an empty list, not the previous
    // round's rows.
    Clear();
    auto* templ = skillActionStepPrefab.Get();
    if (templ == nullptr) return;
    for (const auto& step : steps) {
        // With turnIndex 3, steps of rounds 2 and 4 are passed over.
        if (step.Round != turnIndex) continue;
        auto* object = Engine::Instantiate(*templ->GetGameObject(), container.Get());
        auto* view = object ? object->GetComponent<SkillActionStepView>() : nullptr;
        if (view == nullptr) continue;
        object->SetActive(true);
        view->Init(step);
        _createdViews.emplace_back(view);
    }
}

void SkillActionStepsCollectionView::Clear() {
    for (const auto& view : _createdViews)
        if (auto* live = view.Get()) Engine::Object::Destroy(live->GetGameObject());
    _createdViews.clear();
}

void SkillUseAvatarView::Draw(std::shared_ptr<Engine::Sprite> icon, bool isPlayer) {
    if (auto* drawer = spriteDrawer.Get()) drawer->Bind(std::move(icon));
    if (auto* marker = playerMarker.Get()) marker->SetActive(isPlayer);
    if (auto* marker = enemyMarker.Get()) marker->SetActive(!isPlayer);
}

}  // namespace Gameplay::NewBattle::View::UI
