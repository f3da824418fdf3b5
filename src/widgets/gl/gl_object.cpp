/*
 * Draws an object with fixed-function OpenGL and offers free functions that emit lines, colours
 * and materials directly. BeginDraw saves state and calls DrawPasses, which calls Draw once a
 * pass; Draw sets the pass state, then emits the geometry under the object's transform, either
 * directly or from a display list. Derived classes join in by overriding DrawPasses and
 * EmitGeometry. The colours in material_ reach OpenGL only when a pass begins, and the bounds grow
 * as faces are emitted.
 */
#include "widgets/gl/gl_object.h"

#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/space.h"

#include <GL/gl.h>

#include <algorithm>

namespace kestrane {
namespace {

constexpr GlColor kDefaultObjectColor = MakeGlColor(170, 170, 255);
constexpr int kFaceInts = 5;
// Serves both for comparing unit normals and for deciding that two points of a polyline coincide.
constexpr double kSmoothTolerance = 1e-6;

float Channel(int byte)
{
    return static_cast<float>(byte) / 255.0F;
}

void SetEnabled(GLenum cap, bool on)
{
    if (on)
        glEnable(cap);
    else
        glDisable(cap);
}

// Face corners count from 1, so number 1 is vertices[0].
UcPoint Corner(const PointList& vertices, int number)
{
    return vertices[number - 1];
}

/// The vertex normals of a smooth face point away from the box centre when the face looks away from it.
UcVector SmoothNormal(const UcPoint& centre, const UcPoint& vertex, bool outward)
{
    // The normal runs along the line between box centre and vertex, so it differs from corner to
    // corner and the lighting blends across the face.
    UcVector n = outward ? vertex - centre : centre - vertex;
    n.Normalize();
    return n;
}

// Compares the face normal with the direction from the centre to its foot on the face's plane.
// With the centre at the origin and a face on x = 10, the foot direction is (1, 0, 0): a normal of
// (1, 0, 0) gives true, and the reverse winding with (-1, 0, 0) gives false.
bool FacesAwayFromCentre(const UcPoint& centre, const UcPoint& c1, const UcPoint& c2, const UcPoint& c3)
{
    UcVector own = GetPlaneNormal(c1, c2, c3);
    const NearestPoint foot = DistanceToPlane(centre, own, c1);
    UcVector toFoot = foot.point - centre;
    toFoot.Normalize();
    own.Normalize();
    return toFoot.IsWithin(own, kSmoothTolerance);
}

} // namespace

KtGLObject::KtGLObject(KtGLView* view) : view_(view)
{
    SetColor(kDefaultObjectColor);
}

KtGLObject::~KtGLObject()
{
    // Zero is never a valid list name, so it marks an object without a list.
    if (displayList_ != 0)
        glDeleteLists(displayList_, 1);
}

void KtGLObject::SetMaterialColor(MaterialSlot slot, float r, float g, float b, float a)
{
    material_[static_cast<int>(slot)] = {r, g, b, a};
}

const std::array<float, 4>& KtGLObject::GetMaterialColor(MaterialSlot slot) const
{
    return material_[static_cast<int>(slot)];
}

// Derives all four slots from one colour, replacing what SetMaterialColor stored before. A red of
// 170 becomes 0.667 in the diffuse slot and 0.333 in the ambient one.
void KtGLObject::SetColor(GlColor color)
{
    const float r = Channel(RedOf(color));
    const float g = Channel(GreenOf(color));
    const float b = Channel(BlueOf(color));
    constexpr float kAlpha = 0.5F;
    SetMaterialColor(MaterialSlot::Ambient, r / 2, g / 2, b / 2, kAlpha);
    SetMaterialColor(MaterialSlot::Diffuse, r, g, b, kAlpha);
    SetMaterialColor(MaterialSlot::Specular, kAlpha - r, kAlpha - g, kAlpha - b, kAlpha);
    SetMaterialColor(MaterialSlot::Emission, 0, 0, 0, kAlpha);
}

void KtGLObject::SetTranslation(double x, double y, double z)
{
    // The values are narrowed to float, so GetTranslation can return slightly different numbers
    // from those passed in.
    translation_ = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

UcPoint KtGLObject::GetTranslation() const
{
    return {translation_[0], translation_[1], translation_[2]};
}

void KtGLObject::SetStipple(int factor, std::uint32_t pattern)
{
    stippleFactor_ = factor;
    stipplePattern_ = pattern;
}

void KtGLObject::SetBounds(const UcPoint& min, const UcPoint& max)
{
    minimum_ = min;
    maximum_ = max;
}

// The starting bounds are inverted (minimum 1e10, maximum -1e10), so the first point sets both
// ends.
void KtGLObject::UpdateBounds(double x, double y, double z)
{
    minimum_ = {std::min(minimum_.x, x), std::min(minimum_.y, y), std::min(minimum_.z, z)};
    maximum_ = {std::max(maximum_.x, x), std::max(maximum_.y, y), std::max(maximum_.z, z)};
}

float KtGLObject::GetSize() const
{
    // While the bounds are still inverted this gives a negative size, about -2e10.
    const UcPoint d = maximum_ - minimum_;
    return static_cast<float>(std::max({d.x, d.y, d.z}));
}

void KtGLObject::BeginDraw(int filter)
{
    // A hidden object leaves before any OpenGL state is touched.
    if (!visible_)
        return;
    const bool lighting = glIsEnabled(GL_LIGHTING) == GL_TRUE;
    const bool depth = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
    const bool cull = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
    // The query returns two values, the front mode and the back mode, which are restored
    // separately below.
    GLint polygonModes[2] = {GL_FILL, GL_FILL};
    glGetIntegerv(GL_POLYGON_MODE, polygonModes);

    if (mode_ == GlMode::Blended) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    if (stipplePattern_ != kSolidStipple)
        glEnable(GL_LINE_STIPPLE);
    glLineWidth(lineWidth_);
    glLineStipple(stippleFactor_, static_cast<GLushort>(stipplePattern_ & kSolidStipple));

    DrawPasses(filter);

    glPolygonMode(GL_FRONT, static_cast<GLenum>(polygonModes[0]));
    glPolygonMode(GL_BACK, static_cast<GLenum>(polygonModes[1]));
    SetEnabled(GL_LIGHTING, lighting);
    SetEnabled(GL_DEPTH_TEST, depth);
    SetEnabled(GL_CULL_FACE, cull);
}

void KtGLObject::DrawPasses(int filter)
{
    Draw(drawType_, filter, true);
    // In LinesOnly mode the first pass already draws lines, so no outline follows.
    if (outline_ && mode_ != GlMode::LinesOnly)
        Draw(gl_draw::kOutline, filter, true);
}

// kWireframe is not counted as a line pass here; KtGLComponent turns it into kOutline before
// calling Draw.
bool KtGLObject::IsLinePass(int type) const
{
    return type == gl_draw::kLines || type == gl_draw::kOutline;
}

void KtGLObject::SetPassState(int type)
{
    const auto& diffuse = GetMaterialColor(MaterialSlot::Diffuse);
    if (mode_ == GlMode::LinesOnly || IsLinePass(type)) {
        glDisable(GL_LIGHTING);
        glDisable(GL_CULL_FACE);
        // Only LinesOnly mode switches the depth test off; an outline pass in another mode keeps
        // the setting it finds.
        if (mode_ == GlMode::LinesOnly)
            glDisable(GL_DEPTH_TEST);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        glColor4fv(diffuse.data());
    } else {
        if (HasTexture()) {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, texture_);
        }
        SetEnabled(GL_LIGHTING, lighting_);
        SetEnabled(GL_DEPTH_TEST, depthTest_);
        SetEnabled(GL_CULL_FACE, cullFaces_);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        if (colorMaterial_) {
            glEnable(GL_COLOR_MATERIAL);
        } else {
            // Colour tracking must be off before the material is loaded, because while it is on
            // the current colour overrides the tracked material values.
            glDisable(GL_COLOR_MATERIAL);
            glMaterialfv(GL_FRONT, GL_AMBIENT, GetMaterialColor(MaterialSlot::Ambient).data());
            glMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse.data());
            glMaterialfv(GL_FRONT, GL_SPECULAR, GetMaterialColor(MaterialSlot::Specular).data());
            glMaterialfv(GL_FRONT, GL_EMISSION, GetMaterialColor(MaterialSlot::Emission).data());
            glMateriali(GL_FRONT, GL_SHININESS, shininess_);
        }
    }
    // Comes after the general setup so that its settings win over those made above.
    if (type == gl_draw::kFlat) {
        glDisable(GL_LIGHTING);
        glEnable(GL_CULL_FACE);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glDisable(GL_COLOR_MATERIAL);
        glMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse.data());
    }
}

