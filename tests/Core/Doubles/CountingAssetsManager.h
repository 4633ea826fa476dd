#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"

namespace CoreTests {

// Makes a plain object named after the asset id; records what it made and what it was given back. With
// `known` filled, an id outside it fails as an id that no asset table holds.
class CountingAssetsManager final : public Core::Data::AssetsManager::AssetsManager {
public:
    Engine::GameObject* CreateObject(const std::string& id, Engine::Transform* parent) override {
        if (!known.empty() && !known.contains(id)) throw std::out_of_range("no asset with id " + id);
        created.push_back(id);
        return Engine::GameObject::Create(id, parent);
    }
    void DestroyObject(Engine::GameObject* object) override {
        destroyed.push_back(object ? object->Name() : "<null>");
        AssetsManager::DestroyObject(object);
    }

    std::set<std::string> known;
    std::vector<std::string> created;
    std::vector<std::string> destroyed;
};

}  // namespace CoreTests
