/*
 * Fills a confirmation popup from its settings, keeps the two answers and runs the chosen one once
 * the popup has closed. The prompts for missing gems and coins are ready-made settings passed
 * through the same `Show`. Each show replaces both kept answers, so none is left over from an
 * earlier question.
 */
#include "menu/core/Popup_ApprovedAction.h"

#include "engine/ui/Text.h"
#include "foundation/helpers/TextHelpers.h"

namespace menu {
namespace {

std::string MissingText(int missing, const char* sprite) {
  return fmt::format("You are missing {}<sprite name=\"{}\">, get some more!", TextHelpers::NumberToText(missing),
                     sprite);
}

}  // namespace

REGISTER(Popup_ApprovedAction)

void Popup_ApprovedAction::Show(const ScreenSettings& settings) {
  // Must be set before the base `Show`, which counts the screen under a name that ends in this
  // title.
  _analyticsTitle = TextHelpers::ToLower(settings.Title);
  _title->SetText(settings.Title);
  _content->SetText(settings.Content);
  if (_acceptText) {
    // The scene's own word is saved before its first replacement. After a "SHOP" prompt, a show
    // without an `AcceptLabel` can thus bring it back.
    if (_plainAccept.empty()) _plainAccept = _acceptText->Value();
    _acceptText->SetText(settings.AcceptLabel.empty() ? _plainAccept : settings.AcceptLabel);
  }
  _onAccept = settings.OnAccept;
  _onCancel = settings.OnCancel;
  ScreenBaseOf::Show(settings);
}

// The null stands for the cancel action, so declining just closes the prompt.
void Popup_ApprovedAction::ShowMissingGems(int missing, std::function<void()> onAccept) {
  Show({"Not Enough Gems", MissingText(missing, "SpriteSheet_Gem"), std::move(onAccept), nullptr, "SHOP"});
}

void Popup_ApprovedAction::ShowMissingCoins(int missing, std::function<void()> onAccept) {
  Show({"Not Enough Coins", MissingText(missing, "SpriteSheet_Coins"), std::move(onAccept), nullptr, "SHOP"});
}

void Popup_ApprovedAction::Button_OK() { CloseWith(_onAccept); }
void Popup_ApprovedAction::Button_Cancel() { CloseWith(_onCancel); }

}  // namespace menu
