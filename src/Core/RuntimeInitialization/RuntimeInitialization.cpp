#include "Core/RuntimeInitialization/RuntimeInitialization.h"

#include <algorithm>
#include <vector>

#include "Core/Interfaces/IRuntimeInitializable.h"
#include "Network/GameShared/MessagePackInitializer.h"

namespace {

std::vector<Core::Interfaces::IRuntimeInitializable*>& Initializables() {
    static std::vector<Core::Interfaces::IRuntimeInitializable*> initializables;
    return initializables;
}

}  // namespace

void RuntimeInitialization::Register(Core::Interfaces::IRuntimeInitializable* initializable) {
    if (initializable == nullptr || IsRegistered(initializable)) return;
    Initializables().push_back(initializable);
}

void RuntimeInitialization::Unregister(Core::Interfaces::IRuntimeInitializable* initializable) {
    auto& list = Initializables();
    auto it = std::find(list.begin(), list.end(), initializable);
    if (it != list.end()) list.erase(it);
}

void RuntimeInitialization::Initialize_SubsystemRegistration() {
    // The serializer's settings go in before the first scene loads and before anything is serialized.
    GameShared::MessagePackInitializer::Initialize();
    // A reset may register or unregister objects (one destroyed by another's reset unregisters itself);
    // walk a copy, skip what left the registry meanwhile, and empty the registry afterwards.
    const auto snapshot = Initializables();
    for (auto* initializable : snapshot) {
        if (IsRegistered(initializable)) initializable->OnRuntimeInitialization();
    }
    Initializables().clear();
}

std::size_t RuntimeInitialization::Count() {
    return Initializables().size();
}

bool RuntimeInitialization::IsRegistered(const Core::Interfaces::IRuntimeInitializable* initializable) {
    const auto& list = Initializables();
    return std::find(list.begin(), list.end(), initializable) != list.end();
}
