/*
 * Runs a routine that counts a random wait down in one-second steps and posts when it reaches
 * zero. A post draws a viewer, then a message, makes room among the shown rows and only then
 * creates the new one. The list of rows holds references that can go dead, so it is pruned before
 * it is counted.
 */
#include "CodeBase/Gameplay/Comments/CommentsView.h"

#include <string>

#include "CodeBase/Infrastructure/AudioPooler.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace CodeBase {

namespace {
// Slot and generation make the key differ per component, so each feed gets its own single warning.
std::string Key(const engine::Component& c, const char* what) {
  return std::string("CommentsView:") + what + ":" + std::to_string(c.Slot()) + ":" + std::to_string(c.Generation());
}
}  // namespace

void CommentsView::OnEnable() { _coroutine = StartRoutine(CommentRoutine()); }

// Stops the countdown but leaves the shown rows; enabling again starts with a fresh draw.
void CommentsView::OnDisable() { _coroutine.Stop(); }

float CommentsView::DrawWait() const {
  return engine::Random::Shared().Range(_commentInterval - _commentIntervalError, _commentInterval + _commentIntervalError);
}

engine::Routine CommentsView::CommentRoutine() {
  float w = DrawWait();
  for (;;) {
    // A draw of 2.4 goes to 1.4, 0.4 and -0.6, so the post comes after 3 s; the remainder is not
    // carried over. A new draw at or below zero posts again at once.
    while (w <= 0) {
      // With such a range no draw could be positive and this loop would never reach the wait
      // below.
      if (_commentInterval + _commentIntervalError <= 0) {
        engine::Log::WarningOnce(Key(*this, "range"),
                                 "CommentsView: the time between comments is at most 0 s; nothing is posted");
        break;
      }
      PostComment();
      w = DrawWait();
    }
    co_await engine::WaitSeconds(1, engine::TimeDomain::Game);
    w -= 1;
  }
}

void CommentsView::PostComment() {
  if (!_commentDatabase || _commentDatabase->commentators.empty()) {
    engine::Log::WarningOnce(Key(*this, "empty"), "CommentsView: no commentators; nothing is posted");
    return;
  }
  const auto& commentators = _commentDatabase->commentators;
  const int who = engine::Random::Shared().Range(0, static_cast<int>(commentators.size()));
  const Commentator& commentator = commentators[static_cast<std::size_t>(who)];
  if (commentator.messages.empty()) {
    engine::Log::WarningOnce(Key(*this, "silent"), "CommentsView: a commentator has no messages; the post is skipped");
    return;
  }
  const int which = engine::Random::Shared().Range(0, static_cast<int>(commentator.messages.size()));
  const Comment comment(commentator.nickname, commentator.messages[static_cast<std::size_t>(which)], commentator.avatar);

  // Rows removed with their scene (or by hand) no longer count.
  std::erase_if(_createdComments, [](const engine::Ref<CommentItem>& r) { return !r.Get(); });
  // The empty check keeps front() valid when the limit is 0 or less. At a limit of 3 with 3 rows,
  // the oldest goes and the new one makes 3 again.
  if (!_createdComments.empty() && static_cast<int>(_createdComments.size()) >= _maxCommentsCount) {
    _createdComments.front()->Hide();
    _createdComments.erase(_createdComments.begin());
  }
  engine::ui::RectTransform* parent = _commentParent.Get();
  CommentItem* item = parent ? CommentItem::Create(_commentItem, &parent->Owner(), comment) : nullptr;
  if (!item) {
    engine::Log::ErrorOnce(Key(*this, "template"), "CommentsView: the comment row template or its parent is missing");
    return;
  }
  _createdComments.emplace_back(item);
  if (Bootstrap* root = Bootstrap::Instance())
    if (AudioPooler* audio = root->AudioPooler().Get()) audio->PlaySound(SoundType::Message);
}

}  // namespace CodeBase
