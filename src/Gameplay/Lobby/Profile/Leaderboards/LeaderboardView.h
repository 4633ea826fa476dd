#pragma once

// A scene figure that presents the vampire in one place of one tournament: its character preview and
// name, or "-" without such a vampire. Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Core/Gameplay/InteractionSystem/InteractionActionBase.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Customization {
class CustomizationInfo;
}
namespace Gameplay::Leaderboards {
class ILeaderboardsManager;
}

namespace Gameplay::Lobby::Profile::Leaderboards {

class LeaderboardView : public Engine::Component {
public:
    static constexpr const char* _emptyUsername = "-";

    // Editor data. _position counts from 1.
    std::string _leaderboardId;
    std::uint32_t _position = 1;
    Engine::Ref<Customization::CharacterCreator> _characterCreator;
    Engine::Ref<Engine::Text> _userName;
    // Taken from the play session when the component wakes unless set before.
    std::shared_ptr<::Gameplay::Leaderboards::ILeaderboardsManager> _leaderboardManager;

    Tasks::Task<void> ShowLeader(Tasks::CancellationToken token);
    // The look the preview was last bound to; nullptr while it shows nobody.
    const std::shared_ptr<Customization::CustomizationInfo>& ShownLook() const { return _shownLook; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::shared_ptr<Customization::CustomizationInfo> _shownLook;
};

// Opens the lobby's profile tab at its leaderboard page; completes at once.
class ShowLeaderboardPopupAction final : public Core::Gameplay::InteractionSystem::InteractionActionBase {
public:
    explicit ShowLeaderboardPopupAction(
        std::shared_ptr<::Gameplay::Leaderboards::ILeaderboardsManager> leaderboardsManager);

    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* /*gameObject*/) override {}

private:
    std::shared_ptr<::Gameplay::Leaderboards::ILeaderboardsManager> _leaderboardsManager;
};

}  // namespace Gameplay::Lobby::Profile::Leaderboards
