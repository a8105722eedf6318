#include "support/Driver.h"

namespace support {

void Driver::Picture(std::string_view) {}

}  // namespace support
