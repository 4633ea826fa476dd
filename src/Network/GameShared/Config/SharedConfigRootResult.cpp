#include "Network/GameShared/Config/SharedConfigRootResult.h"

#include <chrono>
#include <exception>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>

#include "Engine/Debug.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/LoadWorkers.h"
#include "Network/GameShared/Wire/WireCodec.h"

namespace GameShared::Config {

bool SharedConfigRootResult::TryParseConfig(SharedConfigRoot& config) const {
    struct Ignored final : MemberReads {
        void Read(const void*) override {}
        void ReadAgain() override {}
    } ignored;
    config = SharedConfigRoot{};
    return TryParseConfig(config, ignored);
}

bool SharedConfigRootResult::TryParseConfig(SharedConfigRoot& config, MemberReads& reads) const {
    try {
        if (!_sharedConfigData) throw std::invalid_argument("The configuration root has no data.");
        config = Wire::Deserialize<SharedConfigRoot>(*_sharedConfigData, Wire::ConfigRootOptions);
        reads.ReadAgain();
        return true;
    } catch (const std::exception& e) {
        config = SharedConfigRoot{};
        Engine::Debug::LogError("Parse shared config error: " + std::string(e.what()) + "\n" +
                                Engine::StackTrace());
        return false;
    }
}

}  // namespace GameShared::Config
