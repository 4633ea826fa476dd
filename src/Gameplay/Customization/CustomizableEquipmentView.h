#pragma once

// The equipment slots of a character model (character customization): each EquipmentView holds the
// objects made for one category ("weapon", ...) and can shrink them away and grow them back, as the battle
// does for attacks played without the weapon. Main thread.

#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Customization {

class EquipmentView : public Engine::Component {
public:
    // Editor data: the slot's category, and how long a shrink or a growth takes (seconds of game time).
    std::string category;
    float scaleDuration = 0.2f;

    // The equipment objects made for the slot; empty when it shows nothing.
    const std::vector<Engine::Ref<Engine::GameObject>>& CreatedAssets() const { return _createdAssets; }
    void AddCreatedAsset(Engine::GameObject* asset);
    void ClearCreatedAssets() { _createdAssets.clear(); }

    // Every object to a scale of nothing, respectively back to the scale it had before the shrink, over
    // scaleDuration. The token stops the animation where it is (OperationCanceledException).
    Tasks::Task<void> ScaleAssetsDown(Tasks::CancellationToken token);
    Tasks::Task<void> ScaleAssetsUp(Tasks::CancellationToken token);

private:
    Tasks::Task<void> ScaleTo(bool down, Tasks::CancellationToken token);

    std::vector<Engine::Ref<Engine::GameObject>> _createdAssets;
    // The scales before the last shrink, by object.
    std::vector<Engine::Vector3> _fullScales;
};

class CustomizableEquipmentView : public Engine::Component {
public:
    // Editor data.
    std::vector<Engine::Ref<EquipmentView>> equipmentViews;

    // The first slot of that category; nullptr when none.
    EquipmentView* GetEquipmentView(const std::string& category) const;
};

}  // namespace Gameplay::Customization
