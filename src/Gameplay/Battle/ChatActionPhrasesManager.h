#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Battle/IChatActionPhrasesManager.h"

namespace Gameplay::Battle {

// Registered by the gameplay initializer; the battle presentation subsystem fills it (until then a
// phrase is not kept).
class ChatActionPhrasesManager : public IChatActionPhrasesManager, public ::Core::Placeholder {
public:
    ChatActionPhrasesManager()
        : Placeholder(typeid(ChatActionPhrasesManager),
                      "the battle presentation is not built: no phrase is kept") {}
    void Initialize() {}
    void AddPhrase(const std::string&) override {}
};

}  // namespace Gameplay::Battle
