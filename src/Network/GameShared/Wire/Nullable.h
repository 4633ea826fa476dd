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

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Wire {

class Text : public std::string {
public:
    Text() = default;
    Text(const Text&) = default;
    Text(Text&&) noexcept = default;
    Text& operator=(const Text&) = default;
    Text& operator=(Text&& other) noexcept {
        std::string::operator=(std::move(static_cast<std::string&>(other)));
        _nil = other._nil;
        return *this;
    }
    ~Text() = default;

    Text(std::string value) : std::string(std::move(value)), _nil(false) {}
    Text(std::string_view value) : std::string(value), _nil(false) {}
    Text(const char* value) : std::string(value), _nil(false) {}
    Text(const char* value, std::size_t size) : std::string(value, size), _nil(false) {}
    Text(std::size_t count, char c) : std::string(count, c), _nil(false) {}

    Text& operator=(std::string value) {
        std::string::operator=(std::move(value));
        _nil = false;
        return *this;
    }
    Text& operator=(std::string_view value) {
        std::string::assign(value);
        _nil = false;
        return *this;
    }
    Text& operator=(const char* value) {
        std::string::operator=(value);
        _nil = false;
        return *this;
    }

    static Text Nil() { return Text(); }

    bool IsNil() const { return _nil && empty(); }
    void SetNil() {
        clear();
        _nil = true;
    }
    void SetEmpty() {
        clear();
        _nil = false;
    }
    const std::string& Str() const { return *this; }

private:
    bool _nil = true;
};

template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    List() = default;
    List(const List&) = default;
    List(List&&) noexcept = default;
    List& operator=(const List&) = default;
    List& operator=(List&& other) noexcept {
        Base::operator=(std::move(static_cast<Base&>(other)));
        _nil = other._nil;
        return *this;
    }
    ~List() = default;

    List(Base value) : Base(std::move(value)), _nil(false) {}
    List(std::initializer_list<T> values) : Base(values), _nil(false) {}
    explicit List(std::size_t count) : Base(count), _nil(false) {}
    List(std::size_t count, const T& value) : Base(count, value), _nil(false) {}
    template <class It>
    List(It first, It last) : Base(first, last), _nil(false) {}

    List& operator=(Base value) {
        Base::operator=(std::move(value));
        _nil = false;
        return *this;
    }
    List& operator=(std::initializer_list<T> values) {
        Base::operator=(values);
        _nil = false;
        return *this;
    }

    static List Nil() { return List(); }
    static List Empty() {
        List l;
        l._nil = false;
        return l;
    }

    bool IsNil() const { return _nil && Base::empty(); }
    void SetNil() {
        Base::clear();
        _nil = true;
    }
    void SetEmpty() {
        Base::clear();
        _nil = false;
    }
    const Base& Vec() const { return *this; }

private:
    bool _nil = true;
};

}  // namespace Wire

template <>
struct std::hash<Wire::Text> {
    std::size_t operator()(const Wire::Text& t) const noexcept { return std::hash<std::string>{}(t); }
};
