/// The base of what the 3-D model view draws with fixed-function OpenGL: material, colour, drawing mode, line
/// stipple and width, texture, a transform and an optional display list, drawn in a fill and an outline pass.
/// Also the immediate-mode emitters that the view's parts use. Millimetres and degrees; the view's context must
/// be current.
#pragma once

#include "geometry/point_list.h"
#include "widgets/gl/gl_color.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kestrane {

class KtGLView;

/// How an object is drawn.
enum class GlMode : std::int16_t { Normal = 0, LinesOnly = 1, Blended = 2 };

/// The pass that `KtGLObject::Draw` makes. The numbers are stored as a component's draw type.
namespace gl_draw {
inline constexpr int kLines = 1;
inline constexpr int kFlat = 2;
inline constexpr int kOutline = 3;
inline constexpr int kSolid = 4;
inline constexpr int kWireframe = 5;
} // namespace gl_draw

/// The face value that asks for smooth vertex normals on a face that is not horizontal.
inline constexpr int kSmoothFaceValue = -999;
inline constexpr std::uint32_t kSolidStipple = 0xFFFF;

/// The four colours of a material.
enum class MaterialSlot { Ambient = 0, Diffuse = 1, Specular = 2, Emission = 3 };

class KtGLObject {
public:
    explicit KtGLObject(KtGLView* view);
    virtual ~KtGLObject();
    KtGLObject(const KtGLObject&) = delete;
    KtGLObject& operator=(const KtGLObject&) = delete;

    /// Saves the enables and polygon modes, sets blending, stipple and width, draws the passes and restores.
    virtual void BeginDraw(int filter);
    /// The fill pass, then the outline pass when asked for.
    virtual void DrawPasses(int filter);
    /// One pass of the given type.
    virtual void Draw(int type, int filter, bool translate);
    virtual bool IsDrawable() const { return true; }
    virtual void EmitGeometry(int /*filter*/) {}
    virtual void CallList();
    /// Compiles what the object's parts draw; the base has none.
    virtual void DrawParts() {}
    /// The largest extent of what the object emitted.
    virtual float GetSize() const;

    void SetMaterialColor(MaterialSlot slot, float r, float g, float b, float a);
    const std::array<float, 4>& GetMaterialColor(MaterialSlot slot) const;
    void SetColor(GlColor color);
    void SetTranslation(double x, double y, double z);
    UcPoint GetTranslation() const;
    void SetMode(GlMode mode) { mode_ = mode; }
    GlMode GetMode() const { return mode_; }
    bool HasTexture() const { return texture_ != 0 && mode_ != GlMode::LinesOnly; }
    void SetTexture(unsigned texture) { texture_ = texture; }
    unsigned GetTexture() const { return texture_; }
    void SetOutline(bool outline) { outline_ = outline; }
    void SetStipple(int factor, std::uint32_t pattern);
    void SetLineWidth(float width) { lineWidth_ = width; }
    float GetLineWidth() const { return lineWidth_; }
    void SetDrawType(int type) { drawType_ = type; }
    int GetDrawType() const { return drawType_; }
    void SetVisible(bool visible) { visible_ = visible; }
    bool IsVisible() const { return visible_; }
    void SetImmediate(bool immediate) { immediate_ = immediate; }
    void SetCullFaces(bool on) { cullFaces_ = on; }

    void SetBounds(const UcPoint& min, const UcPoint& max);
    void UpdateBounds(double x, double y, double z);
    const UcPoint& GetMinimum() const { return minimum_; }
    const UcPoint& GetMaximum() const { return maximum_; }

    /// The faces with normals and edge flags; texture coordinates when the object has a texture.
    void EmitMesh(const PointList& vertices, const UcArrayTemplate<int>& faces, bool faceColors);
    /// Five ints a face: corners c1..c4 (1-based, c4 = c1 for a triangle) and a colour or `kSmoothFaceValue`.
    /// A bad corner number is a fault; an incomplete last group is ignored.
    void EmitFaces(const PointList& vertices, const UcArrayTemplate<int>& faces, bool faceColors,
                   bool hideFlatEdges);

    KtGLView* GetView() const { return view_; }

protected:
    bool IsLinePass(int type) const;

private:
    void SetPassState(int type);
    void EmitTransformed(int filter, bool translate);

    bool outline_ = false;
    GlMode mode_ = GlMode::Normal;
    std::int16_t shininess_ = 64;
    std::array<std::array<float, 4>, 4> material_{};
    std::array<float, 3> rotation_{};
    std::array<float, 3> translation_{};
    int stippleFactor_ = 1;
    std::uint32_t stipplePattern_ = kSolidStipple;
    float lineWidth_ = 1.0F;
    unsigned texture_ = 0;
    int drawType_ = gl_draw::kSolid;
    bool visible_ = true;
    unsigned displayList_ = 0;
    bool useList_ = true;
    bool immediate_ = false;
    bool cullFaces_ = true;
    bool colorMaterial_ = false;
    bool lighting_ = true;
    bool depthTest_ = true;
    UcPoint maximum_{-1e10, -1e10, -1e10};
    UcPoint minimum_{1e10, 1e10, 1e10};
    KtGLView* view_;
};

void GLColorMaterial(bool on);
void GLColorRef(GlColor color);
/// The front material of a colour: ambient and specular at half, diffuse with alpha 0.5.
void GLMaterialFromColor(GlColor color, std::int16_t shininess);
void GLDrawLine(const UcPoint& from, const UcPoint& to, std::optional<GlColor> color = {});
/// A closing point equal to the first closes the line instead of being drawn twice.
void GLDrawPolyline(const PointList& points, bool closed, std::optional<GlColor> color = {});
/// Pairs when every count is 2 (or there are none), else one strip a count.
void GLDrawPolylines(const PointList& points, const UcArrayTemplate<int>& counts,
                     std::optional<GlColor> color = {});

} // namespace kestrane
