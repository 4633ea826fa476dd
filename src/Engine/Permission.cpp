/*
 * Keeps the granted permission names and the request handler in one process-wide state. A request
 * only calls the handler; queries see the answer once SetGranted has recorded it.
 */
#include "Engine/Permission.h"

#include <set>
#include <utility>

namespace Engine {

namespace {

struct State {
    // The transparent comparator lets find take a string_view without building a string.
    std::set<std::string, std::less<>> granted;
    std::function<void(const std::string&)> handler;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

bool Permission::HasUserAuthorizedPermission(std::string_view permission) {
    const auto& granted = TheState().granted;
    return granted.find(permission) != granted.end();
}

void Permission::RequestUserPermission(std::string_view permission) {
    auto handler = TheState().handler;  // the handler may replace itself
    if (handler) handler(std::string(permission));
}

void Permission::SetGranted(std::string_view permission, bool granted) {
    auto& set = TheState().granted;
    if (granted) {
        // Granting twice keeps one entry, and revoking a name that is not there changes nothing.
        set.emplace(permission);
    } else if (auto it = set.find(permission); it != set.end()) {
        set.erase(it);
    }
}

void Permission::SetRequestHandler(std::function<void(const std::string&)> handler) {
    TheState().handler = std::move(handler);
}

void Permission::Reset() {
    TheState() = State{};
}

}  // namespace Engine
