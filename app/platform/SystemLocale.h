#pragma once
// The user's preferred languages as the system reports them, most preferred first
// ("ru-RU", "de", ...); empty when the system says nothing.
#include <string>
#include <vector>

namespace platform {

std::vector<std::string> PreferredLocales();

}  // namespace platform
