// The double's answer to the dialog command of an account's progress, kept as a server would: the
// location's variables and answered dialogs (which the location progress answer carries), the account's
// global variables in its progress record, and the blood an answer costs taken from its currencies.

#include <algorithm>
#include <exception>

#include "Network/GameShared/EmptyResponse.h"
#include "Network/GameShared/Location/Rpc/LocationStateRequests.h"
#include "server/LoopbackServerImpl.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

namespace {

constexpr const char* BloodId = "currency_blooddrop";

// Updates the variable with this id or appends a new one, so a stored id is not added twice and a
// later value replaces the earlier. On an update only Int is written. It is a template so that it
// serves both the location's list and the account's global list.
template <class List>
void Store(List& list, const std::string& id, std::int32_t value) {
    for (auto& variable : list)
        if (variable.Id.Str() == id) {
            variable.Int = value;
            return;
        }
    GameShared::Location::Data::ClientVariable variable;
    variable.Id = id;
    variable.Int = value;
    list.push_back(std::move(variable));
}

}  // namespace

// The order matters: decode, scripted refusal, progress lookup and the blood check all come before
// the first write. A refused dialog therefore costs nothing, stores no variable and does not
// appear in DialogCalls.
std::optional<Answer> LoopbackServer::Impl::DialogCall(const std::string& account, const CallInfo& call) {
    if (call.CommandName != "SetLocationDialogCommand") return std::nullopt;
    GameShared::Location::Rpc::SetLocationDialogRequest request;
    try {
        request = RequestOf<GameShared::Location::Rpc::SetLocationDialogRequest>(call);
    } catch (const std::exception& error) {
        return Fail(GameShared::RpcErrorCode::UnhandledException, error.what());
    }
    // Tested after decoding, so a malformed request still gets UnhandledException while refusals
    // are switched on.
    if (RefuseLocationDialogs) return Fail(GameShared::RpcErrorCode::NotFound, "dialog refused");
    const auto found = Progresses.find(account);
    if (found == Progresses.end()) return Fail(GameShared::RpcErrorCode::ProgressNotFound, "no progress");
    auto& progress = found->second;
    // An absent or zero cost skips the lookup, so an account without any blood entry can still
    // answer a free dialog.
    if (request.SpendBlood && *request.SpendBlood > 0) {
        auto& currencies = progress.Inventory.Currency;
        const auto blood = std::find_if(currencies.begin(), currencies.end(),
                                        [](const auto& pair) { return pair.Id.Str() == BloodId; });
        // The missing entry is tested first, as the end iterator must not be dereferenced. With 3
        // held and a cost of 5, the answer is a refusal and the 3 stay.
        if (blood == currencies.end() || blood->Count < *request.SpendBlood)
            return Fail(GameShared::RpcErrorCode::NotEnoughResources, "not enough blood");
        blood->Count -= *request.SpendBlood;
    }
    // The first dialog at a location creates its record here. The key is the location id alone,
    // not the account.
    auto& location = LocationDialogs[request.LocationStaticId.Str()];
    for (const auto& variable : request.Variables) Store(location.Variables, variable.Id.Str(), variable.Int);
    // Answered dialogs are kept once, in the order of their first answer. Answering one again
    // still charges blood, updates the variables and is logged below.
    if (std::find(location.Dialogs.begin(), location.Dialogs.end(), request.Dialog.Str()) ==
        location.Dialogs.end())
        location.Dialogs.push_back(request.Dialog.Str());
    // These go into the progress record instead of the location's, and are what
    // ProgressGlobalVariable reads.
    for (const auto& variable : request.GlobalVariables)
        Store(progress.GlobalVariables, variable.Id.Str(), variable.Int);
    DialogCalls.push_back(request.LocationStaticId.Str() + " " + request.Dialog.Str());
    return Reply(GameShared::EmptyResponse{});
}

void LoopbackServer::SetRefuseLocationDialogs(bool refuse) {
    std::lock_guard lock(_impl->Mutex);
    _impl->RefuseLocationDialogs = refuse;
}

// Uses find, not the index operator, so that asking about an unknown location gives an empty state
// without creating a record for it. The result is a copy.
LoopbackServer::LocationDialogState LoopbackServer::LocationDialogs(const std::string& locationId) const {
    std::lock_guard lock(_impl->Mutex);
    const auto found = _impl->LocationDialogs.find(locationId);
    return found == _impl->LocationDialogs.end() ? LocationDialogState{} : found->second;
}

std::vector<std::string> LoopbackServer::DialogCalls() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->DialogCalls;
}

// Returns nullopt both for an address without progress and for a variable that was never stored; a
// stored 0 comes back as 0, so the caller can tell it from unset.
std::optional<std::int32_t> LoopbackServer::ProgressGlobalVariable(const std::string& address,
                                                                   const std::string& id) const {
    std::lock_guard lock(_impl->Mutex);
    const auto found = _impl->Progresses.find(AccountKey(address));
    if (found == _impl->Progresses.end()) return std::nullopt;
    for (const auto& variable : found->second.GlobalVariables)
        if (variable.Id.Str() == id) return variable.Int;
    return std::nullopt;
}

}  // namespace TestServer
