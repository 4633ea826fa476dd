#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Meta/NetworkManager/CallPathFixture.h"
#include "Meta/NetworkManager/Handlers/GiftsHandler.h"
#include "Meta/NetworkManager/Handlers/RefusalOf.h"
#include "Network/GameShared/ExceptionWithCode.h"

namespace NetworkTests {
namespace {

using GameShared::RpcErrorCode;

class GiftsHandlerTest : public CallPathFixture {
protected:
    Meta::NetworkManager::GiftsHandler<FakeRpcCalls> handler{calls};
};

TEST_F(GiftsHandlerTest, ARefusedGiftFailsTheCallerWithItsCodeAndOnlyNotAllowedStaysOutOfTheErrorLog) {
    struct Case {
        RpcErrorCode code;
        std::vector<std::string> errorLines;
    };
    const std::vector<Case> cases = {
        {RpcErrorCode::NotAllowed, {}},
        {RpcErrorCode::NotEnoughResources, {"GetClientGiftCommand: refused (NotEnoughResources)"}},
        {RpcErrorCode::ProgressNotFound, {"GetClientGiftCommand: refused (ProgressNotFound)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GameShared::ToString(c.code));
        calls.Sent.clear();
        log->Clear();
        calls.Outcomes = {[code = c.code] { throw GameShared::ExceptionWithCode(code, "refused"); }};
        auto call = handler.GetClientGift(3, std::nullopt);
        RunUntilDone(call);
        ASSERT_TRUE(call.IsFaulted());
        EXPECT_EQ(RefusalOf(call), c.code);
        EXPECT_EQ(calls.Sent.size(), 1u);
        EXPECT_EQ(log->Lines(Engine::LogType::Error), c.errorLines);
    }
}

}  // namespace
}  // namespace NetworkTests
