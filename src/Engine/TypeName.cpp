/*
 * Turns a std::type_info into a dotted readable name and a short form of it. Both public functions
 * go through Lookup, which builds the pair on first request and afterwards returns references into
 * its cache.
 */
#include "Engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace Engine {

namespace {

struct Names {
    std::string full;
    std::string shortName;
};

void EraseAll(std::string& text, std::string_view what) {
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos))
        text.erase(pos, what.size());
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size())) {
        text.replace(pos, what.size(), with);
    }
}

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it must be released with free; on failure the
    // mangled name is used as it is.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

Names MakeNames(const std::type_info& type) {
    std::string full = Demangle(type.name());
    // The erased markers contain "::" themselves, so they must go before the separators become
    // dots.
    EraseAll(full, "(anonymous namespace)::");
    EraseAll(full, "__cxx11::");
    EraseAll(full, "__1::");
    ReplaceAll(full, "::", ".");

    // The short name starts after the last dot outside template arguments and parentheses.
    std::size_t start = 0;
    // Depth keeps dots inside arguments from counting: "Engine.Foo<A.B>" sets start to 7 and gives
    // "Foo<A.B>", not "B>".
    int depth = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(')
            ++depth;
        else if ((c == '>' || c == ')') && depth > 0)
            --depth;
        else if (c == '.' && depth == 0)
            start = i + 1;
    }
    std::string shortName = full.substr(start);
    return {std::move(full), std::move(shortName)};
}

const Names& Lookup(const std::type_info& type) {
    static std::mutex mutex;
    static std::unordered_map<std::type_index, Names> cache;
    std::lock_guard lock(mutex);
    auto it = cache.find(std::type_index(type));
    if (it == cache.end()) it = cache.emplace(std::type_index(type), MakeNames(type)).first;
    // References to unordered_map elements survive rehashing and nothing is erased here, so the
    // result can be used after the lock is released.
    return it->second;
}

}  // namespace

const std::string& FullTypeName(const std::type_info& type) {
    return Lookup(type).full;
}

const std::string& TypeName(const std::type_info& type) {
    return Lookup(type).shortName;
}

}  // namespace Engine
