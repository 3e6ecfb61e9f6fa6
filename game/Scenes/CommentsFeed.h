#pragma once
// The viewers' comments over the room, at the left below the corner buttons: `UI/Comments`, a
// column of up to three rows, each a white pill with the viewer's avatar, nickname and message.
#include "engine/Prefab.h"

namespace engine {
class AssetDatabase;
}
namespace engine::ui {
class RectTransform;
}

namespace Scenes {

class SceneCheck;

// Each content scene's viewers: the room's and the lakeside's.
inline constexpr const char* kHomeComments = "Comments/CommentDatabase";
inline constexpr const char* kForestComments = "Comments/ForestCommentDatabase";

// A row of the feed: 120 tall, as wide as the column.
engine::Prefab CommentRowPrefab();

// The feed with the comment database of that name; without it the scene reports the database as
// missing and the feed posts nothing.
void BuildCommentsFeed(engine::ui::RectTransform& ui, const engine::AssetDatabase& data, const char* database,
                       const SceneCheck& check);

}  // namespace Scenes
