#pragma once
// A client configuration's JSON text, read into the record type T on first use and kept.
//
// Parse / ParseSlow are defined in JsonConfigReader.h; the record types of the client configurations
// are instantiated once in ClientConfigTypes.cpp, so users of those types need only this header.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "Network/GameShared/Wire/Nullable.h"

namespace GameShared::Static::Core {

class LazyJsonConfigBase {
public:
    virtual ~LazyJsonConfigBase() = default;
};

template <class T>
class LazyJsonConfig final : public LazyJsonConfigBase {
public:
    // A nil text: the all-default T, never read. parseCount, when given, goes up at every read of the text.
    explicit LazyJsonConfig(Wire::Text jsonData, std::size_t* parseCount = nullptr)
        : LazyJsonConfig(std::make_shared<const Wire::Text>(std::move(jsonData)), parseCount) {}
    // Reads the text where it lives (its holder's, often the registry's root) instead of a copy.
    explicit LazyJsonConfig(std::shared_ptr<const Wire::Text> jsonData, std::size_t* parseCount = nullptr)
        : _jsonData(std::move(jsonData)), _parseCount(parseCount) {
        if (_jsonData && _jsonData->IsNil()) _jsonData.reset();
    }

    // The first successful read decides the reader; a failed one keeps the text for the next call.
    T GetConfig() {
        if (_jsonData) Read(Parse(*_jsonData));
        return _config;
    }
    T GetConfigSlow() {
        if (_jsonData) Read(ParseSlow(*_jsonData));
        return _config;
    }

    // Fast reader: members by exact name; loosely typed members stay empty.
    static T Parse(const std::string& jsonData);
    // General reader: also fills loosely typed members and takes enumerations by member name.
    static T ParseSlow(const std::string& jsonData);

private:
    void Read(T config) {
        _config = std::move(config);
        _jsonData.reset();
        if (_parseCount != nullptr) ++*_parseCount;
    }

    // The text still to read; none once read, or when there was none.
    std::shared_ptr<const Wire::Text> _jsonData;
    std::size_t* _parseCount;
    T _config{};
};

// The text of one client configuration (registry record or A/B override) and the wrapper of the
// record type asked for last. Asking for another type drops the wrapper and reads the text again.
class LazyJsonHolder {
public:
    explicit LazyJsonHolder(Wire::Text jsonData)
        : _jsonData(std::make_shared<const Wire::Text>(std::move(jsonData))) {}
    // Shares a text that lives elsewhere (the registry's root) instead of copying it.
    explicit LazyJsonHolder(std::shared_ptr<const Wire::Text> jsonData) : _jsonData(std::move(jsonData)) {}
    virtual ~LazyJsonHolder() = default;
    LazyJsonHolder(const LazyJsonHolder&) = delete;
    LazyJsonHolder& operator=(const LazyJsonHolder&) = delete;

    // The wrapper for M, made on first use; the reference stays valid until another type is asked for.
    template <class M>
    LazyJsonConfig<M>& Init() const {
        if (auto* same = dynamic_cast<LazyJsonConfig<M>*>(_lazyJson.get())) return *same;
        auto made = std::make_unique<LazyJsonConfig<M>>(_jsonData, &_parseCount);
        auto& result = *made;
        _lazyJson = std::move(made);
        return result;
    }
    template <class M>
    M GetConfig() const {
        return Init<M>().GetConfig();
    }
    template <class M>
    M GetConfigSlow() const {
        return Init<M>().GetConfigSlow();
    }

    // The text as received (nil when the server sent none); never cleared.
    const Wire::Text& JsonData() const { return *_jsonData; }
    // How many times the text was read into a record: once per record type asked for in a row.
    std::size_t ParseCount() const { return _parseCount; }

private:
    std::shared_ptr<const Wire::Text> _jsonData;
    mutable std::size_t _parseCount = 0;
    mutable std::unique_ptr<LazyJsonConfigBase> _lazyJson;
};

}  // namespace GameShared::Static::Core
