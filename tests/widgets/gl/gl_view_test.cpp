/*
 * Draws parts, layers, texts and bars through a real GL view and checks the result, either as
 * pixels of a grabbed frame or as polygons and lines read back in feedback mode. The fixture shows
 * a view and gives it one component, to which the tests add parts; those that look at pixels call
 * Rebuild before they grab a frame. Feedback loads its own projection, so its counts do not depend
 * on the angles of the view. The part and bar tests at the end need no window and compare colours
 * and coordinates directly.
 */
#include "geometry/extents.h"
#include "support/harness/slowdown.h"
#include "widgets/gl/gl_bar_body.h"
#include "widgets/gl/gl_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <functional>
#include <QTest>

#include <GL/gl.h>

namespace kestrane {
namespace {

/// How long a window may take to be shown or activated on an idle machine.
constexpr int kWindowMs = 5000;

using namespace Qt::StringLiterals;

// A slightly blue grey and a strong red, which IsConcreteGrey and IsBarRed tell apart by the
// differences between channels, whatever the shading does to the brightness.
constexpr GlColor kConcrete = MakeGlColor(190, 190, 200);
constexpr GlColor kBar = MakeGlColor(230, 30, 30);

// A 600 x 600 square about the origin, counter-clockwise seen from +z, with the first corner not
// repeated at the end.
PointList ColumnOutline()
{
    return {{-300, -300, 0}, {300, -300, 0}, {300, 300, 0}, {-300, 300, 0}};
}

// The column stands from z = 0 to 3000 and gets its id from the view. The part is returned so that
// a test can change its state between two drawings.
KtGLPart* AddColumn(KtGLView& view, KtGLComponent* layer)
{
    UcPolyFace box;
    box.ExtrudeProfile(ColumnOutline(), 3000, MeshCaps::SidesAndCaps, 0);
    KtGLPart* part = view.AddPart(layer, kNextFreePartId);
    part->SetMesh(box);
    part->SetColor(kConcrete, false);
    // An empty edge colour stands for the body colour darkened, so it follows SetColor; the GlPart
    // test below has the numbers.
    part->SetEdgeColor({});
    part->edgeState = gl_edges::kWithEdges;
    return part;
}

/// A bar bent up at both ends beside the column, d = 25.
KtGLPart* AddBentBar(KtGLView& view, KtGLComponent* layer)
{
    KtGLPart* part = view.AddPart(layer, kNextFreePartId);
    part->kind = GlPartKind::BarBody;
    // The record begins with the diameter 25, 12 sides and the bend factor 2.5; the 1 after them
    // says that the path holds a single run.
    part->text = u"25;12;2.5;1;0;0;0"_s;
    // The last point is given twice, which marks the end of the run.
    part->GetMesh().SetVertexList(
        {{-900, 400, 1500}, {-900, 400, 300}, {900, 400, 300}, {900, 400, 1500}, {900, 400, 1500}});
    part->SetColor(kBar, false);
    return part;
}

// Polygon counts depend on whether the driver splits quads, so tests hold them against zero or a
// range; line counts are compared exactly.
struct FeedbackCounts {
    int polygons = 0;
    int lines = 0;
    /// Of the line ends, in window coordinates.
    Extents lineBox;
};

// Declared ahead because the layer overload calls it before its definition.
FeedbackCounts Feedback(KtGLView& view, const std::function<void()>& draw, bool turned);

/// What one drawing of the layer sends down the pipeline, read back in feedback mode.
FeedbackCounts Feedback(KtGLView& view, KtGLObject& layer)
{
    // Turned, since looking straight down z would show the sides of a column edge-on.
    return Feedback(view, [&layer] { layer.BeginDraw(0); }, true);
}

// Runs draw in feedback mode, where GL writes tokens and window coordinates into a buffer instead
// of touching pixels, then walks the buffer and counts. The context is current while draw runs, so
// draw may call GL directly but must leave the context current, as the buffer is fetched after it.
FeedbackCounts Feedback(KtGLView& view, const std::function<void()>& draw, bool turned)
{
    // Room for 1048576 floats. If a drawing needed more, glRenderMode would return a negative
    // number, the loop below would not run and the counts would stay zero.
    std::vector<GLfloat> buffer(1 << 20);
    EXPECT_TRUE(view.MakeCurrent());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A span of 10000 mm each way keeps the 3000 mm column clear of the clipping planes, which
    // would change the counts. The text test derives its expected pixel sizes from the same span.
    glOrtho(-5000, 5000, -5000, 5000, -50000, 50000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (turned) {
        glRotatef(-60, 1, 0, 0); // looking at the sides from below the top
        glRotatef(-30, 0, 0, 1);
    }
    // Must come before the switch to GL_FEEDBACK, which GL refuses without a buffer. GL_3D writes
    // x, y and z for each vertex, hence the three floats used below.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    // Leaving feedback mode returns how many floats were written.
    const int used = glRenderMode(GL_RENDER);
    view.ReleaseCurrent();
    FeedbackCounts counts;
    constexpr int kFloatsPerVertex = 3;
    // The buffer is a chain of records, each a token and its values, so i has to advance by the
    // exact length of a record or a coordinate would be read as a token. A quad takes 2 + 4 * 3 =
    // 14 floats: token, vertex count and four vertices.
    for (int i = 0; i < used;) {
        const auto token = static_cast<GLenum>(buffer[static_cast<std::size_t>(i)]);
        if (token == GL_POLYGON_TOKEN) {
            const int n = static_cast<int>(buffer[static_cast<std::size_t>(i) + 1]);
            ++counts.polygons;
            i += 2 + n * kFloatsPerVertex;
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            // The reset token marks a line at which the stipple pattern starts afresh, such as the
            // first of a polyline; it is a line like the others.
            ++counts.lines;
            for (int end = 0; end < 2; ++end) {
                // The ends start at i + 1 and i + 4. Their z is left out, as the box is measured
                // in the plane of the window.
                const auto at = static_cast<std::size_t>(i + 1 + end * kFloatsPerVertex);
                UpdateExtents(counts.lineBox, UcPoint(buffer[at], buffer[at + 1]));
            }
            i += 1 + 2 * kFloatsPerVertex;
        } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN ||
                   token == GL_COPY_PIXEL_TOKEN) {
            i += 1 + kFloatsPerVertex;
        } else {
            i += 2; // pass-through token and its value
        }
    }
    return counts;
}

class GlViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.resize(480, 360);
        view.show();
        // A failed assertion here makes the test body be skipped, so the tests can rely on an
        // exposed window and on layer being set.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, test::Stretched(kWindowMs)));
        layer = view.CreateComponent();
    }

