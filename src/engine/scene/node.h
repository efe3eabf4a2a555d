#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace lumora {

// A recipe for a node and all below it: what scenes, popups and pooled objects are made from.
struct Template {
  std::string name;
  std::function<void(Node&)> build;
};

// A place in the scene tree. It owns its components and its children.
//
// Every node has a rectangle, which stays empty outside the UI. Its anchors are two fractions of
// the parent's rectangle; `position` is the offset of its pivot from them, and `size_delta` what
// its size adds to the span between them.
class Node final : public Object {
 public:
  explicit Node(std::string name) : name(std::move(name)) {}

  // --- Tree ---
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  Node& AddChild(std::string child_name);
  // Builds a copy of the template as the last child; its hooks run once it is whole.
  Node& Instantiate(const Template& recipe);
  // Moves this node to the end of another's children. Its local values stay.
  void SetParent(Node& parent);
  void SetAsLastSibling() { SetParent(*parent_); }
  Node* FindChild(std::string_view child_name) const;
  // True also for the node itself.
  bool IsInside(const Node& ancestor) const;

  // --- Life ---
  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);
  // Destroys the node after this frame's routines and tweens.
  void Destroy();
  // Hooks run and Refs empty now. The memory lasts to the end of the frame, so a caller may be
  // inside the node it destroys.
  void DestroyImmediate();
  // Takes the node out of its scene, to live for the rest of the run.
  void KeepAcrossScenes();
  bool BelongsToDevice() const;

  // --- Components ---
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // These two begin with the node itself and include inactive nodes.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetInParents<T>();
  }

  template <class T>
  T* GetInChildren() const {
    T* match = Get<T>();
    for (size_t i = 0; !match && i < children_.size(); ++i)
      match = children_[i]->GetInChildren<T>();
    return match;
  }

  // Visits the active nodes from here down, parents first. `visit` must not change the tree.
  template <class Visit>
  void ForEachActive(Visit&& visit) {
    if (!active_in_hierarchy_) return;
    visit(*this);
    for (const auto& child : children_) child->ForEachActive(visit);
  }

  // --- Geometry ---
  Vec2 AnchoredPosition() const { return position; }
  void SetAnchoredPosition(Vec2 value) { position = Vec3(value, position.z); }
  Vec2 Size() const { return SizeIn(ParentRect()); }
  void SetSize(Vec2 size) { size_delta += size - Size(); }
  // The rectangle in the node's own space, whose origin is the pivot.
  Rect LocalRect() const { return RectIn(ParentRect()); }
  // How far the corners lie from their anchors.
  Vec2 OffsetMin() const { return AnchoredPosition() - size_delta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + size_delta; }
  void SetOffsets(Vec2 min, Vec2 max);

  // Under a canvas, world space is canvas units from the canvas's centre.
  Mat4 LocalToWorld() const;
  Vec3 WorldPosition() const { return LocalToWorld()[3]; }
  void SetWorldPosition(Vec3 world);
  Rect WorldRect() const;

  // For walks down the tree, which know the parent's rectangle already.
  Rect RectIn(const Rect& parent_rect) const;
  Mat4 LocalToParent(const Rect& parent_rect) const;

  // Runs the layout hooks from here down now, instead of at the end of the frame.
  void RefreshLayout();

  std::string name;
  // From 0 to 31; a camera draws the layers of its culling mask.
  int layer = 0;
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
  Vec2 anchor_min{0.5f};
  Vec2 anchor_max{0.5f};
  Vec2 pivot{0.5f};
  Vec2 size_delta{0};

 private:
  friend class World;

  Component& Attach(std::unique_ptr<Component> component);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  void CollectAll(std::vector<Node*>& nodes);
  Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }
  Vec2 SizeIn(const Rect& parent_rect) const;
  Vec2 AnchorPoint(const Rect& parent_rect) const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool active_in_hierarchy_ = false;
  bool dying_ = false;
};

}  // namespace lumora
