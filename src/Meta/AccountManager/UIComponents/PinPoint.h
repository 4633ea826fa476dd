#pragma once

// One dot of the PIN keypad: full for a typed digit at its position, empty otherwise, and the incorrect
// look while a wrong PIN is shown. Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/Sprite.h"
#include "Engine/UI/Image.h"
#include "Utils/ObservableVars/Observable.h"

namespace Meta::AccountManager::UIComponents {

class PinPoint : public Engine::Component {
public:
    // Editor data of the dot's template.
    Engine::Ref<Engine::Image> icon;
    std::shared_ptr<Engine::Sprite> empty;
    std::shared_ptr<Engine::Sprite> full;
    std::shared_ptr<Engine::Sprite> incorrect;

    // Follows both models until Deinitialize; the dot keeps its template's look until the first change.
    void Initialize(Utils::ObservableVars::Observable<std::string>& pinModel,
                    Utils::ObservableVars::Observable<bool>& isCorrectModel, std::int32_t iconIndex);
    void Deinitialize();
    void UpdateIcon(const std::string& newPinString);
    void UpdateIcon(bool isCorrect);

    std::int32_t IconIndex() const { return _iconIndex; }

protected:
    void OnDestroy() override { Deinitialize(); }

private:
    void Show(const std::shared_ptr<Engine::Sprite>& sprite);

    std::int32_t _iconIndex = 0;
    Utils::ObservableVars::Observable<std::string>* _pinModel = nullptr;
    Utils::ObservableVars::Observable<bool>* _isCorrectModel = nullptr;
    Engine::Subscription _pinChanged;
    Engine::Subscription _correctChanged;
};

}  // namespace Meta::AccountManager::UIComponents
