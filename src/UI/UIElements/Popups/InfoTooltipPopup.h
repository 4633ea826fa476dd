/*
 * Declares a tooltip's model and the view that draws it. The model carries a point, a show time
 * and one kind of content, chosen by the constructor used; the view shows the sections whose data
 * is present. Passing the data as optional or shared values lets an absent section be told from an
 * empty one. The view caches its canvas and owns the timer that closes it.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Math.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/Player/InventoryItemPair.h"
#include "Utils/TimerTool.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"

namespace UI::UIElements::Popups {

// Declared ahead because the model names the view as a template argument while the view needs the
// complete model.
class InfoTooltipPopupView;

// A tooltip pointing at a world point: a title, an item, a skill or an equipment. A ShowTime of zero
// keeps it open until it is closed.
class InfoTooltipPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<InfoTooltipPopupView, InfoTooltipPopupViewModel> {
public:
    // Title-only tooltip. An empty title is not written, so the text field keeps what it had.
    InfoTooltipPopupViewModel(Engine::Vector3 worldPoint, std::string title, Utils::TimeSpan showTime)
        : BasePopupViewModel(nullptr, nullptr, -1),
          Title(std::move(title)),
          WorldPoint(worldPoint),
          ShowTime(showTime) {}
    // Leaves Title empty; the view takes the title from the item's visual config.
    InfoTooltipPopupViewModel(Engine::Vector3 worldPoint, Gameplay::Player::InventoryItemPair inventoryItem,
                              Utils::TimeSpan showTime)
        : BasePopupViewModel(nullptr, nullptr, -1),
          InventoryItem(std::move(inventoryItem)),
          WorldPoint(worldPoint),
          ShowTime(showTime) {}
    // A null skill compiles and draws no skill section.
    InfoTooltipPopupViewModel(Engine::Vector3 worldPoint,
                              std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> skill,
                              Utils::TimeSpan showTime)
        : BasePopupViewModel(nullptr, nullptr, -1),
          Skill(std::move(skill)),
          WorldPoint(worldPoint),
          ShowTime(showTime) {}
    InfoTooltipPopupViewModel(Engine::Vector3 worldPoint,
                              std::shared_ptr<const Gameplay::Equipment::EquipmentData> equipment,
                              Utils::TimeSpan showTime)
        : BasePopupViewModel(nullptr, nullptr, -1),
          Equipment(std::move(equipment)),
          WorldPoint(worldPoint),
          ShowTime(showTime) {}

    // Localization key, or literal text when no translation exists for it.
    std::string Title;
    std::optional<Gameplay::Player::InventoryItemPair> InventoryItem;
    // Shared, so the skill data stays alive for as long as the model does, whatever its source
    // does meanwhile.
    std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> Skill;
    std::shared_ptr<const Gameplay::Equipment::EquipmentData> Equipment;
    // Converted to screen space once per Draw, so the tooltip does not follow a target that moves
    // afterwards.
    Engine::Vector3 WorldPoint;
    Utils::TimeSpan ShowTime;
};

class InfoTooltipPopupView
    : public Core::UI::ViewModel::BasePopupView<InfoTooltipPopupView, InfoTooltipPopupViewModel> {
public:
    // In canvas units, measured from the side edges of the content; it also means a tooltip
    // narrower than 100 keeps its arrow centred.
    static constexpr float MinArrowDistanceFromTooltipEdge = 50.0f;

    Engine::Ref<Engine::Text> title;
    // Shown when the point is in the upper half of the screen and the tooltip hangs below it;
    // otherwise bottomArrow is shown.
    Engine::Ref<Engine::GameObject> topArrow;
    Engine::Ref<Engine::GameObject> bottomArrow;
    // Canvas units added to the height for a point in the upper half and subtracted for one in the
    // lower half.
    float arrowOffset = 0.0f;
    // Smallest gap kept between the tooltip and the left or right canvas edge, in canvas units.
    float edgeOffset = 140.0f;
    // The part that is moved and measured; without it no placement happens and the arrows keep
    // their state.
    Engine::Ref<Engine::RectTransform> contentGroup;
    Engine::Ref<Engine::GameObject> itemGroup;
    Engine::Ref<Engine::Text> itemDescription;
    Engine::Ref<Engine::Image> itemIcon;
    Engine::Ref<Engine::Text> itemCount;
    // {0} is the item count, so 3 is shown as "+3".
    std::string itemCountFormat = "+{0}";
    Engine::Ref<Engine::GameObject> skillGroup;
    Engine::Ref<Engine::GameObject> skillLevelGroup;
    Engine::Ref<Engine::Text> skillLevel;
    Engine::Ref<Utils::ValueChangers::ColorsPresetHandler> colorsPresetHandler;
    Engine::Ref<Engine::Text> skillDescription;

    // Also used for equipment, with showLevel false, which hides the level group and skips the
    // rarity lookup.
    void DrawSkillInfo(const Gameplay::Battle::Skills::ISkillData& skillData, bool showLevel);
    void DrawEquipmentInfo(const Gameplay::Equipment::EquipmentData& equipment);

protected:
    void Draw(const std::shared_ptr<InfoTooltipPopupViewModel>& model) override;
    void OnClear() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    void Place(Engine::Vector3 worldPoint);
    void FindCanvas();

    // Released in OnDestroy, so code using it must check for null.
    std::unique_ptr<Utils::TimerTool> _showTimer = std::make_unique<Utils::TimerTool>();
    Engine::Ref<Engine::Canvas> _canvas;
    // Set together with _canvas; when empty, the width is worked out from the screen size and
    // scale.
    Engine::Ref<Engine::RectTransform> _canvasRect;
};

}  // namespace UI::UIElements::Popups
