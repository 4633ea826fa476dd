/*
 * Carries a drawer through binding, drawing and unbinding, with Bind as the single place where the
 * stored target changes.
 */
#include "Core/UI/Drawers/UIDrawer.h"

#include <exception>

#include "Engine/Debug.h"
#include "Engine/Format.h"

namespace Core::UI::Drawers {

void UIDrawer<void>::Bind(DrawerTarget target) {
    if (target == _target) return;
    if (_target) Unsubscribe(_target);
    // Runs before the new target is stored, so Target() still gives the old one inside OnClear.
    OnClear();
    _target = std::move(target);
    if (!_target) return;
    OnBind(_target);
    Subscribe(_target);
    Redraw();
}

void UIDrawer<void>::Redraw() {
    try {
        Draw(_target);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(
            Engine::Format("{0} Draw catch exception {1}\n{2}", Name(), e.what(), Engine::StackTrace()));
    } catch (...) {
        Engine::Debug::LogError(Engine::Format("{0} Draw catch exception {1}\n{2}", Name(),
                                               "unknown exception", Engine::StackTrace()));
    }
}

void UIDrawer<void>::Awake() {
    UIElement::Awake();
    // A target bound before Awake has already been drawn, and clearing now would wipe it.
    if (!_target) OnClear();
}

void UIDrawer<void>::OnDisable() {
    UIElement::OnDisable();
    Bind(nullptr);
}

void UIDrawer<void>::OnDestroy() {
    Bind(nullptr);
}

}  // namespace Core::UI::Drawers
