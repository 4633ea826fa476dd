#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Lobby/Emotes/IEmoteManager.h"

namespace Gameplay::Lobby::Emotes {

// Registered by the gameplay initializer; the battle loadout subsystem fills it (until then no item is an
// emote).
class EmoteManager : public IEmoteManager, public ::Core::Placeholder {
public:
    EmoteManager()
        : Placeholder(typeid(EmoteManager), "the battle loadout is not built: no item is an emote") {}
    void Initialize() {}
    void Dispose() override {}
    std::vector<EmotePtr> EmotesInventory() const override { return {}; }
    EmotePtr ActiveEmote() const override { return nullptr; }
    bool HasEmote(const std::string&) const override { return false; }
    bool TryGetEmoteFromItem(const Items::InventoryItemPair&,
                             std::shared_ptr<const EmoteVisualConfig>& config) const override {
        config = nullptr;
        return false;
    }
    bool TryGiveRewardEmote(const std::shared_ptr<const EmoteVisualConfig>&) override { return false; }
    Tasks::Task<void> ChangeEmoteStatus(EmotePtr, bool) override { co_return; }
    void ActivateEmote(const EmotePtr&) override {}
    void OpenEmotesPopupView() override {}
};

}  // namespace Gameplay::Lobby::Emotes
