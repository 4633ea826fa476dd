#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Tasks/Task.h"

namespace Gameplay::Battle::Chat {
class ActionPhraseData;
}

namespace Gameplay::Battle {

// The player's battle chat phrases, registered in the gameplay service locator. Implemented by the battle
// presentation subsystem (ChatActionPhrasesManager). Main thread.
class IChatActionPhrasesManager : public Core::IDisposable {
public:
    using PhrasePtr = std::shared_ptr<const Chat::ActionPhraseData>;

    // Most users hold nothing to release.
    void Dispose() override {}
    // The phrases the player owns, in the order they were added.
    virtual const std::vector<PhrasePtr>& Phrases() const = 0;
    // Fills the list from the static data and the inventory.
    virtual void Initialize() = 0;
    // Throws the phrase away: every copy of its item is spent on the server, and the list and the
    // inventory change once the server has accepted. Fails with the server's refusal (nothing changes).
    virtual Tasks::Task<void> RemovePhrase(PhrasePtr phrase) = 0;
    // Adds the phrase once; an id without a phrase record is logged and adds nothing.
    virtual void AddPhrase(const std::string& phraseId) = 0;
};

}  // namespace Gameplay::Battle
