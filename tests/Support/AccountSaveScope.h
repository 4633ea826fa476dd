#pragma once

// A loaded account save for a test: its own preferences file, an in-memory credential store and a fixed
// host, a fresh save loaded on construction; everything undone on destruction.

#include <memory>
#include <string>
#include <utility>

#include "Engine/PlayerPrefs.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/Saves/IProtectedCredentialStore.h"
#include "Support/InMemoryCredentialStore.h"
#include "Support/TempDir.h"

namespace TestSupport {

class AccountSaveScope {
public:
    // ownPrefs false: the test has chosen the preferences file already.
    explicit AccountSaveScope(std::string hostUrl = "https://main.test", bool ownPrefs = true)
        : _ownPrefs(ownPrefs) {
        using Meta::AccountManager::AccountPrefsManager;
        if (_ownPrefs) Engine::PlayerPrefs::SetFilePath((_dir.Path() / "prefs.sqlite").string());
        Meta::AccountManager::Saves::SetCurrentCredentialStore(store);
        AccountPrefsManager::SetHostUrlSource([host = std::move(hostUrl)] { return host; });
        AccountPrefsManager::Deinitialize();
        AccountPrefsManager::Initialize();
    }
    ~AccountSaveScope() {
        using Meta::AccountManager::AccountPrefsManager;
        AccountPrefsManager::Deinitialize();
        AccountPrefsManager::SetHostUrlSource(nullptr);
        Meta::AccountManager::Saves::SetCurrentCredentialStore(nullptr);
        if (_ownPrefs) {
            Engine::PlayerPrefs::Close();
            Engine::PlayerPrefs::SetFilePath("");
        }
    }
    AccountSaveScope(const AccountSaveScope&) = delete;
    AccountSaveScope& operator=(const AccountSaveScope&) = delete;

    std::shared_ptr<InMemoryCredentialStore> store = std::make_shared<InMemoryCredentialStore>();

private:
    TempDir _dir;
    bool _ownPrefs;
};

}  // namespace TestSupport
