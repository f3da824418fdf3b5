/// Turns a bar part of the 3-D view into geometry: reads the bar record, splits the path into the runs of one
/// bar and the placements of its copies, applies laps, cranks, offsets, extensions, turns and layer lifts, and
/// draws each run as a tube with rounded bends (solid display) or as its rounded centre line. Millimetres.
///
/// The bar record is "diameter;sides;bend factor;kind code;offset mode;start extension;end extension". The path
/// is the points of each run followed by a repeat of its last point, then the placement points.
#pragma once

#include "geometry/poly_face.h"

#include <QStringView>

#include <optional>
#include <vector>

namespace kestrane {

class KtGLBarBody {
public:
    /// With `collect` the geometry goes into `GetMesh` instead of being drawn.
    explicit KtGLBarBody(bool collect);

    /// False, changing nothing, for a record of fewer than seven fields.
    bool Parse(QStringView record);
    void Build(const PointList& path, const UcArrayTemplate<int>& crankDistances,
               const UcArrayTemplate<double>& angles);

    const UcPoint& GetMinimum() const { return minimum_; }
    const UcPoint& GetMaximum() const { return maximum_; }
    const UcPolyFace& GetMesh() const { return mesh_; }

    int diameter = 10;
    double bendFactor = 2.5;
    int sides = 4;
    int kindCode = 1;
    bool solid = true;
    int offsetMode = 0;
    int startExtension = 0;
    int endExtension = 0;

    /// Helpers of the builder, open to its tests.
    static UcVector SideDirection(const UcPoint& a, const UcPoint& b);
    static int LongestLevelSegment(const PointList& run);
    static bool SegmentsOverlap(const UcPoint& a, const UcPoint& b, const UcPoint& c, const UcPoint& d);
    static bool RunsTouch(const PointList& run, const PointList& other);

private:
    struct CopySettings {
        std::optional<UcPoint> rotationPoint;
        double rotationAngle = 0;
        double startLength = 0;
        double endLength = 0;
        UcVector extensionDirection;
        int runCount = 0;
    };

    int RunCount() const;
    bool IsHoop() const;
    bool IsLayered() const;
    double LapDistance() const;
    int SplitRuns(const PointList& path, const UcArrayTemplate<int>& crankDistances, std::vector<PointList>& runs,
                  CopySettings& settings) const;
    void LapCrank(const PointList& previous, PointList& run) const;
    void CrankAtDistance(PointList& run, double distance) const;
    void ExtensionDirection(CopySettings& settings, const PointList& path) const;
    static void ApplyExtensions(const CopySettings& settings, PointList& run, int runCount, int index);
    void ExtensionLengths(CopySettings& settings, const PointList& placements, int copy) const;
    UcVector OffsetVector(const std::vector<PointList>& runs) const;
    void BuildRuns(const std::vector<PointList>& runs, const UcVector& translation, const CopySettings& settings);
    void LiftHoopRun(const std::vector<PointList>& runs, std::size_t index, PointList& copy, double& lift,
                     UcVector& normal);
    void SeparateEndLegs(PointList& copy, const PointList& run, const UcVector& normal) const;
    void BuildPipe(const PointList& run);

    bool collect_;
    bool firstRunCrosses_ = false;
    UcPoint minimum_;
    UcPoint maximum_;
    UcPolyFace mesh_;
};

} // namespace kestrane
