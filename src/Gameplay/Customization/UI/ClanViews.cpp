/*
 * Fills the clan and sect cards from their configurations. Each Draw walks small tables that pair
 * a widget with a pointer to a string member, so one loop serves all the texts or sprites and
 * skips widgets that are not set. A null configuration is a normal input: it blanks the card so
 * that nothing of the previous one stays. The information popup only hands its clan on to a clan
 * drawer.
 */
#include "Gameplay/Customization/UI/ClanViews.h"

#include <stdexcept>
#include <utility>

#include "Engine/Sprite.h"
#include "Gameplay/Customization/Drawers/ClanDrawers.h"

namespace Gameplay::Customization::UI {

namespace {

// A sprite known by its name (the asset system resolves the picture); none for an empty name.
std::shared_ptr<Engine::Sprite> SpriteNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    return std::make_shared<Engine::Sprite>(name, Engine::Rect{}, Engine::Vector2{});
}

// Every term is copied into a shared string of its own, so the bound list does not depend on the
// configuration staying alive.
std::shared_ptr<std::vector<std::shared_ptr<std::string>>> Terms(const std::vector<std::string>& terms) {
    auto out = std::make_shared<std::vector<std::shared_ptr<std::string>>>();
    for (const auto& term : terms) out->push_back(std::make_shared<std::string>(term));
    return out;
}

void SetAll(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

// The header shows when there is something under it.
void DrawTerms(Engine::GameObject* header, Core::UI::Drawers::UICollectionDrawer* list,
               const std::vector<std::string>* terms) {
    // Without a list the header is not touched either and keeps the state it had.
    if (!list) return;
    if (header) header->SetActive(terms && !terms->empty());
    if (terms)
        list->Bind(Terms(*terms));
    else
        list->Clear();
}

}  // namespace

void ClanDrawer::Draw(const std::shared_ptr<ClanConfig>& clan) {
    const bool paid = clan && clan->PaidClan();
    // Without a clan paid is false as well, so the test for the clan is what keeps the free
    // objects off; both groups are then hidden.
    SetAll(_activeForFree, clan && !paid);
    SetAll(_activeForPaid, paid);
    const std::pair<Engine::Localize*, const std::string ClanConfig::*> texts[] = {
        {nameText.Get(), &ClanConfig::name},
        {_title.Get(), &ClanConfig::title},
        {_description.Get(), &ClanConfig::description}};
    for (const auto& [text, field] : texts)
        if (text) text->SetTerm(clan ? (*clan).*field : std::string());
    DrawTerms(_professionsHeader.Get(), _professions.Get(), clan ? &clan->professions : nullptr);
    DrawTerms(_featuresHeader.Get(), _features.Get(), clan ? &clan->features : nullptr);
    if (auto* list = _entities.Get()) {
        if (clan)
            list->Bind(Drawers::ClanEntityData::OfClan(clan));
        else
            list->Clear();
    }
    // SpriteNamed gives null for an empty name, so a clan without, say, a paid icon binds null to
    // that drawer just as a missing clan does.
    const std::pair<Core::UI::Drawers::SpriteDrawer*, const std::string ClanConfig::*> sprites[] = {
        {_icon.Get(), &ClanConfig::icon},
        {_icon_paid.Get(), &ClanConfig::iconPaid},
        {_symbol.Get(), &ClanConfig::symbol},
        {_preview.Get(), &ClanConfig::preview},
        {_background.Get(), &ClanConfig::background}};
    for (const auto& [drawer, field] : sprites)
        if (drawer) drawer->Bind(clan ? SpriteNamed((*clan).*field) : nullptr);
}

void SectDrawer::Draw(const std::shared_ptr<SectConfig>& sect) {
    const std::pair<Engine::Localize*, const std::string SectConfig::*> texts[] = {
        {nameText.Get(), &SectConfig::name},           {title.Get(), &SectConfig::title},
        {description.Get(), &SectConfig::description}, {qualities.Get(), &SectConfig::qualities},
        {advantages.Get(), &SectConfig::advantages},   {disadvantages.Get(), &SectConfig::disadvantages},
        {attributes.Get(), &SectConfig::attributes}};
    // Every set text is written on each draw, so a term left empty by this sect does not show the
    // previous sect's words.
    for (const auto& [text, field] : texts)
        if (text) text->SetTerm(sect ? (*sect).*field : std::string());
}

ClanInfoPopupViewModel::ClanInfoPopupViewModel(std::shared_ptr<ClanConfig> clan, Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback)), _clan(std::move(clan)) {
    // Tests the member because the parameter has already been moved from. After this check Clan()
    // never gives null.
    if (!_clan) throw std::invalid_argument("ClanInfoPopupViewModel: the clan is required");
}

void ClanInfoPopupView::Draw(const std::shared_ptr<ClanInfoPopupViewModel>& model) {
    if (auto* drawer = clanDrawer.Get()) drawer->Bind(model ? model->Clan() : nullptr);
}

}  // namespace Gameplay::Customization::UI