void KtGLObject::Draw(int type, int filter, bool translate)
{
    SetPassState(type);
    EmitTransformed(filter, translate);
    // The texture was enabled before EmitTransformed pushed the attributes, so the pop there does
    // not switch it off.
    if (HasTexture())
        glDisable(GL_TEXTURE_2D);
}

void KtGLObject::EmitTransformed(int filter, bool translate)
{
    glPushMatrix();
    if (translate)
        glTranslatef(translation_[0], translation_[1], translation_[2]);
    // OpenGL applies the last call to the vertices first: they turn about x, then y, then z, and
    // are translated at the end.
    glRotatef(rotation_[2], 0, 0, 1);
    glRotatef(rotation_[1], 0, 1, 0);
    glRotatef(rotation_[0], 1, 0, 0);
    // Colours, materials and enables changed while emitting are undone by the pop, so they do not
    // leak into the next pass.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    // Immediate drawing passes 0 and drops the filter. Otherwise the list is used only when it
    // exists and the filter is 0; a filtered draw emits its geometry directly.
    if (immediate_ || !useList_)
        EmitGeometry(0);
    else if (filter != 0 || glIsList(displayList_) != GL_TRUE)
        EmitGeometry(filter);
    else
        CallList();
    glPopAttrib();
    glPopMatrix();
}

