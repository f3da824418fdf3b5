/*
 * Owns the model's component layers and shows them with a parallel projection. Rebuild compiles
 * the components, measures them, centres them with one shared translation and sets the view size;
 * paintGL then sets projection, light and rotation, in that order, and draws the layers in list
 * order. Mouse and wheel events change only the angles, pan and zoom and schedule a repaint. The
 * rotation is kept in viewMatrix_ outside GL, so that points can be projected without a context.
 * The glyph lists are built in initializeGL and, like the parts' lists, must be deleted with the
 * context current.
 */
#include "widgets/gl/gl_view.h"

#include "geometry/extents.h"
#include "geometry/space.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QPainterPath>
#include <QSurfaceFormat>
#include <QWheelEvent>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

// One display list and one advance for each value of a byte, so this has to equal the size of
// charWidths_ and outlineAdvances_.
constexpr int kFontBytes = 256;
constexpr int kFirstPrintable = 32;
constexpr int kBitmapFontPixels = 13;
constexpr int kOutlineFontPixels = 100;
/// The outline glyphs are drawn this many times their height, as the text height asks.
constexpr double kOutlineScale = 1.55;
// Degrees of rotation for a pixel of drag: 90 pixels turn the model by 45 degrees.
constexpr float kTurnPerPixel = 0.5F;
constexpr double kZoomStep = 1.1;
constexpr double kWheelNotch = 120.0;
/// A left button that moves less than this many pixels clicks rather than turns.
constexpr int kClickSlop = 3;
// The near and far planes lie this many view sizes before and behind the origin; a view size of
// 1000 gives -20000 to 20000.
constexpr float kDepthRange = 20.0F;
constexpr std::array<float, 4> kBackground{0.16F, 0.17F, 0.20F, 1.0F};
// The last value, 0, makes this a direction rather than a place, so the light falls at the same
// angle on the whole model.
constexpr std::array<float, 4> kLightPosition{0.3F, 0.5F, 1.0F, 0.0F};
constexpr std::array<float, 4> kLightDiffuse{0.85F, 0.85F, 0.85F, 1.0F};
constexpr std::array<float, 4> kLightAmbient{0.35F, 0.35F, 0.35F, 1.0F};

double Degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// Display lists, glBegin and the matrix stack, on which the drawing here rests, do not exist in a
// core profile, hence the compatibility profile.
QSurfaceFormat CompatibilityFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);
    return format;
}

/// The column of a keypad code: -1 left, 0 centre, 1 right.
int KeypadColumn(int align)
{
    // Keys 1, 4 and 7 leave 1, keys 2, 5 and 8 leave 2, and keys 3, 6 and 9 leave 0. Code 0 also
    // leaves 0 and so falls into the right column.
    switch (align % 3) {
    case 1:
        return -1;
    case 2:
        return 0;
    default:
        return 1;
    }
}

} // namespace

KtGLView::KtGLView(QWidget* parent) : QOpenGLWidget(parent)
{
    setFormat(CompatibilityFormat());
    setFocusPolicy(Qt::StrongFocus);
    // Fills the matrix from the default angles, so that ModelToWindow and GetViewAxes work before
    // the widget is first shown.
    UpdateViewMatrix();
}

bool KtGLView::CanShow()
{
    // The window systems that draw into memory only have no OpenGL surface for a widget.
    static const QStringList kWithoutSurfaces{u"offscreen"_s, u"minimal"_s, u"vnc"_s};
    return !kWithoutSurfaces.contains(QGuiApplication::platformName());
}

KtGLView::~KtGLView()
{
    // A view that was never shown has no context, hence no fonts or compiled lists to delete.
    if (!context()) {
        components_.clear();
        return;
    }
    makeCurrent();
    // Cleared here rather than by the member's own destruction, which would come after
    // doneCurrent, when the parts could no longer delete their lists.
    components_.clear();
    DeleteFonts();
    doneCurrent();
}

bool KtGLView::MakeCurrent()
{
    makeCurrent();
    return context() != nullptr && context()->isValid();
}

void KtGLView::ReleaseCurrent()
{
    doneCurrent();
}

void KtGLView::Invalidate(bool /*erase*/)
{
    update();
}

