/// Recognises girders in a drawn plan: two parallel lines in the recognition colour with the mark text
/// between or beside them, split at the columns that the girder runs through and fitted into them.
/// Millimetres; the tolerances of the options are tenths of a millimetre and of a degree.
#pragma once

#include "geometry/box_index.h"
#include "members/column/outline_entities.h"
#include "members/girder/qo_girder.h"
#include "model/object_lists.h"
#include "model/member_scan_report.h"
#include "settings/member_scan_options.h"

#include <memory>
#include <vector>

namespace kestrane {

class UcCadLink;
struct GirderScanFace;

/// Made by a scan or a split, in running order, until the caller gives them to the floor.
using NewGirders = std::vector<std::unique_ptr<QoGirder>>;

/// Which letters a mark text holds: large girders go after the small ones in the order of recognition.
enum class GirderMarkClass { None, Small, Large };
GirderMarkClass ClassifyGirderMark(const MemberScanOptions& options, const QString& text);

class GirderScanContext {
public:
    /// With the current building's options. Drawing coordinates less `origin` are those of the members.
    explicit GirderScanContext(const UcPoint& origin = {});

    MemberScanOptions options;
    /// Lines in this colour are column outlines.
    int columnColor = 0;
    UcPoint origin;

    /// The columns among the supports; answers their number.
    int SetColumns(MemberSpan supports);
    /// Asks for the selection and recognises it; 0 when it was cancelled or refused.
    int Scan(UcCadLink& link, const QoGirder& pattern, NewGirders& out, MemberSpan floorMembers);
    /// The same for entities already read; `ask` answers whether to go on with columns of another floor.
    int ScanEntities(UcEntList selected, const QoGirder& pattern, NewGirders& out, MemberSpan floorMembers,
                     const std::function<bool()>& askOtherFloor = {});
    /// The pieces of a girder between the columns that its centre line runs through; 0 when it runs
    /// through none. Pieces on faces of the floor's girders are left out.
    int SplitAtColumns(const QoGirder& girder, NewGirders& out, MemberSpan floorMembers) const;
    /// Whether the segment, in drawing coordinates, is a face of one of the floor's girders.
    bool LiesOnGirderFace(const UcPoint& a, const UcPoint& b, MemberSpan floorMembers,
                          double tolerance) const;

private:
    using Face = GirderScanFace;
    struct Recognition;

    void Classify(UcEntList& selected, Recognition& scan, std::vector<int>& columnFloors) const;
    void Recognize(const QoGirder& pattern, Recognition& scan, QoGirderPtrArray& order,
                   NewGirders& made) const;
    std::optional<UcDblLine> FindFaces(const UcEnt& mark, Recognition& scan) const;
    std::vector<Face> FindCandidates(const UcEnt& mark, const Recognition& scan) const;
    void LengthenByTouchingPieces(std::vector<Face>& faces, Recognition& scan) const;
    std::optional<std::array<Face, 2>> ChooseFaces(std::vector<Face> faces, const UcPoint& z) const;
    bool CompleteFaces(std::array<Face, 2>& pair, const UcPoint& z, const Recognition& scan) const;
    void CompleteToEndLines(std::array<Face, 2>& pair, const UcPoint& z, const Recognition& scan) const;
    bool TrySetAsidePieces(std::array<Face, 2>& pair, const Recognition& scan) const;
    bool TryColumnSides(std::array<Face, 2>& pair, const Recognition& scan) const;
    int ChooseMark(const UcDblLine& faces, int found, const Recognition& scan) const;
    void FitIntoColumns(UcDblLine& piece) const;
    /// Why the mark found no faces.
    ScanRefusal WhyNoFaces(const UcEnt& mark, const Recognition& scan, const NewGirders& made) const;
    /// What the user is told: `lines` of the recognition colour were taken, and `made` girders made.
    MemberScanReport MakeReport(const Recognition& scan, int lines, int made) const;

    double SamePoint() const { return options.pointTolerance / 10.0; }
    double SameAngle() const;
    bool IsWidthAllowed(int width) const { return width >= options.minSize && width < options.maxSize; }

    /// In the order of the support list, with their outlines and boxes.
    std::vector<int> FindColumnsNear(const Extents& box, double tolerance) const;
    std::vector<PointList> GetColumnOutlinesNear(const UcDblLine& line) const;
    /// Whether the line is an edge of a support's outline, drawn in the girders' colour: the column's line,
    /// which the report counts neither among the girders' lines nor among those left unused.
    bool IsOnColumnOutline(const OutlineLine& line) const;

    MemberList columns_;
    std::vector<PointList> columnOutlines_;
    BoxIndex columnIndex_;
};

/// After a girder is picked by hand: its pieces between the supports' columns, appended to `out`. 0 keeps
/// the girder as picked.
int SplitPickedGirder(const QoGirder& picked, NewGirders& out, MemberSpan floorMembers, MemberSpan supports);

} // namespace kestrane
