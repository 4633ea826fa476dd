#pragma once

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Gameplay/Tutorial/UI/TutorialPanel.h"

namespace Gameplay::Tutorial::UI {

struct QuestsPopupTutorialStep : TutorialViewStepConfig {};

// The quests popup's tour. With no side quest listed it shows a placeholder entry, so that the step about
// side quests has something to point at.
class QuestsPopupTutorial : public TutorialPanel<QuestsPopupTutorialStep> {
public:
    // Editor data.
    Engine::Ref<::Core::UI::Drawers::UICollectionDrawer> _subquestsCollection;
    Engine::Ref<Engine::GameObject> _sideQuestFake;

protected:
    void OnPlay() override {
        auto* collection = _subquestsCollection.Get();
        if (auto* fake = _sideQuestFake.Get())
            fake->SetActive(collection == nullptr || collection->Items().empty());
    }
    void OnCloseTutorial() override {
        if (auto* fake = _sideQuestFake.Get()) fake->SetActive(false);
    }
};

}  // namespace Gameplay::Tutorial::UI
