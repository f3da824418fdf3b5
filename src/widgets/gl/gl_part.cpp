/*
 * Draws a part through two OpenGL display lists, one for its body and one for a mesh's edges.
 * Compile records the lists from the stored mesh, text and colours; Render calls them, or emits
 * the geometry directly for labels, for a positive filter and while no body list exists. A list
 * keeps the old content until Compile runs again. The owner supplies material, texture, line width
 * and view. Recording, calling and deleting lists all need the view's GL context current.
 */
#include "widgets/gl/gl_part.h"

#include "geometry/extents.h"
#include "widgets/gl/gl_bar_body.h"
#include "widgets/gl/gl_component.h"
#include "widgets/gl/gl_view.h"

#include <GL/gl.h>

#include <cmath>

namespace kestrane {
namespace {

constexpr double kEdgeShade = 0.65;
constexpr double kEdgeLift = 0.25;
constexpr int kLabelVertices = 5;

// The lift rounds a fraction of 0.75 or more up, where floor alone would cut it: 9 gives 5.85 +
// 0.25 = 6.1 and so 6, while 200 gives 130.25 and so 130.
int Shade(int channel)
{
    return static_cast<int>(std::floor(channel * kEdgeShade + kEdgeLift));
}

// Zeroing the name makes a repeated call do nothing. With no compiled list no GL function is
// called, so a part that was never compiled can be destroyed without a context.
void DeleteList(std::int64_t& list)
{
    if (list > 0)
        glDeleteLists(static_cast<GLuint>(list), 1);
    list = 0;
}

/// Opens a new list and keeps minus its name until it is closed.
void BeginList(std::int64_t& list)
{
    DeleteList(list);
    const GLuint name = glGenLists(1);
    glNewList(name, GL_COMPILE);
    list = -static_cast<std::int64_t>(name);
}

void EndList(std::int64_t& list)
{
    if (list < 0)
        list = -list;
    glEndList();
}

bool IsCompiled(std::int64_t list)
{
    // The sign test comes first: a list still being recorded holds a negative value, which the
    // cast would turn into an unrelated large name.
    return list > 0 && glIsList(static_cast<GLuint>(list)) == GL_TRUE;
}

} // namespace

KtGLPart::KtGLPart(KtGLComponent* owner, int id) : owner_(owner), id_(id) {}

KtGLPart::~KtGLPart()
{
    DeleteLists();
}

bool KtGLPart::Remove()
{
    // After true the part is gone, so the caller must not use its pointer again.
    return owner_ && owner_->RemovePart(this);
}

void KtGLPart::SetColor(GlColor color, bool flat)
{
    color_ = color;
    flatColor_ = flat;
}

void KtGLPart::SetEdgeColor(std::optional<GlColor> color)
{
    // The shade is taken from color_ as it stands now, so SetColor has to run first; a later
    // SetColor leaves the edge colour as it was.
    edgeColor_ = color ? *color : MakeGlColor(Shade(RedOf(color_)), Shade(GreenOf(color_)), Shade(BlueOf(color_)));
}

GlColor KtGLPart::DisplayColor() const
{
    return state == gl_part_state::kGhost ? kGhostColor : color_;
}

void KtGLPart::SetMesh(const UcPolyFace& mesh)
{
    // The part's mesh is emptied before the append, so the argument must not be the part's own
    // mesh as GetMesh returns it.
    mesh_.Clear();
    mesh_.AppendMesh(mesh, kKeepFaceValue);
    kind = GlPartKind::Mesh;
    if (owner_) {
        const Extents box = kestrane::GetExtents(mesh.GetVertexList());
        if (!box.IsEmpty())
            owner_->SetBounds(box.min, box.max);
    }
}

void KtGLPart::SetBarBounds(const UcPoint& min, const UcPoint& max)
{
    barMinimum_ = min;
    barMaximum_ = max;
}

// Leaves min and max untouched when it returns false. A bar body has a box only once EmitBarBody
// or SetBarBounds has stored one, and two equal corners count as none.
bool KtGLPart::GetExtents(UcPoint& min, UcPoint& max) const
{
    const PointList& vertices = mesh_.GetVertexList();
    if ((kind == GlPartKind::Lines || kind == GlPartKind::Mesh) && !vertices.IsEmpty()) {
        const Extents box = kestrane::GetExtents(vertices);
        min = box.min;
        max = box.max;
        return true;
    }
    if (kind == GlPartKind::BarBody && barMinimum_ != barMaximum_) {
        min = barMinimum_;
        max = barMaximum_;
        return true;
    }
    return false;
}

void KtGLPart::BeginBodyList() { BeginList(bodyList_); }
void KtGLPart::EndBodyList() { EndList(bodyList_); }
void KtGLPart::BeginEdgeList() { BeginList(edgeList_); }
void KtGLPart::EndEdgeList() { EndList(edgeList_); }

void KtGLPart::DeleteLists()
{
    DeleteList(bodyList_);
    DeleteList(edgeList_);
}

bool KtGLPart::HasBodyList() const
{
    return IsCompiled(bodyList_);
}

void KtGLPart::Compile()
{
    BeginBodyList();
    // The owner's texture is put back after the geometry, so that this part's texture does not
    // stay set for what the owner draws next.
    const unsigned ownerTexture = owner_ ? owner_->GetTexture() : 0;
    if (owner_)
        owner_->SetTexture(texture);
    EmitGeometry();
    if (owner_)
        owner_->SetTexture(ownerTexture);
    // The body list must be closed before CompileEdges opens the edge list, because GL cannot
    // record one list inside another.
    EndBodyList();
    CompileEdges();
}

void KtGLPart::CompileEdges()
{
    // Deleting first drops the list of a part that is no longer a mesh or has lost its edges. The
    // test below takes the whole state, so 100, selected with edge mode 0, still gets an edge
    // list.
    DeleteList(edgeList_);
    if (kind != GlPartKind::Mesh || edgeState == gl_edges::kNone)
        return;
    std::vector<MeshEdge> edges;
    mesh_.CollectEdges(edges);
    BeginEdgeList();
    for (const MeshEdge& edge : edges) {
        if (edge.a >= 0 && edge.b >= 0)
            GLDrawLine(mesh_.GetVertex(edge.a), mesh_.GetVertex(edge.b));
    }
    EndEdgeList();
}

void KtGLPart::Render(int filter)
{
    if (state == gl_part_state::kHidden || (filter > 0 && filter != id_))
        return;
    // The name identifies the part in GL selection mode, the pass-through value in feedback mode;
    // both must be issued before the part's geometry.
    glLoadName(static_cast<GLuint>(id_));
    if (filter > 0)
        glPassThrough(static_cast<GLfloat>(id_));
    if (kind != GlPartKind::Labels && filter == kEdgePassFilter) {
        RenderEdges();
        return;
    }
    if (kind != GlPartKind::Labels && filter == 0 && HasBodyList()) {
        RenderBody();
        return;
    }
    // Reached by labels, by a positive filter and by a part without a body list. In the edge pass
    // the negative filter keeps labels from being drawn a second time.
    if (filter >= 0 && owner_) {
        owner_->ApplyPartMaterial(*this);
        EmitGeometry();
    }
}

void KtGLPart::RenderEdges()
{
    const float width = owner_ ? owner_->GetLineWidth() : 1.0F;
    // State 101 means selected (101 / 100 % 10 = 1) with edge mode 1. The doubled width is reset
    // after the call, so that it does not carry over to the next part.
    if (IsSelected()) {
        glLineWidth(2 * width);
        GLColorRef(kSelectedEdgeColor);
    } else {
        GLColorRef(edgeColor_);
        glLineWidth(width);
    }
    if (IsCompiled(edgeList_))
        glCallList(static_cast<GLuint>(edgeList_));
    if (IsSelected())
        glLineWidth(width);
}

void KtGLPart::RenderBody()
{
    const float width = owner_ ? owner_->GetLineWidth() : 1.0F;
    owner_->ApplyPartMaterial(*this);
    const bool offset = kind == GlPartKind::Mesh && edgeState != gl_edges::kNone;
    // Pushes the filled faces slightly back in depth, so that the edge lines lying exactly on them
    // win the depth test instead of flickering through.
    if (offset) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1, 1);
    }
    if (faceViewer && owner_->GetView()) {
        glPushMatrix();
        owner_->GetView()->AlignToView(anchor);
        glCallList(static_cast<GLuint>(bodyList_));
        glPopMatrix();
    } else if (EdgeMode() != gl_edges::kEdgesOnly) {
        if (kind == GlPartKind::BarBody && state == gl_part_state::kEmphasised)
            glLineWidth(2 * width);
        glCallList(static_cast<GLuint>(bodyList_));
    }
    glLineWidth(width);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void KtGLPart::EmitGeometry()
{
    // Runs both while a list is being recorded and in direct drawing, so what it issues has to
    // work in either case.
    switch (kind) {
    case GlPartKind::Text:
        EmitText();
        break;
    case GlPartKind::Labels:
        EmitLabels();
        break;
    case GlPartKind::Lines:
        EmitLines();
        break;
    case GlPartKind::Mesh:
        if (owner_)
            owner_->EmitMesh(mesh_.GetVertexList(), mesh_.GetFaceIndexList(), false);
        break;
    case GlPartKind::BarBody:
        EmitBarBody();
        break;
    }
}

