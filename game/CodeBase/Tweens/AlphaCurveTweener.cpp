/*
 * Animates the alpha of one material slot by a curve. Awake picks the colour property and caches
 * the material's RGB; Play starts a tween whose steps go through ApplyAlpha into the renderer's
 * property block. The shared material is only read, never written.
 */
#include "CodeBase/Tweens/AlphaCurveTweener.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace CodeBase {

namespace {
// Property identifiers of the two colour names a slot's material may carry.
constexpr const char* kColorProperties[] = {"_BaseColor", "_Color"};
}  // namespace

void AlphaCurveTweener::OnAttach() {
  if (!meshRenderer) meshRenderer = GetComponent<engine::Renderer>();
}

void AlphaCurveTweener::Awake() {
  _mpb = engine::MaterialPropertyBlock{};
  // Must come before CacheBaseColor, which reads the colour through the property found here.
  ResolveColorProperty();
  CacheBaseColor();
}

std::shared_ptr<engine::Material> AlphaCurveTweener::SlotMaterial() const {
  engine::Renderer* r = meshRenderer.Get();
  if (!r || materialIndex < 0 || static_cast<std::size_t>(materialIndex) >= r->MaterialCount()) return nullptr;
  return r->SharedMaterial(static_cast<std::size_t>(materialIndex));
}

void AlphaCurveTweener::ResolveColorProperty() {
  auto material = SlotMaterial();
  if (!material) return;
  // The second name is the fallback and is not itself checked on the material.
  _colorPropId = material->HasProperty(kColorProperties[0]) ? 0 : 1;
}

void AlphaCurveTweener::CacheBaseColor() {
  auto material = SlotMaterial();
  if (!material || _colorPropId < 0) return;
  _baseRGB = material->GetColor(kColorProperties[_colorPropId]);
  // The material's own alpha is dropped: the curve's value replaces it and is not multiplied by
  // it.
  _baseRGB.a = 1;
}

void AlphaCurveTweener::Play() {
  engine::Renderer* r = meshRenderer.Get();
  if (!r) {
    engine::Log::Warning("[AlphaCurveTweener] MeshRenderer не назначен.");
    return;
  }
  if (!SlotMaterial()) {
    engine::Log::Warning(engine::Log::Format("[{0}] Неверный materialIndex ({1}).", "AlphaCurveTweener", materialIndex));
    return;
  }
  // Still -1 when the slot had no material at Awake, so the lookup is tried again.
  if (_colorPropId == -1) ResolveColorProperty();

  if (_tweener.IsActive()) _tweener.Kill();
  _tweener = {};
  // The tween runs evenly from 0 to 1, so the curve alone shapes the fade. Its value is clamped:
  // 1.2 is applied as 1.
  _tweener = engine::Tweens::Float(this, 0, 1, duration, [this](float v) {
               ApplyAlpha(engine::Clamp01(alphaCurve.Evaluate(v)));
             }).SetEase(engine::Ease::Linear);
  // -1 repeats without end; with a repeatCount of 0 or less no loops are set.
  if (infiniteLoop) _tweener.SetLoops(-1, loopType);
  else if (repeatCount > 0) _tweener.SetLoops(repeatCount, loopType);
}

void AlphaCurveTweener::ApplyAlpha(float a) {
  engine::Renderer* r = meshRenderer.Get();
  if (!r || _colorPropId < 0 || materialIndex < 0) return;
  auto slot = static_cast<std::size_t>(materialIndex);
  // Loads the slot's present overrides first, so writing the block back changes the colour and
  // keeps the others.
  r->GetPropertyBlock(_mpb, slot);
  _mpb.SetColor(kColorProperties[_colorPropId], {_baseRGB.r, _baseRGB.g, _baseRGB.b, a});
  r->SetPropertyBlock(_mpb, slot);
}

void AlphaCurveTweener::EnableMeshRenderer() {
  if (engine::Renderer* r = meshRenderer.Get()) r->SetEnabled(true);
}

}  // namespace CodeBase
