#pragma once
// The settings and credits panels of the service root: each a panel of its own below the root's
// object, so it lives across scene changes and is drawn above every content scene's interface.
#include <string>

namespace engine {
class GameObject;
}

namespace CodeBase {
class AboutAuthorsView;
class SettingsView;
}  // namespace CodeBase

namespace Scenes {

// Where the credits' link button leads.
inline constexpr const char* kCreditsLink = "https://example.org/blogger";

CodeBase::SettingsView& BuildSettingsPanel(engine::GameObject& root);
CodeBase::AboutAuthorsView& BuildCreditsPanel(engine::GameObject& root, std::string link = kCreditsLink);

}  // namespace Scenes
