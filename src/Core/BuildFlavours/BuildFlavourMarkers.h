#pragma once

#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Canvas.h"

namespace Core::BuildFlavours {

// Whether this process runs the production flavour: the build data of App::GlobalConfig() carries the
// number -1 (unset), or there is no global configuration to read it from.
bool IsProductionFlavour();

// Destroys its object at once when created, in every flavour: the object is never shown and never joins
// the frame loop.
class DestroyOnAwake final : public Engine::Component {
protected:
    void Awake() override;
};

// Destroys its object (at the end of the frame) in the production flavour; nothing in a development one.
class DestroyOnProduction final : public Engine::Component {
public:
    // Canvas groups that the production flavour does not use (editor data).
    std::vector<Engine::Ref<Engine::CanvasGroup>> hideOnRecord;

protected:
    void Awake() override;
};

// Marks objects that the production flavour keeps; it does nothing in either flavour.
class DestroyOnDevelopment final : public Engine::Component {};

}  // namespace Core::BuildFlavours
