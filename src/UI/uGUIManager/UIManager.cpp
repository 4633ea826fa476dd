#include "UI/uGUIManager/UIManager.h"

#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/UI/TextSubMeshUI.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Transform.h"
#include "Engine/TypeName.h"
#include "UI/uGUIManager/LoadingManager.h"

namespace UI::uGUIManager {

namespace {

std::string Describe(const Engine::Object* object) {
    if (object == nullptr) return {};
    return object->Name() + " (" + Engine::FullTypeName(typeid(*object)) + ")";
}

}  // namespace

UIManager::UIManager() : _loadingManager(std::make_unique<::UI::uGUIManager::LoadingManager>(*this)) {}

UIManager::~UIManager() = default;

Core::UI::UIElement* UIManager::Cached(const std::string& id, Engine::Transform* root) {
    auto it = _elements.find(id);
    if (it == _elements.end()) return nullptr;
    auto* element = it->second.Get();
    if (element == nullptr) return nullptr;
    if (root != nullptr && element->GetTransform()->Parent() != root)
        element->GetTransform()->SetParent(root, true);
    return element;
}

Core::UI::UIElement* UIManager::Create(const std::string& id, Engine::Transform* root,
                                       const std::type_info& type,
                                       Core::UI::UIElement* (*find)(Engine::GameObject&)) {
    auto assets = Core::App::AssetsManager();
    if (!assets)
        throw std::logic_error("UIManager GetUiElement " + id + ": there is no AssetsManager to create it");
    auto* object = assets->CreateObject(id, root);
    if (object == nullptr)
        throw std::runtime_error("UIManager GetUiElement " + id + ": the asset made no object");
    auto* element = find(*object);
    if (element == nullptr) {
        throw std::runtime_error("UIManager GetUiElement " + id + ": the asset has no " +
                                 Engine::FullTypeName(type));
    }
    _elements[id] = element;
    return element;
}

void UIManager::LogViewShow(const Core::UI::UIElement* view) {
    Engine::Debug::Log(Engine::Format("UIManager ViewShow {0}", Describe(view)));
}

void UIManager::ViewHide(Core::UI::UIElement* view) {
    Engine::Debug::Log(Engine::Format("UIManager ViewHide {0}", Describe(view)));
    if (view != nullptr) view->Hide();
}

void UIManager::ReleaseSubMeshUI(Engine::Transform* root) {
    if (root == nullptr) return;
    const auto subMeshes = root->GetGameObject()->GetComponentsInChildren<Core::UI::TextSubMeshUI>(true);
    std::vector<Engine::Ref<Engine::GameObject>> objects;
    for (auto* subMesh : subMeshes) objects.emplace_back(subMesh->GetGameObject());
    for (const auto& object : objects) {
        auto* live = object.Get();
        if (live == nullptr) continue;
        Engine::Debug::Log("UIManager ReleaseSubMeshUI " + live->Name());
        Engine::Object::DestroyImmediate(live);
    }
}

}  // namespace UI::uGUIManager
