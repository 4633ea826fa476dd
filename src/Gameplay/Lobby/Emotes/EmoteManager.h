#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Interfaces/IEmoteManager.h"
#include "Gameplay/Lobby/Emotes/EmoteData.h"

namespace GameShared::Static {
class Statics;
}
namespace GameShared::Static::Core {
class EmoteStatic;
}
namespace GameShared::User::Data {
struct PlayerProgressDto;
}

namespace Gameplay::Lobby::Emotes {

class IEmoteEnvironment;
namespace UI {
class IEmoteScreens;
}

// The player's emotes mirrored from the server's progress record. Choosing the active emote changes the
// local state first and then tells the server; a refusal takes the state from a fresh record. A gameplay
// service made with std::make_shared by the gameplay initializer (operations that wait hold it). Main
// thread.
class EmoteManager final : public IEmoteManager, public std::enable_shared_from_this<EmoteManager> {
public:
    struct Dependencies {
        std::shared_ptr<const GameShared::Static::Statics> staticConfigs;  // required
        std::shared_ptr<UI::IEmoteScreens> screens;                        // required
        std::shared_ptr<IEmoteEnvironment> environment;                    // required
    };

    // std::invalid_argument without a required dependency.
    explicit EmoteManager(Dependencies dependencies);
    ~EmoteManager() override;
    EmoteManager(const EmoteManager&) = delete;
    EmoteManager& operator=(const EmoteManager&) = delete;

    // Files the configuration of every emote record and builds the inventory from the cached record; no
    // event.
    void Initialize();
    // Holds nothing to release.
    void Dispose() override {}

    std::vector<EmotePtr> EmotesInventory() const override { return _emotesInventory; }
    EmotePtr ActiveEmote() const override { return _activeEmote; }
    bool HasEmote(const std::string& staticId) const override;
    bool TryGetEmoteFromItem(const Items::InventoryItemPair& item,
                             std::shared_ptr<const EmoteVisualConfig>& config) const override;
    bool TryGiveRewardEmote(const std::shared_ptr<const EmoteVisualConfig>& config) override;
    Tasks::Task<void> ChangeEmoteStatus(EmotePtr emoteData, bool isActive) override;
    void ActivateEmote(const EmotePtr& emoteData) override;
    void OpenEmotesPopupView() override;

    // The configuration of that emote id; false and nullptr when it has none.
    bool TryGetEmote(const std::string& emoteId, std::shared_ptr<const EmoteVisualConfig>& config) const;
    // Rebuilds the inventory and the active emote from the record; raises nothing.
    void InitializeData(const GameShared::User::Data::PlayerProgressDto& playerProgress);
    // Takes the inventory and the active emote from a fresh record; raises nothing.
    Tasks::Task<void> SynchronizeEmote();
    void InvokeEmoteUpdated() { OnEmoteUpdated.Invoke(); }

private:
    EmotePtr _activeEmote;
    std::vector<EmotePtr> _emotesInventory;
    std::vector<std::shared_ptr<const GameShared::Static::Core::EmoteStatic>> _emoteStatics;
    std::map<std::string, std::shared_ptr<const EmoteVisualConfig>> _emoteVisualMap;
    Dependencies _dependencies;
};

}  // namespace Gameplay::Lobby::Emotes
