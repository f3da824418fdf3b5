/*
 * Builds the stair section from the step count and sizes below: first the concrete outline, then
 * the bars, then the notes. The coordinates derive from rise, run and slab, so a changed step
 * count moves the rest along. Note leaves its own layer current, so anything other than a note
 * that is added after one has to set its layer again.
 */
#include "stair_sample_template.h"

#include "records/ent_forms.h"
#include "records/ent_list.h"

#include <QString>

namespace kestrane {
namespace {

constexpr int kSteps = 10;
constexpr double kRiser = 170;
constexpr double kTread = 260;
constexpr double kLanding = 1200;
constexpr double kSlab = 150;
constexpr double kCover = 30;
constexpr double kText = 100;
constexpr double kTitleText = 200;
constexpr int kConcreteColor = 3;
constexpr int kBarColor = 1;
constexpr int kTextColor = 7;
constexpr int kLeftMiddle = 4;

const QString kStyle = QStringLiteral("standard");

void Note(UcEntList& list, const QString& text, const UcPoint& at, double height = kText)
{
    list.current.layer = QStringLiteral("LK_DIM");
    list.AddText(text, at, height, kLeftMiddle, 0, kStyle, kTextColor);
}

} // namespace

void DrawStairSampleTemplate(UcEntList& list)
{
    // Ten steps give a rise of 1700 and a run of 2600, so the upper landing lies at 1850 and the
    // right end at 5000.
    const double rise = kSteps * kRiser;
    const double run = kSteps * kTread;
    const double base = kSlab;
    // The outline: lower landing, the steps, the upper landing, and back along the soffit.
    PointList outline{{0, base, 0}, {kLanding, base, 0}};
    for (int step = 0; step < kSteps; ++step) {
        // A copy, since both new points are reckoned from the same corner: from 1200, 150 the
        // riser goes to 1200, 320 and the tread to 1460, 320.
        const UcPoint last = outline.GetLast();
        outline.Add({last.x, last.y + kRiser, 0});
        outline.Add({last.x + kTread, last.y + kRiser, 0});
    }
    const double top = base + rise;
    const double right = 2 * kLanding + run;
    outline.Add({right, top, 0});
    outline.Add({right, top - kSlab, 0});
    // The soffit runs parallel to the pitch, a slab below the landings.
    outline.Add({kLanding + run, top - kSlab, 0});
    // From 3800, 1700 down to 1200, 0: 1700 over 2600 is the pitch of a step, 170 over 260.
    outline.Add({kLanding, 0, 0});
    outline.Add({0, 0, 0});
    outline.Add(outline.GetFirst());
    list.current.layer = QStringLiteral("LK_CONC");
    list.AddPolyline(outline, true, kConcreteColor);

    // The main bars along the soffit and the landings, a cover inside.
    list.current.layer = QStringLiteral("LK_REBAR");
    // Follows the soffit 30 higher, measured straight up, and stops 30 short of both ends.
    const PointList lower{{kCover, kCover, 0},
                          {kLanding, kCover, 0},
                          {kLanding + run, top - kSlab + kCover, 0},
                          {right - kCover, top - kSlab + kCover, 0}};
    list.AddPolyline(lower, false, kBarColor);
    const PointList upper{{kCover, base - kCover, 0},
                          {kLanding + kTread, base - kCover, 0},
                          {kLanding + run + kTread, top - kCover, 0},
                          {right - kCover, top - kCover, 0}};
    list.AddPolyline(upper, false, kBarColor);

    Note(list, QStringLiteral("계단 배근 샘플"), {0, top + 600, 0}, kTitleText);
    // The two bar notes start under the soffit: at x 2800 it is about 1046 high, while they stand
    // at 600 and 400.
    Note(list, QStringLiteral("주근 D13@200"), {kLanding + run / 2 + 300, base + rise / 2 - 400, 0});
    Note(list, QStringLiteral("배력근 D10@200"), {kLanding + run / 2 + 300, base + rise / 2 - 600, 0});
    Note(list, QStringLiteral("계단참"), {kLanding / 4, base + 200, 0});
    Note(list, QStringLiteral("계단참"), {right - kLanding * 3 / 4, top + 200, 0});
    // Reads T=150 and follows the constant.
    Note(list, QStringLiteral("T=%1").arg(kSlab), {kLanding / 4, -300, 0});
}

} // namespace kestrane
