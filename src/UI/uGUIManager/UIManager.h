#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "Core/UI/UIElement.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"

namespace UI::uGUIManager {

class LoadingManager;

// The screen manager (App::UIManager()): screen elements by string id, made on demand through the assets
// manager and cached, shown bound to a view-model, and the loading-popup stack. Main thread.
class UIManager {
public:
    static constexpr const char* UIReferencesPath = "/App/UI/Canvas/";

    UIManager();
    ~UIManager();
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    ::UI::uGUIManager::LoadingManager& LoadingManager() { return *_loadingManager; }

    // The cached element of id; when there is none and createWhenNotFound is set, a new one instantiated
    // through App::AssetsManager() under root and cached. nullptr otherwise. A cached element of another
    // type throws std::bad_cast. A given root re-parents an existing element (keeping its world placement).
    template <class T>
    T* GetUiElement(const std::string& id, bool createWhenNotFound, Engine::Transform* root = nullptr,
                    int sortOrder = 0) {
        if (auto* cached = Cached(id, root)) {
            auto* typed = dynamic_cast<T*>(cached);
            if (typed == nullptr) throw std::bad_cast();
            return typed;
        }
        if (!createWhenNotFound) return nullptr;
        (void)sortOrder;  // elements keep their own order until the canvas areas sort them
        return static_cast<T*>(Create(
            id, root, typeid(T),
            [](Engine::GameObject& object) -> Core::UI::UIElement* { return object.GetComponent<T>(); }));
    }

    // Logs "UIManager ViewShow {0}", shows the view (nothing when already visible), then binds model and
    // view to each other. The element of id is made when missing.
    template <class TView, class TViewModel>
    TView* ViewShow(const std::string& id, std::shared_ptr<TViewModel> viewModel,
                    Engine::Transform* container = nullptr) {
        auto* view = GetUiElement<TView>(id, true, container, viewModel ? viewModel->SortOrder() : 0);
        return ViewShow<TView, TViewModel>(view, std::move(viewModel));
    }

    template <class TView, class TViewModel>
    TView* ViewShow(TView* view, std::shared_ptr<TViewModel> viewModel) {
        LogViewShow(view);
        view->Show();
        if (viewModel) viewModel->Bind(view);
        view->Bind(std::move(viewModel));
        return view;
    }

    // Logs "UIManager ViewHide {0}" and hides the view; nullptr only logs.
    void ViewHide(Core::UI::UIElement* view);
    // The element of id, looked up without creating it, hidden as above.
    template <class TView>
    void ViewHide(const std::string& id, Engine::Transform* container = nullptr) {
        ViewHide(GetUiElement<TView>(id, false, container, -1));
    }

    // Destroys at once the extra sub-mesh objects that the text renderer made under root (inactive ones
    // included), logging each. Nothing for a null root.
    static void ReleaseSubMeshUI(Engine::Transform* root);

private:
    Core::UI::UIElement* Cached(const std::string& id, Engine::Transform* root);
    Core::UI::UIElement* Create(const std::string& id, Engine::Transform* root, const std::type_info& type,
                                Core::UI::UIElement* (*find)(Engine::GameObject&));
    static void LogViewShow(const Core::UI::UIElement* view);

    std::unique_ptr<::UI::uGUIManager::LoadingManager> _loadingManager;
    std::unordered_map<std::string, Engine::Ref<Core::UI::UIElement>> _elements;
};

}  // namespace UI::uGUIManager
