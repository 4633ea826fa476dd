#pragma once
// Bases of the static records that the registry (Statics) builds from the configuration root.

#include <type_traits>
#include <utility>

namespace GameShared::Static {

// StaticObject<TKey>: base of every keyed static record; the registry files it under StaticId.
// TKey is std::string, std::uint32_t, SkillId or IdLevel.
// StaticObject<> (TKey = void): base of the single records (one per type).
template <class TKey = void>
class StaticObject {
public:
    using KeyType = TKey;

    virtual ~StaticObject() = default;
    StaticObject(const StaticObject&) = delete;
    StaticObject& operator=(const StaticObject&) = delete;

    const TKey StaticId;

protected:
    explicit StaticObject(TKey staticId) : StaticId(std::move(staticId)) {}
};

template <>
class StaticObject<void> {
public:
    virtual ~StaticObject() = default;
    StaticObject(const StaticObject&) = delete;
    StaticObject& operator=(const StaticObject&) = delete;

protected:
    StaticObject() = default;
};

template <class T>
concept KeyedStatic = requires {
    typename T::KeyType;
}
&&std::is_base_of_v<StaticObject<typename T::KeyType>, T> && !std::is_void_v<typename T::KeyType>;

template <class T>
concept UniqueStatic = std::is_base_of_v<StaticObject<>, T>;

// The id type a keyed static record is filed under.
template <KeyedStatic T>
using KeyOf = typename T::KeyType;

}  // namespace GameShared::Static
