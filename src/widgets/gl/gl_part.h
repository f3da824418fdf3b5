/// One drawable thing of the 3-D model view: a member's solid, a line set, a text, a group of labels or a bar
/// body, with its compiled display lists, colour, transparency, selection and visibility, and the id that it
/// loads as its OpenGL name.
#pragma once

#include "geometry/poly_face.h"
#include "widgets/gl/gl_color.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace kestrane {

class KtGLComponent;

enum class GlPartKind { Text = 1, Labels = 2, Lines = 3, Mesh = 4, BarBody = 5 };

/// Whether and how a part shows.
namespace gl_part_state {
inline constexpr int kHidden = 0;
inline constexpr int kShown = 1;
inline constexpr int kGhost = 2;
/// A bar body drawn with twice the line width.
inline constexpr int kEmphasised = 100;
} // namespace gl_part_state

/// The edge state: its units digit says what of the edges shows, its hundreds digit the selection.
namespace gl_edges {
inline constexpr int kNone = 0;
inline constexpr int kWithEdges = 1;
inline constexpr int kEdgesOnly = 2;
inline constexpr int kSelected = 100;
} // namespace gl_edges

/// The edge-pass filter of `KtGLPart::Render`.
inline constexpr int kEdgePassFilter = -3;
inline constexpr GlColor kGhostColor = MakeGlColor(250, 250, 250);
inline constexpr GlColor kSelectedEdgeColor = MakeGlColor(255, 100, 100);
/// The id that asks the view for the next free one.
inline constexpr int kNextFreePartId = -1;

class KtGLPart {
public:
    KtGLPart(KtGLComponent* owner, int id);
    virtual ~KtGLPart();
    KtGLPart(const KtGLPart&) = delete;
    KtGLPart& operator=(const KtGLPart&) = delete;

    /// Emits what the part is, by its kind.
    virtual void EmitGeometry();

    /// Compiles the body list, and the edge list of a mesh part with edges.
    void Compile();
    /// Draws the body (filter 0), the edges (`kEdgePassFilter`) or, for a positive filter, only this part.
    void Render(int filter);
    /// Removes the part from its owner, which destroys it. False without an owner or when it is not listed.
    bool Remove();

    void SetColor(GlColor color, bool flat);
    /// Without a colour, the body colour darkened: each channel x 0.65 + 0.25.
    void SetEdgeColor(std::optional<GlColor> color);
    GlColor DisplayColor() const;
    /// Takes the mesh's faces into the part and makes it a mesh part; the owner's bounds follow the vertices.
    void SetMesh(const UcPolyFace& mesh);
    void SetBarBounds(const UcPoint& min, const UcPoint& max);
    /// The box of what the part draws, when it has one.
    bool GetExtents(UcPoint& min, UcPoint& max) const;

    void BeginBodyList();
    void EndBodyList();
    void BeginEdgeList();
    void EndEdgeList();
    void DeleteLists();

    KtGLComponent* GetOwner() const { return owner_; }
    int GetId() const { return id_; }
    UcPolyFace& GetMesh() { return mesh_; }
    const UcPolyFace& GetMesh() const { return mesh_; }

    GlPartKind kind = GlPartKind::Mesh;
    int state = gl_part_state::kShown;
    int edgeState = gl_edges::kNone;
    bool cull = true;
    bool faceViewer = false;
    UcPoint anchor;
    float alpha = 1.0F;
    /// The text of a text part, the single label of a labels part, the bar record of a bar body.
    QString text;
    QStringList labels;
    unsigned texture = 0;
    /// The owning member's slot key for the part.
    std::int64_t key = 0;

    GlColor GetColor() const { return color_; }
    GlColor GetEdgeColor() const { return edgeColor_; }
    bool IsFlatColor() const { return flatColor_; }
    bool IsSelected() const { return edgeState / gl_edges::kSelected % 10 == 1; }
    int EdgeMode() const { return edgeState % 10; }
    bool HasBodyList() const;

private:
    void CompileEdges();
    void EmitText();
    void EmitLabels();
    void EmitLines();
    void EmitBarBody();
    void RenderEdges();
    void RenderBody();

    KtGLComponent* owner_;
    UcPolyFace mesh_;
    /// Minus the list name while the list is compiled, so that nothing calls an unfinished list.
    std::int64_t bodyList_ = 0;
    std::int64_t edgeList_ = 0;
    GlColor color_ = 0;
    GlColor edgeColor_ = 0;
    bool flatColor_ = false;
    int id_;
    UcPoint barMinimum_;
    UcPoint barMaximum_;
};

} // namespace kestrane
