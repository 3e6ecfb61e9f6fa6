/*
 * Makes a feed row from its template, fills it from one comment and removes it again.
 */
#include "CodeBase/Gameplay/Comments/CommentItem.h"

#include "engine/GameObject.h"

namespace CodeBase {

CommentItem* CommentItem::Create(const engine::Prefab& commentTemplate, engine::GameObject* parent, const Comment& comment) {
  if (!commentTemplate.IsSet()) return nullptr;
  CommentItem* item = engine::Instantiate<CommentItem>(commentTemplate, parent);
  if (!item) return nullptr;
  engine::GameObject& copy = item->Owner();
  // The placement is overwritten after the copy is parented, so the template's own position,
  // rotation and scale have no effect.
  copy.SetPosition({0, 0, 0});
  copy.SetRotation(0);
  copy.SetLocalScale({1, 1, 1});
  if (engine::LocalizedText* t = item->_nicknameText.Get()) t->SetStringReference(comment.nickname);
  if (engine::LocalizedText* t = item->_messageText.Get()) t->SetStringReference(comment.message);
  if (engine::ui::Image* a = item->_avatar.Get()) a->sprite = comment.avatar;
  return item;
}

// Destroys the whole object, not just this component; CommentsView drops such dead references
// before it counts its rows.
void CommentItem::Hide() { engine::Destroy(&Owner()); }

}  // namespace CodeBase
