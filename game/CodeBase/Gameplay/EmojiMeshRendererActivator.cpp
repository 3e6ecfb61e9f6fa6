/*
 * Looks for a face on its own object only when none is set, then passes on the result, even null.
 */
#include "CodeBase/Gameplay/EmojiMeshRendererActivator.h"

#include "engine/GameObject.h"

namespace CodeBase {

void EmojiMeshRendererActivator::OnEnable() {
  if (!_mRenderer.Get())
    if (auto* own = Owner().GetComponent<engine::FaceMesh>()) _mRenderer = own;
  if (EmojiController* controller = _controller.Get()) controller->SetMeshRenderer(_mRenderer.Get());
}

}  // namespace CodeBase
