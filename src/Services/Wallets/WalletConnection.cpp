/*
 * Holds one replaceable shutdown callback for the whole process, empty until one is installed.
 */
#include "Services/Wallets/WalletConnection.h"

#include <utility>

namespace Services::Wallets {

namespace {

std::function<void()>& Handler() {
    static std::function<void()> handler;
    return handler;
}

}  // namespace

void WalletConnection::SetShutdownHandler(std::function<void()> handler) {
    Handler() = std::move(handler);
}

void WalletConnection::Shutdown() {
    // Runs a copy, so the handler may replace or clear the installed one.
    if (auto handler = Handler()) handler();
}

}  // namespace Services::Wallets
