/*
 * Opens the tester menu and, from it, the three developer popups. The service gives the menu's
 * view model three callbacks that lead back to its own Open methods, so the popup itself knows
 * nothing of the service. Each opening asks a maker for a new environment or model and shows it
 * through the screen manager.
 */
#include "Gameplay/Develop/DevOptionsPopup.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <stdexcept>
#include <utility>

#include "Gameplay/Develop/DevLoadLevelPopup.h"
#include "Gameplay/Develop/DevShowProductsPopup.h"
#include "Gameplay/Develop/DevSkipProgressPopup.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Develop {

DevToolsService::DevToolsService(Dependencies dependencies) : _dependencies(std::move(dependencies)) {
    // Checking the manager and the three makers once here lets the Open methods call them without
    // further checks.
    if (!_dependencies.uiManager || !_dependencies.makeSkipProgressEnvironment ||
        !_dependencies.makeLoadLevel || !_dependencies.makeShowProducts)
        throw std::invalid_argument(
            "DevToolsService without the screen manager or one of its popups' makers");
}

void DevToolsService::OpenMenu(OpenDevMenuButton::MenuType type) {
    if (type != OpenDevMenuButton::MenuType::Gameplay) return;
    // The callbacks hold the service weakly, so an open menu does not keep it alive and a press
    // after its end does nothing. This needs the service to be owned by a shared_ptr; otherwise
    // the weak pointer is empty and the buttons stay silent. The three lambdas fill Openers by
    // position: skip progress, load level, show products.
    _dependencies.uiManager->ViewShow<DevOptionsPopupView, DevOptionsPopupViewModel>(
        DevOptionsPopupViewModel::ViewId,
        std::make_shared<DevOptionsPopupViewModel>(
            DevOptionsPopupViewModel::Openers{[weak = weak_from_this()] {
                                                  if (auto self = weak.lock()) self->OpenSkipProgress();
                                              },
                                              [weak = weak_from_this()] {
                                                  if (auto self = weak.lock()) self->OpenLoadLevel();
                                              },
                                              [weak = weak_from_this()] {
                                                  if (auto self = weak.lock()) self->OpenShowProducts();
                                              }}));
}

void DevToolsService::OpenSkipProgress() {
    // The maker here returns only the environment, and the view model is built around it; the
    // other two makers return a finished view model.
    _dependencies.uiManager->ViewShow<DevSkipProgressPopupView, DevSkipProgressPopupViewModel>(
        DevSkipProgressPopupViewModel::ViewId,
        std::make_shared<DevSkipProgressPopupViewModel>(_dependencies.makeSkipProgressEnvironment()));
}

void DevToolsService::OpenLoadLevel() {
    _dependencies.uiManager->ViewShow<DevLoadLevelPopupView, DevLoadLevelPopupViewModel>(
        DevLoadLevelPopupViewModel::ViewId, _dependencies.makeLoadLevel());
}

void DevToolsService::OpenShowProducts() {
    _dependencies.uiManager->ViewShow<DevShowProductsPopupView, DevShowProductsPopupViewModel>(
        DevShowProductsPopupViewModel::ViewId, _dependencies.makeShowProducts());
}

}  // namespace Gameplay::Develop

#endif
