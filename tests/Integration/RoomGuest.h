#pragma once

// A second player for whole-client and double tests: a guest signed in through the loopback double's
// device route on a bare socket of its own, who calls commands and reads the pushes and room batches.

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Network/GameShared/AuthorizeWebsocket.h"
#include "Network/GameShared/EmptyRequest.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Frames.h"
#include "Network/GameShared/Room/Message/RoomBatchMessage.h"
#include "Network/GameShared/User/Rpc/ProgressRequests.h"
#include "Support/RawLink.h"
#include "server/LoopbackServer.h"

namespace IntegrationTests {

// A guest signed in through the double's device route, with its own socket and progress. Pushes that
// arrive while it waits for an answer are kept in order; room batches are kept apart.
class Guest {
public:
    Guest(TestServer::LoopbackServer& server, const std::string& deviceId) {
        const auto signIn = TestLink::Https(server.Port(), server.CaFile(),
                                            TestLink::HttpCall{"GET", "/signin/anonymously?id=" + deviceId});
        EXPECT_EQ(signIn.Status, 200);
        address = signIn.Body;
        const auto access = TestLink::CookieFrom(signIn.SetCookies, ".AspNetCore.Access");
        _socket = std::make_unique<TestLink::RawSocket>(server.Port(), server.CaFile(),
                                                        TestServer::LoopbackServer::SocketPath);
        _socket->Write(GameShared::Frames::WriteAuthorize(GameShared::AuthorizeWebsocket(access, deviceId)));
        const auto authorized = _socket->Read();
        EXPECT_TRUE(authorized &&
                    Wire::Deserialize<GameShared::WebsocketAuthorizeResult>(*authorized).Success);
        rivuruvId = Call<GameShared::User::Rpc::CreateNewProgressResponse>("CreateNewProgressCommand")
                        .SelectedProgress.RivuruvId;
    }

    // The answer to one call; a refusal throws ExceptionWithCode.
    template <class TResponse, class TRequest = GameShared::EmptyRequest>
    TResponse Call(const std::string& command, const TRequest& request = {}) {
        const auto envelope = GameShared::Frames::MakeRequest(command, ++_number);
        _socket->Write(GameShared::Frames::WriteCall(envelope, request));
        for (;;) {
            auto frame = Next(std::chrono::milliseconds(3000));
            if (!frame) throw std::runtime_error("no answer to " + command);
            if (GameShared::Frames::ReadMessageId(*frame) != GameShared::MessageId::RpcResponse) {
                Keep(std::move(*frame));
                continue;
            }
            EXPECT_EQ(GameShared::Frames::ReadResponseEnvelope(*frame).Response.CallNumber, _number);
            return GameShared::Frames::ReadAnswer<TResponse>(*frame, envelope.UseCompression);
        }
    }
    void Send(const std::string& command) { Call<GameShared::EmptyRequest>(command); }
    template <class TRequest>
    void Send(const std::string& command, const TRequest& request) {
        Call<GameShared::EmptyRequest>(command, request);
    }
    GameShared::RpcErrorCode Refusal(const std::string& command) {
        try {
            Send(command);
        } catch (const GameShared::ExceptionWithCode& error) {
            return error.Code;
        }
        return GameShared::RpcErrorCode::UnhandledException;
    }
    template <class TRequest>
    GameShared::RpcErrorCode Refusal(const std::string& command, const TRequest& request) {
        try {
            Send(command, request);
        } catch (const GameShared::ExceptionWithCode& error) {
            return error.Code;
        }
        return GameShared::RpcErrorCode::UnhandledException;
    }

    // The next push other than a room batch, or none within the time.
    std::optional<TestLink::Bytes> NextPush(
        std::chrono::milliseconds timeout = std::chrono::milliseconds(2000)) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (_pushes.empty()) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left <= std::chrono::milliseconds(0)) return std::nullopt;
            auto frame = Next(left);
            if (!frame) return std::nullopt;
            Keep(std::move(*frame));
        }
        auto push = std::move(_pushes.front());
        _pushes.pop_front();
        return push;
    }
    // The next push, read as that record; fails the test when it is another kind or none came.
    template <class TPush>
    TPush Expect(GameShared::MessageId id) {
        const auto push = NextPush();
        if (!push) {
            ADD_FAILURE() << "no push " << GameShared::ToString(id);
            return {};
        }
        EXPECT_EQ(GameShared::Frames::ReadMessageId(*push), id);
        return Wire::Deserialize<TPush>(*push);
    }
    // The first batch from now on that satisfies `match`, or none within the time.
    template <class F>
    std::optional<GameShared::Room::Data::RoomBatch> BatchWhere(
        F match, std::chrono::milliseconds timeout = std::chrono::milliseconds(3000)) {
        _batches.clear();
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            for (const auto& batch : _batches)
                if (match(batch)) return batch;
            _batches.clear();
            if (auto frame = Next(std::chrono::milliseconds(100))) Keep(std::move(*frame));
        }
        return std::nullopt;
    }

    std::string address;
    std::int64_t rivuruvId = 0;

private:
    std::optional<TestLink::Bytes> Next(std::chrono::milliseconds timeout) { return _socket->Read(timeout); }
    void Keep(TestLink::Bytes frame) {
        if (GameShared::Frames::ReadMessageId(frame) == GameShared::MessageId::RoomBatchMessage)
            _batches.push_back(
                Wire::Deserialize<GameShared::Room::Message::RoomBatchMessage>(frame).RoomBatch);
        else
            _pushes.push_back(std::move(frame));
    }

    std::unique_ptr<TestLink::RawSocket> _socket;
    std::int32_t _number = 0;
    std::deque<TestLink::Bytes> _pushes;
    std::vector<GameShared::Room::Data::RoomBatch> _batches;
};

}  // namespace IntegrationTests
