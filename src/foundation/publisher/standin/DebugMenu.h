#pragma once

#include "foundation/publisher/standin/StandInOverlay.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace foundation {

class DebugPage;

/// The testers' menu: a list of the pages that the game has added, and one of them at a time.
class DebugMenu final : public StandInOverlay {
  void OnEnable() override;
  void OnBack() override;
  void ListPages();
  void ShowPage(DebugPage& page, const std::string& title);

  Ref<Text> _title;
  Ref<ScrollView> _scroll;
  Template<DebugPage> _pageTemplate;
  Ref<DebugPage> _list;
  Ref<DebugPage> _shown;

  REFLECT(DebugMenu, StandInOverlay, _title, _scroll, _pageTemplate, OnBack)
};

/// Opens the menu on F1 or a three-finger tap. In a game that was not started with the menu, it removes both.
class DebugMenuOpener final : public Component {
  void OnCreate() override;
  void OnFrame() override;

  Ref<DebugMenu> _menu;

  REFLECT(DebugMenuOpener, Component, _menu)
};

}  // namespace foundation
