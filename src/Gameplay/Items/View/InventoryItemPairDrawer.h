#pragma once

#include <memory>

#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/ActionEvent.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Items/InventoryItemPair.h"

namespace Gameplay::Items::View {

// Draws one item pair: its count, the name and description terms and the icons of its visual description,
// and opens the item's tooltip from the info button. Every screen part may be left empty. Main thread.
class InventoryItemPairDrawer : public Core::UI::Drawers::UIDrawer<InventoryItemPair> {
public:
    // Screen data.
    Engine::Ref<Engine::GameObject> _container;
    Engine::Ref<Engine::Text> _countText;
    Engine::Ref<Engine::Localize> _nameLocalize;
    Engine::Ref<Engine::Localize> _descriptionLocalize;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _iconBig;
    Engine::Ref<Engine::Image> _iconBigAdditional;
    Engine::Ref<Engine::Button> _infoButton;

    // The tooltip "InfoTooltipPopupView" at the info button for a copy of the pair, open until closed;
    // nothing without a pair.
    void ShowInfo();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(const std::shared_ptr<InventoryItemPair>& pair) override;
    void OnClear() override;

private:
    void SetPresent(bool present);

    Engine::Action<> _onInfoClick;
};

}  // namespace Gameplay::Items::View
