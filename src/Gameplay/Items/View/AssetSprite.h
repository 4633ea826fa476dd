#pragma once

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Gameplay::Items::View {

// The sprite of an asset id from the app's asset manager (by the asset's name, else the id itself); nullptr
// for an empty id. A failed lookup is logged as "<owner> icon <id> <what>" and gives nullptr.
std::shared_ptr<Engine::Sprite> AssetSprite(const std::string& owner, const std::string& iconId);

}  // namespace Gameplay::Items::View
