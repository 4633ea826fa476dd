#include "Utils/GameplayDebugTools/DebugButtonWithInfo.h"

namespace Utils::GameplayDebugTools {

DebugButtonWithInfo::DebugButtonWithInfo() : _openDebugInfo([this] { OpenDebugInfo(); }) {}

void DebugButtonWithInfo::Awake() {
    _canShow = false;
    button->GetGameObject()->SetActive(false);
    tooltipObject->SetActive(false);
}

void DebugButtonWithInfo::OnEnable() {
    if (_canShow) button->OnClick().AddListener(_openDebugInfo);
}

void DebugButtonWithInfo::OnDisable() {
    if (_canShow) button->OnClick().RemoveListener(_openDebugInfo);
}

void DebugButtonWithInfo::SetInfo(const std::string& info) {
    button->GetGameObject()->SetActive(!info.empty());
    tooltipText->SetText(info);
}

void DebugButtonWithInfo::OpenDebugInfo() {
    if (!_canShow) return;
    _debugOpened = !_debugOpened;
    tooltipObject->SetActive(_debugOpened);
}

}  // namespace Utils::GameplayDebugTools