    KtGLView view;
    KtGLComponent* layer = nullptr;
};

// kBar leads its other channels by 200, and at half brightness, (115, 15, 15), still by 100, so
// shaded sides of the bar count as well.
bool IsBarRed(QRgb p)
{
    return qRed(p) > qGreen(p) + 60 && qRed(p) > qBlue(p) + 60;
}

// Red and green nearly equal and blue not behind: kConcrete at half brightness, (95, 95, 100),
// passes. The floor of 70 keeps dark pixels out.
bool IsConcreteGrey(QRgb p)
{
    return qRed(p) > 70 && std::abs(qRed(p) - qGreen(p)) < 25 && qBlue(p) >= qRed(p) - 5;
}

TEST_F(GlViewTest, MemberMeshAndBentBarRender)
{
    AddColumn(view, layer);
    AddBentBar(view, layer);
    view.Rebuild();
    const QImage frame = view.grabFramebuffer();
    if (const QString folder = qEnvironmentVariable("KESTRANE_SCREENSHOTS"); !folder.isEmpty())
        frame.save(folder + u"/gl_view_column_and_bar.png"_s);

    ASSERT_FALSE(frame.isNull());
    // The corner pixel stands for the background, so the model must not reach it.
    const QRgb background = frame.pixel(2, 2);
    int red = 0;
    int grey = 0;
    int drawn = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb p = frame.pixel(x, y);
            drawn += p != background;
            red += IsBarRed(p);
            grey += IsConcreteGrey(p);
        }
    }
    // For a frame of 480 x 360 = 172800 pixels the limits are more than 3456 grey, more than 345
    // red and fewer than 155520 drawn.
    const int all = frame.width() * frame.height();
    EXPECT_GT(grey, all / 50) << "the column";
    EXPECT_GT(red, all / 500) << "the bar";
    EXPECT_LT(drawn, all * 9 / 10) << "the model fits into the window";

    // The model is moved to have its centre at the origin, which projects to the middle of the widget at any
    // screen scale.
    ASSERT_TRUE(view.MakeCurrent());
    const QPoint middle = view.ProjectPoint({});
    view.ReleaseCurrent();
    EXPECT_NEAR(middle.x(), view.width() / 2, 2);
    EXPECT_NEAR(middle.y(), view.height() / 2, 2);
}

