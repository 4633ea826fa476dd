/*
 * Declares the tutorial popup as a pair: a model that holds nothing but the page number, and a
 * view that holds the page contents and the screen parts. The view clamps the number to its list,
 * so the two need not agree on a page count.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/ActionEvent.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"

namespace Gameplay::Location::UI {

// One page of the sense's tutorial.
struct RivuruvSenseTutorialStepData {
    std::string TranslationKey;
    // Tints the images in imagesToSwitchColors; the alpha given here is not used.
    Engine::Color Color;
    std::string IconKey;
    // May be null, in which case the view hides the icon's group for that page.
    std::shared_ptr<Engine::Sprite> Icon;
};

// Declared early because the model's base class takes the view as a template argument, while the
// view's base takes the model.
class RivuruvSenseTutorialPopupView;

// The pages of the sense's tutorial popup; the page starts at 0 at every show.
class RivuruvSenseTutorialPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<RivuruvSenseTutorialPopupView,
                                                     RivuruvSenseTutorialPopupViewModel> {
public:
    explicit RivuruvSenseTutorialPopupViewModel(Callback closeCallback)
        : BasePopupViewModel(std::move(closeCallback)) {}

    int CurrentPage() const { return _currentPage; }
    // std::logic_error "Can't switch to previous page" on the first page.
    void PreviousPage();
    // Has no upper check, as the model does not know how many pages exist. The view turns the next
    // button off on the last page.
    void NextPage();

private:
    int _currentPage = 0;
};

// "RivuruvSenseTutorialPopupView": draws the current page and moves between pages.
class RivuruvSenseTutorialPopupView
    : public Core::UI::ViewModel::BasePopupView<RivuruvSenseTutorialPopupView,
                                                RivuruvSenseTutorialPopupViewModel> {
public:
    static constexpr const char* Id = "RivuruvSenseTutorialPopupView";

    // Screen data.
    Engine::Ref<Core::UI::Drawers::SpriteDrawer> tutorialImageDrawer;
    Engine::Ref<Engine::Localize> tutorialText;
    Engine::Ref<Engine::GameObject> stepIconGroup;
    Engine::Ref<Engine::Image> stepIcon;
    std::vector<Engine::Ref<Engine::Image>> imagesToSwitchColors;
    // The order here is the page order, and page number 0 is the first entry. While the list is
    // empty, drawing changes nothing.
    std::vector<RivuruvSenseTutorialStepData> tutorialSteps;
    // Active while there is a page to go back to; nextEnabledObjects does the same for a page
    // ahead.
    std::vector<Engine::Ref<Engine::GameObject>> previousEnabledObjects;
    std::vector<Engine::Ref<Engine::GameObject>> nextEnabledObjects;
    Engine::Ref<Engine::Button> previousButton;
    Engine::Ref<Engine::Button> nextButton;

protected:
    void Draw(const std::shared_ptr<RivuruvSenseTutorialPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void Move(bool forward);
    // Kept as members so that OnUnsubscribe can pass RemoveListener the same objects that
    // OnSubscribe added. They capture this, so they must not stay registered after the view is
    // destroyed.
    Engine::Action<> _previous{[this] { Move(false); }};
    Engine::Action<> _next{[this] { Move(true); }};
};

}  // namespace Gameplay::Location::UI
