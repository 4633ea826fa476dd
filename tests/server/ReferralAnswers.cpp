// The double's answer to the referral link request: the account's own link, kept in its progress record
// as a server would, after the refusals a test asks for.

#include "Network/GameShared/User/Rpc/ResolveReferralLinkResponse.h"
#include "server/LoopbackServerImpl.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

std::optional<Answer> LoopbackServer::Impl::ReferralCall(const std::string& account, const CallInfo& call) {
    if (call.CommandName != "ResolveReferralLinkCommand") return std::nullopt;
    ++ReferralLinkRequests;
    if (ReferralLinkRefusals > 0) {
        --ReferralLinkRefusals;
        return Fail(GameShared::RpcErrorCode::UnhandledException, "referral link refused");
    }
    const auto found = Progresses.find(account);
    if (found == Progresses.end()) return Fail(GameShared::RpcErrorCode::ProgressNotFound, "no progress");
    auto& link = found->second.Referral.ReferralLink;
    if (link.Str().empty()) link = "https://rivuruv.test/r/" + account;
    GameShared::User::Rpc::ResolveReferralLinkResponse response;
    response.Link = link;
    return Reply(response);
}

void LoopbackServer::SetReferralLinkRefusals(int count) {
    std::lock_guard lock(_impl->Mutex);
    _impl->ReferralLinkRefusals = count;
}

int LoopbackServer::ReferralLinkRequests() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->ReferralLinkRequests;
}

}  // namespace TestServer
