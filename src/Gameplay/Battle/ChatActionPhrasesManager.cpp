/*
 * Keeps the list of chat phrases the player owns in step with the inventory and the server.
 * Initialize builds the list by matching held items with phrase records, AddPhrase appends to it,
 * and RemovePhrase spends the item on the server before it touches local state. Ids whose spend is
 * still running wait in _removing, so the await in RemovePhrase cannot be entered twice for the
 * same phrase.
 */
#include "Gameplay/Battle/ChatActionPhrasesManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Gameplay/Battle/Chat/ActionPhraseData.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/Static/Core/PhraseStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace Gameplay::Battle {

using GameShared::Static::Core::PhraseStatic;

ChatActionPhrasesManager::ChatActionPhrasesManager(Dependencies dependencies)
    : _dependencies(std::move(dependencies)) {
    // The checks read the member, because the parameter has already been moved from.
    if (!_dependencies.playerInfo)
        throw std::invalid_argument("ChatActionPhrasesManager needs the player model");
    if (!_dependencies.spendCurrency)
        throw std::invalid_argument("ChatActionPhrasesManager needs the server's spend of currency");
}

ChatActionPhrasesManager::Dependencies ChatActionPhrasesManager::AppDependencies() {
    Dependencies dependencies;
    dependencies.playerInfo = GameplayFlow::TryGameplayService<Player::PlayerInfo>();
    // Without a global configuration statics stays null: Initialize then leaves the list empty and
    // AddPhrase logs an error.
    if (auto global = ::Core::App::GlobalConfig()) dependencies.statics = global->StaticConfigs();
    // The network is looked up at each spend, not when the dependencies are gathered.
    dependencies.spendCurrency = [](std::string currencyId, std::uint32_t amount) -> Tasks::Task<void> {
        co_await ::Core::App::RequireGameNetwork()->SpendCurrency(std::move(currencyId), amount);
    };
    return dependencies;
}

void ChatActionPhrasesManager::Initialize() {
    if (!_dependencies.statics) return;
    // The held items only: asking the inventory for an item it lacks would make one, and a phrase record
    // whose id the item storages do not know cannot be made into an item.
    std::set<std::string> held;
    for (const auto& item : _dependencies.playerInfo->Inventory().Items())
        if (item && item->Count() >= 1) held.insert(item->Id());
    // The list follows the order of the static records, not of the inventory. It is appended to
    // without being cleared, so a second call would list the phrases twice.
    for (const auto& phrase : _dependencies.statics->GetAll<PhraseStatic>())
        if (phrase && held.contains(phrase->StaticId))
            _phrases.push_back(std::make_shared<const Chat::ActionPhraseData>(phrase));
}

void ChatActionPhrasesManager::AddPhrase(const std::string& phraseId) {
    auto phrase = _dependencies.statics ? _dependencies.statics->TryGet<PhraseStatic>(phraseId) : nullptr;
    if (!phrase) {
        Engine::Debug::LogError("Failed to find phrase static with id: " + phraseId);
        return;
    }
    const bool held = std::any_of(_phrases.begin(), _phrases.end(),
                                  [&](const PhrasePtr& owned) { return owned->StaticId() == phraseId; });
    if (!held) _phrases.push_back(std::make_shared<const Chat::ActionPhraseData>(phrase));
}

Tasks::Task<void> ChatActionPhrasesManager::RemovePhrase(PhrasePtr phrase) {
    if (!phrase) co_return;
    // The id is copied because it is the key for everything after the await: the list may have
    // changed by then, so the entry is found again by id.
    const std::string id = phrase->StaticId();
    // insert reports false when the id is already there, which means an earlier call is still
    // waiting for its answer.
    if (!_removing.insert(id).second) co_return;
    auto item = _dependencies.playerInfo->Inventory().GetItemOrCreate(id);
    // A negative count becomes 0, since the cast to unsigned below would turn it into a huge
    // amount.
    const std::int32_t count = std::max(item->Count(), 0);
    try {
        co_await _dependencies.spendCurrency(id, static_cast<std::uint32_t>(count));
    } catch (...) {
        // Refused: the phrase stays owned, in the list and in the inventory.
        _removing.erase(id);
        throw;
    }
    _removing.erase(id);
    std::erase_if(_phrases, [&](const PhrasePtr& owned) { return owned->StaticId() == id; });
    // What is held now: the count may have changed while the server answered.
    const std::int32_t spent = std::min(count, item->Count());
    // With 3 sent, 2 held now removes 2, and 5 held now removes 3 and leaves the 2 gained
    // meanwhile.
    if (spent > 0) _dependencies.playerInfo->Inventory().RemoveItem(id, spent);
}

}  // namespace Gameplay::Battle
