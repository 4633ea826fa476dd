#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/ActionEvent.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Tutorial/UI/ITutorialPanel.h"
#include "Gameplay/Tutorial/UI/TutorialTooltip.h"
#include "Tasks/Cancellation.h"
#include "Tasks/TaskCompletionSource.h"

namespace Gameplay::Tutorial::UI {

// One step of a tour (editor data; each panel derives its own step type). The panel acts on the three
// lists alone: the switches beside them are editor conveniences.
struct TutorialViewStepConfig {
    virtual ~TutorialViewStepConfig() = default;

    std::string Name;
    bool DisableObjects = false;
    std::vector<Engine::Ref<Engine::GameObject>> ObjectsToDisable;
    bool EnableObjects = false;
    std::vector<Engine::Ref<Engine::GameObject>> ObjectsToEnable;
    bool HighlightTransforms = false;
    // Lifted above the dimming while the step is shown.
    std::vector<Engine::Ref<Engine::RectTransform>> TransformsToHighlight;
    Engine::Ref<Gameplay::Tutorial::UI::TutorialTooltip> TutorialTooltip;
    // Whether the step offers the next (on the last step, the close) button.
    bool NextButtonAvailable = true;
};

namespace Detail {
// The canvas area root of the screen that holds transform (the parent of its outermost UI element);
// nullptr when transform is under no screen.
Engine::Transform* ScreenAreaRoot(Engine::Transform* transform);
// Logs "CloseTutorial catch exception " and the message.
void LogCloseFailure(const std::exception_ptr& error);
// Logs "TransformsToHighlight is null on {0}:{1}".
void LogNullHighlight(const std::string& panel, const std::string& step);
// The application's lifetime token.
Tasks::CancellationToken LifetimeToken();
}  // namespace Detail

// A guided tour of one screen: the screen dims, the step's elements are lifted above the dimming under
// highlightedElementRoot, the step's tooltip explains them, and the player steps forward and back until
// the last step closes the tour. While it runs, transformToMove is the last child of its screen's canvas
// area root (drawn above the other screens of that area); closing puts everything back where it was.
template <class TStep>
class TutorialPanel : public Engine::Component, public ITutorialPanel {
public:
    // Editor data.
    Engine::Ref<Engine::GameObject> tutorialBackground;
    Engine::Ref<Engine::RectTransform> highlightedElementRoot;
    std::vector<TStep> steps;
    Engine::Ref<Engine::RectTransform> rootTransform;
    Engine::Ref<Engine::RectTransform> transformToMove;
    Engine::Ref<Engine::Button> skipTutorialButton;

    bool IsTutorialActive() const { return _isTutorialActive; }
    int CurrentTutorialStep() const { return _currentTutorialStep; }

    Tasks::Task<void> PlayAsync(std::function<void()> onTutorialFinished) override {
        Tasks::TaskCompletionSource<void> closed;
        Play([closed, onTutorialFinished = std::move(onTutorialFinished)]() mutable {
            if (onTutorialFinished) onTutorialFinished();
            closed.TrySetResult();
        });
        co_await closed.Task();
    }

    void Play(std::function<void()> onTutorialFinished) override {
        _onTutorialFinished = std::move(onTutorialFinished);
        _lastTutorialStep = -1;
        _currentTutorialStep = 0;
        const int count = static_cast<int>(steps.size());
        for (int i = 0; i < count; ++i) {
            auto* tooltip = steps[static_cast<std::size_t>(i)].TutorialTooltip.Get();
            if (tooltip == nullptr) continue;
            const bool next = steps[static_cast<std::size_t>(i)].NextButtonAvailable;
            tooltip->Initialize(
                i, i > 0, next && i < count - 1, next && i == count - 1, [this](int) { PlayPreviousStep(); },
                [this](int) { PlayNextStep(); }, [this](int) { PlayNextStep(); });
        }
        if (auto* moved = transformToMove.Get()) {
            _siblingIndex = moved->GetSiblingIndex();
            if (auto* area = Detail::ScreenAreaRoot(rootTransform.Get())) {
                moved->SetParent(area, true);
                moved->SetAsLastSibling();
            }
        }
        if (auto* skip = skipTutorialButton.Get()) {
            skip->GetGameObject()->SetActive(true);
            skip->OnClick().AddListener(_skip);
        }
        ShowCurrentStep();
        _isTutorialActive = true;
        OnPlay();
    }

    void ForceCloseTutorial() override {
        if (_isTutorialActive) CloseTutorial();
    }

    void PlayNextStep() {
        ++_currentTutorialStep;
        if (_currentTutorialStep >= static_cast<int>(steps.size())) {
            CloseTutorial();
            return;
        }
        ShowCurrentStep();
    }

    void PlayPreviousStep() {
        if (_currentTutorialStep <= 0) return;
        --_currentTutorialStep;
        ShowCurrentStep();
    }

