#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Gameplay/Battle/IChatActionPhrasesManager.h"

namespace GameShared::Static {
class Statics;
}
namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::Battle {

// The battle chat phrases the player owns as "currency_chat_phrase..." items. Made by the services
// factory, initialized once; afterwards it changes only through AddPhrase and RemovePhrase.
class ChatActionPhrasesManager final : public IChatActionPhrasesManager {
public:
    struct Dependencies {
        std::shared_ptr<Player::PlayerInfo> playerInfo;              // required
        std::shared_ptr<const GameShared::Static::Statics> statics;  // none: no phrase record
        // SpendCurrencyCommand: completes when the server has answered, fails with its refusal.
        std::function<Tasks::Task<void>(std::string currencyId, std::uint32_t amount)>
            spendCurrency;  // required
    };

    explicit ChatActionPhrasesManager(Dependencies dependencies);
    // The running app's: the player of the gameplay services, the app's static data and its network.
    static Dependencies AppDependencies();

    const std::vector<PhrasePtr>& Phrases() const override { return _phrases; }
    void Initialize() override;
    Tasks::Task<void> RemovePhrase(PhrasePtr phrase) override;
    void AddPhrase(const std::string& phraseId) override;

private:
    Dependencies _dependencies;
    std::vector<PhrasePtr> _phrases;
    // Phrases whose spend is on its way: a second throw-away of one of them sends nothing.
    std::set<std::string> _removing;
};

}  // namespace Gameplay::Battle
