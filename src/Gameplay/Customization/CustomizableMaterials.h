#pragma once

// The parts of a character model that colour, texture and body-shape modifiers change: its material groups
// by key, its body shape and the textures put on its materials. Sits on the model's root beside the
// customizable character view; editor data are the groups. Main thread.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"

namespace Engine {
class Material;
}

namespace Gameplay::Customization {

class CustomizableMaterials : public Engine::Component {
public:
    // Renderers whose materials a colour or texture modifier changes, found by the key of its visualization
    // data; a composite group is coloured through the clothes shader's tint slots.
    struct MaterialGroupByKey {
        std::string key;
        Engine::Ref<Engine::Renderer> renderer;
        bool useCompCustomization = false;
    };
    std::vector<MaterialGroupByKey> materialGroups;

    // The body shape, at once.
    void SetBlendShapes(float muscle, float fat) {
        _muscle = muscle;
        _fat = fat;
    }
    float Muscle() const { return _muscle; }
    float Fat() const { return _fat; }

    // The renderers' own materials of every group with that key, in order (nullptr for a group whose
    // renderer is missing), and whether those groups are composite.
    std::vector<std::shared_ptr<Engine::Material>> GetMaterialsByKey(const std::string& materialKey,
                                                                     bool& useCompCustomization) {
        std::vector<std::shared_ptr<Engine::Material>> materials;
        useCompCustomization = false;
        for (auto& group : materialGroups) {
            if (group.key != materialKey) continue;
            useCompCustomization = useCompCustomization || group.useCompCustomization;
            auto* renderer = group.renderer.Get();
            if (!renderer) {
                materials.push_back(nullptr);
                continue;
            }
            for (const auto& material : renderer->Materials()) materials.push_back(material);
        }
        return materials;
    }

    // The texture a customization put on a texture property of one of the materials ("" is none).
    void SetMaterialTexture(const Engine::Material* material, const std::string& property,
                            std::string textureId) {
        _textures[{material, property}] = std::move(textureId);
    }
    std::string MaterialTexture(const Engine::Material* material, const std::string& property) const {
        const auto found = _textures.find({material, property});
        return found == _textures.end() ? std::string() : found->second;
    }

private:
    std::map<std::pair<const Engine::Material*, std::string>, std::string> _textures;
    float _muscle = 0.0f;
    float _fat = 0.0f;
};

}  // namespace Gameplay::Customization