TEST_F(GlViewTest, HiddenAndEdgesOnlyPartsDrawWhatTheyShould)
{
    KtGLPart* column = AddColumn(view, layer);
    view.Rebuild();
    const FeedbackCounts shown = Feedback(view, *layer);
    EXPECT_GT(shown.polygons, 0);
    EXPECT_GT(shown.lines, 0);

    // The state is changed without a Rebuild, so the next BeginDraw has to take it up by itself;
    // the same holds for hiding the column below.
    column->edgeState = gl_edges::kEdgesOnly;
    const FeedbackCounts edges = Feedback(view, *layer);
    EXPECT_EQ(edges.polygons, 0);
    EXPECT_EQ(edges.lines, shown.lines);

    column->state = gl_part_state::kHidden;
    const FeedbackCounts hidden = Feedback(view, *layer);
    EXPECT_EQ(hidden.polygons + hidden.lines, 0);
}

// Measures the area covered on a freshly grabbed frame. Two results can be compared as long as
// neither drawing reaches the corner pixel.
int DrawnPixels(KtGLView& view)
{
    const QImage frame = view.grabFramebuffer();
    const QRgb background = frame.pixel(2, 2);
    int drawn = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            drawn += frame.pixel(x, y) != background;
    return drawn;
}

TEST_F(GlViewTest, WireframeLayerDrawsTheOutlinesOnly)
{
    AddColumn(view, layer);
    view.Rebuild();
    const int solid = DrawnPixels(view);
    layer->SetDrawType(gl_draw::kWireframe);
    view.Rebuild();
    const int wire = DrawnPixels(view);
    EXPECT_GT(wire, 0);
    // A face that was still filled would bring the count close to the solid one; a quarter leaves
    // room for the width of the lines.
    EXPECT_LT(wire * 4, solid);
}

