#pragma once
// The fish catalogue's tabs. The weighted draw does not use it: it weighs each fish by its rarity.
namespace CodeBase {

enum class RarityType { Simple = 0, Rare = 1, Mythical = 2 };

}  // namespace CodeBase
