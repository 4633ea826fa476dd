#pragma once

#include <memory>
#include <string>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "UI/Doubles/ManualTransition.h"
#include "UI/Doubles/TraceViews.h"
#include "UI/Doubles/UITestCanvas.h"
#include "UI/uGUIManager/LoadingPopupView.h"
#include "UI/uGUIManager/UIManager.h"

namespace UITests {

// A running engine with the canvas, prefab assets and the screen manager installed in App.
class UIManagerFixture : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = std::make_unique<UITestCanvas>();
        assets->RegisterElement<UI::uGUIManager::LoadingPopupView>("LoadingPopupView");
        Core::App::SetAssetsManager(assets);
        ui = std::make_shared<UI::uGUIManager::UIManager>();
        Core::App::SetUIManager(ui);
    }

    // A popup view prefab with a manual transition, in the given group and categories.
    void RegisterView(const std::string& id,
                      UI::uGUIManager::UICategory categories = UI::uGUIManager::UICategory::None,
                      Core::UI::UIElement::UiGroup group = Core::UI::UIElement::UiGroup::Popup,
                      bool blocks = true, int sortOrder = 0) {
        assets->RegisterElement<TraceView>(
            id,
            [categories, blocks, this](TraceView& view) {
                view.transition = view.GetGameObject()->AddComponent<ManualTransition>();
                view.uiCategories = categories;
                view.blocks = blocks;
                view.steps = steps;
            },
            group, sortOrder);
    }

    TraceView* Find(const std::string& id) { return ui->GetUiElement<TraceView>(id, false); }
    static void Finish(TraceView* view) { view->GetGameObject()->GetComponent<ManualTransition>()->Finish(); }
    std::shared_ptr<TraceModel> Model(int sortOrder = -1) {
        return std::make_shared<TraceModel>(steps, nullptr, nullptr, sortOrder);
    }
    TraceView* Show(const std::string& id, std::shared_ptr<TraceModel> model = nullptr) {
        return ui->ViewShow<TraceView, TraceModel>(id, model ? model : Model());
    }
    // Shows the view and lets its show animation end.
    TraceView* Open(const std::string& id) {
        auto* view = Show(id);
        Finish(view);
        return view;
    }
    // Hides the view and lets its hide animation end.
    void Close(TraceView* view) {
        ui->ViewHide(view);
        Finish(view);
    }

    std::shared_ptr<Steps> steps = std::make_shared<Steps>();
    std::unique_ptr<UITestCanvas> canvas;
    std::shared_ptr<PrefabAssets> assets = std::make_shared<PrefabAssets>();
    std::shared_ptr<UI::uGUIManager::UIManager> ui;
};

}  // namespace UITests
