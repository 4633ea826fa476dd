#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Math.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine {
class Camera;
}

namespace Gameplay::Tutorial::UI {

class TutorialPopupView;

// The blocking tutorial overlay's data: an optional pass-through rectangle in screen pixels measured from
// the top-left corner, whether it blocks the game's input, and what a tap on it does.
class TutorialPopupViewModel
    : public ::Core::UI::ViewModel::BasePopupViewModel<TutorialPopupView, TutorialPopupViewModel> {
public:
    // The full blocker: no callbacks, the default sort order, blocking, no pass-through area.
    TutorialPopupViewModel() : BasePopupViewModel(nullptr, nullptr, -1) {}
    TutorialPopupViewModel(std::function<void()> onCick, std::optional<Engine::Rect> skipClickArea,
                           int sortOrder, bool isBlock)
        : BasePopupViewModel(nullptr, nullptr, sortOrder),
          SkipClickArea(skipClickArea),
          IsBlock(isBlock),
          _onClick(std::move(onCick)) {}

    // Runs the click callback, if there is one.
    void ProcessClick() {
        if (_onClick) _onClick();
    }

    std::optional<Engine::Rect> SkipClickArea;
    bool IsBlock = true;

private:
    std::function<void()> _onClick;
};

// "TutorialPopupView": draws nothing of its own and swallows touches, except those inside the
// view-model's pass-through area, which reach the screen below.
class TutorialPopupView
    : public ::Core::UI::ViewModel::BasePopupView<TutorialPopupView, TutorialPopupViewModel>,
      public Engine::ICanvasRaycastFilter,
      public Engine::IPointerClickHandler {
public:
    static constexpr const char* Id = "TutorialPopupView";

    bool IsBlock() const override;
    bool IsRaycastLocationValid(Engine::Vector2 screenPoint,
                                const Engine::Camera* eventCamera) const override;
    void OnPointerClick(const Engine::PointerEventData& eventData) override;

    // Whether the screen point (from the bottom-left corner) lies in area (from the top-left corner) on a
    // screen of the given height.
    static bool InsideSkipArea(const Engine::Rect& area, Engine::Vector2 screenPoint, float screenHeight);

protected:
    void Draw(const std::shared_ptr<TutorialPopupViewModel>& /*model*/) override {}
    void OnShow() override;

private:
    bool InsideSkipArea(Engine::Vector2 screenPoint) const;

    const Engine::Camera* _uiCamera = nullptr;
};

}  // namespace Gameplay::Tutorial::UI
