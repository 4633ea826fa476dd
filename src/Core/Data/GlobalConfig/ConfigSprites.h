#pragma once

#include <memory>
#include <string>

#include "Engine/Addressables/Addressables.h"
#include "Engine/JsonData.h"

namespace Core::Data::GlobalConfig {

// A sprite a module file names by the field; none when the name is missing or empty.
inline std::shared_ptr<Engine::Addressables::Sprite> ReadNamedSprite(const Engine::JsonNode& node,
                                                                     const std::string& key) {
    const std::string name = node.Get<std::string>(key, "");
    if (name.empty()) return nullptr;
    auto sprite = std::make_shared<Engine::Addressables::Sprite>();
    sprite->SetName(name);
    return sprite;
}

}  // namespace Core::Data::GlobalConfig
