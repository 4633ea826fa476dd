#pragma once

#include <functional>
#include <string>

#include "Engine/ActionEvent.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"

namespace Gameplay::Tutorial::UI {

// The explanation of one tour step with its previous, next and close buttons; each button reports the
// step's index to its callback while the tooltip is enabled.
class TutorialTooltip : public Engine::Component {
public:
    using IndexCallback = std::function<void(int)>;

    // Editor data.
    Engine::Ref<Engine::Button> previousButton;
    Engine::Ref<Engine::Button> nextButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Localize> text;

    void Initialize(int index, bool isPreviousActive, bool isNextActive, bool isCloseActive,
                    IndexCallback onPreviousButtonClick, IndexCallback onNextButtonClick,
                    IndexCallback onCloseButtonClick);
    void UpdateLocalizationKey(const std::string& key);
    int Index() const { return _index; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Report(const IndexCallback& callback) const {
        if (callback) callback(_index);
    }

    IndexCallback _onPreviousButtonClick;
    IndexCallback _onNextButtonClick;
    IndexCallback _onCloseButtonClick;
    int _index = 0;
    Engine::Action<> _previous{[this] { Report(_onPreviousButtonClick); }};
    Engine::Action<> _next{[this] { Report(_onNextButtonClick); }};
    Engine::Action<> _close{[this] { Report(_onCloseButtonClick); }};
};

}  // namespace Gameplay::Tutorial::UI