void KtGLView::ResetView(float size)
{
    // A size of zero or less keeps the present one, so the projection never gets an empty range.
    // The angles are not reset.
    viewSize_ = size > 0 ? size : viewSize_;
    viewScale_ = 1.0F;
    panX_ = 0;
    panY_ = 0;
    zoom_ = 1.0F;
    Invalidate(true);
}

void KtGLView::ResetViewKeepSize()
{
    ResetView(viewSize_);
}

void KtGLView::ResetAndRedraw()
{
    ResetViewKeepSize();
    Invalidate(false);
}

void KtGLView::SetViewAngles(float tilt, float turn)
{
    tilt_ = tilt;
    turn_ = turn;
    UpdateViewMatrix();
    Invalidate(false);
}

// Has to follow every change of tilt_ or turn_, because painting and projection read only the
// matrix. With a tilt of -60 the model's z axis maps to (0, 0.87, 0.5): up the screen and partly
// towards the viewer.
void KtGLView::UpdateViewMatrix()
{
    // The rotation part of the model-view matrix, composed here so that it is known without a context.
    const double t = tilt_ * std::numbers::pi / 180.0;
    const double r = turn_ * std::numbers::pi / 180.0;
    const double ct = std::cos(t), st = std::sin(t), cr = std::cos(r), sr = std::sin(r);
    // Rx(tilt) * Rz(turn), column order.
    const std::array<double, 16> m{cr,       ct * sr, st * sr, 0, -sr, ct * cr, st * cr, 0,
                                   0,        -st,     ct,      0, 0,   0,       0,       1};
    std::transform(m.begin(), m.end(), viewMatrix_.begin(), [](double v) { return static_cast<float>(v); });
}