void KtGLObject::CallList()
{
    glCallList(displayList_);
}

void KtGLObject::EmitMesh(const PointList& vertices, const UcArrayTemplate<int>& faces, bool faceColors)
{
    EmitFaces(vertices, faces, faceColors, false);
}

void KtGLObject::EmitFaces(const PointList& vertices, const UcArrayTemplate<int>& faces, bool faceColors,
                           bool hideFlatEdges)
{
    const Extents box = GetExtents(vertices);
    const UcPoint centre = box.Center();
    // Hiding flat edges also turns texture coordinates off.
    const bool textured = !hideFlatEdges && HasTexture();
    const double spanX = box.max.x - box.min.x;
    const double spanY = box.max.y - box.min.y;
    static constexpr std::array<std::array<float, 2>, 4> kSideTexture{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

    for (int at = 0; at + kFaceInts <= faces.GetCount(); at += kFaceInts) {
        const std::array<int, 4> numbers{faces[at], faces[at + 1], faces[at + 2], faces[at + 3]};
        const int value = faces[at + 4];
        std::array<UcPoint, 4> c;
        for (int k = 0; k < 4; ++k)
            c[k] = Corner(vertices, numbers[k]);
        // The heights are compared exactly, so a face with the slightest slope counts as not
        // horizontal. For a triangle the fourth corner repeats the first and does not affect the
        // result.
        const bool horizontal = c[0].z == c[1].z && c[1].z == c[2].z && c[2].z == c[3].z;
        const bool triangle = numbers[3] == numbers[0];
        const int cornerCount = triangle ? 3 : 4;
        if (faceColors)
            GLColorRef(static_cast<GlColor>(value));
        const UcVector normal = GetPlaneNormal(c[0], c[1], c[2]);
        const bool smooth = value == kSmoothFaceValue && !horizontal;
        const bool outward = smooth && FacesAwayFromCentre(centre, c[0], c[1], c[2]);

        glBegin(triangle ? GL_TRIANGLES : GL_QUADS);
        glNormal3d(normal.x, normal.y, normal.z);
        for (int k = 0; k < cornerCount; ++k) {
            // Edge flags matter only when polygons are drawn as lines; there they drop the
            // outlines of horizontal faces.
            glEdgeFlag(hideFlatEdges && horizontal ? GL_FALSE : GL_TRUE);
            if (textured && horizontal) {
                // Horizontal faces share one image stretched over the box: with x running from 0
                // to 4000, a corner at x = 1000 gets 0.25. A box without width gives 0 instead of
                // a division by zero. Other faces each take the whole image.
                glTexCoord2f(spanX > 0 ? static_cast<float>((c[k].x - box.min.x) / spanX) : 0.0F,
                             spanY > 0 ? static_cast<float>((c[k].y - box.min.y) / spanY) : 0.0F);
            } else if (textured) {
                glTexCoord2f(kSideTexture[k][0], kSideTexture[k][1]);
            }
            if (smooth) {
                const UcVector n = SmoothNormal(centre, c[k], outward);
                glNormal3d(n.x, n.y, n.z);
            }
            glVertex3d(c[k].x, c[k].y, c[k].z);
        }
        glEnd();
        // Heights below zero count as zero: corners at z = -50 and z = 200 extend the bounds to 0
        // and 200. The object's translation and rotation are not included.
        for (int k = 0; k < cornerCount; ++k)
            UpdateBounds(c[k].x, c[k].y, std::max(c[k].z, 0.0));
    }
}

void GLColorMaterial(bool on)
{
    SetEnabled(GL_COLOR_MATERIAL, on);
}

void GLColorRef(GlColor color)
{
    // Setting three components makes the current alpha 1.
    glColor3ub(static_cast<GLubyte>(RedOf(color)), static_cast<GLubyte>(GreenOf(color)),
               static_cast<GLubyte>(BlueOf(color)));
}

// Writes straight to OpenGL and leaves the colours stored in an object's material_ unchanged.
void GLMaterialFromColor(GlColor color, std::int16_t shininess)
{
    const float r = Channel(RedOf(color));
    const float g = Channel(GreenOf(color));
    const float b = Channel(BlueOf(color));
    const std::array<float, 4> ambient{r / 2, g / 2, b / 2, 1};
    const std::array<float, 4> diffuse{r, g, b, 0.5F};
    const std::array<float, 4> emission{0, 0, 0, 1};
    glMaterialfv(GL_FRONT, GL_AMBIENT, ambient.data());
    glMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse.data());
    glMaterialfv(GL_FRONT, GL_SPECULAR, ambient.data());
    glMaterialfv(GL_FRONT, GL_EMISSION, emission.data());
    glMateriali(GL_FRONT, GL_SHININESS, shininess);
}

