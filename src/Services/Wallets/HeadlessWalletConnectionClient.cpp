/*
 * Answers every asynchronous wallet request with a failing task that carries the NoClient text, so
 * callers get an explicit error instead of an empty result.
 */
#include "Services/Wallets/HeadlessWalletConnectionClient.h"

#include <stdexcept>

namespace Services::Wallets {

// The unreachable co_return makes this a coroutine, which places the exception in the returned
// task; the methods below do the same.
Tasks::Task<void> HeadlessWalletConnectionClient::Initialize(Settings) {
    throw std::runtime_error(NoClient);
    co_return;
}

Tasks::Task<void> HeadlessWalletConnectionClient::ResumeSession() {
    throw std::runtime_error(NoClient);
    co_return;
}

Tasks::Task<IWalletConnectionClient::WalletPage> HeadlessWalletConnectionClient::GetWallets(int, int,
                                                                                            std::string) {
    throw std::runtime_error(NoClient);
    co_return WalletPage{};
}

Tasks::Task<std::string> HeadlessWalletConnectionClient::PersonalSign(std::string) {
    throw std::runtime_error(NoClient);
    co_return std::string();
}

Tasks::Task<void> HeadlessWalletConnectionClient::EndSession() {
    throw std::runtime_error(NoClient);
    co_return;
}

}  // namespace Services::Wallets
