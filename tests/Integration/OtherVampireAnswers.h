#pragma once

// The public profile a player opens of another one in a room: the double answers "GetOtherRivuruvCommand"
// with a level 1 vampire of that clan and sect named "Vampire <id>".

#include "Network/GameShared/User/Rpc/GetOtherRivuruvRequest.h"
#include "Network/GameShared/User/Rpc/GetOtherRivuruvResponse.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "server/LoopbackServer.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {

inline void AnswerOtherVampires(TestServer::LoopbackServer& server, GameShared::User::Data::RivuruvClan clan,
                                GameShared::User::Data::RivuruvSect sect) {
    server.OnCall("GetOtherRivuruvCommand", [clan, sect](const TestServer::CallInfo& call) {
        const auto request = Wire::Deserialize<GameShared::User::Rpc::GetOtherRivuruvRequest>(
            call.Request, call.UseCompression ? Wire::CompressedOptions : Wire::DefaultOptions);
        GameShared::User::Rpc::GetOtherRivuruvResponse response;
        response.Rivuruv.RivuruvId = request.RivuruvId;
        response.Rivuruv.Name = "Vampire " + std::to_string(request.RivuruvId);
        response.Rivuruv.Clan = clan;
        response.Rivuruv.Sect = sect;
        response.Rivuruv.Level = 1;
        return TestServer::Reply(response);
    });
}

}  // namespace IntegrationTests
