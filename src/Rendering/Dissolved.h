#pragma once

// A dissolve on request: when it starts, the renderers of the object and its children swap to the dissolve
// variants of their materials, and Progress goes into the material float _transitionProperty. After an
// undissolve to 0 the base materials come back; after a dissolve to 1 the dissolve variants stay. Main
// thread.

#include <memory>
#include <string>
#include <vector>

#include "Rendering/DissolvedBase.h"
#include "Rendering/RendererMaterialReferences.h"

namespace Rendering {

class RenderingModuleConfig;

class Dissolved : public DissolvedBase {
public:
    float _transitionTime = 1.3f;
    std::string _transitionProperty = "_Spread";

    float TransitionTime() const override { return _transitionTime; }
    // The configuration the variants come from (the live fade manager's when not given).
    void SetModuleConfig(std::shared_ptr<const RenderingModuleConfig> config) {
        _moduleConfig = std::move(config);
    }
    const std::vector<RendererMaterialReferences>& RenderMaterials() const { return _renderMaterials; }

protected:
    void Awake() override;
    void SetProgress() override;
    void DissolveStarted() override;
    void DissolveCompleted() override;

private:
    std::vector<RendererMaterialReferences> _renderMaterials;
    std::shared_ptr<const RenderingModuleConfig> _moduleConfig;
};

}  // namespace Rendering
