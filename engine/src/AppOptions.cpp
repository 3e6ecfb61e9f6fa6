/*
 * Gives access to the options held by the current engine's context.
 */
#include "engine/AppOptions.h"

#include "engine/Engine.h"
#include "engine/RunContext.h"

namespace engine {

AppOptions& AppOptions::Current() { return Engine::CurrentContext("AppOptions::Current").options; }

}  // namespace engine