void KtGLPart::EmitText()
{
    const PointList& v = mesh_.GetVertexList();
    if (!v.IsEmpty() && owner_ && owner_->GetView())
        owner_->GetView()->DrawBitmapTextRGB(text, v[0], 0, color_);
}

void KtGLPart::EmitLabels()
{
    KtGLView* view = owner_ ? owner_->GetView() : nullptr;
    const PointList& v = mesh_.GetVertexList();
    if (!view)
        return;
    GLColorRef(color_);
    const auto drawLabel = [&](int first, const QString& label) {
        // A label takes five vertices: the format (x the text height, y the keypad code), the
        // position, then the plane's origin, x point and y point.
        const UcPoint& format = v[first];
        view->DrawTextOnPlane(v[first + 1], v[first + 2], v[first + 3], v[first + 4], label, format.x,
                              static_cast<int>(format.y));
    };
    const int count = static_cast<int>(labels.size());
    // The labels count only if the vertices match them exactly: three labels need 15, and the
    // third starts at vertex 10. Otherwise the first five vertices place the single text.
    if (count > 0 && count * kLabelVertices == v.GetCount()) {
        for (int i = 0; i < count; ++i)
            drawLabel(i * kLabelVertices, labels[i]);
    } else if (v.GetCount() >= kLabelVertices) {
        drawLabel(0, text);
    }
}

void KtGLPart::EmitLines()
{
    const PointList& v = mesh_.GetVertexList();
    // Without faces the vertices form one line in their stored order, which takes at least two of
    // them.
    if (mesh_.GetFaceCount() > 0)
        GLDrawPolylines(v, mesh_.GetIntList(), color_);
    else if (v.GetCount() > 1)
        GLDrawPolyline(v, false, color_);
}

void KtGLPart::EmitBarBody()
{
    KtGLBarBody body(false);
    // A record that does not parse draws nothing and leaves the former bar bounds in place.
    if (!body.Parse(text))
        return;
    body.solid = owner_ && owner_->GetDrawType() == gl_draw::kSolid;
    body.Build(mesh_.GetVertexList(), mesh_.GetIntList(), mesh_.GetAngleList());
    // Storing the bounds here is what lets GetExtents answer for a bar body, so its geometry must
    // be emitted before its box is asked for.
    SetBarBounds(body.GetMinimum(), body.GetMaximum());
}

} // namespace kestrane
