#include "Gameplay/Customization/CustomizableEquipmentView.h"

#include <algorithm>

#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Tasks/Waits.h"

namespace Gameplay::Customization {

void EquipmentView::AddCreatedAsset(Engine::GameObject* asset) {
    if (asset == nullptr) return;
    _createdAssets.emplace_back(asset);
    _fullScales.push_back(asset->GetTransform()->LocalScale());
}

Tasks::Task<void> EquipmentView::ScaleAssetsDown(Tasks::CancellationToken token) {
    return ScaleTo(true, std::move(token));
}

Tasks::Task<void> EquipmentView::ScaleAssetsUp(Tasks::CancellationToken token) {
    return ScaleTo(false, std::move(token));
}

Tasks::Task<void> EquipmentView::ScaleTo(bool down, Tasks::CancellationToken token) {
    _fullScales.resize(_createdAssets.size(), Engine::Vector3::One());
    if (down)
        for (std::size_t i = 0; i < _createdAssets.size(); ++i)
            if (auto* asset = _createdAssets[i].Get()) {
                const auto scale = asset->GetTransform()->LocalScale();
                // A slot shrunk twice keeps the scale it had before the first shrink.
                if (scale.x != 0.0f || scale.y != 0.0f || scale.z != 0.0f) _fullScales[i] = scale;
            }
    std::vector<Engine::Vector3> from;
    for (auto& asset : _createdAssets)
        from.push_back(asset ? asset.Get()->GetTransform()->LocalScale() : Engine::Vector3{});
    float elapsed = 0.0f;
    while (true) {
        const float t = scaleDuration > 0.0f ? std::min(elapsed / scaleDuration, 1.0f) : 1.0f;
        for (std::size_t i = 0; i < _createdAssets.size(); ++i)
            if (auto* asset = _createdAssets[i].Get()) {
                const auto target = down ? Engine::Vector3{} : _fullScales[i];
                asset->GetTransform()->SetLocalScale(from[i] + (target - from[i]) * t);
            }
        if (t >= 1.0f) co_return;
        co_await Tasks::NextFrame(token);
        elapsed += Engine::Time::DeltaTime();
    }
}

EquipmentView* CustomizableEquipmentView::GetEquipmentView(const std::string& category) const {
    for (const auto& view : equipmentViews)
        if (auto* held = view.Get(); held && held->category == category) return held;
    return nullptr;
}

}  // namespace Gameplay::Customization
