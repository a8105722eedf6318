#pragma once

#include <functional>

#include "menu/core/Screen.h"

namespace engine {
class Text;
}

namespace menu {

struct ApprovedActionSettings {
  std::string Title;
  std::string Content;
  std::function<void()> OnAccept{};
  std::function<void()> OnCancel{};
  /// What the accepting button says, when not the scene's own word.
  std::string AcceptLabel{};
};

/// Asks the player to confirm something. The back key closes it with neither answer.
class Popup_ApprovedAction : public ScreenBaseOf<ApprovedActionSettings> {
 public:
  using ScreenSettings = ApprovedActionSettings;

  std::string AnalyticsScreenName() const override { return "popup.approved_action." + _analyticsTitle; }
  void Show(const ScreenSettings& settings) override;
  /// The prompts for a price that the player cannot pay.
  void ShowMissingGems(int missing, std::function<void()> onAccept);
  void ShowMissingCoins(int missing, std::function<void()> onAccept);

  virtual void Button_OK();
  virtual void Button_Cancel();

 private:
  Ref<Text> _title;
  Ref<Text> _content;
  Ref<Text> _acceptText;
  std::string _plainAccept;
  std::string _analyticsTitle;
  std::function<void()> _onAccept;
  std::function<void()> _onCancel;

  REFLECT(Popup_ApprovedAction, Screen, _title, _content, _acceptText, Button_OK, Button_Cancel)
};

}  // namespace menu
