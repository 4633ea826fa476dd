/*
 * Joins the static emote records with their visual configurations and keeps the player's owned
 * emotes and the active one in step with a progress record. Initialize has to come first: it fills
 * the id map that InitializeData reads through TryGetEmote, and an id missing from that map never
 * reaches the inventory. A change of the active emote is applied locally, sent as a deck and, on
 * failure, replaced by a new record that goes through InitializeData again.
 */
#include "Gameplay/Lobby/Emotes/EmoteManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Lobby/Emotes/IEmoteEnvironment.h"
#include "Gameplay/Lobby/Emotes/UI/IEmoteScreens.h"
#include "Network/GameShared/Static/Core/EmoteStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"

namespace Gameplay::Lobby::Emotes {

// The other methods use these three pointers without a null check, so a missing one has to stop
// construction here.
EmoteManager::EmoteManager(Dependencies dependencies) : _dependencies(std::move(dependencies)) {
    if (!_dependencies.staticConfigs) throw std::invalid_argument("EmoteManager needs the static data");
    if (!_dependencies.screens) throw std::invalid_argument("EmoteManager needs its screens");
    if (!_dependencies.environment) throw std::invalid_argument("EmoteManager needs its environment");
}

EmoteManager::~EmoteManager() = default;

void EmoteManager::Initialize() {
    const auto& records = _dependencies.staticConfigs->GetAll<GameShared::Static::Core::EmoteStatic>();
    _emoteStatics.assign(records.begin(), records.end());
    for (const auto& record : _emoteStatics) {
        const std::string& id = record->StaticId;
        std::shared_ptr<const Items::InventoryItemVisualConfig> visual;
        // A lookup that throws counts as a missing visual, so one bad record costs its own emote
        // and the loop goes on.
        try {
            visual = _dependencies.environment->FindItemVisual(id);
        } catch (const std::exception&) {
            visual = nullptr;
        }
        if (!visual) {
            Engine::Debug::LogError("[EmoteManager] Could not find emote config for: " + id);
            continue;
        }
        // The lookup returns the base item type, so the cast keeps an id that belongs to another
        // kind of item out of the emote map.
        auto emote = std::dynamic_pointer_cast<const EmoteVisualConfig>(visual);
        if (!emote) {
            Engine::Debug::LogError("[EmoteManager] Emote visual " + id + " is not a EmoteVisualConfig");
            continue;
        }
        _emoteVisualMap[id] = std::move(emote);
    }
    // Without a cached record a default-constructed one takes the same path.
    const auto cached = _dependencies.environment->PlayerProgressDto();
    InitializeData(cached ? *cached : GameShared::User::Data::PlayerProgressDto{});
}

void EmoteManager::InitializeData(const GameShared::User::Data::PlayerProgressDto& playerProgress) {
    // Each call makes new EmoteData objects. An EmotePtr taken earlier is then no longer part of
    // the inventory, even when its id still is.
    std::vector<EmotePtr> inventory;
    for (const auto& id : playerProgress.Inventory.Emotes) {
        std::shared_ptr<const EmoteVisualConfig> config;
        if (!TryGetEmote(id.Str(), config)) {
            Engine::Debug::LogError("[EmoteManager] Emote config " + id.Str() + " not found");
            continue;
        }
        inventory.push_back(std::make_shared<EmoteData>(std::move(config)));
    }
    _emotesInventory = std::move(inventory);
    // Switches off the old object before the deck is read, so its observers hear of it and an
    // empty deck leaves no active emote.
    if (_activeEmote) {
        _activeEmote->IsActive.SetValue(false);
        _activeEmote = nullptr;
    }
    const auto& deck = playerProgress.Inventory.EmotesDeck;
    if (deck.empty()) return;
    // Only the front of the deck counts. With a and b owned, the deck b, a makes b active; if the
    // front id is not in the inventory, nothing is active, whatever follows it.
    const std::string first = deck.front().Str();
    const auto found = std::find_if(_emotesInventory.begin(), _emotesInventory.end(),
                                    [&](const EmotePtr& emote) { return emote->StaticId == first; });
    if (found == _emotesInventory.end()) return;
    _activeEmote = *found;
    _activeEmote->IsActive.SetValue(true);
}

bool EmoteManager::TryGetEmote(const std::string& emoteId,
                               std::shared_ptr<const EmoteVisualConfig>& config) const {
    const auto found = _emoteVisualMap.find(emoteId);
    config = found == _emoteVisualMap.end() ? nullptr : found->second;
    return config != nullptr;
}

bool EmoteManager::HasEmote(const std::string& staticId) const {
    return std::any_of(_emotesInventory.begin(), _emotesInventory.end(),
                       [&](const EmotePtr& emote) { return emote->StaticId == staticId; });
}

bool EmoteManager::TryGetEmoteFromItem(const Items::InventoryItemPair& item,
                                       std::shared_ptr<const EmoteVisualConfig>& config) const {
    return TryGetEmote(item.Id(), config);
}

// A null configuration or an owned id changes nothing and raises no event. The grant is local: no
// server call is made here.
bool EmoteManager::TryGiveRewardEmote(const std::shared_ptr<const EmoteVisualConfig>& config) {
    if (!config || HasEmote(config->Id())) return false;
    auto inventory = _emotesInventory;
    inventory.push_back(std::make_shared<EmoteData>(config));
    _emotesInventory = std::move(inventory);
    OnEmoteUpdated.Invoke();
    return true;
}

// With a active, a call for b with true switches a off and b on and sends the deck [b]; a later
// call for b with false sends an empty deck.
Tasks::Task<void> EmoteManager::ChangeEmoteStatus(EmotePtr emoteData, bool isActive) {
    // Keeps the manager alive across the waits below, since its members are used after them. The
    // emote is taken by value for the same reason.
    auto self = shared_from_this();
    if (!emoteData) co_return;
    if (emoteData->IsActive.Value() == isActive) {
        Engine::Debug::LogError(
            Engine::Format("[EmoteManager] Emote {0} already {1}", emoteData->StaticId, isActive));
        co_return;
    }
    if (isActive) {
        // The old emote goes off before the new one goes on, so observers never see two active.
        if (_activeEmote) _activeEmote->IsActive.SetValue(false);
        _activeEmote = emoteData;
        _activeEmote->IsActive.SetValue(true);
    } else if (_activeEmote) {
        _activeEmote->IsActive.SetValue(false);
        _activeEmote = nullptr;
    }
    std::vector<std::string> ids;
    if (_activeEmote) ids.push_back(_activeEmote->StaticId);
    // C++ does not allow co_await inside a catch handler, so this flag carries the failure out to
    // the resynchronization.
    bool failed = false;
    try {
        co_await _dependencies.environment->SelectEmoteDeckAsync(std::move(ids));
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("[EmoteManager] ") + error.what());
        failed = true;
    } catch (...) {
        Engine::Debug::LogError("[EmoteManager] the active emote was not accepted");
        failed = true;
    }
    // Listeners are told after the resynchronization, so they read the state taken from the server
    // and not the refused choice.
    if (failed) co_await SynchronizeEmote();
    OnEmoteUpdated.Invoke();
}

// If the request throws, the exception reaches the awaiting caller before InitializeData runs, and
// the local state stays as it was.
Tasks::Task<void> EmoteManager::SynchronizeEmote() {
    auto self = shared_from_this();
    const auto progress = co_await _dependencies.environment->GetProgressAsync();
    InitializeData(progress);
}

// Only plays the animation: the active emote, the deck and the event are left alone. The result of
// the trigger is ignored.
void EmoteManager::ActivateEmote(const EmotePtr& emoteData) {
    if (!emoteData || !emoteData->Config) return;
    _dependencies.environment->TriggerPlayerAnimation(emoteData->Config->CharacterAnimationType());
}

void EmoteManager::OpenEmotesPopupView() {
    _dependencies.screens->ShowEmotePopup();
}

}  // namespace Gameplay::Lobby::Emotes
