#pragma once

// The double's NFT character claim: "StartNftTransferCommand" queues the transfer and names the player's
// new id; "GetTransferStatusCommand" answers NotTransferred before a start, InProgress for the given number
// of polls after it and Transferred from then on. Installed over the location answers' transfer status.

#include <memory>
#include <mutex>
#include <string>

namespace TestServer {

class LoopbackServer;

struct NftClaimRecord {
    static constexpr const char* NewPlayerId = "nft_8f2e41";

    mutable std::mutex mutex;
    int starts = 0;
    int statusCalls = 0;
    int statusCallsAfterStart = 0;

    int Starts() const {
        std::lock_guard lock(mutex);
        return starts;
    }
    int StatusCallsAfterStart() const {
        std::lock_guard lock(mutex);
        return statusCallsAfterStart;
    }
};

// What the claim calls did, for the test to read.
std::shared_ptr<const NftClaimRecord> AnswerNftClaimCalls(LoopbackServer& server, int pollsInProgress);

}  // namespace TestServer
