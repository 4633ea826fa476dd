#pragma once

#include <memory>
#include <string>

#include "Core/UI/UIElement.h"
#include "Engine/ActionEvent.h"
#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Network/ClientEnums/SoundId.h"
#include "UI/UIElements/Buttons.h"

namespace UI::UIElements {

// A notice that hops into its place, stays a while and drops out of view again.
class AnimatedNotificationView : public Engine::Component {
public:
    static constexpr float _bottomYCoordinates = -400.0f;

    Engine::Ref<Engine::RectTransform> noticeContainer;
    float animationDuration = 0.25f;
    float showDuration = 2.0f;
    float jumpPower = 20.0f;

    // Ignored while a notice is on its way or showing.
    void Show();
    bool IsShowing() const { return _isShowing; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Vector2 _startPosition{};
    bool _isShowing = false;
};

// A button whose image shows a greyed sprite while it is not interactable.
class BaseUIButton : public Core::UI::UIElement {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> buttonImage;  // optional: the button's own image otherwise
    std::shared_ptr<Engine::Sprite> notInteractableSprite;
    std::shared_ptr<Engine::Sprite> activeButtonSprite;

    Engine::Button* Button() const { return button.Get(); }
    Engine::Image* ButtonImage() const;
    bool Interactable() const;
    void SetInteractable(bool value);

protected:
    void Awake() override;
};

// Plays the button's click animation.
class ButtonAnimator : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Animator> animator;

    void SetClickTrigger();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Action<> _click{[this] { SetClickTrigger(); }};
};

// A button that plays a sound.
class ButtonClickedFireEvent : public ActionButton {
public:
    Core::Media::SoundId sound = Core::Media::SoundId::ButtonClicked;

protected:
    void Execute() override;
};

// Shrinks a panel on screens narrower than the reference aspect.
class ManualUIScaler : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> targetTransform;
    float referenceScale = 1.0f;
    float referenceAspect = 1.0f;  // width / height

protected:
    void OnEnable() override;
};

// The rule that typed text must pass; the messages are localization terms.
class TextInputValidator {
public:
    std::string regexValue;
    std::string inputValidatorErrorMsg;
    int textLengthMin = 0;
    std::string textLengthMinError;
    int textLengthMax = 0;
    std::string textLengthMaxError;

    // The pattern is searched for anywhere in the text; lengths count UTF-16 code units. An invalid
    // pattern fails like a pattern without a match.
    bool Validate(const std::string& text, std::string& errorMessage) const;
};

}  // namespace UI::UIElements
