/*
 * Connects the entity cards under a clan to the controller that also chooses the clan.
 * ClanSelectorDrawer wraps that controller in a ClanEntitySelection and binds one selector model
 * per entity to it. A choice goes from the selector through the selection to the chooser, and the
 * chooser's event comes back through the selection to its listeners. ClanEntityDrawer only
 * displays the pair it is given.
 */
#include "Gameplay/Customization/Drawers/ClanDrawers.h"

#include <utility>

#include "Engine/Sprite.h"
#include "Engine/Transform.h"

namespace Gameplay::Customization::Drawers {

namespace {

using ClanEntitySelector = Core::UI::Selector::UISelector<ClanEntityData, ClanEntityController>;

void SetAll(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

}  // namespace

bool ClanEntityData::operator==(const ClanEntityData& other) const {
    // Compared by id, not by address, because the selection hands out new copies of the pair; two
    // separate objects with equal ids match, and a null matches only a null.
    const bool sameClan = (!Clan && !other.Clan) || (Clan && other.Clan && Clan->id == other.Clan->id);
    const bool sameEntity = (!ClanEntity && !other.ClanEntity) ||
                            (ClanEntity && other.ClanEntity && ClanEntity->id == other.ClanEntity->id);
    return sameClan && sameEntity;
}

std::shared_ptr<std::vector<std::shared_ptr<ClanEntityData>>> ClanEntityData::OfClan(
    const std::shared_ptr<ClanConfig>& clan) {
    auto out = std::make_shared<std::vector<std::shared_ptr<ClanEntityData>>>();
    // A null clan gives an empty list, never a null pointer, so callers can iterate without a
    // test.
    if (!clan) return out;
    for (const auto& entity : clan->Entities())
        if (entity) out->push_back(std::make_shared<ClanEntityData>(entity.get(), clan));
    return out;
}

ClanEntitySelection::ClanEntitySelection(std::shared_ptr<IClanEntityChooser> chooser)
    : _chooser(std::move(chooser)) {
    // Forwards the chooser's event with the pair copied into a shared pointer. The handler
    // captures this; _changed is declared last and so is destroyed first, while _onSelect still
    // exists.
    if (_chooser)
        _changed = _chooser->OnSelectEntity().Subscribe(
            [this](const ClanEntityData& data) { _onSelect.Invoke(std::make_shared<ClanEntityData>(data)); });
}

std::shared_ptr<ClanEntityData> ClanEntitySelection::Selected() const {
    if (!_chooser) return nullptr;
    // Each call makes a new object, so compare the results by value. With a chooser the result is
    // not null, though the pair inside may be empty.
    return std::make_shared<ClanEntityData>(_chooser->SelectedEntity());
}

// IsAvailable also rules out a null chooser, value or entity, which makes both dereferences valid.
// _onSelect is not raised here; it fires when the chooser reports the change.
void ClanEntitySelection::Select(std::shared_ptr<ClanEntityData> value) {
    // A locked entity shows as such and is never chosen.
    if (IsAvailable(value)) _chooser->SelectEntity(*value->ClanEntity);
}

bool ClanEntitySelection::IsAvailable(const std::shared_ptr<ClanEntityData>& value) const {
    return _chooser && value && value->ClanEntity && _chooser->IsAvailable(*value->ClanEntity);
}

void ClanEntityDrawer::Draw(const std::shared_ptr<ClanEntityData>& data) {
    const auto* entity = data ? data->ClanEntity : nullptr;
    if (auto* text = _name.Get()) text->SetTerm(entity ? entity->name : std::string());
    if (auto* icon = _icon.Get())
        icon->Bind(entity && !entity->icon.empty()
                       ? std::make_shared<Engine::Sprite>(entity->icon, Engine::Rect{}, Engine::Vector2{})
                       : nullptr);
    const bool paid = data && data->Clan && data->Clan->PaidClan();
    // Null data hides both groups. A pair without a clan counts as free.
    SetAll(_activeForFree, data && !paid);
    SetAll(_activeForPaid, paid);
}

void ClanSelectorDrawer::SetPosition(Engine::Vector3 position) {
    GetTransform()->SetLocalPosition(position);
}

void ClanSelectorDrawer::SetAlpha(float alpha) {
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(alpha);
}

// Without a list or model it returns early and leaves the entries bound before; a model with a
// null target binds an empty list instead.
void ClanSelectorDrawer::OnDraw(const std::shared_ptr<Model>& model) {
    auto* list = _entities.Get();
    if (!list || !model) return;
    // The entities are chosen through the same controller as the clans.
    auto selection = std::make_shared<ClanEntitySelection>(
        std::dynamic_pointer_cast<IClanEntityChooser>(model->controller));
    // The clan is read once for the whole row, so its cards agree on free or paid. Without a
    // controller it is null and the cards show as free.
    const auto selectedClan = model->controller ? model->controller->Selected() : nullptr;
    auto entries = std::make_shared<std::vector<std::shared_ptr<ClanEntitySelector::Model>>>();
    if (model->target)
        for (const auto& entity : model->target->Entities())
            if (entity)
                entries->push_back(std::make_shared<ClanEntitySelector::Model>(
                    std::make_shared<ClanEntityData>(entity.get(), selectedClan), selection));
    list->Bind(entries);
}

}  // namespace Gameplay::Customization::Drawers
