/// Putting drawings into the host. Lists, the environment and undo marks are refused outside its command.
/// An empty layer name is the drawing's current layer.
#pragma once

#include "geometry/point_list.h"
#include "records/ent_id.h"
#include <QStringList>

namespace kestrane {

class UcCadLink;
class UcEntList;
struct HatchInfo;

/// Gives the drawing the layers, styles and tag fonts of the drawing environment.
bool SendDrawingEnv(UcCadLink& link);

/// While it lives, the lists drawn with the environment on `link` send it with the first of them only, as
/// for a run of drawings that no setting can change between. Runs nest; the innermost holds.
class DrawingEnvOnce {
public:
    explicit DrawingEnvOnce(UcCadLink& link);
    ~DrawingEnvOnce();
    DrawingEnvOnce(const DrawingEnvOnce&) = delete;
    DrawingEnvOnce& operator=(const DrawingEnvOnce&) = delete;

    /// Sends the environment unless this run sent it already.
    bool Send(UcCadLink& link);

private:
    UcCadLink& link_;
    DrawingEnvOnce* outer_;
    bool sent_ = false;
};

struct DrawOptions {
    /// Joins the entities into one block reference, on `layer` and in `color`.
    bool asBlock = false;
    QString layer{};
    int color = 0;
    /// For how many milliseconds the result is shown. A negative value counts tenths of a second, and only
    /// for a long list.
    int pause = 0;
};

/// Answers the marker before the new entities, or the block reference. Nothing for an empty list.
std::optional<UcEntId> DrawEntList(UcCadLink& link, const UcEntList& list, const DrawOptions& options = {});
std::optional<UcEntId> DrawEntListWithEnv(UcCadLink& link, const UcEntList& list,
                                          const DrawOptions& options = {});
/// First erases what follows `marker`, if there is one, on `layer` or on all layers. Answers the new marker.
std::optional<UcEntId> ReplaceEntList(UcCadLink& link, const UcEntList& list, UcEntId marker,
                                      const QString& layer = {}, int pause = 0);
/// Answers the handle texts of the drawn solids that carry extended data.
std::optional<QStringList> DrawEntListForSolids(UcCadLink& link, const UcEntList& list, int pause = 0);

// These answer the new entity. A width of -1 is the pick size.
std::optional<UcEntId> DrawLine(UcCadLink& link, const UcPoint& start, const UcPoint& end, int color,
                                const QString& layer = {});
std::optional<UcEntId> DrawPolyline(UcCadLink& link, PointSpan points, bool closed, int color,
                                    double width = 0, const QString& layer = {});
std::optional<UcEntId> DrawPolylineBulge(UcCadLink& link, PointSpan points, BulgeSpan bulges, bool closed,
                                         int color, double width = 0, const QString& layer = {});
std::optional<UcEntId> DrawRectangle(UcCadLink& link, const UcPoint& corner, const UcPoint& opposite,
                                     int color, double width = 0, const QString& layer = {});
/// The boundary must be closed.
std::optional<UcEntId> DrawHatch(UcCadLink& link, const HatchInfo& hatch, int color,
                                 const QString& layer = {});

/// On the screen only: a polyline or, with a negative colour, a segment for each pair of points.
bool DrawTempLines(UcCadLink& link, PointSpan points, int color, double penWidth);

/// What is drawn between these two is undone in one step.
bool BeginUndo(UcCadLink& link);
bool EndUndo(UcCadLink& link);

} // namespace kestrane
