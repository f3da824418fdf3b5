/// One layer of the 3-D model view: a display object that is also the list of its parts, drawn part by part
/// with each part's id loaded as the OpenGL name.
#pragma once

#include "widgets/gl/gl_object.h"
#include "widgets/gl/gl_part.h"

#include <memory>
#include <vector>

namespace kestrane {

class KtGLComponent : public KtGLObject {
public:
    explicit KtGLComponent(KtGLView* view);
    ~KtGLComponent() override;

    void DrawPasses(int filter) override;
    void EmitGeometry(int filter) override;
    /// Compiles the display lists of every part, in list order.
    void DrawParts() override;
    virtual void DeleteAllParts();

    /// A new part at the end of the list; `kNextFreePartId` takes the view's next free id.
    KtGLPart* AddPart(int id);
    /// Destroys the part with that id; false when no part of the list has it.
    bool RemovePart(const KtGLPart* part);
    int GetPartCount() const { return static_cast<int>(parts_.size()); }
    KtGLPart* GetPart(int index) const { return parts_.at(static_cast<std::size_t>(index)).get(); }
    const std::vector<std::unique_ptr<KtGLPart>>& Parts() const { return parts_; }

    /// Sets the material of a part's body pass: blended below full alpha, flat or lit, culled or not.
    void ApplyPartMaterial(const KtGLPart& part);
    /// The box of the parts that have one; false when none has.
    bool GetExtents(UcPoint& min, UcPoint& max) const;

    /// The key by which the view finds the component.
    std::int64_t viewKey = 0;

private:
    std::vector<std::unique_ptr<KtGLPart>> parts_;
    int currentPart_ = -1;
};

} // namespace kestrane
