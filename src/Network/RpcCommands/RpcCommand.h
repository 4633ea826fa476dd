#pragma once

namespace Network::RpcCommands {

// Base of every command: binds the request record to the response record the server answers with.
// A command adds nothing; its class name is its wire name.
template <class TRequest, class TResponse>
class RpcCommand {
public:
    using Request = TRequest;
    using Response = TResponse;
};

}  // namespace Network::RpcCommands