// Uses the GL matrices as they stand at the call and adds no model offset, unlike ModelToWindow.
QPoint KtGLView::ProjectToWindow(float x, float y, float z) const
{
    std::array<GLint, 4> viewport{};
    std::array<GLdouble, 16> model{};
    std::array<GLdouble, 16> projection{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    glGetDoublev(GL_MODELVIEW_MATRIX, model.data());
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    GLdouble wx = 0, wy = 0, wz = 0;
    gluProject(x, y, z, model.data(), projection.data(), viewport.data(), &wx, &wy, &wz);
    // The viewport counts device pixels; the window point is in the widget's own.
    const double ratio = devicePixelRatioF();
    // GL counts y from the bottom, the widget from the top. With a viewport 800 high, wy 200 and a
    // ratio of 2, y becomes (800 - 200) / 2 = 300.
    return {static_cast<int>(wx / ratio), static_cast<int>((viewport[3] - wy) / ratio)};
}

QPoint KtGLView::ProjectPoint(const UcPoint& p) const
{
    return ProjectToWindow(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
}

QPoint KtGLView::ModelToWindow(const UcPoint& p) const
{
    const UcPoint q = p + GetModelOffset();
    const auto& m = viewMatrix_;
    // The model-view matrix is column-major; only its rotation is set.
    const double vx = m[0] * q.x + m[4] * q.y + m[8] * q.z;
    const double vy = m[1] * q.x + m[5] * q.y + m[9] * q.z;
    const double w = std::max(width(), 1);
    const double h = std::max(height(), 1);
    // This arithmetic mirrors the glOrtho bounds in SetUpProjection; change both together, or
    // picked points drift from the drawn ones. With half = 500 and a height of 500 pixels, vy =
    // 250 gives ndcY 0.5 and a y of 125.
    const double half = viewSize_ / 2.0 * viewScale_ / zoom_;
    const double ndcX = (vx + panX_) / (half * w / h);
    const double ndcY = (vy + panY_) / half;
    return {static_cast<int>(std::lround((ndcX + 1) / 2 * w)), static_cast<int>(std::lround((1 - ndcY) / 2 * h))};
}

UcPoint KtGLView::GetModelOffset() const
{
    // The first component can stand for the whole model because Rebuild gives all of them the same
    // translation.
    return components_.empty() ? UcPoint() : components_.front()->GetTranslation();
}

KtGLComponent* KtGLView::FindComponent(std::int64_t key) const
{
    const auto found =
        std::ranges::find_if(components_, [key](const auto& component) { return component->viewKey == key; });
    // With duplicate keys the component that comes first in the list wins.
    return found != components_.end() ? found->get() : nullptr;
}

KtGLComponent* KtGLView::GetComponent(std::int64_t key)
{
    if (KtGLComponent* found = FindComponent(key))
        return found;
    KtGLComponent* made = CreateComponent();
    made->viewKey = key;
    return made;
}

bool KtGLView::RemoveComponent(const KtGLComponent* component)
{
    const auto found =
        std::ranges::find_if(components_, [component](const auto& owned) { return owned.get() == component; });
    if (found == components_.end())
        return false;
    // Cleared so that AddPart does not go on comparing with the address of a destroyed component.
    if (reserved_ == component)
        reserved_ = nullptr;
    // Destroying the component destroys its parts, which delete their display lists and so need
    // the context. Without a context the removal still goes ahead.
    const bool current = context() != nullptr && MakeCurrent();
    components_.erase(found);
    if (current)
        ReleaseCurrent();
    return true;
}

KtGLComponent* KtGLView::CreateComponent()
{
    // The list holds pointers, so a component keeps its address when the vector grows and callers
    // may hold on to the result until it is removed.
    components_.push_back(std::make_unique<KtGLComponent>(this));
    return components_.back().get();
}

KtGLPart* KtGLView::AddPart(KtGLComponent* component, int id)
{
    if (!component) {
        // If the reserved component is the only one, a new component is made rather than the
        // reserved one used.
        const auto found = std::find_if(components_.begin(), components_.end(),
                                        [this](const auto& c) { return c.get() != reserved_; });
        component = found != components_.end() ? found->get() : CreateComponent();
    }
    return component->AddPart(id);
}

int KtGLView::NextPartId() const
{
    // Starting from 0 makes the first id 1 and keeps ids positive, as the positive filter of
    // KtGLPart::Render requires. Gaps are not refilled: ids 1, 2 and 7 give 8.
    int largest = 0;
    for (const auto& component : components_)
        for (const auto& part : component->Parts())
            largest = std::max(largest, part->GetId());
    return largest + 1;
}

void KtGLView::Rebuild()
{
    MakeCurrent();
    Extents box;
    for (const auto& component : components_) {
        // The old offset is removed before drawing and measuring. DrawParts has to come before
        // GetExtents, because a bar body learns its bounds only when its geometry is emitted.
        component->SetTranslation(0, 0, 0);
        component->DrawParts();
        UcPoint min;
        UcPoint max;
        if (component->GetExtents(min, max)) {
            UpdateExtents(box, min);
            UpdateExtents(box, max);
        }
    }
    if (!box.IsEmpty()) {
        const UcPoint centre = box.Center();
        for (const auto& component : components_)
            component->SetTranslation(-centre.x, -centre.y, -centre.z);
        // The box diagonal becomes the height of the view, so the model fits that height however
        // it is turned: a box of 3000 x 4000 x 0 gives 5000.
        ResetView(static_cast<float>((box.max - box.min).Length()));
    }
    ResetAndRedraw();
    ReleaseCurrent();
}

void KtGLView::GetViewAxes(UcPoint& right, UcPoint& up) const
{
    // The inverse of a rotation is its transpose, so the matrix rows, read with a step of 4, are
    // the model directions that show as right and up.
    const auto& m = viewMatrix_;
    right = {m[0], m[4], m[8]};
    up = {m[1], m[5], m[9]};
}

void KtGLView::AlignToView(const UcPoint& anchor) const
{
    UcPoint right;
    UcPoint up;
    GetViewAxes(right, up);
    // The anchor serves only as the origin of the three points; the turns below are about the
    // current origin. They change the current matrix, so the caller has to push it before and pop
    // it after.
    const UcPoint angles = GetPlaneAngles(anchor, anchor + right, anchor + up);
    glRotated(Degrees(angles.z), 0, 0, 1);
    glRotated(Degrees(angles.y), 0, 1, 0);
    glRotated(Degrees(angles.x), 1, 0, 0);
}

QByteArray KtGLView::ToFontBytes(const QString& text)
{
    // Latin-1 codes equal the first 256 Unicode values, from which the font builders make their
    // glyphs, so a byte selects its own character's list. Other characters cannot be represented.
    return text.toLatin1();
}

void KtGLView::CallTextLists(const QByteArray& text, unsigned base) const
{
    const bool lighting = glIsEnabled(GL_LIGHTING) == GL_TRUE;
    glDisable(GL_LIGHTING);
    // Saves the list base, which glListBase replaces. GL then calls list base + byte for each
    // byte, so an A, byte 65, runs list base + 65. The matrix is saved as well because the outline
    // glyphs move it along.
    glPushAttrib(GL_LIST_BIT);
    glListBase(base);
    glPushMatrix();
    glCallLists(static_cast<GLsizei>(text.size()), GL_UNSIGNED_BYTE, text.constData());
    glPopMatrix();
    glPopAttrib();
    if (lighting)
        glEnable(GL_LIGHTING);
}

double KtGLView::OutlineTextWidth(const QByteArray& text, double height) const
{
    double width = 0;
    for (char c : text)
        width += outlineAdvances_[static_cast<unsigned char>(c)];
    // Height 0 asks for the plain width in ems. Otherwise advances adding up to 2 ems at height 10
    // give 2 * 15.5 = 31.
    return width * (height != 0 ? height * kOutlineScale : 1.0);
}

void KtGLView::DrawOutlineText(const QString& text, int align) const
{
    if (outlineTextBase_ == 0)
        return;
    const QByteArray bytes = ToFontBytes(text);
    const bool lighting = glIsEnabled(GL_LIGHTING) == GL_TRUE;
    glDisable(GL_LIGHTING);
    // The width is in ems because the caller has already scaled the matrix; the shift therefore
    // scales together with the glyphs.
    const double width = OutlineTextWidth(bytes, 0);
    glPushAttrib(GL_LIST_BIT);
    glPushMatrix();
    if (align == 0)
        glTranslated(-width / 2, 0, 0);
    else if (align > 0)
        glTranslated(-width, 0, 0);
    CallTextLists(bytes, outlineTextBase_);
    glPopMatrix();
    glPopAttrib();
    if (lighting)
        glEnable(GL_LIGHTING);
}

void KtGLView::DrawText3D(UcPoint position, double ax, double ay, double az, const QString& text, double height,
                          int align) const
{
    // Rotating a point one unit above the position yields the text's own up direction, from which
    // the vertical alignment is measured.
    const UcPoint up = RotateXYZ(position, position + UcPoint(0, 1, 0), UcPoint(ax, ay, az));
    UcVector down = position - up;
    down.Normalize();
    // The glyphs stand on their baseline, so codes 4 to 6 lower it by half the height and 7 to 9
    // by all of it. At height 10, code 8 puts the baseline 10 below the position, which then lies
    // at the top of the text.
    if (align >= 4 && align <= 6)
        position = position + down * (height / 2);
    else if (align >= 7 && align <= 9)
        position = position + down * height;
    glPushMatrix();
    glTranslated(position.x, position.y, position.z);
    // The factor is the same on the three axes, so scaling before the rotations does not distort
    // the text.
    const double scale = height * kOutlineScale;
    glScaled(scale, scale, scale);
    glRotated(Degrees(az), 0, 0, 1);
    glRotated(Degrees(ay), 0, 1, 0);
    glRotated(Degrees(ax), 1, 0, 0);
    DrawOutlineText(text, KeypadColumn(align));
    glPopMatrix();
}

void KtGLView::DrawTextOnPlane(const UcPoint& position, const UcPoint& origin, const UcPoint& xPoint,
                               const UcPoint& yPoint, const QString& text, double height, int align) const
{
    const UcPoint angles = GetPlaneAngles(origin, xPoint, yPoint);
    DrawText3D(position, angles.x, angles.y, angles.z, text, height, align);
}

void KtGLView::DrawBitmapText(const QString& text, float x, float y, float z, int align, float r, float g,
                              float b, float a) const
{
    if (bitmapTextBase_ == 0 || !bitmapFontReady_)
        return;
    const QByteArray bytes = ToFontBytes(text);
    int width = 0;
    for (char c : bytes)
        width += charWidths_[static_cast<unsigned char>(c)];
    // Here the remainder is used directly: 1 starts the text at the point, 2 centres it, 0 ends it
    // there. For a width of 40 and a font height of 16, code 5 shifts by -20 and -8 pixels.
    const int column = align % 3;
    const float dx = column == 0 ? static_cast<float>(-width) : column == 2 ? -width / 2.0F : 0.0F;
    const float dy = align < 4 ? 0.0F : align > 6 ? static_cast<float>(-charHeight_) : -charHeight_ / 2.0F;
    // The colour has to be set before glRasterPos3f, because GL fixes the colour of bitmaps when
    // the raster position is set.
    glColor4f(r, g, b, a);
    glRasterPos3f(x, y, z);
    // An empty bitmap draws nothing but moves the raster position by whole or partial pixels,
    // which keeps the alignment independent of zoom and rotation.
    glBitmap(0, 0, 0, 0, dx, dy, nullptr);
    CallTextLists(bytes, bitmapTextBase_);
}

void KtGLView::DrawBitmapTextRGB(const QString& text, const UcPoint& position, int align, GlColor color) const
{
    if (bitmapTextBase_ == 0)
        return;
    DrawBitmapText(text, static_cast<float>(position.x), static_cast<float>(position.y),
                   static_cast<float>(position.z), align, RedOf(color) / 255.0F, GreenOf(color) / 255.0F,
                   BlueOf(color) / 255.0F, 1.0F);
}

void KtGLView::BuildBitmapFont()
{
    QFont font = this->font();
    font.setPixelSize(kBitmapFontPixels);
    const QFontMetrics metrics(font);
    charHeight_ = metrics.height();
    bitmapTextBase_ = glGenLists(kFontBytes);
    // QImage pads its rows to 4 bytes, and GL must read them with the same alignment or the glyphs
    // come out sheared.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (int byte = 0; byte < kFontBytes; ++byte) {
        const QChar ch(static_cast<char16_t>(byte));
        const int advance = byte < kFirstPrintable ? 0 : metrics.horizontalAdvance(ch);
        charWidths_[static_cast<std::size_t>(byte)] = advance;
        // At least one pixel wide, because an image of width 0 would be null. A character without
        // advance thus gets a blank bitmap that does not move the raster position.
        QImage glyph(std::max(advance, 1), charHeight_, QImage::Format_Mono);
        glyph.fill(0);
        if (advance > 0) {
            QPainter painter(&glyph);
            painter.setFont(font);
            painter.setPen(Qt::color1);
            painter.drawText(0, metrics.ascent(), QString(ch));
        }
        // GL reads bitmap rows from the bottom up, QImage stores them from the top down.
        const QImage rows = glyph.mirrored();
        glNewList(bitmapTextBase_ + static_cast<unsigned>(byte), GL_COMPILE);
        // The descent as y origin puts the baseline on the raster position. GL copies the bits
        // while the list is recorded, so the image may go out of scope afterwards.
        glBitmap(rows.width(), rows.height(), 0, static_cast<float>(metrics.descent()),
                 static_cast<float>(advance), 0, rows.constBits());
        glEndList();
    }
    bitmapFontReady_ = true;
}

void KtGLView::BuildOutlineFont()
{
    QFont font = this->font();
    font.setPixelSize(kOutlineFontPixels);
    const QFontMetricsF metrics(font);
    // Glyphs in units of the font's em; a text is drawn 1.55 ems per unit of its height, so that its
    // capitals stand about one height tall.
    const double unit = kOutlineFontPixels;
    outlineTextBase_ = glGenLists(kFontBytes);
    for (int byte = 0; byte < kFontBytes; ++byte) {
        const QChar ch(static_cast<char16_t>(byte));
        const double advance = byte < kFirstPrintable ? 0 : metrics.horizontalAdvance(ch);
        outlineAdvances_[static_cast<std::size_t>(byte)] = static_cast<float>(advance / unit);
        QPainterPath path;
        if (advance > 0)
            path.addText(0, 0, font, QString(ch));
        glNewList(outlineTextBase_ + static_cast<unsigned>(byte), GL_COMPILE);
        for (const QPolygonF& loop : path.toSubpathPolygons()) {
            glBegin(GL_LINE_LOOP);
            // Qt's y axis points down and GL's up, hence the minus sign.
            for (const QPointF& p : loop)
                glVertex2d(p.x() / unit, -p.y() / unit);
            glEnd();
        }
        // Moves the origin to the end of the glyph, so that the next list called draws beside it.
        // A space has no loops but still advances.
        glTranslated(advance / unit, 0, 0);
        glEndList();
    }
}

void KtGLView::DeleteFonts()
{
    if (bitmapTextBase_ != 0)
        glDeleteLists(bitmapTextBase_, kFontBytes);
    if (outlineTextBase_ != 0)
        glDeleteLists(outlineTextBase_, kFontBytes);
    // A base of 0 tells the text functions that there is no font, so they return early, and it
    // makes a second call here do nothing.
    bitmapTextBase_ = outlineTextBase_ = 0;
    bitmapFontReady_ = false;
}

void KtGLView::initializeGL()
{
    glClearColor(kBackground[0], kBackground[1], kBackground[2], kBackground[3]);
    glEnable(GL_DEPTH_TEST);
    // Keeps normals at unit length when a matrix scales the geometry, as the lighting needs.
    glEnable(GL_NORMALIZE);
    glShadeModel(GL_SMOOTH);
    BuildBitmapFont();
    BuildOutlineFont();
}

void KtGLView::SetUpProjection() const
{
    const double w = std::max(width(), 1);
    const double h = std::max(height(), 1);
    // Half the visible height in model units: a view size of 1000 at zoom 2 shows 500 units, from
    // -250 to 250 before panning.
    const double half = viewSize_ / 2.0 * viewScale_ / zoom_;
    const double aspect = w / h;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Subtracting the pan moves the window the opposite way, so the model follows the drag.
    glOrtho(-half * aspect - panX_, half * aspect - panX_, -half - panY_, half - panY_, -viewSize_ * kDepthRange,
            viewSize_ * kDepthRange);
    // SetUpLights and paintGL load their matrices without choosing a mode, so the model-view mode
    // must be left active.
    glMatrixMode(GL_MODELVIEW);
}

void KtGLView::SetUpLights() const
{
    // GL transforms a light position by the matrix current at the call. With the identity loaded
    // the light stays fixed to the viewer while the model turns, so this has to run before
    // viewMatrix_ is loaded.
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, kLightPosition.data());
    glLightfv(GL_LIGHT0, GL_DIFFUSE, kLightDiffuse.data());
    glLightfv(GL_LIGHT0, GL_AMBIENT, kLightAmbient.data());
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, twoSided_ ? GL_TRUE : GL_FALSE);
    glEnable(GL_LIGHT0);
}

