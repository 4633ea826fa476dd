/*
 * Fills a tooltip from its model, then places it next to a world point and starts its closing
 * timer. Draw writes only the sections the model has, so it relies on OnClear to blank what an
 * earlier model left. Placement comes after the texts, because the content's size depends on them.
 * Hiding, clearing and destroying all stop the timer, so it cannot close a later showing.
 */
#include "UI/UIElements/Popups/InfoTooltipPopup.h"

#include <algorithm>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Format.h"
#include "Engine/Screen.h"
#include "Engine/UI/Localize.h"
#include "Gameplay/Battle/Skills/SkillsModuleConfig.h"
#include "Gameplay/Battle/Skills/SkillsUtils.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Utils/LayoutUtils.h"

namespace UI::UIElements::Popups {

namespace {

// A term without a translation is shown as it is, so plain text works as well as a key.
std::string Translation(const std::string& term) {
    return Engine::Localize::Translate(term).value_or(term);
}

void Write(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

void Activate(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (auto* live = object.Get()) live->SetActive(active);
}

// Null when the object is missing or its transform is not a RectTransform.
Engine::RectTransform* RectOf(const Engine::Ref<Engine::GameObject>& object) {
    auto* live = object.Get();
    return live ? dynamic_cast<Engine::RectTransform*>(live->GetTransform()) : nullptr;
}

}  // namespace

void InfoTooltipPopupView::Draw(const std::shared_ptr<InfoTooltipPopupViewModel>& model) {
    if (!model) return;
    if (!model->Title.empty()) Write(title, Translation(model->Title));
    // The sections are applied in order and each can overwrite the title, so with several set the
    // last one wins.
    if (model->InventoryItem) {
        Activate(itemGroup, true);
        if (auto visual = model->InventoryItem->VisualConfig()) {
            Write(title, Translation(visual->Name()));
            Write(itemDescription, Translation(visual->Description()));
            if (auto* icon = itemIcon.Get()) icon->SetSprite(visual->IconSprite());
        }
        Write(itemCount, Engine::Format(itemCountFormat, model->InventoryItem->Count()));
    }
    if (model->Skill) DrawSkillInfo(*model->Skill, true);
    if (model->Equipment) DrawEquipmentInfo(*model->Equipment);
    Place(model->WorldPoint);
    if (!_showTimer) return;
    // Zero stops a timer that an earlier Draw may have started; otherwise that one would close
    // this tooltip.
    if (model->ShowTime != Utils::TimeSpan::zero())
        _showTimer->Start(
            model->ShowTime, [this] { ProcessClickClose(); }, DestroyCancellationToken());
    else
        _showTimer->Stop();
}

void InfoTooltipPopupView::FindCanvas() {
    // The canvas is looked up again only when the cached one is gone.
    if (_canvas.Get() != nullptr) return;
    _canvas = GetComponentInParent<Engine::Canvas>(true);
    if (auto* canvas = _canvas.Get())
        _canvasRect = dynamic_cast<Engine::RectTransform*>(canvas->GetTransform());
}

void InfoTooltipPopupView::Place(Engine::Vector3 worldPoint) {
    auto* content = contentGroup.Get();
    if (content == nullptr) return;
    FindCanvas();
    Engine::Vector3 point = worldPoint;
    auto* cameras = Core::App::CameraManager();
    // Without a UI camera the point is taken to be in screen pixels already.
    if (auto* camera = cameras ? cameras->UICamera() : nullptr)
        point = camera->WorldToScreenPoint(worldPoint);
    // Dividing by the scale turns screen pixels into canvas units, which the layout sizes and
    // offsets below use.
    const float scale = _canvas.Get() ? _canvas->ScaleFactor() : 1.0f;
    const float y = point.y / scale;
    // Picks the side with more room. With a screen 1920 high and scale 2, the middle is 480; a
    // point at pixel 1200 becomes 600, so the pivot goes to the top edge, the tooltip hangs below
    // the point and the top arrow shows.
    const bool upper = y > Engine::Screen::Height() / scale * 0.5f;
    content->SetPivot({0.5f, upper ? 1.0f : 0.0f});
    // Must precede the width reading below, which would otherwise use the size from before the new
    // texts.
    Utils::LayoutUtils::RebuildLayout(content);

    const float pointX = point.x / scale;
    const float halfWidth = content->GetRect().width * 0.5f;
    const float canvasWidth =
        _canvasRect.Get() ? _canvasRect->GetRect().width : Engine::Screen::Width() / scale;
    // Centres on the point, then shifts inward to keep edgeOffset free at the side. With half
    // width 300 and offset 140, a point at 100 would start at -200, so x becomes 440. The left
    // edge is tested first and wins if the tooltip is too wide for both.
    float x = pointX;
    if (x - halfWidth < edgeOffset)
        x = edgeOffset + halfWidth;
    else if (x + halfWidth > canvasWidth - edgeOffset)
        x = canvasWidth - edgeOffset - halfWidth;
    content->SetAnchoredPosition({x, upper ? y + arrowOffset : y - arrowOffset});

    // The arrow follows the point but stops short of the corners: for the case above, 100 - 440 =
    // -340 is clamped to -250. The floor of 0 keeps the clamp bounds in order for a half width
    // under 50, and the arrow then sits in the centre.
    const float limit = std::max(0.0f, halfWidth - MinArrowDistanceFromTooltipEdge);
    const float arrowX = std::clamp(pointX - x, -limit, limit);
    if (auto* arrow = RectOf(upper ? topArrow : bottomArrow))
        arrow->SetAnchoredPosition({arrowX, arrow->AnchoredPosition().y});
    Activate(topArrow, upper);
    Activate(bottomArrow, !upper);
}

void InfoTooltipPopupView::DrawSkillInfo(const Gameplay::Battle::Skills::ISkillData& skillData,
                                         bool showLevel) {
    Activate(skillGroup, true);
    Write(title, Translation(skillData.Visual().NameLocalizationKey()));
    Write(skillDescription,
          Gameplay::Battle::Skills::SkillsUtils::GetSkillTranslatedFormattedDescription(skillData, false));
    Activate(skillLevelGroup, showLevel);
    if (!showLevel) return;
    auto config = Core::App::GlobalConfig();
    auto skills = config ? config->GetConfigOfType<Gameplay::Battle::Skills::SkillsModuleConfig>() : nullptr;
    const auto* rarity = skills ? skills->GetSkillRarity(skillData.Rarity()) : nullptr;
    // Without a config or a matching rarity, name and description stay shown, while level text and
    // colours are left untouched.
    if (rarity == nullptr) return;
    Write(skillLevel, Translation(rarity->localization));
    if (auto* handler = colorsPresetHandler.Get()) handler->ApplyValues(rarity->colorsPreset);
}

void InfoTooltipPopupView::DrawEquipmentInfo(const Gameplay::Equipment::EquipmentData& equipment) {
    // Equipment with a skill is shown as that skill, under the skill's name and without its level;
    // only equipment without one shows its own name.
    if (auto skill = equipment.EquipmentSkill()) {
        DrawSkillInfo(*skill, false);
        return;
    }
    Write(title, Translation(equipment.Config().Name));
}

void InfoTooltipPopupView::OnClear() {
    BasePopupView::OnClear();
    if (_showTimer) _showTimer->Stop();
    Write(title, "");
    Activate(itemGroup, false);
    Write(itemDescription, "");
    if (auto* icon = itemIcon.Get()) icon->SetSprite(nullptr);
    Write(itemCount, "");
    Activate(skillGroup, false);
    Write(skillLevel, "");
    Write(skillDescription, "");
}

void InfoTooltipPopupView::OnHide() {
    BasePopupView::OnHide();
    if (_showTimer) _showTimer->Stop();
}

void InfoTooltipPopupView::OnDestroy() {
    BasePopupView::OnDestroy();
    if (_showTimer) {
        _showTimer->Stop();
        _showTimer->Dispose();
        // Draw, OnClear and OnHide test for null, so a call that comes after destruction skips the
        // timer.
        _showTimer.reset();
    }
}

}  // namespace UI::UIElements::Popups
