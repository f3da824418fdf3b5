/*
 * Builds members' meshes into parts of the view and remembers where each part is, so that a later
 * change reuses it. The remembered pointers are borrowed from the view and are valid only for the
 * view they came from, so the methods compare the two and use no pointer after a change of view. A
 * part is taken out of the view first and out of the map next. `ShowFloor` drops what does not
 * belong to the floor and sends its members through `Update`, leaving compilation to the view's
 * rebuild.
 */
#include "core/model_parts.h"

#include "model/floor_object.h"
#include "widgets/gl/gl_component.h"
#include "widgets/gl/gl_view.h"

#include <unordered_set>
#include <vector>

namespace kestrane {
namespace {

constexpr int kKeyHalf = 16;
constexpr int kFloorKeyOffset = 100;
constexpr int kBuildingKeyFactor = 10;
/// The building whose floors the view shows: the current one.
constexpr int kCurrentBuildingKey = 0;
constexpr GlColor kPreviewColor = MakeGlColor(200, 100, 100);
constexpr float kPreviewAlpha = 0.25F;
/// A four-edge slab lets the girders under it show through.
constexpr float kSlabAlpha = 0.45F;
/// For a member without a colour of its own.
constexpr GlColor kConcreteColor = MakeGlColor(190, 190, 200);

/// A member keeps its colour as colours are stored, 0x00BBGGRR, as the view takes it.
GlColor BodyColor(const QoObject& member)
{
    // Zero counts as no colour, so a member stored as pure black is drawn in the concrete colour.
    const int color = member.GetColor();
    return color > 0 ? static_cast<GlColor>(color) : kConcreteColor;
}

void StyleBody(KtGLPart& part, const QoObject& member)
{
    part.SetColor(BodyColor(member), true);
    part.SetEdgeColor({});
    // The selection digit stays as the pages set it.
    part.edgeState = part.edgeState / gl_edges::kSelected * gl_edges::kSelected + gl_edges::kWithEdges;
    part.alpha = member.GetKind() == MemberKind::FourEdgeSlab ? kSlabAlpha : 1.0F;
}

// Unlike `StyleBody`, this overwrites the whole edge state, including a selection.
void StylePreview(KtGLPart& part)
{
    part.SetColor(kPreviewColor, true);
    part.SetEdgeColor({});
    part.edgeState = gl_edges::kNone;
    part.alpha = kPreviewAlpha;
}

/// GL work of a part outside the view's painting: the view's context current while there is one.
class ContextScope {
public:
    // Without a context nothing is made current, and the destructor then releases nothing.
    explicit ContextScope(KtGLView& view) : view_(view), current_(view.context() && view.MakeCurrent()) {}
    ~ContextScope()
    {
        if (current_)
            view_.ReleaseCurrent();
    }
    // A copy would release the same context a second time.
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;
    bool IsCurrent() const { return current_; }

private:
    KtGLView& view_;
    bool current_;
};

} // namespace

// Building 0, floor 3, layer 2 gives 103 in the high half and 2 in the low one: 103 * 65536 + 2 =
// 6750210. The offset keeps the high half from going negative for floors down to -100. Layers must
// stay below 10 to be distinct, since building 1 with layer 2 gives the same 12 as building 0 with
// layer 12.
std::int64_t ModelComponentKey(int building, int floor, int layer)
{
    const auto low = static_cast<std::int64_t>(layer + kBuildingKeyFactor * building) & 0xFFFF;
    return static_cast<std::int64_t>(floor + kFloorKeyOffset) << kKeyHalf | low;
}

std::size_t ModelParts::KeyHash::operator()(const Key& key) const
{
    // The shift binds tighter than the exclusive or, so only the second hash is shifted. Floor 3
    // gives 3002 for the body and 3102 for the preview. Equal hashes do no harm, because the map
    // still compares whole keys.
    return std::hash<MemberId>()(key.member) ^ std::hash<int>()(key.floor * 1000 + key.slot) << 1;
}

void ModelParts::SetView(KtGLView* view)
{
    view_ = view;
    Forget();
}

// Clears the map without touching the parts, because their view may already be gone and the
// pointers with it.
void ModelParts::Forget()
{
    parts_.clear();
    partsView_ = view_;
}

KtGLPart* ModelParts::Update(const QoObject& member, int which, bool preview, bool compile)
{
    if (!view_)
        return nullptr;
    if (IsStale())
        Forget();
    const int slot = preview ? kPreviewSlot : kBodySlot;
    // A reference to the map's entry: for a new key it starts as null, and the part added below is
    // stored through it.
    KtGLPart*& part = parts_[{member.GetFloor(), member.GetId(), slot}];
    if (!part) {
        // Body and preview share the floor's one component, the one of the body layer; the part's
        // `key` tells them apart.
        KtGLComponent* layer =
            view_->GetComponent(ModelComponentKey(kCurrentBuildingKey, member.GetFloor(), kBodySlot));
        part = layer->AddPart(kNextFreePartId);
        part->key = slot;
    }
    UcPolyFace mesh;
    member.Build3D(mesh, which);
    part->SetMesh(mesh);
    if (preview)
        StylePreview(*part);
    else
        StyleBody(*part, member);
    // An update also brings back a part that `SetVisible` had hidden.
    part->state = gl_part_state::kShown;
    if (compile)
        Compile(*part);
    return part;
}

void ModelParts::Compile(KtGLPart& part) const
{
    // Before the view was first shown it has no context; its first rebuild compiles every part.
    if (const ContextScope scope(*view_); scope.IsCurrent())
        part.Compile();
    view_->Invalidate();
}

KtGLPart* ModelParts::Find(const QoObject& member, int slot) const
{
    // After a change of view the map may hold pointers to parts that no longer exist, so nothing
    // is found until the next `Update` or `ShowFloor` has cleared it.
    if (!view_ || IsStale())
        return nullptr;
    const auto found = parts_.find({member.GetFloor(), member.GetId(), slot});
    return found != parts_.end() ? found->second : nullptr;
}

void ModelParts::SetVisible(const QoObject& member, std::optional<int> slot, bool visible)
{
    const int state = visible ? gl_part_state::kShown : gl_part_state::kHidden;
    for (const int each : {kBodySlot, kPreviewSlot}) {
        if (slot && *slot != each)
            continue;
        if (KtGLPart* part = Find(member, each))
            part->state = state;
    }
    if (view_)
        view_->Invalidate();
}

void ModelParts::SetState(const QoObject& member, int state)
{
    if (KtGLPart* part = Find(member, kBodySlot)) {
        // Replaces the selection digit and keeps the edge drawing below it, the reverse of what
        // `StyleBody` does. A preview is never selected this way.
        part->edgeState = state * gl_edges::kSelected + part->edgeState % gl_edges::kSelected;
        view_->Invalidate();
    }
}

void ModelParts::Remove(const QoObject& member)
{
    if (!view_)
        return;
    const ContextScope scope(*view_);
    for (const int slot : {kBodySlot, kPreviewSlot}) {
        if (KtGLPart* part = Find(member, slot)) {
            // The part leaves the view while the map still holds its pointer; erasing first would
            // lose the only way to reach it here.
            part->Remove();
            parts_.erase({member.GetFloor(), member.GetId(), slot});
        }
    }
    view_->Invalidate();
}

void ModelParts::ShowFloor(const FloorObject* floor)
{
    if (!view_)
        return;
    if (IsStale())
        Forget();
    const ContextScope scope(*view_);
    std::unordered_set<MemberId> onFloor;
    const int number = floor ? floor->GetNumber() : 0;
    if (floor)
        for (int i = 0; i < floor->GetMemberCount(); ++i)
            onFloor.insert(floor->GetMember(i)->GetId());
    for (auto it = parts_.begin(); it != parts_.end();) {
        // Bodies of members still on the floor are kept and rebuilt in place, which preserves
        // their selection digit. Previews go even for those members. With no floor the set is
        // empty, so every part goes.
        if (it->first.floor == number && onFloor.contains(it->first.member) && it->first.slot == kBodySlot) {
            ++it;
            continue;
        }
        it->second->Remove();
        it = parts_.erase(it);
    }
    // The components of other floors go with their parts.
    std::vector<const KtGLComponent*> empty;
    // Collected first and removed afterwards, because removing a component changes the list that
    // this loop walks.
    for (const auto& component : view_->Components())
        if (component->GetPartCount() == 0)
            empty.push_back(component.get());
    for (const KtGLComponent* component : empty)
        view_->RemoveComponent(component);
    if (!floor)
        return;
    for (int i = 0; i < floor->GetMemberCount(); ++i)
        Update(*floor->GetMember(i), QoObject::kWholeSolid, false, false);
}

} // namespace kestrane
