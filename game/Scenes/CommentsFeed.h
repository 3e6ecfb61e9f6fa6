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

// A row of the feed: 120 tall, as wide as the column.
engine::Prefab CommentRowPrefab();

// The feed with the comment database; without it the scene reports the database as missing and
// the feed posts nothing.
void BuildCommentsFeed(engine::ui::RectTransform& ui, const engine::AssetDatabase& data, const SceneCheck& check);

}  // namespace Scenes
