#pragma once
// Texts and arrays of wire records keep three states apart: nil, empty and filled.
//
// `Wire::Text` is a std::string and `Wire::List<T>` a std::vector<T>, plus one flag: a value that
// was never given one is nil. Feature code reads and edits them as the standard types (a nil text
// reads as ""); the codec writes nil for a nil value, "" / [] for one set empty, and reads nil back
// as nil. Rules:
//   - made by default (or by SetNil) → nil; made from or assigned any text / vector, even empty → set;
//   - a value that holds characters or elements is never nil, however it got them;
//   - clear() through the standard interface keeps the flag: a set value stays set-empty, a nil one
//     that was filled by push_back/append and then cleared reads nil again. Use SetEmpty / SetNil to
//     say which is meant.
// Comparison (==, <) is the standard one: a nil text equals "". Use IsNil to tell them apart.
// `Wire::Map<K, V>` is the dictionary form (a std::map) under the same rules.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Wire {

namespace Detail {

// The standard type plus the nil flag; the three types below add their constructors to it.
template <class Base>
class NilFlagged : public Base {
public:
    NilFlagged() = default;
    NilFlagged(const NilFlagged&) = default;
    NilFlagged(NilFlagged&&) noexcept = default;
    NilFlagged& operator=(const NilFlagged&) = default;
    NilFlagged& operator=(NilFlagged&& other) noexcept {
        Base::operator=(std::move(static_cast<Base&>(other)));
        _nil = other._nil;
        return *this;
    }
    ~NilFlagged() = default;

    // Made from the standard type's own arguments: set, even when empty.
    template <class... Args>
    explicit NilFlagged(std::in_place_t, Args&&... args) : Base(std::forward<Args>(args)...), _nil(false) {}

    bool IsNil() const { return _nil && Base::empty(); }
    void SetNil() {
        Base::clear();
        _nil = true;
    }
    void SetEmpty() {
        Base::clear();
        _nil = false;
    }

protected:
    template <class V>
    void AssignSet(V&& value) {
        Base::operator=(std::forward<V>(value));
        _nil = false;
    }

private:
    bool _nil = true;
};

}  // namespace Detail

class Text : public Detail::NilFlagged<std::string> {
    using Flagged = Detail::NilFlagged<std::string>;

public:
    Text() = default;
    Text(const Text&) = default;
    Text(Text&&) noexcept = default;
    Text& operator=(const Text&) = default;
    Text& operator=(Text&&) noexcept = default;
    ~Text() = default;

    Text(std::string value) : Flagged(std::in_place, std::move(value)) {}
    Text(std::string_view value) : Flagged(std::in_place, value) {}
    Text(const char* value) : Flagged(std::in_place, value) {}
    Text(const char* value, std::size_t size) : Flagged(std::in_place, value, size) {}
    Text(std::size_t count, char c) : Flagged(std::in_place, count, c) {}

    Text& operator=(std::string value) {
        AssignSet(std::move(value));
        return *this;
    }
    Text& operator=(std::string_view value) {
        AssignSet(value);
        return *this;
    }
    Text& operator=(const char* value) {
        AssignSet(value);
        return *this;
    }

    static Text Nil() { return Text(); }
    const std::string& Str() const { return *this; }
};

template <class T>
class List : public Detail::NilFlagged<std::vector<T>> {
    using Base = std::vector<T>;
    using Flagged = Detail::NilFlagged<Base>;

public:
    List() = default;
    List(const List&) = default;
    List(List&&) noexcept = default;
    List& operator=(const List&) = default;
    List& operator=(List&&) noexcept = default;
    ~List() = default;

    List(Base value) : Flagged(std::in_place, std::move(value)) {}
    List(std::initializer_list<T> values) : Flagged(std::in_place, values) {}
    explicit List(std::size_t count) : Flagged(std::in_place, count) {}
    List(std::size_t count, const T& value) : Flagged(std::in_place, count, value) {}
    template <class It>
    List(It first, It last) : Flagged(std::in_place, first, last) {}

    List& operator=(Base value) {
        this->AssignSet(std::move(value));
        return *this;
    }
    List& operator=(std::initializer_list<T> values) {
        this->AssignSet(values);
        return *this;
    }

    static List Nil() { return List(); }
    static List Empty() {
        List l;
        l.SetEmpty();
        return l;
    }
    const Base& Vec() const { return *this; }

    // Element-wise against a vector of another element type (a list of texts against strings).
    template <class U>
    requires(!std::is_same_v<U, T>) && std::equality_comparable_with<const T&, const U&> friend bool
                                       operator==(const List& a, const std::vector<U>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
};

// A dictionary with the same three states and rules.
template <class K, class V, class Compare = std::less<K>>
class Map : public Detail::NilFlagged<std::map<K, V, Compare>> {
    using Base = std::map<K, V, Compare>;
    using Flagged = Detail::NilFlagged<Base>;

public:
    Map() = default;
    Map(Base value) : Flagged(std::in_place, std::move(value)) {}
    Map(std::initializer_list<typename Base::value_type> values) : Flagged(std::in_place, values) {}

    static Map Nil() { return Map(); }
    static Map Empty() {
        Map m;
        m.SetEmpty();
        return m;
    }
};

}  // namespace Wire

template <>
struct std::hash<Wire::Text> {
    std::size_t operator()(const Wire::Text& t) const noexcept { return std::hash<std::string>{}(t); }
};
