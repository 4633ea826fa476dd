/*
 * Keeps credentials as plain strings in a map that lives as long as the object, with the map
 * public so a test can seed or inspect entries directly.
 */
#pragma once

// A protected credential store that lives in memory, for tests.

#include <map>
#include <optional>
#include <string>

#include "Meta/AccountManager/Saves/IProtectedCredentialStore.h"

namespace TestSupport {

class InMemoryCredentialStore : public Meta::AccountManager::Saves::IProtectedCredentialStore {
public:
    std::optional<std::string> Read(const std::string& key) override {
        const auto it = Values.find(key);
        // A missing key gives nullopt, while a stored empty string comes back as an empty value.
        if (it == Values.end()) return std::nullopt;
        return it->second;
    }
    void Write(const std::string& key, const std::string& value) override { Values[key] = value; }
    void Remove(const std::string& key) override { Values.erase(key); }

    std::map<std::string, std::string> Values;
};

}  // namespace TestSupport
