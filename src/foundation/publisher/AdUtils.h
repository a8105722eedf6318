#pragma once

#include <functional>
#include <string>

#include "foundation/Foundation.h"

namespace foundation {

class AdUtils {
 public:
  /// Shows a rewarded video and answers whether the reward was earned. When none is ready nothing happens and there is
  /// no answer, so the offer stays open. The answer comes later: wrap the callback in `Owned`.
  static void ShowRv(std::function<void(bool)> callback, const std::string& rewardedType);
};

}  // namespace foundation
