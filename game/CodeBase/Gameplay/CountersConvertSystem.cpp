#include "CodeBase/Gameplay/CountersConvertSystem.h"

#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"

namespace CodeBase {

int CountersConvertSystem::ConvertViewsToMoney(int views) const {
  Bootstrap* root = Bootstrap::Instance();
  const GlobalConfigs* configs = root ? root->GlobalConfigs() : nullptr;
  // The loader refuses a rate of 0 or below; without data there is nothing to divide by.
  if (!configs || configs->viewsToMoney <= 0) return 0;
  return views / configs->viewsToMoney;
}

}  // namespace CodeBase