TEST_F(GlViewTest, TrianglesAndQuadsOfAFaceList)
{
    // A quad and a triangle (fourth corner = first); the last, incomplete group is ignored.
    const PointList vertices{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
    // Each group has five entries: four corners, counted from 1, and one more, here 0. So 1, 2, 3,
    // 4, 0 is the quad, 1, 2, 3, 1, 0 the triangle, and the closing 1, 2 is the incomplete group.
    const UcArrayTemplate<int> faces{1, 2, 3, 4, 0, 1, 2, 3, 1, 0, 1, 2};
    // Hands its own vertices and faces to EmitMesh, so that a face list can be tested without a
    // part around it.
    class FaceLayer : public KtGLObject {
    public:
        using KtGLObject::KtGLObject;
        void EmitGeometry(int) override { EmitMesh(v, f, false); }
        PointList v;
        UcArrayTemplate<int> f;
    };
    FaceLayer faceLayer(&view);
    faceLayer.v = vertices;
    faceLayer.f = faces;
    // Culled faces never reach the feedback buffer, so with culling on the count would depend on
    // which way the faces look.
    faceLayer.SetCullFaces(false);
    ASSERT_TRUE(view.MakeCurrent());
    view.ReleaseCurrent();
    const FeedbackCounts counts = Feedback(view, faceLayer);
    // Feedback reports a quad as one polygon or as two triangles, never fewer.
    EXPECT_GE(counts.polygons, 2);
    EXPECT_LE(counts.polygons, 3);
    // The size is the extent along an axis; the diagonal of the square would be about 141.
    EXPECT_DOUBLE_EQ(faceLayer.GetSize(), 100);

    // Corner 9 lies beyond the four vertices, and the drawing must throw rather than read past the
    // list.
    const UcArrayTemplate<int> bad{1, 2, 9, 1, 0};
    faceLayer.f = bad;
    EXPECT_ANY_THROW(Feedback(view, faceLayer));
}

TEST_F(GlViewTest, PassesOfADisplayObjectAndItsStipple)
{
    // Keeps the filter of each EmitGeometry call. Its open polyline has two segments, so the line
    // count is twice the number of passes.
    class Recorder : public KtGLObject {
    public:
        using KtGLObject::KtGLObject;
        void EmitGeometry(int filter) override
        {
            filters.push_back(filter);
            GLDrawPolyline({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, false);
        }
        std::vector<int> filters;
    };
    Recorder object(&view);
    object.SetOutline(true);
    // Starts as true, so that the check for a solid pattern fails if the drawing never ran.
    bool stippled = true;
    // Stippling is switched off before BeginDraw and read right after it, while the context is
    // still current, so the flag shows what BeginDraw itself leaves behind.
    const auto drawWith = [&](int filter) {
        object.filters.clear();
        return Feedback(
                   view,
                   [&] {
                       glDisable(GL_LINE_STIPPLE);
                       object.BeginDraw(filter);
                       stippled = glIsEnabled(GL_LINE_STIPPLE) == GL_TRUE;
                   },
                   true)
            .lines;
    };
    EXPECT_EQ(drawWith(0), 4) << "a fill and an outline pass";
    EXPECT_EQ(object.filters, (std::vector{0, 0}));
    EXPECT_FALSE(stippled) << "a solid pattern leaves stippling off";

    object.SetMode(GlMode::LinesOnly);
    EXPECT_EQ(drawWith(7), 2) << "lines only: no outline pass";
    EXPECT_EQ(object.filters, std::vector{7}) << "without a display list the filter reaches the geometry";

    object.SetImmediate(true);
    object.SetStipple(2, 0x0F0F);
    // LinesOnly is still set, so there is one pass: 7 goes in and a single 0 arrives.
    drawWith(7);
    EXPECT_EQ(object.filters, std::vector{0}) << "immediate geometry is drawn unfiltered";
    EXPECT_TRUE(stippled) << "stippling is not restored";
}

TEST_F(GlViewTest, ASelectedPartHasThickLightRedEdges)
{
    KtGLPart* column = AddColumn(view, layer);
    view.Rebuild();
    // Counts exact matches, so pixels blended with their surroundings do not add to it.
    const auto lightRed = [this] {
        const QImage frame = view.grabFramebuffer();
        int count = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                count += frame.pixel(x, y) == qRgb(255, 100, 100);
        return count;
    };
    EXPECT_EQ(lightRed(), 0);
    // The selection is added to the plain edge state, so one number carries both, and it takes
    // effect without a Rebuild.
    column->edgeState = gl_edges::kSelected + gl_edges::kWithEdges;
    const int selected = lightRed();
    EXPECT_GT(selected, 0);
    // The selected edges are drawn twice as wide, and the owner's width is back afterwards.
    ASSERT_TRUE(view.MakeCurrent());
    GLfloat width = 0;
    layer->BeginDraw(0);
    glGetFloatv(GL_LINE_WIDTH, &width);
    view.ReleaseCurrent();
    EXPECT_FLOAT_EQ(width, layer->GetLineWidth());
}

TEST_F(GlViewTest, OutlineTextsSitAsTheirKeypadCodeSays)
{
    // The window is 480 x 360 pixels (times the screen's scale) for 10000 x 10000 mm, and the position is its
    // centre.
    const double ratio = view.devicePixelRatioF();
    const UcPoint centre(240 * ratio, 180 * ratio);
    // Drawn unturned, so that the text lies in the plane of the window and its line box gives its
    // true width and height.
    const auto boxOf = [&](int align) {
        return Feedback(view, [&] { view.DrawText3D({}, 0, 0, 0, u"C1"_s, 1000, align); }, false).lineBox;
    };
    // At a pixel ratio of 1 the text is 36 pixels high, which makes the tightest tolerance, 0.05
    // of that, 1.8 pixels.
    const double height = 1000 * 360.0 * ratio / 10000;
    const Extents middle = boxOf(5);
    ASSERT_FALSE(middle.IsEmpty());
    EXPECT_NEAR(middle.Center().x, centre.x, 0.05 * height);
    EXPECT_NEAR(middle.Center().y, centre.y, 0.2 * height);
    EXPECT_NEAR(middle.Height(), height, 0.25 * height) << "capitals stand one height tall";

    // The glyphs' side bearings and capitals a little above the height leave some slack at the edges.
    const Extents end = boxOf(0);
    // Code 0 sets the right end of the text and its baseline at the position.
    EXPECT_NEAR(end.max.x, centre.x, 0.25 * height);
    EXPECT_NEAR(end.min.y, centre.y, 0.05 * height) << "on the baseline";
    // Code 7 sets the left end and the top at the position. Window coordinates of GL count
    // upwards, so a hanging text has its max.y there and ends lower than the centred one.
    const Extents start = boxOf(7);
    EXPECT_NEAR(start.min.x, centre.x, 0.25 * height);
    EXPECT_NEAR(start.max.y, centre.y, 0.25 * height) << "hanging from the position";
    EXPECT_LT(start.max.y, middle.max.y);
    EXPECT_GT(end.max.y, middle.max.y);
}

TEST_F(GlViewTest, ALabelsPartDrawsOneTextForEachFiveVertices)
{
    // The first vertex of a group is no point: x holds the height and y the keypad code. The four
    // after it place the text, each label 1000 above the one before.
    const auto labelVertices = [](int count) {
        PointList v;
        for (int i = 0; i < count; ++i) {
            const double y = 1000.0 * i;
            v.Add({200, 5}); // height, keypad code
            v.Add({0, y});
            v.Add({0, y});
            v.Add({1, y});
            v.Add({0, y + 1});
        }
        return v;
    };
    KtGLPart* part = layer->AddPart(1);
    part->kind = GlPartKind::Labels;
    part->text = u"I"_s;
    part->GetMesh().SetVertexList(labelVertices(1));
    const int single = Feedback(view, *layer).lines;
    EXPECT_GT(single, 0);

    // With labels empty, the word came from text. Now three labels repeat the same word, so the
    // lines must be exactly three times as many.
    part->labels = QStringList{u"I"_s, u"I"_s, u"I"_s};
    part->GetMesh().SetVertexList(labelVertices(3));
    EXPECT_EQ(Feedback(view, *layer).lines, 3 * single);

    part->labels.clear();
    // Four vertices are one short of a group, so not even the fallback to text draws anything.
    part->GetMesh().SetVertexList({{200, 5}, {0, 0}, {0, 0}, {1, 0}});
    EXPECT_EQ(Feedback(view, *layer).lines, 0);
}

TEST_F(GlViewTest, PartIdsAndTheReservedComponent)
{
    KtGLComponent* second = view.CreateComponent();
    layer->AddPart(3);
    second->AddPart(7);
    // The next id is one above the highest in all components, here 7; the gaps at 1, 2 and 4 to 6
    // are not filled.
    EXPECT_EQ(view.NextPartId(), 8);
    EXPECT_EQ(second->AddPart(kNextFreePartId)->GetId(), 8);

    KtGLView lone;
    KtGLComponent* reserved = lone.CreateComponent();
    lone.SetReservedComponent(reserved);
    EXPECT_EQ(lone.NextPartId(), 1);
    // Without a layer the view picks one itself. The reserved component is the only one and may
    // not be used, so a second is created.
    KtGLPart* part = lone.AddPart(nullptr, kNextFreePartId);
    EXPECT_NE(part->GetOwner(), reserved);
    EXPECT_EQ(lone.Components().size(), 2U);
    EXPECT_EQ(part->GetId(), 1);
}

TEST_F(GlViewTest, RemovingAPartThatIsNotListedChangesNothing)
{
    KtGLPart* part = layer->AddPart(4);
    KtGLComponent* other = view.CreateComponent();
    // Made directly with another component as its owner, so layer does not list it; RemovePart has
    // to report that and leave part 4 in place.
    KtGLPart stranger(other, 5);
    EXPECT_FALSE(layer->RemovePart(&stranger));
    EXPECT_EQ(layer->GetPartCount(), 1);
    EXPECT_TRUE(part->Remove());
    EXPECT_EQ(layer->GetPartCount(), 0);
}

TEST_F(GlViewTest, AModelPointLiesInTheWindowWhereTheDrawingPutsIt)
{
    AddColumn(view, layer);
    view.Rebuild();
    view.SetViewAngles(-50, -20);
    // Draws with the new angles first; otherwise ProjectPoint would work with the matrices of an
    // earlier drawing while ModelToWindow follows the angles just set.
    view.grabFramebuffer();
    // The matrices of the last drawing stay in the context; the model offset is the layer's translation.
    ASSERT_TRUE(view.MakeCurrent());
    for (const UcPoint& p : {UcPoint(-300, -300, 0), UcPoint(300, 300, 3000), UcPoint(300, -300, 1500)}) {
        // ProjectPoint wants the point as drawn, with the offset added: (300, 300, 3000) goes in
        // as (300, 300, 1500). ModelToWindow takes the model point itself.
        const QPoint drawn = view.ProjectPoint(p + view.GetModelOffset());
        const QPoint computed = view.ModelToWindow(p);
        // The drawing's projection truncates to whole pixels where ours rounds.
        EXPECT_LE((drawn - computed).manhattanLength(), 2) << p.x << " " << p.y << " " << p.z;
    }
    view.ReleaseCurrent();
    EXPECT_EQ(view.GetModelOffset(), UcPoint(0, 0, -1500)) << "the column's middle";
}

TEST_F(GlViewTest, AClickPicksAndADragTurnsTheModelWithoutPicking)
{
    std::vector<QPoint> picked;
    std::vector<QPoint> doubled;
    QObject::connect(&view, &KtGLView::Picked, [&](QPoint p) { picked.push_back(p); });
    QObject::connect(&view, &KtGLView::DoublePicked, [&](QPoint p) { doubled.push_back(p); });
    const std::array<float, 16> before = view.ViewMatrix();
    // Press and release at one point make a pick, which must leave the view matrix as it was.
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(100, 80));
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked.front(), QPoint(100, 80));
    EXPECT_EQ(view.ViewMatrix(), before);

    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(100, 80));
    // No button changes during a move, hence NoButton, but the left one is reported as held, which
    // is what makes the move a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(160, 120), QPointF(160, 120), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(160, 120));
    EXPECT_EQ(picked.size(), 1u) << "a turn is no pick";
    EXPECT_NE(view.ViewMatrix(), before);

    QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(50, 60));
    ASSERT_EQ(doubled.size(), 1u);
    EXPECT_EQ(doubled.front(), QPoint(50, 60));
}

