/*
 * Fills the lair cards and the level strip from the model objects they are bound to. Widgets are
 * looked up through their Ref at the moment of use and skipped when null, so a card with some
 * parts missing still draws the rest. The facility level card works in two stages: Draw writes
 * what belongs to the level itself and ends in RefreshState, which alone runs again when the
 * facility's level changes. The strip has no lasting model; its steps are made anew on each Draw
 * and handed to the collection drawer.
 */
#include "Gameplay/Facilities/UI/LairDrawers.h"

#include <exception>
#include <string>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/Debug.h"
#include "Gameplay/Facilities/Configs/FacilitiesModuleConfig.h"
#include "Gameplay/Items/ItemID.h"
#include "Gameplay/Items/View/ItemTooltip.h"

namespace Gameplay::Facilities::UI {

namespace {

using Level = LairFacilityLevel::LevelState;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (auto* live = object.Get()) live->SetActive(active);
}

}  // namespace

void SetLevelParameter(const Engine::Ref<Engine::Localize>& text, std::int32_t level) {
    // The parameter name has to match the one inside the text, which LairLayouts writes as
    // "{[lvl]}".
    if (auto* live = text.Get()) live->SetParameterValue(LevelParameter, std::to_string(level));
}

void SetLevelParameter(const std::vector<Engine::Ref<Engine::Localize>>& texts, std::int32_t level) {
    for (const auto& text : texts) SetLevelParameter(text, level);
}

template <class T>
void LairItemDrawer<T>::Draw(const std::shared_ptr<T>& item) {
    if (!item) return;
    if (auto* text = _levelText.Get()) text->SetText(std::to_string(item->Level()));
    const auto* visual = item->VisualConfig();
    // Without a visual or an icon the sprite is null and is still set below, so a card bound to
    // another item does not keep the earlier picture.
    const auto icon = visual && visual->Icon() ? Items::View::NamedSprite(visual->Icon()->Name()) : nullptr;
    for (const auto& image : _icons)
        if (auto* live = image.Get()) live->SetSprite(icon);
}

// The body of Draw is visible in this file only, so a drawer for another item type needs its own
// line here or it will not link.
template class LairItemDrawer<LairZone>;
template class LairItemDrawer<LairFacility>;

// ---- LairFacilityLevelDrawer ----

void LairFacilityLevelDrawer::Subscribe(const std::shared_ptr<LairFacilityLevel>& level) {
    if (!level) return;
    // Listens to the facility, not to the single level, because one change of its level can alter
    // the state of several cards. The callback captures this, so the subscription must end before
    // the card does. It ignores both numbers: RefreshState reads the state again from the bound
    // level.
    _levelChanged = level->Facility().OnLevelChanged.Subscribe(
        [this](std::int32_t /*previous*/, std::int32_t /*current*/) { RefreshState(); });
}

void LairFacilityLevelDrawer::Unsubscribe(const std::shared_ptr<LairFacilityLevel>& /*level*/) {
    _levelChanged.Unsubscribe();
}

void LairFacilityLevelDrawer::Draw(const std::shared_ptr<LairFacilityLevel>& level) {
    if (!level) return;
    SetLevelParameter(_levelText, level->Id());
    DrawIcon(*level);
    const auto* visual = level->VisualConfig();
    if (auto* handler = _colorsPresetHandler.Get(); handler && visual && visual->ColorsPreset())
        handler->ApplyValues(*visual->ColorsPreset());
    // Only the blood part of the price is summed; any other item in it is not shown on the card.
    if (auto* price = _bloodPrice.Get())
        price->SetText(std::to_string(Items::InventoryItemPairArrayExtensions::TotalCount(
            level->Price(), Items::ItemID::CurrencyBlood)));
    RefreshState();
}

// No visual config leaves the image as it was, while a config with an empty icon name clears it.
void LairFacilityLevelDrawer::DrawIcon(const LairFacilityLevel& level) {
    auto* image = _icon.Get();
    const auto* visual = level.VisualConfig();
    if (!image || !visual) return;
    if (visual->Icon().empty()) {
        image->SetSprite(nullptr);
        return;
    }
    // A picture the assets do not know leaves the card without it; the rest of the card still draws.
    try {
        auto assets = Core::App::RequireAssetsManager();
        const auto* sprite = assets->GetSprite(visual->Icon());
        // The sprite's own name wins; if the lookup gave null or a nameless sprite, the configured
        // name is used instead.
        const std::string name = sprite && !sprite->Name().empty() ? sprite->Name() : visual->Icon();
        image->SetSprite(Items::View::NamedSprite(name));
    } catch (const std::exception& error) {
        image->SetSprite(nullptr);
        Engine::Debug::LogError("LairFacilityLevelDrawer icon " + visual->Icon() + " " + error.what());
    }
}

// Reads the bound level afresh, so it does nothing on an unbound card. A Next level that is
// available gets a live button, a white icon and price alpha 1; a Next level that is not available
// gets a dead button, a black icon and alpha 0.35. In the other states the button is dead, the
// icon white and the price alpha 0.
void LairFacilityLevelDrawer::RefreshState() {
    const auto level = Target();
    if (!level) return;
    const Level state = level->State();
    const bool available = level->IsAvailable();
    const bool next = state == Level::Next;
    if (auto* button = _upgradeButton.Get()) button->SetInteractable(next && available);
    if (auto* icon = _icon.Get())
        icon->SetColor(next && !available ? Engine::Color{0.0f, 0.0f, 0.0f, 1.0f} : Engine::Color::White());
    if (auto* group = _bloodPriceGroup.Get())
        group->SetAlpha(!next ? 0.0f : available ? 1.0f : UnavailablePriceAlpha);
    SetActive(_currentGroup, state == Level::Current);
    // The current level counts as purchased too, so its card shows both groups.
    SetActive(_purchasedGroup, state != Level::Next);
}

// ---- the level strip ----

void LairLevelDrawer::Draw(const std::shared_ptr<LairLevel>& level) {
    if (!level) return;
    SetActive(_statePrevious, level->State == LairLevel::LevelState::Previous);
    SetActive(_stateCurrent, level->State == LairLevel::LevelState::Current);
    SetActive(_stateNext, level->State == LairLevel::LevelState::Next);
    if (auto* bar = _progress.Get()) bar->SetProgress(level->Progress);
    SetLevelParameter(_levelTexts, level->Number);
}

void LairLevelsDrawer::Draw(std::int32_t level, std::int32_t levelMax, float levelProgress) {
    auto levels = std::make_shared<std::vector<std::shared_ptr<LairLevel>>>();
    // Both ends are included: levelMax 3 gives four steps, 0 to 3. A negative levelMax gives an
    // empty list, which is still bound.
    for (std::int32_t number = 0; number <= levelMax; ++number) {
        auto step = std::make_shared<LairLevel>(number);
        step->SetState(level, levelProgress);
        levels->push_back(std::move(step));
    }
    if (auto* drawer = _collectionDrawer.Get()) drawer->Bind(Core::UI::Drawers::DrawerTarget(levels));
}

}  // namespace Gameplay::Facilities::UI
