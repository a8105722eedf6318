/*
 * Fills images and labels from the currency with a given id, and leaves them as they are if there
 * is none.
 */
#include "foundation/currencies/CurrencyDisplays.h"

#include "foundation/currencies/CurrencyManager.h"
#include "foundation/helpers/TextHelpers.h"

namespace foundation {

REGISTER(CurrencyIcon)
REGISTER(CurrencyText)
REGISTER(CurrencyRichText)

void CurrencyIcon::OnEnable() {
  if (!_image) _image = Owner().Get<Image>();
  const Currency* currency = CurrencyManager::GetCurrency(_currencyId);
  if (_image && currency) _image->SetSprite(currency->GetIcon());
}

void CurrencyText::OnEnable() {
  if (Currency* currency = CurrencyManager::GetCurrency(_currencyId)) {
    // Subscribing calls `Refresh` at once with the present amount, so a label that was disabled
    // catches up here without a separate first draw.
    currency->OnValueChanged.Subscribe(this, &CurrencyText::Refresh);
  }
}

void CurrencyText::OnDisable() {
  if (Currency* currency = CurrencyManager::GetCurrency(_currencyId)) currency->OnValueChanged.Unsubscribe(this);
}

// The label is looked up at the first call and then kept.
void CurrencyText::Refresh(int, int newValue) {
  if (!_text) _text = Owner().Get<Text>();
  if (_text) _text->SetText(TextHelpers::NumberToText(newValue));
}

}  // namespace foundation