TEST(GlPart, EdgeColourIsTheBodyColourDarkened)
{
    // Colours need neither a view nor an owner, so a null owner will do here.
    KtGLPart part(nullptr, 1);
    part.SetColor(MakeGlColor(200, 100, 0), false);
    part.SetEdgeColor({});
    // Each channel is 65 % of the body's: 200 gives 130, 100 gives 65 and 0 stays 0.
    EXPECT_EQ(part.GetEdgeColor(), MakeGlColor(130, 65, 0));
    part.state = gl_part_state::kGhost;
    // A ghost part shows the common ghost colour in place of its own.
    EXPECT_EQ(part.DisplayColor(), kGhostColor);
}

// The bar builder collects its geometry, so that the bars can be measured without a window.
struct BarCase {
    const char* record;
    PointList path;
    Extents expected;
    /// The crank may go to either side of the bar.
    bool eitherSide = false;
};

// Builds a record over a path and returns the box of the collected mesh. The boxes expected below
// follow the axes of the bars and include no radius: the first case has d = 16 and yet no extent
// in y.
Extents BuiltBox(const char* record, const PointList& path, bool solid = true)
{
    KtGLBarBody body(true);
    EXPECT_TRUE(body.Parse(QString::fromLatin1(record)));
    body.solid = solid;
    body.Build(path, {}, {});
    return {body.GetMinimum(), body.GetMaximum()};
}

