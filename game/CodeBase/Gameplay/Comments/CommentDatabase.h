#pragma once
// The viewers of the comments feed ("Data/Comments/CommentDatabase").
#include <vector>

#include "CodeBase/Gameplay/Comments/Commentator.h"
#include "engine/assets/DataAsset.h"

namespace CodeBase {

class CommentDatabase : public engine::DataAsset {
 public:
  static constexpr const char* kKind = "Data/Comments/CommentDatabase";

  std::vector<Commentator> commentators;

  void Read(engine::AssetReader& reader) override;
};

}  // namespace CodeBase
