#pragma once

// The least of the tutorial panels that the map's tutorials need: a panel of editor-set steps, each with
// a tooltip, objects to switch on and off and a button that ends it, played one after another.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/ActionEvent.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Tasks/Task.h"
#include "Tasks/TaskCompletionSource.h"

namespace Gameplay::Lobby::Map::Tutorials {

struct TutorialViewStepConfig {
    Engine::Ref<Engine::Transform> TutorialTooltip;
    std::vector<Engine::Ref<Engine::GameObject>> objectsToEnable;
    std::vector<Engine::Ref<Engine::GameObject>> objectsToDisable;
    // Ends the step.
    Engine::Ref<Engine::Button> nextButton;
};

template <class TStep>
class TutorialPanel : public Engine::Component {
public:
    std::vector<TStep> steps;

    bool IsPlaying() const { return _playing; }
    // The step shown now; none outside a play.
    const TStep* CurrentStep() const {
        return _playing && _current < steps.size() ? &steps[_current] : nullptr;
    }

    // Shows the panel and its steps one after another, each until its button is pressed; completes when
    // the last has ended or the panel was force-closed. A second play while one runs ends at once.
    Tasks::Task<void> PlayAsync() {
        if (_playing) co_return;
        _playing = true;
        _closed = false;
        GetGameObject()->SetActive(true);
        for (_current = 0; _current < steps.size() && !_closed; ++_current) {
            auto& step = steps[_current];
            _stepEnded = std::make_shared<Tasks::TaskCompletionSource<void>>();
            auto ended = _stepEnded;
            Engine::Action<> next([ended] { ended->TrySetResult(); });
            if (auto* button = step.nextButton.Get()) button->OnClick().AddListener(next);
            OnShowTutorialStep(step);
            co_await ended->Task();
            if (auto* button = step.nextButton.Get()) button->OnClick().RemoveListener(next);
            HideStep(step);
        }
        _stepEnded.reset();
        _playing = false;
        if (auto* object = GetGameObject()) object->SetActive(false);
    }

    // Ends the play at once and hides the panel.
    void ForceCloseTutorial() {
        _closed = true;
        if (_stepEnded) _stepEnded->TrySetResult();
        if (!_playing) GetGameObject()->SetActive(false);
    }

protected:
    virtual void OnShowTutorialStep(TStep& step) {
        for (const auto& object : step.objectsToEnable)
            if (auto* live = object.Get()) live->SetActive(true);
        for (const auto& object : step.objectsToDisable)
            if (auto* live = object.Get()) live->SetActive(false);
        if (auto* tooltip = step.TutorialTooltip.Get()) tooltip->GetGameObject()->SetActive(true);
    }

private:
    static void HideStep(TStep& step) {
        if (auto* tooltip = step.TutorialTooltip.Get()) tooltip->GetGameObject()->SetActive(false);
    }

    bool _playing = false;
    bool _closed = false;
    std::size_t _current = 0;
    std::shared_ptr<Tasks::TaskCompletionSource<void>> _stepEnded;
};

}  // namespace Gameplay::Lobby::Map::Tutorials
