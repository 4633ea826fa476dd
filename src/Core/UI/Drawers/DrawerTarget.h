#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Core::UI::Drawers {

// The object a drawer shows: shared ownership of any object, compared by identity (the address of the
// object itself), converted back to its type with As<T>(). An empty target stands for none.
class DrawerTarget {
public:
    DrawerTarget() = default;
    DrawerTarget(std::nullptr_t) {}
    template <class T>
    DrawerTarget(std::shared_ptr<T> object) {
        if (!object) return;
        if constexpr (std::is_polymorphic_v<T>) {
            _identity = dynamic_cast<const void*>(object.get());
        } else {
            _identity = static_cast<const void*>(object.get());
        }
        _type = &typeid(T);
        if constexpr (std::is_same_v<std::remove_cv_t<T>, std::string>) {
            _text = [raw = object.get()] { return *raw; };
        } else if constexpr (requires(const T& t) {
                                 { t.ToString() } -> std::convertible_to<std::string>;
                             }) {
            _text = [raw = object.get()] { return std::string(raw->ToString()); };
        }
        if constexpr (std::is_same_v<std::remove_cv_t<T>, std::vector<DrawerTarget>>) {
            _elements = [raw = object.get()] { return *raw; };
        } else if constexpr (requires { typename T::value_type; } &&
                             !std::is_same_v<std::remove_cv_t<T>, std::string>) {
            if constexpr (requires(const typename T::value_type& e) { DrawerTarget(e); }) {
                _elements = [raw = object.get()] {
                    std::vector<DrawerTarget> out;
                    for (const auto& element : *raw) out.emplace_back(element);
                    return out;
                };
            }
        }
        _value = std::move(object);
    }

    explicit operator bool() const { return _identity != nullptr; }
    const void* Identity() const { return _identity; }
    // The type the target was bound as; typeid(void) for none.
    const std::type_info& Type() const { return _type ? *_type : typeid(void); }
    bool operator==(const DrawerTarget& other) const { return _identity == other._identity; }

    // The object as T: nullptr for none; std::bad_cast when it was bound as another type.
    template <class T>
    std::shared_ptr<T> As() const {
        if (!_identity) return nullptr;
        if (const auto* typed = std::any_cast<std::shared_ptr<T>>(&_value)) return *typed;
        throw std::bad_cast();
    }

    // The string form: the text of a string, ToString() of an object that has one, else the type's name.
    std::string ToString() const {
        if (!_identity) return {};
        if (_text) return _text();
        return _type->name();
    }

    // The elements of an enumerable of objects (a vector of targets or of shared objects); no value for
    // anything else.
    std::optional<std::vector<DrawerTarget>> Elements() const {
        if (!_elements) return std::nullopt;
        return _elements();
    }

private:
    const void* _identity = nullptr;
    const std::type_info* _type = nullptr;
    std::any _value;
    std::function<std::string()> _text;
    std::function<std::vector<DrawerTarget>()> _elements;
};

// A list that a collection drawer shows; bound as std::shared_ptr<ObjectList> it can grow in place.
using ObjectList = std::vector<DrawerTarget>;

}  // namespace Core::UI::Drawers
