#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"

namespace Core::UI::Drawers {

// A group of objects shown while the current state shares a flag with the mask of states.
template <class T>
class UIContentStateVisual {
    static_assert(std::is_enum_v<T>, "the states are an enumeration of flags");

public:
    T _states{};
    std::vector<Engine::Ref<Engine::GameObject>> _stateObjects;

    void SetState(T state) {
        const auto mask = static_cast<std::uint64_t>(static_cast<std::underlying_type_t<T>>(_states));
        const auto value = static_cast<std::uint64_t>(static_cast<std::underlying_type_t<T>>(state));
        const bool show = (mask & value) != 0;
        for (const auto& entry : _stateObjects)
            if (auto* object = entry.Get()) object->SetActive(show);
    }
};

}  // namespace Core::UI::Drawers
