#pragma once
// The destination of a map marker.
namespace CodeBase {

enum class MarkerType { Home = 0, Forest = 1 };

}  // namespace CodeBase
