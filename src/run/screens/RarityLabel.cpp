/*
 * Looks a rarity up in the configured list, where the first match wins, and shows its title and
 * colour.
 */
#include "run/screens/RarityLabel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace run {

REGISTER(RarityLabel)

void RarityLabel::SetRarity(RarityType rarity) {
  for (const RarityDisplaySettings& settings : _raritySettings) {
    if (settings.Rarity != rarity) continue;
    _txtRarity->SetText(settings.Title);
    _imgBg->SetColor(settings.BgColor);
    for (const Ref<Image>& accent : _accents) accent->SetColor(settings.BgColor);
    return;
  }
  EmptyRarity();
}

void RarityLabel::EmptyRarity() {
  _txtRarity->SetText("");
  _imgBg->SetColor({0, 0, 0, 0});
  // White stands for no rarity here, as these images stay visible while the background turns
  // transparent.
  for (const Ref<Image>& accent : _accents) accent->SetColor(kWhite);
}

}  // namespace run
