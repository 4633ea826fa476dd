#pragma once

#include "Gameplay/Battle/IChatActionPhrasesManager.h"

namespace Gameplay::Battle {

// Registered by the gameplay initializer; the battle presentation subsystem fills it (until then a
// phrase is not kept).
class ChatActionPhrasesManager : public IChatActionPhrasesManager {
public:
    void Initialize() {}
    void AddPhrase(const std::string&) override {}
};

}  // namespace Gameplay::Battle
