/*
 * Implements small widgets that work independently of each other: a sliding notice, a button that
 * swaps sprites, a click animation, a click sound, a scale taken from the screen's aspect, and a
 * check of typed text. The notice runs on two chained tweens, the second started by the end of the
 * first. The others act directly in their calls, and most of them treat an unset or destroyed
 * reference as nothing to do.
 */
#include "UI/UIElements/Widgets.h"

#include <regex>

#include "Core/App.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Screen.h"
#include "Engine/Tween.h"
#include "Utils/AnimatorHashes.h"

namespace UI::UIElements {

namespace {

// UTF-16 code units of UTF-8 text: four-byte sequences take two.
int Utf16Length(const std::string& text) {
    int length = 0;
    for (unsigned char c : text) {
        // Continuation bytes have the form 10xxxxxx and are skipped, so only lead bytes count. A
        // plain letter, a two-byte accented letter and a four-byte emoji give 1 + 1 + 2 = 4.
        if ((c & 0xC0) == 0x80) continue;
        length += c >= 0xF0 ? 2 : 1;
    }
    return length;
}

}  // namespace

void AnimatedNotificationView::Awake() {
    // The laid-out position is where Show lands, so it must be read before OnEnable moves the
    // container down.
    if (auto* container = noticeContainer.Get()) _startPosition = container->AnchoredPosition();
}

void AnimatedNotificationView::OnEnable() {
    if (auto* container = noticeContainer.Get()) container->SetAnchoredPosition({0.0f, _bottomYCoordinates});
}

void AnimatedNotificationView::OnDisable() {
    Engine::Tweens::KillByTag(this);
}

void AnimatedNotificationView::Show() {
    if (_isShowing) return;
    auto* container = noticeContainer.Get();
    if (container == nullptr) return;
    // Set only once the container is known to exist, so a call without one does not block later
    // calls.
    _isShowing = true;
    Engine::Ref<Engine::RectTransform> target(container);
    const Engine::Vector2 from = container->AnchoredPosition();
    const Engine::Vector2 to = _startPosition;
    const float power = jumpPower;
    Engine::TweenOptions jump;
    jump.tag = this;
    Engine::Tweens::To(
        0.0f, 1.0f, animationDuration,
        [target, from, to, power](float t) {
            // A straight path plus a parabola that is zero at both ends and highest at t = 0.5,
            // where 4 * 0.5 * 0.5 = 1 adds the full jumpPower to the height.
            if (auto* live = target.Get())
                live->SetAnchoredPosition({from.x + (to.x - from.x) * t,
                                           from.y + (to.y - from.y) * t + 4.0f * power * t * (1.0f - t)});
        },
        [this, target] {
            auto* live = target.Get();
            if (live == nullptr) return;
            // The drop starts from where the container really is after the jump, and carries x to
            // 0 and y to the bottom coordinate.
            const Engine::Vector2 shown = live->AnchoredPosition();
            Engine::Ref<Engine::Component> self(this);
            Engine::TweenOptions drop;
            // This delay is the time that the notice stays in place.
            drop.delay = showDuration;
            Engine::Tweens::To(
                0.0f, 1.0f, animationDuration,
                [target, shown](float t) {
                    if (auto* rect = target.Get())
                        rect->SetAnchoredPosition(
                            {shown.x * (1.0f - t), shown.y + (_bottomYCoordinates - shown.y) * t});
                },
                [this, self] {
                    // The drop can outlast the component, so the reference is checked before the
                    // member is written.
                    if (self.Get() != nullptr) _isShowing = false;
                },
                drop);
        },
        jump);
}

Engine::Image* BaseUIButton::ButtonImage() const {
    if (auto* image = buttonImage.Get()) return image;
    auto* live = button.Get();
    return live ? live->GetComponent<Engine::Image>() : nullptr;
}

bool BaseUIButton::Interactable() const {
    auto* live = button.Get();
    return live != nullptr && live->Interactable();
}

void BaseUIButton::SetInteractable(bool value) {
    if (auto* live = button.Get()) live->SetInteractable(value);
    // Without a greyed sprite the image is left alone and only the button's state changes.
    if (!notInteractableSprite) return;
    if (auto* image = ButtonImage()) image->SetSprite(value ? activeButtonSprite : notInteractableSprite);
}

void BaseUIButton::Awake() {
    UIElement::Awake();
    // Must be read before SetInteractable, which may put the greyed sprite on the image. The call
    // below passes the current state back in, so a button that starts out disabled gets its greyed
    // look.
    if (auto* image = ButtonImage()) activeButtonSprite = image->GetSprite();
    SetInteractable(Interactable());
}

void ButtonAnimator::Start() {
    if (auto* live = button.Get()) live->OnClick().AddListener(_click);
}

void ButtonAnimator::OnDestroy() {
    // Passes the same _click member that Start added, so this listener is the one removed.
    if (auto* live = button.Get()) live->OnClick().RemoveListener(_click);
}

void ButtonAnimator::SetClickTrigger() {
    if (auto* live = animator.Get()) live->SetTrigger(Utils::AnimatorHashes::Clicked);
}

void ButtonClickedFireEvent::Execute() {
    if (auto bus = Core::App::MessageBus())
        bus->SendMessage(Core::Media::PlaySoundMessage(sound, GetTransform()));
}

void ManualUIScaler::OnEnable() {
    auto* target = targetTransform.Get();
    // A height of zero would make the division below meaningless, so the scale is left as it is.
    if (target == nullptr || Engine::Screen::Height() <= 0.0f) return;
    const float aspect = Engine::Screen::Width() / Engine::Screen::Height();
    const float scale = aspect > referenceAspect ? referenceScale : referenceScale * referenceAspect / aspect;
    target->SetLocalScale({scale, scale, 1.0f});
}

bool TextInputValidator::Validate(const std::string& text, std::string& errorMessage) const {
    bool matches = false;
    try {
        // The pattern is compiled on each call, inside the try because the std::regex constructor
        // throws on a malformed one.
        matches = std::regex_search(text, std::regex(regexValue, std::regex::ECMAScript));
    } catch (const std::regex_error&) {
        matches = false;
    }
    if (!matches) {
        errorMessage = inputValidatorErrorMsg;
        return false;
    }
    const int length = Utf16Length(text);
    // The pattern is checked first, then the minimum, then the maximum, and the first failure sets
    // the message. Both limits are inclusive: 3 and 5 accept lengths 3, 4 and 5.
    if (length < textLengthMin) {
        errorMessage = textLengthMinError;
        return false;
    }
    if (length > textLengthMax) {
        errorMessage = textLengthMaxError;
        return false;
    }
    errorMessage.clear();
    return true;
}

}  // namespace UI::UIElements
