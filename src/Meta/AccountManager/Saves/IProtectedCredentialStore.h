#pragma once

// The platform's protected credential store: small secrets (server tokens, the device key of the PIN
// cipher) kept apart from the preferences. Values are never logged. Main thread, unless an
// implementation says otherwise. Implemented by the account subsystem (SqliteCredentialStore on Linux).

#include <memory>
#include <optional>
#include <string>

namespace Meta::AccountManager::Saves {

class IProtectedCredentialStore {
public:
    virtual ~IProtectedCredentialStore() = default;
    // The value under key, or nullopt when none is stored.
    virtual std::optional<std::string> Read(const std::string& key) = 0;
    // Stores value (any bytes) under key, replacing what was there; throws std::runtime_error when the
    // store cannot be written.
    virtual void Write(const std::string& key, const std::string& value) = 0;
    // Removes key; nothing happens when it is absent.
    virtual void Remove(const std::string& key) = 0;
};

// The store of the process: set at start-up by the app, in tests to an in-memory one. Current() throws
// std::logic_error while none is set.
std::shared_ptr<IProtectedCredentialStore> CurrentCredentialStore();
// The store of the process, or nullptr while none is set.
std::shared_ptr<IProtectedCredentialStore> TryCurrentCredentialStore();
void SetCurrentCredentialStore(std::shared_ptr<IProtectedCredentialStore> store);

}  // namespace Meta::AccountManager::Saves
