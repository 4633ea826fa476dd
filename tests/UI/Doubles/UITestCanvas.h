#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/UI/UIElement.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Engine/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "UI/uGUIManager/UICanvasReferences.h"

namespace UITests {

// The application's canvas at "/App/UI/Canvas" with one area root per UI group, as the start scene has it.
struct UITestCanvas {
    UITestCanvas() {
        auto* app = Engine::GameObject::Create("App");
        references = UI::uGUIManager::UICanvasReferences::BuildCanvas(app->GetTransform());
        canvas = references->GetGameObject();
    }

    Engine::RectTransform* Area(const std::string& name) {
        return static_cast<Engine::RectTransform*>(
            Engine::GameObject::Create<Engine::RectTransform>(name, canvas->GetTransform())->GetTransform());
    }

    Engine::GameObject* canvas = nullptr;
    UI::uGUIManager::UICanvasReferences* references = nullptr;
};

// Screens as prefabs built in code and registered by id. The asset object of an id is one built inactive
// (it never wakes); CreateObject builds a fresh instance under the parent.
class PrefabAssets final : public Core::Data::AssetsManager::AssetsManager {
public:
    using Builder = Engine::Prefab::Builder;

    void Register(const std::string& id, Builder builder) { _builders[id] = std::move(builder); }

    // Registers a prefab of one element of type T whose editor data setup fills before the object wakes.
    template <class T>
    void RegisterElement(const std::string& id, std::function<void(T&)> setup = nullptr,
                         Core::UI::UIElement::UiGroup group = Core::UI::UIElement::UiGroup::Main,
                         int sortOrder = 0) {
        Register(id, [id, setup, group, sortOrder](Engine::Transform* parent) {
            auto* object = Engine::GameObject::Create<Engine::RectTransform>(id, parent);
            const bool wasActive = object->ActiveSelf();
            object->SetActive(false);
            auto* element = object->AddComponent<T>();
            element->SetEditorData(sortOrder, group, Core::UI::UIElement::OnAwakeAction::Hide);
            if (setup) setup(*element);
            object->SetActive(wasActive);
            return object;
        });
    }

    Engine::GameObject* CreateObject(const std::string& id, Engine::Transform* parent) override {
        auto it = _builders.find(id);
        if (it == _builders.end()) return nullptr;
        created.push_back(id);
        return Engine::Prefab::Build(it->second, parent);
    }

    void DestroyObject(Engine::GameObject* object) override {
        if (object != nullptr) destroyed.push_back(object->Name());
        AssetsManager::DestroyObject(object);
    }

    Engine::GameObject* GetAssetObject(const std::string& id) override {
        auto it = _builders.find(id);
        if (it == _builders.end()) return AssetsManager::GetAssetObject(id);
        auto& asset = _assets[id];
        if (asset.Get() == nullptr) {
            auto* holder = Engine::GameObject::Create("Assets/" + id);
            holder->SetActive(false);
            asset = it->second(holder->GetTransform());
        }
        return asset.Get();
    }

    // Sprites by id; other ids are looked up as the assets manager does.
    Engine::Addressables::Sprite* GetSprite(const std::string& id) override {
        if (auto it = sprites.find(id); it != sprites.end()) return it->second.get();
        return AssetsManager::GetSprite(id);
    }
    void AddSprite(const std::string& id) {
        auto sprite = std::make_shared<Engine::Addressables::Sprite>();
        sprite->SetName(id);
        sprites[id] = std::move(sprite);
    }

    std::vector<std::string> created;
    std::vector<std::string> destroyed;
    std::map<std::string, std::shared_ptr<Engine::Addressables::Sprite>> sprites;

private:
    std::map<std::string, Builder> _builders;
    std::map<std::string, Engine::Ref<Engine::GameObject>> _assets;
};

}  // namespace UITests
