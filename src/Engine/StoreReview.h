#pragma once

// The app store's in-app review: a review flow is requested, then launched with what the request returned;
// each step finishes later with an error code, and the caller polls it across frames. The platform layer
// installs the client factory; the headless engine's client answers at once, opens nothing and logs what
// it would open ("[StoreReview] would open the in-app review (flow <id>)"). Main thread.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

enum class ReviewErrorCode {
    NoError = 0,
    StoreNotFound = 1,
    ErrorRequestingFlow = 2,
    ErrorLaunchingFlow = 3,
    NetworkError = 4,
};

// "NoError", "StoreNotFound", ...; "Unknown" for a value outside the list.
std::string_view ReviewErrorCodeName(ReviewErrorCode code);

// What a successful request hands to the launch.
struct ReviewInfo {
    std::string flowId;
};

// One platform step: not done until the platform answers, then its error code (NoError on success).
class ReviewOperation {
public:
    virtual ~ReviewOperation() = default;
    bool IsDone() const { return _done; }
    ReviewErrorCode Error() const { return _error; }
    // The platform's answer; later answers are ignored.
    void Complete(ReviewErrorCode error) {
        if (_done) return;
        _error = error;
        _done = true;
    }

private:
    bool _done = false;
    ReviewErrorCode _error = ReviewErrorCode::NoError;
};

class ReviewFlowRequest : public ReviewOperation {
public:
    ReviewInfo info;
};

class IStoreReviewClient {
public:
    virtual ~IStoreReviewClient() = default;
    virtual std::shared_ptr<ReviewFlowRequest> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

class StoreReview {
public:
    using ClientFactory = std::function<std::shared_ptr<IStoreReviewClient>()>;
    // nullptr restores the headless client.
    static void SetClientFactory(ClientFactory factory);
    static std::shared_ptr<IStoreReviewClient> CreateClient();
    // How many reviews the headless client has launched since the last Reset.
    static int HeadlessLaunches();
    static void Reset();
};

}  // namespace Engine
