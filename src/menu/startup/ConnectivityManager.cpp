/*
 * Runs a timed cycle: OnFrame starts a check when the period has passed, BeginCheck settles it at
 * once or sends a probe, PollProbe waits for the answer, and Conclude stores the result. Every
 * change of status goes through SetStatus, which also keeps the popup in step.
 */
#include "menu/startup/ConnectivityManager.h"

#include "engine/core/Platform.h"
#include "menu/core/ScreensReferenceManager.h"
#include "menu/startup/Popup_Internet.h"

namespace menu {

REGISTER(ConnectivityManager)

void ConnectivityManager::SetStatus(ConnectionStatus status) {
  // Stored before the popup is looked for, so Status() is right even in a scene without one.
  _status = status;
  if (!_popupInternet) _popupInternet = ScreensReferenceManager::GetPopupInternet();
  if (!_popupInternet) _popupInternet = Scenes::FindComponent<Popup_Internet>(Inactive::Include);
  if (!_popupInternet) return;
  // Checking matches neither case, so an open popup stays open during a recheck until an answer
  // arrives.
  if (status == ConnectionStatus::Connected && _popupInternet->IsOpen()) _popupInternet->Button_Close();
  if (status == ConnectionStatus::NotConnected && !_popupInternet->IsOpen()) _popupInternet->Show({.AllowOK = false});
}

void ConnectivityManager::OnFrame() {
  if (_checkType == CheckType::None) {
    if (_status != ConnectionStatus::Connected) Conclude(true);
    return;
  }
  _checkTimer += Time::Delta();
  // The timer starts at infinity, so the first frame already begins a check.
  if (_checkTimer >= _checkTime) BeginCheck();
  if (_probe) PollProbe();
}

void ConnectivityManager::BeginCheck() {
  _checkTimer = 0;
  SetStatus(ConnectionStatus::Checking);
  Network& network = Runtime::Host().Connection();
  if (!network.IsReachable()) return Conclude(false);
  if (_checkType == CheckType::NetworkReachability) return Conclude(true);
  // A probe that replaces an unanswered one inherits its wait. Otherwise, with a period no longer than the time-out,
  // a dead connection would be checked for ever and never be reported.
  if (!_probe) _unansweredSince = Time::UnscaledNow();
  _probe =
      _checkType == CheckType::Ping ? network.Ping(_pingAddress) : network.Head(_webRequestAddress, _webRequestTimeout);
}

void ConnectivityManager::PollProbe() {
  if (const auto result = _probe->Poll()) return Conclude(result->isSuccess);
  const float timeout = _checkType == CheckType::Ping ? _pingTimeout : static_cast<float>(_webRequestTimeout);
  // With a period of 2 and a time-out of 5, probes start at 0, 2 and 4 seconds, and the third is
  // given up at 5.
  if (Time::UnscaledNow() - _unansweredSince >= timeout) Conclude(false);
}

void ConnectivityManager::Conclude(bool isConnected) {
  _probe.reset();
  SetStatus(isConnected ? ConnectionStatus::Connected : ConnectionStatus::NotConnected);
}

}  // namespace menu
