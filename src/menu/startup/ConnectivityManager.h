#pragma once

#include <memory>

#include "engine/core/Network.h"
#include "menu/Menu.h"

namespace menu {

class Popup_Internet;

/// Checks the connection at a fixed period, and holds the player on the no-internet popup while there is none.
class ConnectivityManager final : public Component {
 public:
  enum class CheckType { None, NetworkReachability, Ping, WebRequest };
  enum class ConnectionStatus { NotConnected, Checking, Connected };

  ConnectionStatus Status() const { return _status; }
  /// Opens or closes the popup to match.
  void SetStatus(ConnectionStatus status);

 private:
  void OnFrame() override;
  void BeginCheck();
  void PollProbe();
  void Conclude(bool isConnected);

  /// Found in the loaded scenes when not set.
  Ref<Popup_Internet> _popupInternet;
  CheckType _checkType = CheckType::NetworkReachability;
  float _checkTime = 5;
  std::string _pingAddress = "9.9.9.9";
  float _pingTimeout = 5;
  std::string _webRequestAddress = "https://example.com/";
  int _webRequestTimeout = 5;

  ConnectionStatus _status = ConnectionStatus::Checking;
  float _checkTimer = INFINITY;
  /// The ping or request in flight, and the real time since which there has been no answer.
  std::unique_ptr<Probe> _probe;
  double _unansweredSince = 0;

  REFLECT(ConnectivityManager, Component, _popupInternet, _checkType, _checkTime, _pingAddress, _pingTimeout,
          _webRequestAddress, _webRequestTimeout)
};
REFLECT_ENUM(ConnectivityManager::CheckType, None, NetworkReachability, Ping, WebRequest)

}  // namespace menu
