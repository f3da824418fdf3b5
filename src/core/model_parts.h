/// The members' parts in the 3-D model view. Each member of a floor keeps there its body (slot 2) and a
/// preview or highlight (slot 102), found again by floor, member id and slot; every part of a floor lies in
/// that floor's component. The model itself knows nothing of the view, so the core holds them.
#pragma once

#include "model/member_id.h"
#include "model/qo_object.h"
#include "widgets/gl/gl_view.h"

#include <QPointer>

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace kestrane {

class FloorObject;
class KtGLComponent;
class KtGLPart;

/// The slot of a member's body, and what a preview of a slot adds to it.
inline constexpr int kBodySlot = 2;
inline constexpr int kPreviewSlotOffset = 100;
inline constexpr int kPreviewSlot = kBodySlot + kPreviewSlotOffset;

/// The view's component of (building, floor, layer): the layer plus ten times the building in the low 16
/// bits, the floor plus 100 in the high ones.
std::int64_t ModelComponentKey(int building, int floor, int layer);

class ModelParts {
public:
    void SetView(KtGLView* view);
    KtGLView* GetView() const { return view_; }

    /// Builds the member's body, or with `preview` its preview, from `Build3D(which)` and shows it. Null
    /// without a view. `compile` draws it at once; a rebuild of the view does otherwise.
    KtGLPart* Update(const QoObject& member, int which = QoObject::kWholeSolid, bool preview = false,
                     bool compile = true);
    KtGLPart* Find(const QoObject& member, int slot) const;
    /// Shows or hides the member's part of `slot`, or every part of it without one.
    void SetVisible(const QoObject& member, std::optional<int> slot, bool visible);
    /// The hundreds digit of the body's edge state: 1 draws it selected, 0 plain.
    void SetState(const QoObject& member, int state);
    void Remove(const QoObject& member);
    /// The view shows the floor's members, built again, and nothing else.
    void ShowFloor(const FloorObject* floor);

private:
    struct Key {
        int floor = 0;
        MemberId member;
        int slot = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    bool IsStale() const { return view_ != partsView_; }
    void Forget();
    void Compile(KtGLPart& part) const;

    QPointer<KtGLView> view_;
    /// The view that the parts below belong to; they went with it when it has gone.
    const KtGLView* partsView_ = nullptr;
    std::unordered_map<Key, KtGLPart*, KeyHash> parts_;
};

} // namespace kestrane