TEST(GlBarBody, RecordsAndTheirRunsPlacedAsTheRulesSay)
{
    // With d = 16 in each record, the rules give 2.05 * 16 = 32.8, 1.5 * 16 = 24 and 1.25 * 16 =
    // 20.
    const std::vector<BarCase> cases{
        // One bent bar, drawn where its points are.
        {"16;8;2.5;1;0;0;0", {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 800}, {1000, 0, 800}},
         {{0, 0, 0}, {1000, 0, 800}}},
        // A lapped second run starts 2.05 d beside the first and cranks back onto its line.
        {"16;8;2.5;2;0;0;0",
         {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 0}, {800, 0, 0}, {2000, 0, 0}, {2000, 0, 0}},
         {{0, -32.8, 0}, {2000, 0, 0}},
         true},
        // Offset mode 2 moves the bar down by 1.5 d.
        {"16;8;2.5;1;2;0;0", {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 0}}, {{0, 0, -24}, {1000, 0, -24}}},
        // The layer rule lifts a run that touches the one before by 1.25 d.
        {"16;8;2.5;2002;0;0;0",
         {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {1000, 1000, 0}, {1000, 1000, 0}, {0, 1000, 0}, {0, 0, 0},
          {0, 0, 0}},
         {{0, 0, 0}, {1000, 1000, 20}}},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.record);
        const Extents box = BuiltBox(c.record, c.path);
        EXPECT_NEAR(box.min.x, c.expected.min.x, 1e-6);
        if (c.eitherSide) {
            // Folds both sides onto the negative one: a crank to y = 32.8 gives min(0, -32.8) =
            // -32.8, the same as a crank to y = -32.8.
            EXPECT_NEAR(std::min(box.min.y, -box.max.y), c.expected.min.y, 1e-6);
        } else {
            EXPECT_NEAR(box.min.y, c.expected.min.y, 1e-6);
            EXPECT_NEAR(box.max.y, c.expected.max.y, 1e-6);
        }
        EXPECT_NEAR(box.min.z, c.expected.min.z, 1e-6);
        EXPECT_NEAR(box.max.x, c.expected.max.x, 1e-6);
        EXPECT_NEAR(box.max.z, c.expected.max.z, 1e-6);
    }
}

