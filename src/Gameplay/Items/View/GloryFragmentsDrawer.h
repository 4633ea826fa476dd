#pragma once

#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Gameplay::Inventory {
class InventoryItemModel;
}
namespace Gameplay::Player::Power {
class IPowerService;
}

namespace Gameplay::Items::View {

// The glory fragments held against those needed for the next power level, kept up to date while enabled.
// Every text and the image may be left empty. Main thread.
class GloryFragmentsDrawer : public Engine::Component {
public:
    // Screen data.
    Engine::Ref<Engine::Text> currentProgressText;
    Engine::Ref<Engine::Text> totalProgressText;
    Engine::Ref<Engine::Text> formatedProgressText;
    std::string formatProgressText = "{0}/{1}";
    Engine::Ref<Engine::Image> progressImage;

protected:
    // Takes the player model and the power service of the gameplay services; nothing is drawn while either
    // is missing.
    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw(std::int32_t count);
    void Unsubscribe();

    std::shared_ptr<Inventory::InventoryItemModel> _model;
    std::shared_ptr<Player::Power::IPowerService> _powerService;
    Engine::Subscription _countChanged;
    Engine::Subscription _powerLevelChanged;
};

}  // namespace Gameplay::Items::View
