#include "Gameplay/Customization/UI/ClanViews.h"

#include <stdexcept>
#include <utility>

namespace Gameplay::Customization::UI {

void ClanDrawer::Draw(const std::shared_ptr<ClanConfig>& clan) {
    if (auto* text = nameText.Get()) text->SetTerm(clan ? clan->name : std::string());
}

void SectDrawer::Draw(const std::shared_ptr<SectConfig>& sect) {
    const std::pair<Engine::Localize*, const std::string SectConfig::*> texts[] = {
        {nameText.Get(), &SectConfig::name},           {title.Get(), &SectConfig::title},
        {description.Get(), &SectConfig::description}, {qualities.Get(), &SectConfig::qualities},
        {advantages.Get(), &SectConfig::advantages},   {disadvantages.Get(), &SectConfig::disadvantages},
        {attributes.Get(), &SectConfig::attributes}};
    for (const auto& [text, field] : texts)
        if (text) text->SetTerm(sect ? (*sect).*field : std::string());
}

ClanInfoPopupViewModel::ClanInfoPopupViewModel(std::shared_ptr<ClanConfig> clan, Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback)), _clan(std::move(clan)) {
    if (!_clan) throw std::invalid_argument("ClanInfoPopupViewModel: the clan is required");
}

void ClanInfoPopupView::Draw(const std::shared_ptr<ClanInfoPopupViewModel>& model) {
    if (auto* drawer = clanDrawer.Get()) drawer->Bind(model ? model->Clan() : nullptr);
}

}  // namespace Gameplay::Customization::UI
