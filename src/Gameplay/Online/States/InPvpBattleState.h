#pragma once

#include <memory>

#include "Gameplay/Online/States/OnlineRoomsFlowState.h"
#include "Gameplay/Online/States/PushSubscription.h"
#include "Network/GameShared/Pvp/Message/PvpMessages.h"

namespace Gameplay::NewBattle::Core {
class BattleResult;
}

namespace Gameplay::Online::UI {
class PvpTurnCountdown;
}

namespace Gameplay::Online::States {

// The PvP fight of the rooms service's current battle data: two fighters from the server's data, the
// battle service's PvP battle, the result kept for the way back. Left by "LeavingRoomToMenuTransition"
// once the result screen has closed.
class InPvpBattleState final : public OnlineRoomsFlowState {
public:
    // The largest defence a PvP fighter may have.
    static constexpr std::uint32_t MaxDefence = 4294967295u;

    explicit InPvpBattleState(OnlineRoomsStateContext context);
    ~InPvpBattleState() override;

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;

    // Fires "pvp_end" and stores the result as the service's last battle result.
    void OnBattleEnded(const NewBattle::Core::BattleResult& battleResult);
    // Both log; the battle itself plays these pushes. A skill use starts the countdown of the next turn, the
    // fight's end drops a countdown that has not shown yet.
    void OnPvpSkillUsedMessageReceived(const GameShared::Pvp::Message::PvpSkillUsedMessage& message);
    void OnPvpFinishedMessageReceived(const GameShared::Pvp::Message::PvpFinishedMessage& message);

private:
    void Enter();

    PushSubscription<GameShared::Pvp::Message::PvpSkillUsedMessage> _skillUsed{
        GameShared::MessageId::PvpSkillUsedMessage};
    PushSubscription<GameShared::Pvp::Message::PvpFinishedMessage> _finished{
        GameShared::MessageId::PvpFinishedMessage};
    Engine::Subscription _battleEnded;
    // The HUD's turn countdown of the running fight.
    std::unique_ptr<UI::PvpTurnCountdown> _countdown;
};

}  // namespace Gameplay::Online::States
