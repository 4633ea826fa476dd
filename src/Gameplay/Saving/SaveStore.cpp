/*
 * Ties the store to the save's preferences key and moves an unreadable text to a second key.
 */
#include "Gameplay/Saving/SaveStore.h"

#include <optional>

#include "Engine/PlayerPrefs.h"
#include "Gameplay/Saving/SavingManager.h"

namespace Gameplay::Saving {

PlayerPrefsSaveStore::PlayerPrefsSaveStore() : _saveUserPref(SavingManager::PrefsSaveKey, std::nullopt) {}

void PlayerPrefsSaveStore::SetAside(const std::string& text) {
    // The copy is written before the save's key is deleted, so a throw here leaves the save's text
    // in place.
    Engine::PlayerPrefs::SetString(UnreadableSaveKey, text);
    Engine::PlayerPrefs::DeleteKey(SavingManager::PrefsSaveKey);
}

}  // namespace Gameplay::Saving