TEST(GlBarBody, LineDisplayOffsetsByFixedSizes)
{
    const Extents box = BuiltBox("16;8;2.5;1;2;0;0", {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 0}}, false);
    // The same record and path sink by 24 when solid; drawn as lines they sink by 5.
    EXPECT_NEAR(box.max.z, -5, 1e-6);
}

TEST(GlBarBody, StartExtensionGrowsAcrossThePlacements)
{
    // Two runs along y, copied at x = 0, 500 and 1000; the first run of each copy moves along +y.
    const PointList path{{0, 0, 0},    {0, 1000, 0}, {0, 1000, 0}, {0, 1200, 0}, {0, 2000, 0},
                         {0, 2000, 0}, {0, 0, 0},    {500, 0, 0},  {1000, 0, 0}};
    KtGLBarBody body(true);
    // The sixth field, 300, is the start extension reached at the last placement.
    ASSERT_TRUE(body.Parse(u"16;8;2.5;2;0;300;0"));
    body.solid = false;
    body.Build(path, {}, {});
    const PointList& points = body.GetMesh().GetVertexList();
    // Copies differ in x and the extension moves points along y, so the first vertex at exactly x
    // = 500 is the start of the middle copy's first run.
    const auto first = std::find_if(points.begin(), points.end(), [](const UcPoint& p) { return p.x == 500; });
    ASSERT_NE(first, points.end());
    // Halfway between the placements at 0 and 1000, the start has moved by half of 300.
    EXPECT_NEAR(first->y, 150, 1e-6);
    EXPECT_EQ(body.GetMesh().GetIntList().GetCount(), 6) << "two runs in each of three copies";
}

TEST(GlBarBody, ARecordOfTooFewFieldsDrawsNothing)
{
    KtGLBarBody body(true);
    // The diameter is taken over before Parse gives up, so a false result does not mean that the
    // body is unchanged.
    EXPECT_FALSE(body.Parse(u"10;4;2.5"));
    EXPECT_EQ(body.diameter, 10);
    // Blanks before a number are skipped, and a field after the seventh does no harm.
    EXPECT_TRUE(body.Parse(u" 22; 6;3;1;0;0;0;extra"));
    EXPECT_EQ(body.diameter, 22);
    EXPECT_EQ(body.sides, 6);
    EXPECT_DOUBLE_EQ(body.bendFactor, 3);
}

} // namespace
} // namespace kestrane
