#include "engine/RunContext.h"

#include "engine/persist/MemoryPreferenceStore.h"

namespace engine {

// Until the platform installs its own, the assets are empty and preferences live in memory only.
RunContext::RunContext()
    : assets(std::make_shared<AssetDatabase>()), preferences(std::make_shared<MemoryPreferenceStore>()) {}

RunContext::~RunContext() = default;

}  // namespace engine
