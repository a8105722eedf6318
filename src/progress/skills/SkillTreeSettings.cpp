#include "progress/skills/SkillTreeSettings.h"

#include "foundation/helpers/ResourceHandler.h"

namespace progress {

REGISTER(SkillTreeSettings)

const SkillTreeSettings* SkillTreeSettings::GetFile() { return ResourceHandler<SkillTreeSettings>::GetItem(); }

}  // namespace progress
