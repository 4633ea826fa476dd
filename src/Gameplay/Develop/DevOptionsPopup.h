#pragma once

// The tester menu of the gameplay "DevOptionsPopupView" and the gameplay service that opens the developer
// popups by their screen ids, each with a fresh view model. Compiled only with the developer commands.
// Main thread.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <functional>
#include <memory>

#include "Core/IDisposable.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Develop/DevWidgets.h"

namespace UI::uGUIManager {
class UIManager;
}

namespace Gameplay::Develop {

class IDevSkipProgressEnvironment;
class DevLoadLevelPopupViewModel;
class DevShowProductsPopupViewModel;

class DevToolsService : public Core::IDisposable, public std::enable_shared_from_this<DevToolsService> {
public:
    struct Dependencies {
        std::shared_ptr<::UI::uGUIManager::UIManager> uiManager;
        // A new environment per progress-skip popup.
        std::function<std::shared_ptr<IDevSkipProgressEnvironment>()> makeSkipProgressEnvironment;
        // A new view model per level loader, per product preview.
        std::function<std::shared_ptr<DevLoadLevelPopupViewModel>()> makeLoadLevel;
        std::function<std::shared_ptr<DevShowProductsPopupViewModel>()> makeShowProducts;
    };

    // std::invalid_argument without the screen manager or one of the makers.
    explicit DevToolsService(Dependencies dependencies);

    // "DevOptionsPopupView" for the gameplay's menu; the battle's has no screen.
    void OpenMenu(OpenDevMenuButton::MenuType type);
    // "DevSkipProgressPopupView".
    void OpenSkipProgress();
    // "DevLoadLevelPopupView", "DevShowProductsPopupView".
    void OpenLoadLevel();
    void OpenShowProducts();

    void Dispose() override {}

private:
    Dependencies _dependencies;
};

class DevOptionsPopupView;

class DevOptionsPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<DevOptionsPopupView, DevOptionsPopupViewModel> {
public:
    static constexpr const char* ViewId = "DevOptionsPopupView";

    struct Openers {
        std::function<void()> skipProgress;
        std::function<void()> loadLevel;
        std::function<void()> showProducts;
    };

    explicit DevOptionsPopupViewModel(Openers openers)
        : BasePopupViewModel(nullptr, nullptr, -1), _openers(std::move(openers)) {}

    void ProcessClickSkipProgress() { Open(_openers.skipProgress); }
    void ProcessClickLoadLevel() { Open(_openers.loadLevel); }
    void ProcessClickShowProducts() { Open(_openers.showProducts); }

private:
    static void Open(const std::function<void()>& opener) {
        if (opener) opener();
    }

    Openers _openers;
};

class DevOptionsPopupView final
    : public Core::UI::ViewModel::BasePopupView<DevOptionsPopupView, DevOptionsPopupViewModel> {
public:
    // Editor data.
    Engine::Ref<Engine::Button> skipProgressButton;
    Engine::Ref<Engine::Button> loadLevelButton;
    Engine::Ref<Engine::Button> showProductsButton;
    Engine::Ref<DevLogListener> logListener;
    Engine::Ref<CheatExpandableGroup> cheatsGroup;
    // The blood drops' row.
    Engine::Ref<DevAddCurrencyButton> currencyRow;

    static constexpr const char* CurrencyId = "currency_blooddrop";

protected:
    void Draw(const std::shared_ptr<DevOptionsPopupViewModel>&) override {
        if (auto* row = currencyRow.Get()) row->Init(CurrencyId);
    }
    void OnSubscribe() override {
        BasePopupView::OnSubscribe();
        SubscribeButton(skipProgressButton.Get(), [this] {
            if (auto model = Target()) model->ProcessClickSkipProgress();
        });
        SubscribeButton(loadLevelButton.Get(), [this] {
            if (auto model = Target()) model->ProcessClickLoadLevel();
        });
        SubscribeButton(showProductsButton.Get(), [this] {
            if (auto model = Target()) model->ProcessClickShowProducts();
        });
    }
};

}  // namespace Gameplay::Develop

#endif
