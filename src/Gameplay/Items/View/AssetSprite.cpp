/*
 * Turns an icon id into a new engine sprite known by name, and keeps lookup exceptions from
 * reaching the caller.
 */
#include "Gameplay/Items/View/AssetSprite.h"

#include <exception>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Engine/Debug.h"
#include "Gameplay/Items/View/ItemTooltip.h"

namespace Gameplay::Items::View {

std::shared_ptr<Engine::Sprite> AssetSprite(const std::string& owner, const std::string& iconId) {
    if (iconId.empty()) return nullptr;
    try {
        auto assets = Core::App::AssetsManager();
        const auto* sprite = assets ? assets->GetSprite(iconId) : nullptr;
        // Without an assets manager, or when the sprite found is null or nameless, the id serves
        // as the name.
        return NamedSprite(sprite && !sprite->Name().empty() ? sprite->Name() : iconId);
    } catch (const std::exception& error) {
        Engine::Debug::LogError(owner + " icon " + iconId + " " + error.what());
        return nullptr;
    }
}

}  // namespace Gameplay::Items::View
