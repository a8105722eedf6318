#include "menu/heroes/Screen_Heroes.h"

namespace menu {

REGISTER(Screen_Heroes)

}  // namespace menu