void KtGLView::paintGL()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetUpProjection();
    SetUpLights();
    glLoadMatrixf(viewMatrix_.data());
    for (const auto& component : components_)
        if (component->IsDrawable())
            component->BeginDraw(0);
}

void KtGLView::mousePressEvent(QMouseEvent* event)
{
    lastMouse_ = event->position().toPoint();
    pressedAt_ = lastMouse_;
    turned_ = false;
}

void KtGLView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !turned_)
        emit Picked(event->position().toPoint());
}

void KtGLView::mouseDoubleClickEvent(QMouseEvent* event)
{
    lastMouse_ = event->position().toPoint();
    pressedAt_ = lastMouse_;
    // Qt sends this event in place of the second press, so the state that mousePressEvent sets has
    // to be set here too.
    turned_ = false;
    if (event->button() == Qt::LeftButton)
        emit DoublePicked(lastMouse_);
}

void KtGLView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const QPoint delta = at - lastMouse_;
    // Updated even when the slop test returns early, so the turn starts smoothly instead of
    // jumping by the pixels already moved.
    lastMouse_ = at;
    if (event->buttons() & Qt::LeftButton) {
        // The sum of both distances counts: 1 and 1 still click, 2 and 1 turn. Once turned_ is
        // set, coming back to the start no longer makes it a click.
        if (!turned_ && (at - pressedAt_).manhattanLength() < kClickSlop)
            return;
        turned_ = true;
        SetViewAngles(tilt_ + delta.y() * kTurnPerPixel, turn_ + delta.x() * kTurnPerPixel);
    } else if (event->buttons() & Qt::MiddleButton) {
        // Model units per pixel, so that the point under the pointer follows it: 1000 units shown
        // over 500 pixels make 2, and a drag of 10 pixels pans by 20.
        const float perPixel = viewSize_ * viewScale_ / zoom_ / static_cast<float>(std::max(height(), 1));
        panX_ += delta.x() * perPixel;
        panY_ -= delta.y() * perPixel;
        Invalidate(false);
    }
}

void KtGLView::wheelEvent(QWheelEvent* event)
{
    // A power makes opposite notches cancel out and keeps the zoom, by which the projection
    // divides, above zero. One notch forward multiplies by 1.1, half a notch by about 1.049. The
    // centre of the widget stays in place.
    zoom_ *= static_cast<float>(std::pow(kZoomStep, event->angleDelta().y() / kWheelNotch));
    Invalidate(false);
}

} // namespace kestrane
