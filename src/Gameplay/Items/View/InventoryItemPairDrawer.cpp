/*
 * Fills the screen parts for one item pair and hides them when there is none. The base drawer
 * supplies the pair, through Draw and Target, while this class adds the info button, whose
 * listener lives from enabling to disabling.
 */
#include "Gameplay/Items/View/InventoryItemPairDrawer.h"

#include <string>

#include "Gameplay/Items/View/ItemTooltip.h"

namespace Gameplay::Items::View {

void InventoryItemPairDrawer::OnEnable() {
    UIDrawer::OnEnable();
    if (auto* button = _infoButton.Get()) {
        // Kept in a member because OnDisable must pass the same action to RemoveListener.
        _onInfoClick = Engine::Action<>([this] { ShowInfo(); });
        button->OnClick().AddListener(_onInfoClick);
    }
}

void InventoryItemPairDrawer::OnDisable() {
    if (auto* button = _infoButton.Get()) button->OnClick().RemoveListener(_onInfoClick);
    UIDrawer::OnDisable();
}

void InventoryItemPairDrawer::SetPresent(bool present) {
    if (auto* container = _container.Get()) container->SetActive(present);
    // The big images are switched on their own as well as the container, so they follow the pair
    // even when placed outside it.
    if (auto* image = _iconBig.Get()) image->GetGameObject()->SetActive(present);
    if (auto* image = _iconBigAdditional.Get()) image->GetGameObject()->SetActive(present);
}

void InventoryItemPairDrawer::OnClear() {
    SetPresent(false);
}

void InventoryItemPairDrawer::Draw(const std::shared_ptr<InventoryItemPair>& pair) {
    SetPresent(pair != nullptr);
    if (!pair) return;
    // Set before the visual description is looked up, so a pair without one still shows its count.
    if (auto* text = _countText.Get()) text->SetText(std::to_string(pair->Count()));

    const auto visual = pair->VisualConfig();
    if (!visual) return;
    if (auto* name = _nameLocalize.Get()) name->SetTerm(visual->Name());
    if (auto* description = _descriptionLocalize.Get()) {
        description->SetEnabled(true);
        description->SetTerm(visual->Description());
    }
    if (auto* icon = _icon.Get()) icon->SetSprite(visual->IconSprite());
    for (auto* big : {_iconBig.Get(), _iconBigAdditional.Get()})
        if (big != nullptr) big->SetSprite(visual->IconBigSprite());
}

void InventoryItemPairDrawer::ShowInfo() {
    const auto pair = Target();
    if (!pair) return;
    // The tooltip gets its own copy, so it doesn't depend on the pair the drawer holds later.
    ShowInfoTooltip(_infoButton.Get(), InventoryItemPair(*pair));
}

}  // namespace Gameplay::Items::View
