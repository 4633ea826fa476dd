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
        // Thousands of records: their members are read side by side on the registry's load workers,
        // woken now so that they are up once the body is unpacked and its members found.
        Static::Detail::LoadWorkers::Shared().WakeFor(std::chrono::milliseconds(2));
        struct OnLoadWorkers final : Wire::Detail::SideBySide {
            explicit OnLoadWorkers(MemberReads& reads) : Reads(reads) {}
            MemberReads& Reads;
            Static::Detail::LoadWorkers::Stream Jobs{Static::Detail::LoadWorkers::Shared()};
            void Start(std::function<void()> job) override { Jobs.Add(std::move(job)); }
            void Finish() override {
                Jobs.Finish([this] { return Reads.WorkHere(); });
            }
            void Read(const void* member) override { Reads.Read(member); }
            void ReadElements(const void* member, std::size_t first, std::size_t last) override {
                Reads.ReadElements(member, first, last);
            }
        } runner(reads);
        if (!Wire::DeserializeMembersSideBySide<SharedConfigRoot>(*_sharedConfigData, Wire::CompressedOptions,
                                                                  runner, config))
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
