/*
 * Lays out the rhythm mini-game from a few constants and wires it together. Four layers are
 * created first, then a loop gives each lane a track, a hit line, a spawn zone and a touch button.
 * The gameplay component receives the zones, the notes' container and the prefab, while each
 * button receives its lane index and the gameplay it reports to. Lane i has the same index in the
 * spawn zones, the hit zones and the returned buttons, so these lists must be filled together.
 */
#include "Scenes/RhythmLanesContent.h"

#include <string>

#include "CodeBase/QTE/Rhythm/RhythmNote.h"
#include "engine/ui/Image.h"

namespace Scenes {

namespace {
constexpr int kLanes = 4;
constexpr float kLaneWidth = 200;
constexpr float kLaneGap = 16;
constexpr float kHitY = -520;     // the hit line, below the character
constexpr float kSpawnY = 560;    // notes appear here and fall about 1080 units
constexpr float kHitHeight = 96;
constexpr float kNoteSize = 112;

// Centres the lanes about x = 0 at a pitch of 216: lanes 0 to 3 stand at -324, -108, 108 and 324.
float LaneX(int lane) { return (static_cast<float>(lane) - (kLanes - 1) * 0.5f) * (kLaneWidth + kLaneGap); }
}  // namespace

engine::Prefab RhythmNotePrefab() {
  return {"RhythmNote", [](engine::GameObject* parent) -> engine::GameObject& {
            auto& rect = engine::ui::RectTransform::Create("Note", parent);
            rect.Place({0.5f, 0.5f}, {kNoteSize, kNoteSize});
            auto& image = rect.Owner().AddComponent<engine::ui::Image>();
            image.sprite = "note_round";
            rect.Owner().AddComponent<CodeBase::RhythmNote>();
            return rect.Owner();
          }};
}

RhythmLanesContent BuildRhythmLanes(engine::ui::RectTransform& area, const CodeBase::RhythmConfig* config) {
  RhythmLanesContent out;
  auto& game = engine::ui::RectTransform::Create("Rhythm", area);
  game.Stretch();
  // Switched off before the gameplay component is added, so that component never sits on an active
  // object with its fields still unset.
  game.Owner().SetActive(false);

  // Siblings draw in creation order, so the notes pass over the tracks and beneath the lanes'
  // touch surfaces.
  auto& tracks = engine::ui::RectTransform::Create("Tracks", game);
  tracks.Stretch();
  auto& spawns = engine::ui::RectTransform::Create("Spawns", game);
  spawns.Stretch();
  auto& notes = engine::ui::RectTransform::Create("Notes", game);
  notes.Stretch();
  auto& lanes = engine::ui::RectTransform::Create("Lanes", game);
  lanes.Stretch();

  auto& gameplay = game.Owner().AddComponent<CodeBase::RhythmGameplay>();
  gameplay.config = config;
  gameplay.notesParent = &notes;
  gameplay.notePrefab = RhythmNotePrefab();

  for (int i = 0; i < kLanes; ++i) {
    const std::string name = std::to_string(i);
    const float x = LaneX(i);
    auto& track = engine::ui::RectTransform::Create(name, tracks);
    // The track is 560 + 520 + 96 = 1176 tall about y = 20, reaching from 608 down to -568. That
    // lower end is also the bottom of the hit zone, which spans 48 either side of -520.
    track.Place({0.5f, 0.5f}, {kLaneWidth, kSpawnY - kHitY + kHitHeight}, {x, (kSpawnY + kHitY) * 0.5f});
    auto& trackImage = track.Owner().AddComponent<engine::ui::Image>();
    trackImage.sprite = "pill";
    trackImage.type = engine::ui::ImageType::Sliced;
    trackImage.color = engine::Color::FromHex("#2B2D4226");
    // The track and line are decoration, so they let presses through; the lane's button takes
    // them.
    trackImage.raycastTarget = false;
    auto& marker = engine::ui::RectTransform::Create("Line", tracks);
    marker.Place({0.5f, 0.5f}, {kLaneWidth - 24, kHitHeight}, {x, kHitY});
    auto& markerImage = marker.Owner().AddComponent<engine::ui::Image>();
    markerImage.sprite = "pill";
    markerImage.type = engine::ui::ImageType::Sliced;
    markerImage.color = engine::Color::FromHex("#FFFFFF99");
    markerImage.raycastTarget = false;

    auto& spawn = engine::ui::RectTransform::Create(name, spawns);
    spawn.Place({0.5f, 0.5f}, {kNoteSize, kNoteSize}, {x, kSpawnY});

    auto& hit = engine::ui::RectTransform::Create(name, lanes);
    hit.Place({0.5f, 0.5f}, {kLaneWidth, kHitHeight}, {x, kHitY});
    auto& button = hit.Owner().AddComponent<CodeBase::RhythmLaneButton>();
    button.laneIndex = i;
    button.gameplay = &gameplay;

    gameplay.spawnZones.emplace_back(&spawn);
    gameplay.hitZones.emplace_back(&hit);
    out.laneButtons.push_back(&button);
  }
  out.gameplay = &gameplay;
  return out;
}

}  // namespace Scenes
