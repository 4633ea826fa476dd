#pragma once
// Server calls of one feature, sent through its owner's call path (the network manager, or a test double
// with the same Send/Execute). Main thread.

namespace Meta::NetworkManager {

template <class TOwner>
class GlobalStatisticsHandler {
public:
    explicit GlobalStatisticsHandler(TOwner& owner) : _owner(owner) {}

private:
    [[maybe_unused]] TOwner& _owner;
};

}  // namespace Meta::NetworkManager
