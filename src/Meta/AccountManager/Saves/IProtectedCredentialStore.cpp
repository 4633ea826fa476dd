/*
 * Keeps the process's credential store in one function-local static that the two getters and the
 * setter share. Getters return a shared pointer, so a caller's store stays alive after another
 * replaces it.
 */
#include "Meta/AccountManager/Saves/IProtectedCredentialStore.h"

#include <stdexcept>
#include <utility>

namespace Meta::AccountManager::Saves {

namespace {
std::shared_ptr<IProtectedCredentialStore>& Slot() {
    static std::shared_ptr<IProtectedCredentialStore> store;
    return store;
}
}  // namespace

std::shared_ptr<IProtectedCredentialStore> CurrentCredentialStore() {
    if (!Slot()) throw std::logic_error("no protected credential store is set");
    return Slot();
}

std::shared_ptr<IProtectedCredentialStore> TryCurrentCredentialStore() {
    return Slot();
}

void SetCurrentCredentialStore(std::shared_ptr<IProtectedCredentialStore> store) {
    Slot() = std::move(store);
}

}  // namespace Meta::AccountManager::Saves
