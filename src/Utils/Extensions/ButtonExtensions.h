#pragma once

// One click handler, visibility or interactable flag for a whole set of buttons. The buttons are raw
// pointers or Engine::Ref handles; missing ones are skipped, the others handled in index order.

#include "Engine/ActionEvent.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Utils/Extensions/IReadOnlyListExtension.h"
#include "Utils/Extensions/LiveObject.h"

namespace Utils::Extensions {

class ButtonExtensions {
public:
    template <ReadOnlyIndexedList L>
    static void AddListener(const L& buttons, const Engine::Action<>& action) {
        ForEachLive(buttons, [&](Engine::Button& b) { b.OnClick().AddListener(action); });
    }

    // Removes the same action (a copy of the one added).
    template <ReadOnlyIndexedList L>
    static void RemoveListener(const L& buttons, const Engine::Action<>& action) {
        ForEachLive(buttons, [&](Engine::Button& b) { b.OnClick().RemoveListener(action); });
    }

    template <ReadOnlyIndexedList L>
    static void SetActive(const L& buttons, bool visible) {
        ForEachLive(buttons, [&](Engine::Button& b) { b.GetGameObject()->SetActive(visible); });
    }

    template <ReadOnlyIndexedList L>
    static void SetInteractable(const L& buttons, bool interactable) {
        ForEachLive(buttons, [&](Engine::Button& b) { b.SetInteractable(interactable); });
    }

private:
    template <class L, class F>
    static void ForEachLive(const L& buttons, F&& f) {
        Execute(buttons, [&](const ElementOf<L>& button) {
            if (Engine::Button* live = Detail::LiveObject(button)) f(*live);
        });
    }
};

}  // namespace Utils::Extensions
