// The comment row drawn by the desktop's own renderer: every viewer's nickname and message, in
// English and Russian, keeps inside its own box; a long one is drawn smaller on its line instead
// of wrapping onto a second line over the nickname and below the row.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CodeBase/Gameplay/Comments/CommentDatabase.h"
#include "CodeBase/Gameplay/Comments/CommentItem.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "GamePicture.h"
#include "Scenes/CommentsFeed.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "platform/DrawListRenderer.h"
#include "platform/SpriteCache.h"
#include "platform/TextCache.h"

namespace {

class CommentRowRender : public testsupport::GamePicture {};

}  // namespace

TEST_F(CommentRowRender, EveryViewersTextsStayInsideTheirBoxes) {
  platform::SpriteCache sprites(renderer_);
  platform::TextCache text(renderer_, platform::TextCache::DefaultFontDir());
  std::string error;
  ASSERT_TRUE(text.Check(error)) << error;
  platform::DrawListRenderer drawer(renderer_, sprites, text);
  engine::Engine e;
  engine::ui::Screen::SetSize({540, 960});
  std::vector<std::string> errors;
  engine::Localization& strings = engine::Localization::Shared();
  ASSERT_TRUE(strings.LoadDirectory(CodeBase::DefaultDataDirectory() / ".." / "locales", &errors));
  ASSERT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());

  auto& canvas = engine::ui::RectTransform::Create("UI");
  canvas.Owner().AddComponent<engine::ui::Canvas>();
  CodeBase::CommentItem* row =
      CodeBase::CommentItem::Create(Scenes::CommentRowPrefab(), &canvas.Owner(), {{}, {}, "circle"});
  ASSERT_TRUE(row);
  auto* rowRect = row->Owner().GetComponent<engine::ui::RectTransform>();
  rowRect->Place({0.5f, 0.5f}, rowRect->SizeDelta());
  // Only the labels are drawn, so every pixel a text changes can be told from the row's own.
  row->Owner().GetComponent<engine::ui::Image>()->SetEnabled(false);
  row->_avatar->Owner().SetActive(false);
  engine::LocalizedText* labels[] = {row->_nicknameText.Get(), row->_messageText.Get()};
  for (engine::LocalizedText* label : labels) label->Owner().SetActive(false);
  const std::vector<unsigned char> empty = Draw(e, drawer);

  // The pixels a label changed that lie outside its box (the corners are the screen's pixels, y up).
  auto strays = [&](engine::LocalizedText& label) {
    const std::vector<unsigned char> drawn = Draw(e, drawer);
    const auto corners = label.Owner().GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
    const float left = corners[0].x - 1, right = corners[2].x + 1;
    const float top = 960 - corners[2].y - 1, bottom = 960 - corners[0].y + 1;
    int changed = 0, outside = 0;
    for (int y = 0; y < 960; ++y)
      for (int x = 0; x < 540; ++x) {
        const std::size_t i = static_cast<std::size_t>(y * surface_->pitch + x * 4);
        if (std::memcmp(&drawn[i], &empty[i], 4) == 0) continue;
        ++changed;
        if (x < left || x > right || y < top || y > bottom) ++outside;
      }
    EXPECT_GT(changed, 0) << "the text is drawn";
    return outside;
  };

  for (const char* database : {Scenes::kHomeComments, Scenes::kForestComments}) {
    const auto* viewers = engine::AssetDatabase::Shared().Get<CodeBase::CommentDatabase>(database);
    ASSERT_TRUE(viewers) << database;
    for (const char* code : {"en", "ru"}) {
      strings.SetSelectedLocale(code);
      for (const CodeBase::Commentator& viewer : viewers->commentators) {
        std::vector<std::pair<engine::LocalizedText*, engine::LocalizedString>> texts = {{labels[0], viewer.nickname}};
        for (const engine::LocalizedString& m : viewer.messages) texts.push_back({labels[1], m});
        for (auto& [label, string] : texts) {
          label->SetStringReference(string);
          label->Owner().SetActive(true);
          EXPECT_EQ(strays(*label), 0) << code << " \"" << string.GetLocalizedString() << "\" runs out of its box";
          label->Owner().SetActive(false);
        }
      }
    }
  }
  e.Shutdown();
}
