/*
 * Decodes the stored body in ParseConfig, which throws; TryParseConfig wraps it and turns a
 * std::exception into a log line and false.
 */
#include "Network/GameShared/Config/SharedConfigRootResult.h"

#include <stdexcept>
#include <string>

#include "Engine/Debug.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Wire/WireCodec.h"

namespace GameShared::Config {

SharedConfigRoot SharedConfigRootResult::ParseConfig() const {
    // Must precede the dereference, which is undefined for an absent body. A present body of zero
    // bytes passes on to the decoder.
    if (!_sharedConfigData) throw std::invalid_argument("The configuration root has no data.");
    return Wire::Deserialize<SharedConfigRoot>(*_sharedConfigData, Wire::ConfigRootOptions);
}

void SharedConfigRootResult::LogParseError(const std::exception& error) {
    Engine::Debug::LogError("Parse shared config error: " + std::string(error.what()) + "\n" +
                            Engine::StackTrace());
}

bool SharedConfigRootResult::TryParseConfig(SharedConfigRoot& config) const {
    try {
        config = ParseConfig();
        return true;
    } catch (const std::exception& e) {
        // Clears whatever the caller passed in, since a throw skips the assignment above.
        config = SharedConfigRoot{};
        LogParseError(e);
        return false;
    }
}

}  // namespace GameShared::Config
