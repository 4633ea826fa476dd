#pragma once

// Engine::Ref<T>: a weak handle to an engine object that reads as missing (nullptr, false) once the object is
// destroyed ("absent or already destroyed counts as missing"). It shares a small liveness block with the
// object, so checking a Ref never touches the object's (possibly freed) memory. Main-thread only.

#include <compare>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "Engine/Object.h"

namespace Engine {

// Thrown when a missing Ref is dereferenced.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
class Ref {
    static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs an engine object type");

public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _ptr(object) {
        if (object) _block = static_cast<const Object*>(object)->_liveness;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _block(other._block), _ptr(other._ptr) {}

    // The object, or nullptr when empty or destroyed.
    T* Get() const { return _block && _block->alive ? _ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsMissing() const { return Get() == nullptr; }

    // Throws MissingReferenceException when missing.
    T* operator->() const { return &operator*(); }
    T& operator*() const {
        T* p = Get();
        if (!p) throw MissingReferenceException("Engine::Ref: the object is missing or was destroyed");
        return *p;
    }

    void Reset() { *this = Ref(); }

    // Two Refs are equal when both are missing or both name the same live object.
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return a.Get() == b.Get();
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    template <class U>
    friend class Ref;

    std::shared_ptr<const Detail::LivenessBlock> _block;
    T* _ptr = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine
