#pragma once

// Lists of engine objects hold raw pointers or Engine::Ref handles; the helpers read both the same way:
// an absent or destroyed object is nullptr.

#include "Engine/Ref.h"

namespace Utils::Extensions::Detail {

template <class T>
T* LiveObject(T* object) {
    return object;
}

template <class T>
T* LiveObject(const Engine::Ref<T>& object) {
    return object.Get();
}

}  // namespace Utils::Extensions::Detail
