#pragma once

#include <string>

#include "Core/IDisposable.h"

namespace Gameplay::Battle {

// The player's battle chat phrases, registered in the gameplay service locator. Implemented by the battle
// presentation subsystem (ChatActionPhrasesManager). Main thread.
class IChatActionPhrasesManager : public Core::IDisposable {
public:
    // Most users hold nothing to release.
    void Dispose() override {}
    // Adds the phrase once; an id without a phrase record is logged and adds nothing.
    virtual void AddPhrase(const std::string& phraseId) = 0;
};

}  // namespace Gameplay::Battle
