#pragma once
// One row of the comments feed: the viewer's avatar, nickname and message. The labels are bound
// to localised strings, so a shown row follows every language change.
#include "CodeBase/Gameplay/Comments/Comment.h"
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Image.h"

namespace CodeBase {

class CommentItem : public engine::Component {
 public:
  // Template data.
  engine::Ref<engine::LocalizedText> _nicknameText;
  engine::Ref<engine::LocalizedText> _messageText;
  engine::Ref<engine::ui::Image> _avatar;

  // A copy of the template under `parent`, at the world origin, unrotated and at unit scale,
  // showing `comment`; null when the template is not set or has no row.
  static CommentItem* Create(const engine::Prefab& commentTemplate, engine::GameObject* parent, const Comment& comment);
  // Removes the row.
  void Hide();
};

}  // namespace CodeBase
