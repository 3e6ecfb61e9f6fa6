#pragma once
// The feed of viewer comments over the room. While enabled, at random whole-second intervals of
// game time a random viewer posts one of their messages as a new row, with the message sound; at
// most `_maxCommentsCount` rows are shown and the oldest goes first. It stores nothing.
//
// Its data never stops it: with no viewer, or a viewer with no message, a post is skipped with
// one warning; a draw range that lies at or below zero warns once and waits a second at a time.
#include <vector>

#include "CodeBase/Gameplay/Comments/CommentDatabase.h"
#include "CodeBase/Gameplay/Comments/CommentItem.h"
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/RectTransform.h"

namespace CodeBase {

class CommentsView : public engine::Component {
 public:
  // Scene data.
  engine::Prefab _commentItem;
  engine::Ref<engine::ui::RectTransform> _commentParent;
  int _maxCommentsCount = 3;        // editor range 1..4
  float _commentInterval = 3;       // seconds, editor range 3..10
  float _commentIntervalError = 1;  // seconds, editor range 1..3
  const CommentDatabase* _commentDatabase = nullptr;

  // The shown rows, oldest first.
  const std::vector<engine::Ref<CommentItem>>& CreatedComments() const { return _createdComments; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine CommentRoutine();
  float DrawWait() const;
  void PostComment();

  engine::RoutineHandle _coroutine;
  std::vector<engine::Ref<CommentItem>> _createdComments;
};

}  // namespace CodeBase
