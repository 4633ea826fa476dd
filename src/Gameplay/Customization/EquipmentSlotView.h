#pragma once

// A mesh of a character model shown only while its equipment category is available to the player: redrawn
// on every equipment update and when the category's unlock conditions change. Main thread.

#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"

namespace Gameplay::Equipment {
class IEquipmentManager;
class EquipmentCategoryData;
}  // namespace Gameplay::Equipment

namespace Gameplay::Customization {

class EquipmentSlotView : public Engine::Component {
public:
    // Editor data.
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    std::string equipmentCategory;

    EquipmentSlotView() = default;
    explicit EquipmentSlotView(std::shared_ptr<Equipment::IEquipmentManager> equipmentManager);
    ~EquipmentSlotView() override;

    // The renderer is enabled exactly when the category is available; without a manager it is hidden.
    void Redraw();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Equipment::IEquipmentManager> _equipmentManager;
    std::shared_ptr<Equipment::EquipmentCategoryData> _category;
    Engine::Subscription _equipmentUpdated;
    std::shared_ptr<void> _unlockWatch;
};

}  // namespace Gameplay::Customization
