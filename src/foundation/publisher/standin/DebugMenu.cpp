/*
 * Builds the testers' menu when it is first enabled, then moves between the list and a page by
 * activating one and hiding the other. The list is built once, so a page added later does not
 * appear in it. The page last shown is remembered, and enabling the menu again only refreshes it.
 */
#include "foundation/publisher/standin/DebugMenu.h"

#include "engine/core/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/publisher/standin/DebugPage.h"
#include "foundation/publisher/standin/StandInPublisher.h"

namespace foundation {
namespace {

constexpr const char* kListTitle = "Debug Menu";

}  // namespace

REGISTER(DebugMenu)
REGISTER(DebugMenuOpener)

void DebugMenu::OnEnable() {
  if (!_list) ListPages();
  if (_shown) return _shown->RefreshWidgets();
  ShowPage(*_list, kListTitle);
}

void DebugMenu::OnBack() { _shown == _list ? Close() : ShowPage(*_list, kListTitle); }

void DebugMenu::ListPages() {
  GameObject* content = &_scroll->Content().Owner();
  _list = &Instantiate(*_pageTemplate, content);
  for (const auto& source : StandInPublisher::Shared().DebugPages()) {
    // `page` lives in the button's own lambda, which is `mutable` for that reason: the first press
    // builds the page and later ones reuse it.
    _list->Button(source->GetTitle(), [this, content, source = source.get(), page = Ref<DebugPage>()]() mutable {
      if (!page) {
        page = &Instantiate(*_pageTemplate, content);
        source->SetupScreen(*page);
      }
      ShowPage(*page, source->GetTitle());
    });
  }
}

void DebugMenu::ShowPage(DebugPage& page, const std::string& title) {
  // Hiding comes first, so that a page shown again in its own place ends up active.
  if (_shown) _shown->Owner().SetActive(false);
  _shown = &page;
  page.Owner().SetActive(true);
  page.RefreshWidgets();
  _title->SetText(title);
  _scroll->SetNormalizedPosition(1);
}

void DebugMenuOpener::OnCreate() {
  if (!StandInPublisher::Shared().hasDebugMenu) Owner().Destroy();
}

void DebugMenuOpener::OnFrame() {
  const auto touches = Input::Touches();
  // Needs a touch that has just begun, so three resting fingers do not keep opening the menu.
  const bool isThirdFinger = touches.size() == 3 && touches.back().began;
  if (Input::WasDebugKeyPressed() || isThirdFinger) _menu->Open();
}

}  // namespace foundation
