/*
 * Shares one polling loop among all waiting callers: the first wait creates a completion source
 * and starts the loop, later ones await the same source, and the loop's end settles it with a
 * result or a failure.
 */
#include "Gameplay/Lobby/PlayToEarn/NftTransferPolling.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "Tasks/Waits.h"

namespace Gameplay::Lobby::PlayToEarn {

NftTransferPolling::NftTransferPolling(StatusCheck check, Tasks::CancellationToken sessionToken)
    : _check(std::move(check)), _sessionToken(std::move(sessionToken)) {
    if (!_check) throw std::invalid_argument("NftTransferPolling: the status check is required");
}

Tasks::Task<void> NftTransferPolling::WaitUntilTransferredAsync() {
    if (!_running) {
        _running.emplace();
        PollAsync(shared_from_this(), *_running).Forget();
    }
    // Taken before awaiting: the loop may end (and forget its source) while this wait is suspended.
    auto done = _running->Task();
    co_await done;
}

Tasks::Task<void> NftTransferPolling::PollAsync(std::shared_ptr<NftTransferPolling> self,
                                                Tasks::TaskCompletionSource<> done) {
    std::exception_ptr failure;
    try {
        while (true) {
            // The delay comes before the request, so nothing is asked in the first 2000 ms. With
            // answers taking 300 ms, requests go out at 2000, 4300 and 6600 ms.
            co_await Tasks::Delay(PollInterval, self->_sessionToken);
            ++self->_requests;
            auto check = self->_check();
            if (co_await check == TransferStatus::Transferred) break;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared before the source is settled, so a waiter that resumes and waits again starts a new
    // loop instead of joining the ended one.
    self->_running.reset();
    if (failure)
        done.TrySetException(failure);
    else
        done.TrySetResult();
}

}  // namespace Gameplay::Lobby::PlayToEarn
