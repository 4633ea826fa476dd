#include "Gameplay/Develop/DevOptionsPopup.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <stdexcept>
#include <utility>

#include "Gameplay/Develop/DevSkipProgressPopup.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Develop {

DevToolsService::DevToolsService(Dependencies dependencies) : _dependencies(std::move(dependencies)) {
    if (!_dependencies.uiManager || !_dependencies.makeSkipProgressEnvironment)
        throw std::invalid_argument("DevToolsService without the screen manager or the progress skip");
}

void DevToolsService::OpenMenu(OpenDevMenuButton::MenuType type) {
    if (type != OpenDevMenuButton::MenuType::Gameplay) return;
    _dependencies.uiManager->ViewShow<DevOptionsPopupView, DevOptionsPopupViewModel>(
        DevOptionsPopupViewModel::ViewId,
        std::make_shared<DevOptionsPopupViewModel>([weak = weak_from_this()] {
            if (auto self = weak.lock()) self->OpenSkipProgress();
        }));
}

void DevToolsService::OpenSkipProgress() {
    _dependencies.uiManager->ViewShow<DevSkipProgressPopupView, DevSkipProgressPopupViewModel>(
        DevSkipProgressPopupViewModel::ViewId,
        std::make_shared<DevSkipProgressPopupViewModel>(_dependencies.makeSkipProgressEnvironment()));
}

}  // namespace Gameplay::Develop

#endif
