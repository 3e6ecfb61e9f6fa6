#pragma once
// On every skin: hands the skin's face to the face controller whenever the skin is switched on,
// so blinks and expressions move the face worn now. Switching the skin off takes nothing back.
#include "CodeBase/Gameplay/EmojiController.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/FaceMesh.h"

namespace CodeBase {

class EmojiMeshRendererActivator : public engine::Component {
 public:
  // Scene data; the face defaults to the one on the same object.
  engine::Ref<engine::FaceMesh> _mRenderer;
  engine::Ref<EmojiController> _controller;

  void OnEnable() override;
};

}  // namespace CodeBase
