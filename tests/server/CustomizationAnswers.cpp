// The double's own answers to the character commands: the look with its level, the clan and gender, the
// name and the sect are kept in the account's progress, so that the next progress the client fetches holds
// them (the client counts a character as created once the progress has a look, a name and a clan).

#include <algorithm>

#include "Network/RpcCommands/RpcCommands.h"
#include "server/LoopbackServerImpl.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

namespace Records = Network::RpcCommands::Records;

// Each branch decodes its request before it writes, so a payload that fails to decode ends in
// UnhandledException with the progress unchanged. The call works on the stored progress by
// reference and does not take Mutex itself.
std::optional<Answer> LoopbackServer::Impl::CustomizationCall(const std::string& account,
                                                              const CallInfo& call) {
    const auto& name = call.CommandName;
    // Keep this list in step with the branches below: the last else takes whatever name is left,
    // so a command added here without its own branch would be decoded as a sect request.
    if (name != "SetCustomizationCommand" && name != "SetClanAndGenderCommand" && name != "SetNameCommand" &&
        name != "SetSectCommand" && name != "CheckNameCommand" && name != "BuyCustomizationCommand")
        return std::nullopt;
    const auto found = Progresses.find(account);
    if (found == Progresses.end()) return Fail(GameShared::RpcErrorCode::ProgressNotFound, "no progress");
    auto& progress = found->second;
    try {
        if (name == "CheckNameCommand") {
            // A name another account holds is refused.
            const auto wanted = RequestOf<Records::CheckNameRequest>(call).Name.Str();
            // The comparison is exact, including case. The caller's own entry is skipped, so
            // asking again for the name it already holds succeeds. The check reserves nothing; the
            // name is stored by SetNameCommand.
            for (const auto& [other, otherProgress] : Progresses)
                if (other != account && otherProgress.Name.Str() == wanted)
                    return Fail(GameShared::RpcErrorCode::NameIsNotUnique, "name " + wanted + " is taken");
        } else if (name == "SetCustomizationCommand") {
            const auto request = RequestOf<Records::SetCustomizationRequest>(call);
            progress.Customization = request.Customization;
            progress.Level = request.Level;
            ++CustomizationCalls;
        } else if (name == "SetClanAndGenderCommand") {
            const auto request = RequestOf<Records::SetClanAndGenderRequest>(call);
            progress.Clan = request.Clan;
            progress.Gender = request.Gender;
        } else if (name == "BuyCustomizationCommand") {
            // The configured price (the later change's when asked) comes out of the account's currencies.
            const auto request = RequestOf<Records::BuyCustomizationRequest>(call);
            const auto root = ReadConfigRoot(ConfigRoot);
            const auto config =
                std::find_if(root.Customizations.begin(), root.Customizations.end(),
                             [&](const auto& record) { return record.StaticId == request.CustomizationId; });
            if (config == root.Customizations.end())
                return Fail(GameShared::RpcErrorCode::NotFound,
                            "no customization " + request.CustomizationId.Str());
            // This reference points into the local root, which must outlive the charge below.
            const auto& price = request.IsRecustomization ? config->RecustomizePrice : config->Price;
            auto& currencies = progress.Inventory.Currency;
            // Finds the first entry of a currency; the end iterator means the account holds none,
            // so it has to be ruled out before the result is dereferenced.
            const auto held = [&](const GameShared::Config::ItemPair& pair) {
                return std::find_if(currencies.begin(), currencies.end(),
                                    [&](const auto& have) { return have.Id == pair.Id; });
            };
            // The whole price is checked before anything is deducted. With 100 of one currency and
            // 4 of another held, a price of 100 and 5 is refused and the first 100 stay.
            for (const auto& pair : price.Items)
                if (held(pair) == currencies.end() || held(pair)->Count < pair.Count)
                    return Fail(GameShared::RpcErrorCode::NotEnoughResources, "short of " + pair.Id.Str());
            // The loop above proved that an entry exists for each pair, so the lookup can be
            // dereferenced here. Buying only charges the account; the look changes through
            // SetCustomizationCommand.
            for (const auto& pair : price.Items) held(pair)->Count -= pair.Count;
        } else if (name == "SetNameCommand") {
            progress.Name = RequestOf<Records::SetNameRequest>(call).Name;
        } else {
            progress.Sect = RequestOf<Records::SetSectRequest>(call).Sect;
        }
    } catch (const std::exception& error) {
        return Fail(GameShared::RpcErrorCode::UnhandledException, error.what());
    }
    return Reply(Records::EmptyResponse{});
}

// Runs the callback on the stored progress while Mutex is held, so the change is complete before
// another locking method can see it. The callback should not call such a method of the server,
// since that would ask for the same Mutex again. Returns false, without calling it, when the
// address has no progress.
bool LoopbackServer::EditProgress(
    const std::string& address, const std::function<void(GameShared::User::Data::PlayerProgressDto&)>& edit) {
    std::lock_guard lock(_impl->Mutex);
    const auto found = _impl->Progresses.find(AccountKey(address));
    if (found == _impl->Progresses.end()) return false;
    edit(found->second);
    return true;
}

// Hands out a copy made under the lock, so the caller can read it while the server goes on
// changing the stored one.
std::optional<GameShared::User::Data::PlayerProgressDto> LoopbackServer::ProgressOf(
    const std::string& address) const {
    std::lock_guard lock(_impl->Mutex);
    const auto found = _impl->Progresses.find(AccountKey(address));
    if (found == _impl->Progresses.end()) return std::nullopt;
    return found->second;
}

// Finds the account behind a live, authorized session with this link number and completes the
// location for it. If several sessions match, the last one in Sockets decides.
bool LoopbackServer::CompleteLinkProgressLocation(int link, const std::string& locationId) {
    std::string account;
    {
        // The lock ends with this block because CompleteProgressLocation takes the same Mutex. The
        // account is copied out, so the session need not stay alive afterwards.
        std::lock_guard lock(_impl->Mutex);
        for (const auto& weak : _impl->Sockets)
            if (const auto session = weak.lock(); session && session->Authorized && session->Link() == link)
                account = session->Account;
    }
    // No matching session leaves the account empty, which gives false.
    return !account.empty() && CompleteProgressLocation(account, locationId);
}

// Counts the SetCustomizationCommand calls that were stored; the other character commands do not
// add to it.
int LoopbackServer::SetCustomizationCalls() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->CustomizationCalls;
}

}  // namespace TestServer
