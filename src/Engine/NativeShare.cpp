/*
 * Passes share requests to one process-wide backend, which must be installed through SetBackend
 * before StartChooser is called.
 */
#include "Engine/NativeShare.h"

#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

std::shared_ptr<INativeShareBackend>& TheBackend() {
    static std::shared_ptr<INativeShareBackend> backend;
    return backend;
}

}  // namespace

void NativeShare::SetBackend(std::shared_ptr<INativeShareBackend> backend) {
    TheBackend() = std::move(backend);
}

std::shared_ptr<INativeShareBackend> NativeShare::Backend() {
    return TheBackend();
}

void NativeShare::StartChooser(const ShareIntent& intent, const std::string& chooserTitle) {
    // Holding a copy keeps the backend alive until the call returns, even if it is replaced during
    // it.
    const auto backend = TheBackend();
    if (!backend) throw std::runtime_error("there is no share sheet on this platform");
    backend->StartChooser(intent, chooserTitle);
}

}  // namespace Engine
