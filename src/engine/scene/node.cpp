/*
 * Keeps the scene tree, its active state and its rectangles. Changes to the tree go through Adopt
 * and Detach, which pass ownership of a subtree, and Adopt ends in RefreshActive, which works out
 * who became active or inactive and runs the hooks. Geometry is not cached: sizes and matrices are
 * worked out up the chain of parents on each call.
 */
#include "engine/scene/node.h"

#include "engine/core/failure.h"
#include "engine/scene/world.h"

namespace lumora {

Node& Node::AddChild(std::string child_name) {
  return Adopt(std::make_unique<Node>(std::move(child_name)));
}

Node& Node::Instantiate(const Template& recipe) {
  // The copy has no parent while it is built, so it is inactive and the components added to it
  // hold back their hooks until Adopt.
  auto copy = std::make_unique<Node>(recipe.name);
  recipe.build(*copy);
  return Adopt(std::move(copy));
}

void Node::SetParent(Node& parent) {
  if (!dying_) parent.Adopt(Detach());
}

Node* Node::FindChild(std::string_view child_name) const {
  for (const auto& child : children_) {
    if (child->name == child_name) return child.get();
  }
  return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

void Node::SetActive(bool active) {
  if (active_ == active || dying_) return;
  active_ = active;
  RefreshActive();
}

void Node::Destroy() { World::Get().doomed_.emplace_back(this); }

void Node::DestroyImmediate() {
  if (dying_) return;
  // Disable hooks run first, while Refs to the subtree still work.
  SetActive(false);
  // A disable hook may have destroyed it meanwhile.
  if (dying_) return;

  std::vector<Node*> nodes;
  CollectAll(nodes);
  // The whole subtree is marked before the first destroy hook, so no hook can move, reactivate or
  // destroy a part of it again.
  for (Node* node : nodes) node->dying_ = true;
  for (Node* node : nodes) {
    for (size_t i = 0; i < node->components_.size(); ++i) node->components_[i]->Destroy();
  }
  // Refs expire only after all destroy hooks have run, so that those hooks can still reach each
  // other's nodes.
  for (Node* node : nodes) {
    for (const auto& component : node->components_) component->Expire();
    node->Expire();
  }
  World::Get().graveyard_.push_back(Detach());
}

void Node::KeepAcrossScenes() { SetParent(World::Get().PersistentRoot()); }

bool Node::BelongsToDevice() const { return IsInside(World::Get().DeviceRoot()); }

void Node::SetOffsets(Vec2 min, Vec2 max) {
  // With a centred pivot, offsets (10, 10) and (110, 60) give a size_delta of (100, 50) and a
  // position of (60, 35).
  size_delta = max - min;
  SetAnchoredPosition(min + size_delta * pivot);
}

Mat4 Node::LocalToWorld() const {
  const Mat4 local = LocalToParent(ParentRect());
  return parent_ ? parent_->LocalToWorld() * local : local;
}

void Node::SetWorldPosition(Vec3 world) {
  const Vec3 local = parent_ ? TransformPoint(Inverse(parent_->LocalToWorld()), world) : world;
  // LocalToParent adds the anchor point to the position, so it is taken off here.
  position = local - Vec3(AnchorPoint(ParentRect()), 0);
}

Rect Node::WorldRect() const {
  const Mat4 world = LocalToWorld();
  const Rect rect = LocalRect();
  const Vec2 a = TransformPoint(world, {rect.Min(), 0}), b = TransformPoint(world, {rect.Max(), 0});
  return Rect::Between(glm::min(a, b), glm::max(a, b));
}

Rect Node::RectIn(const Rect& parent_rect) const {
  const Vec2 size = SizeIn(parent_rect);
  return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Mat4 Node::LocalToParent(const Rect& parent_rect) const {
  return Compose(position + Vec3(AnchorPoint(parent_rect), 0), rotation, scale);
}

void Node::RefreshLayout() {
  if (!active_in_hierarchy_) return;
  // Both loops go by index, since a layout hook may add children or components and so move the
  // vectors' storage.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshLayout();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.running_) Guarded([&] { component.Layout(); });
  }
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  added.Create();
  added.RefreshRunning();
  return added;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& added = *children_.emplace_back(std::move(child));
  added.parent_ = this;
  added.RefreshActive();
  return added;
}

std::unique_ptr<Node> Node::Detach() {
  // The node must have a parent. Its active_in_hierarchy_ stays as it was, so a move between two
  // active parents runs no hooks.
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto entry = std::find_if(siblings.begin(), siblings.end(),
                                  [this](const auto& node) { return node.get() == this; });
  std::unique_ptr<Node> self = std::move(*entry);
  siblings.erase(entry);
  return self;
}

// The whole subtree changes state before any hook runs, and all create hooks come before the first
// enable hook, so that hooks find each other ready.
void Node::RefreshActive() {
  std::vector<Component*> affected;
  SpreadActive(affected);
  for (Component* component : affected) component->Create();
  for (Component* component : affected) component->RefreshRunning();
}

void Node::SpreadActive(std::vector<Component*>& affected) {
  const bool active = active_ && parent_ && parent_->active_in_hierarchy_;
  // The walk can end here: nodes below depend only on their own flag and on this unchanged state.
  if (active == active_in_hierarchy_) return;
  active_in_hierarchy_ = active;
  for (const auto& component : components_) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children_) child->SpreadActive(affected);
}

void Node::CollectAll(std::vector<Node*>& nodes) {
  nodes.push_back(this);
  for (const auto& child : children_) child->CollectAll(nodes);
}

Vec2 Node::SizeIn(const Rect& parent_rect) const {
  return parent_rect.Size() * (anchor_max - anchor_min) + size_delta;
}

Vec2 Node::AnchorPoint(const Rect& parent_rect) const {
  // For a parent 200 wide starting at -100, anchors 0 and 0.5 with pivot 0.5 give the fraction
  // 0.25, which is -50.
  return parent_rect.Min() + parent_rect.Size() * (anchor_min + (anchor_max - anchor_min) * pivot);
}

}  // namespace lumora
