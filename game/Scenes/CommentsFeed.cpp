#include "Scenes/CommentsFeed.h"

#include <string>

#include "CodeBase/Gameplay/Comments/CommentsView.h"
#include "Scenes/SceneCheck.h"
#include "Scenes/UiKit.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Scenes {

namespace {
using engine::ui::RectTransform;

// Between the two booster strips down the screen's sides and below the challenge timer, so no
// badge, offer or countdown hides a row.
constexpr float kFeedLeft = 222, kFeedTop = 1420, kFeedWidth = 620;
constexpr float kRowHeight = 120, kRowSpacing = 16;
constexpr float kAvatar = 88;
}  // namespace

engine::Prefab CommentRowPrefab() {
  return {"CommentRow", [](engine::GameObject* parent) -> engine::GameObject& {
            RectTransform& row = RectTransform::Create("Comment", parent);
            row.SetSizeDelta({kFeedWidth, kRowHeight});
            engine::ui::Image& back = Kit::Fill(row, engine::Color::FromHex("#FFFFFFE6"), "pill", true);
            back.raycastTarget = false;
            auto& item = row.Owner().AddComponent<CodeBase::CommentItem>();

            RectTransform& avatar = RectTransform::Create("Avatar", row);
            avatar.Place({0, 0.5f}, {kAvatar, kAvatar}, {16, 0});
            engine::ui::Image& picture = Kit::Fill(avatar, engine::Color{1, 1, 1, 1}, "circle");
            picture.raycastTarget = false;
            item._avatar = &picture;

            const float textLeft = 16 + kAvatar + 20, textWidth = kFeedWidth - textLeft - 24;
            RectTransform& nick = Kit::Box("Nickname", row, {textLeft, kRowHeight - 8}, {textWidth, 44});
            engine::ui::Text& nickText = Kit::LocalizedLabel(nick, "Text", {}, Kit::kSmall, Kit::Level(), true,
                                                             engine::TextAlign::MiddleLeft);
            // A nickname and a message each keep to their one line: a text longer than its box is
            // drawn smaller rather than wrapped onto a second line below the row.
            nickText.wrap = false;
            item._nicknameText = nickText.Owner().GetComponent<engine::LocalizedText>();
            RectTransform& message = Kit::Box("Message", row, {textLeft, kRowHeight - 52}, {textWidth, 56});
            engine::ui::Text& messageText = Kit::LocalizedLabel(message, "Text", {}, Kit::kBody, Kit::Ink(), false,
                                                                engine::TextAlign::MiddleLeft);
            messageText.wrap = false;
            item._messageText = messageText.Owner().GetComponent<engine::LocalizedText>();
            return row.Owner();
          }};
}

void BuildCommentsFeed(RectTransform& ui, const engine::AssetDatabase& data, const char* database,
                       const SceneCheck& check) {
  RectTransform& feed = Kit::Box("Comments", ui, {kFeedLeft, kFeedTop}, {kFeedWidth, 3 * kRowHeight + 2 * kRowSpacing});
  auto& column = feed.Owner().AddComponent<engine::ui::VerticalLayoutGroup>();
  column.spacing = kRowSpacing;
  column.childAlignment = engine::TextAlign::UpperLeft;

  // Configured before it is enabled: the feed starts counting when its object comes on.
  feed.Owner().SetActive(false);
  auto& view = feed.Owner().AddComponent<CodeBase::CommentsView>();
  view._commentItem = CommentRowPrefab();
  view._commentParent = &feed;
  view._commentDatabase = data.Get<CodeBase::CommentDatabase>(database);
  check.Require(view._commentDatabase, feed.Owner(), "_commentDatabase", std::string("no ") + database + " asset is loaded");
  feed.Owner().SetActive(true);
}

}  // namespace Scenes
