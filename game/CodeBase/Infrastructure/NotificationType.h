#pragma once

namespace CodeBase {

// The kinds of reminder the game posts.
enum class NotificationType { ReturnGame = 0 };

}  // namespace CodeBase
