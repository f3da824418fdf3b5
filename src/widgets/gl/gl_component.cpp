/*
 * Draws a list of parts through the pass machinery of the base object. DrawPasses stores the index
 * of one part at a time in currentPart_, and the base Draw sets the pass state and comes back
 * through EmitGeometry, which renders the part at that index. Outside DrawPasses the index is -1
 * and EmitGeometry emits nothing. Removing parts also resets it, because erasing shifts the
 * positions behind the erased part.
 */
#include "widgets/gl/gl_component.h"

#include "geometry/extents.h"
#include "widgets/gl/gl_view.h"

#include <GL/gl.h>

#include <algorithm>

namespace kestrane {
namespace {

constexpr std::int16_t kPartShininess = 64;

} // namespace

KtGLComponent::KtGLComponent(KtGLView* view) : KtGLObject(view) {}

KtGLComponent::~KtGLComponent()
{
    KtGLComponent::DeleteAllParts();
}

KtGLPart* KtGLComponent::AddPart(int id)
{
    // Without a view the next free id is 1 each time, so ids can then repeat.
    if (id == kNextFreePartId)
        id = GetView() ? GetView()->NextPartId() : 1;
    parts_.push_back(std::make_unique<KtGLPart>(this, id));
    return parts_.back().get();
}

bool KtGLComponent::RemovePart(const KtGLPart* part)
{
    if (!part)
        return false;
    // The match is by id, not by address: the first part with that id is destroyed, even if it is
    // another object than the one passed in.
    const auto found = std::find_if(parts_.begin(), parts_.end(),
                                    [id = part->GetId()](const auto& p) { return p->GetId() == id; });
    if (found == parts_.end())
        return false;
    parts_.erase(found);
    currentPart_ = -1;
    return true;
}

void KtGLComponent::DeleteAllParts()
{
    parts_.clear();
    currentPart_ = -1;
}

void KtGLComponent::DrawParts()
{
    for (const auto& part : parts_)
        part->Compile();
}

void KtGLComponent::DrawPasses(int filter)
{
    for (int i = 0; i < GetPartCount(); ++i) {
        const KtGLPart& part = *parts_[static_cast<std::size_t>(i)];
        // A filter of 0 or below lets every part through.
        if (filter > 0 && part.GetId() != filter)
            continue;
        currentPart_ = i;
        // The base Draw reads the texture from the object, so the part's texture takes its place
        // during the passes and the component's own is put back afterwards.
        const unsigned ownTexture = GetTexture();
        SetTexture(part.texture);
        const int bodyPass = static_cast<int>(part.kind);
        if (GetDrawType() == gl_draw::kWireframe) {
            Draw(gl_draw::kOutline, filter, true);
        } else if (part.alpha < 1.0F) {
            // The edges go first so that they lie under the blended body.
            Draw(gl_draw::kOutline, kEdgePassFilter, true);
            Draw(bodyPass, filter, true);
        } else {
            Draw(bodyPass, filter, true);
            Draw(gl_draw::kOutline, kEdgePassFilter, true);
        }
        SetTexture(ownTexture);
    }
    currentPart_ = -1;
}

void KtGLComponent::EmitGeometry(int filter)
{
    if (currentPart_ >= 0 && currentPart_ < GetPartCount())
        parts_[static_cast<std::size_t>(currentPart_)]->Render(filter);
}

void KtGLComponent::ApplyPartMaterial(const KtGLPart& part)
{
    const GlColor color = part.DisplayColor();
    if (part.alpha < 1.0F) {
        GLColorMaterial(false);
        GLMaterialFromColor(color, kPartShininess);
        SetMode(GlMode::Blended);
        auto diffuse = GetMaterialColor(MaterialSlot::Diffuse);
        SetMaterialColor(MaterialSlot::Diffuse, diffuse[0], diffuse[1], diffuse[2], part.alpha);
    } else {
        GLColorMaterial(part.IsFlatColor());
        if (part.IsFlatColor())
            GLColorRef(color);
        else
            GLMaterialFromColor(color, kPartShininess);
    }
    const bool twoSided = GetView() && GetView()->IsTwoSided();
    // A two-sided view overrides the part's own cull flag.
    if (twoSided || !part.cull)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

bool KtGLComponent::GetExtents(UcPoint& min, UcPoint& max) const
{
    Extents box;
    for (const auto& part : parts_) {
        UcPoint partMin;
        UcPoint partMax;
        if (part->GetExtents(partMin, partMax)) {
            UpdateExtents(box, partMin);
            UpdateExtents(box, partMax);
        }
    }
    // The caller's min and max stay untouched when no part has a box.
    if (box.IsEmpty())
        return false;
    min = box.min;
    max = box.max;
    return true;
}

} // namespace kestrane