void GLDrawLine(const UcPoint& from, const UcPoint& to, std::optional<GlColor> color)
{
    if (color)
        GLColorRef(*color);
    glBegin(GL_LINES);
    glVertex3d(from.x, from.y, from.z);
    glVertex3d(to.x, to.y, to.z);
    glEnd();
}

void GLDrawPolyline(const PointList& points, bool closed, std::optional<GlColor> color)
{
    int count = points.GetCount();
    // Five points whose last equals the first become a loop of four. Two coinciding points are
    // left alone, since at least three are needed.
    if (count >= 3 && points[0].IsWithin(points[count - 1], kSmoothTolerance)) {
        --count;
        closed = true;
    }
    if (count < 2)
        return;
    if (color)
        GLColorRef(*color);
    glBegin(closed ? GL_LINE_LOOP : GL_LINE_STRIP);
    for (int i = 0; i < count; ++i)
        glVertex3d(points[i].x, points[i].y, points[i].z);
    glEnd();
}

void GLDrawPolylines(const PointList& points, const UcArrayTemplate<int>& counts, std::optional<GlColor> color)
{
    // An empty list of counts also passes this test, and the points are then taken two by two; an
    // odd last point is not drawn.
    const bool pairs = std::all_of(counts.begin(), counts.end(), [](int n) { return n == 2; });
    if (pairs) {
        if (color)
            GLColorRef(*color);
        glBegin(GL_LINES);
        for (int i = 0; i + 1 < points.GetCount(); i += 2) {
            glVertex3d(points[i].x, points[i].y, points[i].z);
            glVertex3d(points[i + 1].x, points[i + 1].y, points[i + 1].z);
        }
        glEnd();
        return;
    }
    // The position carries on from strip to strip: counts 3 and 2 take points 0 to 2, then 3 and
    // 4. Counts that ask for more points than exist stop at the last one.
    int at = 0;
    for (int n : counts) {
        glBegin(GL_LINE_STRIP);
        if (color)
            GLColorRef(*color);
        for (int k = 0; k < n && at < points.GetCount(); ++k, ++at)
            glVertex3d(points[at].x, points[at].y, points[at].z);
        glEnd();
    }
}

} // namespace kestrane
