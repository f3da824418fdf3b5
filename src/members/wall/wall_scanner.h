/// Recognises walls in a drawn plan: pairs of parallel lines (or concentric arcs) in the recognition colour
/// with a mark text beside or between them. The same scanner fits one picked wall to the floor's columns.
/// Millimetres; the options' angle tolerance is in tenths of a degree.
#pragma once

#include "geometry/dynamic_box_index.h"
#include "members/wall/qo_wall.h"
#include "model/object_lists.h"
#include "model/member_scan_report.h"
#include "settings/member_scan_options.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace kestrane {

class UcCadLink;
class UcEntList;

/// Made by a scan or a split, in list order, until the caller gives them to the floor.
using NewWalls = std::vector<std::unique_ptr<QoWall>>;

/// One wall mark found in the drawing, and the segments that the scan gives it.
struct WallCandidate {
    /// Face 1 is the one nearer the mark, once built.
    UcDblLine faces;
    UcPoint markPos;
    /// Trimmed and upper-cased.
    QString mark;
    double markAngle = 0;
    /// The length of the text along its direction; 0 for marks that the scanner makes.
    double markSize = 0;
    /// Whole millimetres.
    double width = 0;
    /// From the mark to the first line.
    double bestDist = 0;
    /// Positions in the scanner's segments: the first line, then the second.
    std::vector<int> lines;

    double GetMarkLength() const;
    /// The length that the segment shares with the mark's extent projected on its line.
    double GetMarkOverlap(const UcPoint& start, const UcPoint& end) const;
    double GetMarkOverlapRatio(const UcPoint& start, const UcPoint& end) const;
};

class WallScanner {
public:
    /// With the current building's wall options.
    WallScanner();

    MemberScanOptions options;
    /// The base point of the member editor: drawing coordinates less this are those of the members.
    UcPoint offset;
    /// Whether new walls record that both their ends meet drawn lines or columns.
    bool markEnds = true;

    /// The columns among the members; the scanner does not own them.
    void SetColumns(MemberSpan members);

    /// Asks the user for the entities and recognises them; 0 when nothing was selected or the user declined.
    int ScanSelection(UcCadLink& link, const QoWall& templateWall, NewWalls& out, MemberSpan existing);
    /// The same for entities already read, which it frees as it reads them; `askOtherFloor` answers whether
    /// to go on when the selected column hatches belong to other floors than the columns given.
    int ScanEntities(UcEntList selected, const QoWall& templateWall, NewWalls& out,
                     MemberSpan existing, const std::function<bool()>& askOtherFloor = {});
    /// Recognises what the scanner holds; answers the number of walls in `out`.
    int Recognize(const QoWall& templateWall, NewWalls& out, MemberSpan existing);

    /// The pieces of one wall between the columns that it runs through; 0 when it stays as it is.
    int SplitWall(const QoWall& wall, NewWalls& out, MemberSpan existing);
    /// Cuts a wall end that lies in a column back to the column's outline; true when a column was met.
    bool TrimToColumns(QoWall& wall) const;
    /// The pieces of a wall of polyline faces between its corners; 0 when it has none.
    int SplitPolylineWall(const QoWall& wall, NewWalls& out, MemberSpan existing);

    /// Takes a line or an arc of the drawing; collinear lines that overlap become one.
    void AddSegment(const UcCurve& segment, double tolerance);
    /// The candidate of this mark at this place and angle, made when there is none; its position.
    int FindOrAddCandidate(const QString& mark, const UcPoint& anchor, double angle, double size);
    /// For candidates with exactly two lines.
    std::optional<UcDblLine> GetCandidateFaces(int index, QString* mark = nullptr) const;

    const std::vector<UcCurve>& GetSegments() const { return segments_; }

private:
    enum class Fit { Parallel, ParallelOrSquare, WithFirstLine };

    std::optional<double> MeasureSegment(const WallCandidate& candidate, int segment, Fit fit) const;
    std::vector<int> FindSegmentsNear(const UcPoint& point, double range) const;
    void AssignFirstLines(Fit fit);
    void AssignSecondLines();
    void AssignSecondLine(WallCandidate& candidate, const std::vector<bool>& firstLines);
    void BuildFaces(WallCandidate& candidate) const;
    void ExtendToNeighbours();
    void DeleteDuplicates();
    void IndexCandidates();
    void CutAtColumns();
    void FollowContinuations();
    bool FollowAtEnd(int candidate, CurveEnd end, std::vector<bool>& used);
    bool AreEndsClosed(const UcDblLine& faces, double tolerance) const;
    bool IsEndLineClosed(const UcPoint& a, const UcPoint& b, double tolerance) const;
    std::vector<const PointList*> GetColumnOutlinesNear(const Extents& box) const;
    bool IsOnExistingWall(const UcCurve& segment, MemberSpan existing) const;
    std::unique_ptr<QoWall> MakeWall(const QoWall& templateWall, const UcDblLine& faces,
                                     const QString& mark) const;

    std::vector<UcCurve> segments_;
    DynamicBoxIndex segmentIndex_;
    std::vector<WallCandidate> candidates_;
    /// A mark and the whole millimetres of its anchor.
    struct CandidateKey {
        QString mark;
        qint64 x = 0;
        qint64 y = 0;
        bool operator==(const CandidateKey&) const = default;
    };
    struct CandidateKeyHash {
        std::size_t operator()(const CandidateKey& key) const noexcept;
    };
    /// The positions of the candidates by their key, made again whenever the list is.
    std::unordered_multimap<CandidateKey, int, CandidateKeyHash> candidatesByMark_;
    static CandidateKey GetCandidateKey(const QString& mark, const UcPoint& anchor, int dx = 0, int dy = 0);
    MemberList columns_;
    std::vector<PointList> columnOutlines_;
    DynamicBoxIndex columnIndex_;

    /// What became of each candidate in the last recognition: a wall, or why not.
    struct CandidateOutcome {
        std::size_t candidate = 0;
        std::optional<ScanRefusal> why;
    };
    std::vector<CandidateOutcome> outcomes_;
    /// What the user is told of a scan of the selected `marks`, which took `lines` segments and made `made`
    /// walls.
    MemberScanReport MakeReport(std::vector<MemberScanReport::UnusedMark> marks, int lines, int made) const;
};

/// Whether a member of the list overlaps the new faces; with `parallelOnly` only members parallel to them
/// count. The list's members are first moved by `offset`. Only members of `kind` are looked at, every
/// member with two faces when it is none.
bool WallOverlapsExisting(const UcDblLine& faces, MemberSpan members, bool parallelOnly,
                          const UcPoint& offset = {}, std::optional<MemberKind> kind = MemberKind::Wall);

} // namespace kestrane
