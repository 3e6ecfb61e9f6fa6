/*
 * A selectable that shows one of its options and opens a list to choose another. Show builds the
 * list as new objects under the canvas, not under the dropdown: a full-size catcher, a card on top
 * of it, and one item for each option. A click on an item sets the value and closes the list,
 * while a click on the catcher only closes it. Because the list lives outside the dropdown's own
 * subtree, disabling or destroying the dropdown has to remove it explicitly.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {
// The full-canvas catcher behind an opened list: a press anywhere else closes the list.
class DropdownBlocker : public Component, public IPointerClickHandler {
 public:
  Ref<Dropdown> dropdown;
  void OnPointerClick(const PointerEventData&) override {
    if (Dropdown* d = dropdown.Get()) d->Hide();
  }
};

class DropdownItem : public Component, public IPointerClickHandler {
 public:
  Ref<Dropdown> dropdown;
  int index = 0;
  void OnPointerClick(const PointerEventData&) override {
    Dropdown* d = dropdown.Get();
    if (!d) return;
    // Choosing the entry that is already selected changes nothing and raises no event, but the
    // list still closes.
    d->SetValue(index);
    d->Hide();
  }
};
}  // namespace

// With three options, 7 becomes 2 and -1 becomes 0. An empty list is handled apart because
// std::clamp needs an upper bound no lower than the first.
int Dropdown::Clamp(int v) const {
  if (options_.empty()) return 0;
  return std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
}

// Compares after clamping, so an out-of-range request that lands on the current value raises no
// event. The caption is updated before listeners run, so they see the new text.
void Dropdown::Set(int v, bool notify) {
  v = Clamp(v);
  if (v == value_) return;
  value_ = v;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

// Resets the value without notifying listeners.
void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // value_ is a valid index whenever options exist: Set clamps it, ClearOptions zeroes it and
  // AddOptions only lengthens the list.
  if (Text* caption = captionText.Get()) caption->text = options_.empty() ? std::string() : options_[value_];
}

void Dropdown::Show() {
  if (IsExpanded() || options_.empty() || IsDestroyed()) return;
  auto* self = GetComponent<RectTransform>();
  // The list opens over the whole canvas this dropdown is drawn on: the highest canvas above it,
  // which need not sit on a root object (panels under a persistent service root).
  GameObject* canvasObject = nullptr;
  // Keeps overwriting the result on the way up, so the last canvas found is the highest.
  for (GameObject* o = &Owner(); o; o = o->Parent())
    if (o->GetComponent<Canvas>()) canvasObject = o;
  GameObject& root = canvasObject ? *canvasObject : Owner().Root();
  auto* rootRect = root.GetComponent<RectTransform>();
  if (!self || !rootRect) return;

  RectTransform& list = RectTransform::Create("Dropdown List", &root);
  list.Stretch();
  list_ = &list.Owner();
  auto& blocker = list.Owner().AddComponent<Image>();
  blocker.color = {0, 0, 0, 0};
  list.Owner().AddComponent<DropdownBlocker>().dropdown = this;

  // The list opens below the dropdown, or above it when it would leave the canvas.
  auto corners = self->GetWorldCorners();
  // The corners are converted to the canvas object's local space, the space its rectangle is
  // measured in, so the fit test holds at any canvas scale.
  Vec2 bottomLeft = root.InverseTransformPoint(corners[0].XY());
  Vec2 topLeft = root.InverseTransformPoint(corners[1].XY());
  Vec2 topRight = root.InverseTransformPoint(corners[2].XY());
  float width = topRight.x - topLeft.x;
  float height = itemHeight * static_cast<float>(options_.size());
  Rect canvas = rootRect->GetRect();
  // Five items of 40 need 200. With the dropdown's bottom at -300 and the canvas's lower edge at
  // -360, the list would reach -500, so it opens above.
  bool below = bottomLeft.y - height >= canvas.y;

  RectTransform& card = RectTransform::Create("Options", list);
  card.Place({0.5f, 0.5f}, {width, height});
  // The pivot is the card corner that touches the dropdown: top left when hanging below, bottom
  // left when standing above.
  card.SetPivot({0, below ? 1.0f : 0.0f});
  card.SetAnchoredPosition(below ? bottomLeft : topLeft);
  auto& back = card.Owner().AddComponent<Image>();
  back.sprite = "card";
  back.type = ImageType::Sliced;

  for (std::size_t i = 0; i < options_.size(); ++i) {
    RectTransform& item = RectTransform::Create("Item " + std::to_string(i), card);
    // Anchored to the card's top edge over its full width, so a size delta of 0 in x means as wide
    // as the card. With a height of 40, item 2 sits at -80.
    item.SetAnchors({0, 1}, {1, 1});
    item.SetPivot({0.5f, 1});
    item.SetSizeDelta({0, itemHeight});
    item.SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
    auto& hit = item.Owner().AddComponent<Image>();
    bool chosen = static_cast<int>(i) == value_;
    hit.color = chosen ? Color::FromHex("#8B5CF633") : Color{1, 1, 1, 0};
    auto& handler = item.Owner().AddComponent<DropdownItem>();
    handler.dropdown = this;
    handler.index = static_cast<int>(i);
    RectTransform& label = RectTransform::Create("Text", item);
    label.Stretch();
    label.SetSizeDelta({-48, 0});
    auto& text = label.Owner().AddComponent<Text>();
    text.text = options_[i];
    text.fontSize = listFontSize;
    text.bold = chosen;
    text.color = Color::FromHex("#2B2D42");
    text.alignment = TextAlign::MiddleLeft;
    // Keeps the label from taking the press, which should reach the item's image beneath it.
    text.raycastTarget = false;
  }
}

void Dropdown::Hide() {
  if (GameObject* list = list_.Get()) Destroy(list);
  list_.Reset();
}

void Dropdown::OnPointerDown(const PointerEventData&) { SetPressed(IsInteractable()); }
void Dropdown::OnPointerUp(const PointerEventData&) { SetPressed(false); }

void Dropdown::OnPointerClick(const PointerEventData&) {
  if (IsInteractable() && IsActiveAndEnabled()) Show();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

// The list is a child of the canvas and would otherwise outlive the dropdown.
void Dropdown::OnDestroy() { Hide(); }

}  // namespace engine::ui
