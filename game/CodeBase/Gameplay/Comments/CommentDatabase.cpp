/*
 * Reads the viewers and their messages from the asset, reporting gaps in the data without stopping
 * the read.
 */
#include "CodeBase/Gameplay/Comments/CommentDatabase.h"

#include <string>

#include "engine/assets/AssetReader.h"

namespace CodeBase {

namespace {

engine::LocalizedString ReadString(engine::AssetReader& r, const char* field) {
  // The error is only reported: the read goes on and returns whatever Localized yields for the
  // field.
  if (!r.Has(field)) r.Error(field, "missing (a table and a key of the string tables)");
  return r.Localized(field);
}

}  // namespace

void CommentDatabase::Read(engine::AssetReader& r) {
  commentators = r.List<Commentator>("commentators", [](engine::AssetReader& c) {
    Commentator out;
    out.nickname = ReadString(c, "nickname");
    out.avatar = c.Name("avatar", "sprite");
    out.messages = c.List<engine::LocalizedString>("messages", [](engine::AssetReader& m) { return m.LocalizedValue(); });
    // Only a warning, because the feed copes with such a viewer by skipping the post.
    if (out.messages.empty()) c.Warning("messages", "empty: this viewer never posts");
    return out;
  });
  if (commentators.empty()) r.Warning("commentators", "empty: the feed posts nothing");
}

}  // namespace CodeBase
