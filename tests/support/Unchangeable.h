#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

#include <string>

#include "platform/desktop/Descriptor.h"

namespace support {

/// Locks a file against every change, its removal and renaming included, even by root; or unlocks it. False where the
/// file system or the process's privileges do not allow it.
inline bool SetUnchangeable(const std::string& path, bool isLocked) {
  const platform::Descriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  int flags = 0;
  if (!file.IsOpen() || ioctl(file.Number(), FS_IOC_GETFLAGS, &flags) != 0) return false;
  flags = isLocked ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  return ioctl(file.Number(), FS_IOC_SETFLAGS, &flags) == 0;
}

}  // namespace support