    // Editor test hooks.
    void TestPlay(int stepIndex) {
        Play(nullptr);
        if (stepIndex <= 0 || stepIndex >= static_cast<int>(steps.size())) return;
        _currentTutorialStep = stepIndex;
        ShowCurrentStep();
    }
    void TestFinish() { CloseTutorial(); }

protected:
    virtual void OnPlay() {}
    virtual void OnShowTutorialStep(TStep& /*step*/) {}
    virtual void OnHideLastTutorialStep(TStep& /*step*/) {}
    virtual void OnCloseTutorial() {}

    void Awake() override {
        _lifetimeToken = Detail::LifetimeToken();
        _lastTutorialStep = -1;
        if (auto* background = tutorialBackground.Get()) background->SetActive(false);
    }

    void OnDisable() override {
        if (_isTutorialActive && !_lifetimeToken.IsCancellationRequested()) CloseTutorial();
    }

private:
    struct FormerPlace {
        Engine::Transform* parent = nullptr;
        std::size_t siblingIndex = 0;
    };

    static void SetActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
        for (const auto& object : objects)
            if (auto* live = object.Get()) live->SetActive(active);
    }

    void ShowCurrentStep() {
        HideLastStep();
        auto& step = steps.at(static_cast<std::size_t>(_currentTutorialStep));
        SetActive(step.ObjectsToDisable, false);
        SetActive(step.ObjectsToEnable, true);
        _highlightedElementsOriginalRoots.clear();
        for (const auto& entry : step.TransformsToHighlight) {
            auto* element = entry.Get();
            if (element == nullptr) {
                // Kept in the list so that the places stay in line with the elements.
                Detail::LogNullHighlight(GetGameObject()->Name(), step.Name);
                _highlightedElementsOriginalRoots.push_back({});
                continue;
            }
            _highlightedElementsOriginalRoots.push_back({element->Parent(), element->GetSiblingIndex()});
            if (auto* root = highlightedElementRoot.Get()) element->SetParent(root, true);
        }
        if (auto* background = tutorialBackground.Get()) background->SetActive(true);
        if (auto* tooltip = step.TutorialTooltip.Get()) tooltip->GetGameObject()->SetActive(true);
        _lastTutorialStep = _currentTutorialStep;
        OnShowTutorialStep(step);
    }

    void HideLastStep() {
        if (_lastTutorialStep < 0 || _lastTutorialStep >= static_cast<int>(steps.size())) return;
        auto& step = steps[static_cast<std::size_t>(_lastTutorialStep)];
        _lastTutorialStep = -1;
        SetActive(step.ObjectsToDisable, true);
        SetActive(step.ObjectsToEnable, false);
        // Put back in the reverse order of the lift, so that siblings lifted together regain their indices.
        const std::size_t count =
            std::min(step.TransformsToHighlight.size(), _highlightedElementsOriginalRoots.size());
        for (std::size_t i = count; i-- > 0;) {
            auto* element = step.TransformsToHighlight[i].Get();
            const auto& former = _highlightedElementsOriginalRoots[i];
            if (element == nullptr || former.parent == nullptr) continue;
            element->SetParent(former.parent, true);
            element->SetSiblingIndex(former.siblingIndex);
        }
        _highlightedElementsOriginalRoots.clear();
        if (auto* tooltip = step.TutorialTooltip.Get()) tooltip->GetGameObject()->SetActive(false);
        OnHideLastTutorialStep(step);
    }

    // Each step is guarded on its own and the play's callback always runs: a failing step must not leave
    // the awaiting tutorial (and the tutorial queue behind it) waiting for ever.
    void CloseTutorial() {
        auto guarded = [](auto&& step) {
            try {
                step();
            } catch (...) {
                Detail::LogCloseFailure(std::current_exception());
            }
        };
        guarded([this] { HideLastStep(); });
        guarded([this] {
            if (auto* background = tutorialBackground.Get()) background->SetActive(false);
        });
        guarded([this] {
            if (auto* skip = skipTutorialButton.Get()) {
                skip->GetGameObject()->SetActive(false);
                skip->OnClick().RemoveListener(_skip);
            }
        });
        guarded([this] {
            auto* moved = transformToMove.Get();
            auto* root = rootTransform.Get();
            if (moved != nullptr && root != nullptr) {
                moved->SetParent(root, true);
                moved->SetSiblingIndex(_siblingIndex);
            }
        });
        _lastTutorialStep = -1;
        _isTutorialActive = false;
        guarded([this] { OnCloseTutorial(); });
        auto finished = std::move(_onTutorialFinished);
        _onTutorialFinished = nullptr;
        guarded([&finished] {
            if (finished) finished();
        });
    }

    std::function<void()> _onTutorialFinished;
    bool _isTutorialActive = false;
    int _lastTutorialStep = -1;
    std::vector<FormerPlace> _highlightedElementsOriginalRoots;
    int _currentTutorialStep = 0;
    std::size_t _siblingIndex = 0;
    Tasks::CancellationToken _lifetimeToken;
    Engine::Action<> _skip{[this] { CloseTutorial(); }};
};

}  // namespace Gameplay::Tutorial::UI
