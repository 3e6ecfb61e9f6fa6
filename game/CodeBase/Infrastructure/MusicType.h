#pragma once
// The music tracks: the loading music and one per challenge.
namespace CodeBase {

enum class MusicType {
  Loading = 0,
  Spaghetti = 1,
  Guitar = 2,
  Pump = 3,
  Dance = 4,
  Fishing = 5,
};

}  // namespace CodeBase
