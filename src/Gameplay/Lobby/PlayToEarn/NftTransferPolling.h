#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "Network/GameShared/Nft/Data/TransferStatus.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Tasks/TaskCompletionSource.h"

namespace Gameplay::Lobby::PlayToEarn {

// The NFT transfer's status polling of one play session: one request every PollInterval until the server
// reports the transfer finished. Every caller waits on the same loop, so the claim and a reopened popup
// never poll side by side. Main thread.
class NftTransferPolling final : public std::enable_shared_from_this<NftTransferPolling> {
public:
    using TransferStatus = GameShared::Nft::Data::TransferStatus;
    using StatusCheck = std::function<Tasks::Task<TransferStatus>()>;

    static constexpr std::chrono::milliseconds PollInterval{2000};

    // sessionToken ends the polling with the play session. std::invalid_argument without a check.
    NftTransferPolling(StatusCheck check, Tasks::CancellationToken sessionToken);

    // Ends once a request answers Transferred, starting the loop unless one runs. A failing request ends
    // the loop, and every wait on it, with that failure (the next wait starts anew); the session's end
    // ends them with OperationCanceledException.
    Tasks::Task<void> WaitUntilTransferredAsync();
    bool IsPolling() const { return _running.has_value(); }
    // Status requests sent so far.
    int Requests() const { return _requests; }

private:
    static Tasks::Task<void> PollAsync(std::shared_ptr<NftTransferPolling> self,
                                       Tasks::TaskCompletionSource<> done);

    StatusCheck _check;
    Tasks::CancellationToken _sessionToken;
    std::optional<Tasks::TaskCompletionSource<>> _running;
    int _requests = 0;
};

}  // namespace Gameplay::Lobby::PlayToEarn
