#include "plugin/input/boundary_input.h"

#include "geometry/arcs.h"
#include "geometry/cleanup.h"
#include "geometry/path.h"
#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "plugin/cad/editor/views.h"
#include "plugin/cad/entity_edits.h"
#include "plugin/cad/entity_maker.h"
#include "plugin/cad/entity_reader.h"
#include "plugin/input/keywords.h"
#include "plugin/input/point_prompts.h"
#include "plugin/input/snap_modes.h"
#include "plugin/table/dots.h"

namespace kestrane {
namespace {

constexpr double kMergeDistance = 1.0;
constexpr int kChordsInCircle = 16;
constexpr std::array kPieceKinds = {EntKind::Line, EntKind::LwPolyline, EntKind::Arc, EntKind::Circle,
                                    EntKind::Insert};
constexpr std::array kHatchKinds = {EntKind::Hatch};

// Each enum names the keywords that follow it, in order.
enum class FirstKey { Hatch = 1, Points };
const QStringList kFirstKeywords{u"h"_s, u"p"_s};
enum class NextKey { Undo = 1, Keep, Points, Close, Cross };
const QStringList kNextKeywords{u"u"_s, u"d"_s, u"p"_s, u"c"_s, u"x"_s};
enum class DrawKey { Point = PointInput::kPoint, End, Arc, Line, Undo, Keep, Close, Select };
const QStringList kDrawKeywords{u"a"_s, u"l"_s, u"u"_s, u"d"_s, u"c"_s, u"s"_s};
enum class ConfirmKey { Keep = 1, Yes };
const QStringList kConfirmKeywords{u"D"_s, u"Y"_s};

/// The caller's keywords follow the usual two in the option list, as the caller words them.
KeywordPrompt MakeFirstPrompt(const QStringList& extraKeywords)
{
    if (extraKeywords.isEmpty())
        return {PromptText("\n>> Select polyline [H:select hatch/P:input points] : "), kFirstKeywords};
    KeywordPrompt prompt{
        PromptText("\n>> Select polyline [H:select hatch/P:input points/%1] : ").arg(extraKeywords.join(u'/')),
        kFirstKeywords};
    for (const QString& extra : extraKeywords)
        prompt.keywords << (extra.endsWith(u'.') ? extra : extra.left(1)).toLower();
    return prompt;
}

QString NextPointPrompt(bool arc, bool offerSelect)
{
    if (arc)
        return offerSelect
                   ? PromptText("\n>> Input arc middle point [L=Line/U=Undo/D=Draw Polyline/S=Select/C=Close/"
                                "Enter=End] : ")
                   : PromptText("\n>> Input arc middle point [L=Line/U=Undo/D=Draw Polyline/C=Close/Enter=End] : ");
    return offerSelect
               ? PromptText("\n>> Next point [A=Arc/U=Undo/D=Draw Polyline/S=Select/C=Close/Enter=End] : ")
               : PromptText("\n>> Next point [A=Arc/U=Undo/D=Draw Polyline/C=Close/Enter=End] : ");
}

PointInput AskNextPoint(UserInput& input, const UcPoint& last, bool arc, bool offerSelect)
{
    const SnapModeGuard snaps(input.editor, arc ? kSnapCorners | kSnapNearest : kSnapCorners);
    return GetPointFrom(input, NextPointPrompt(arc, offerSelect), {last.x, last.y}, kDrawKeywords);
}

/// Its centre, with the diameter in z.
std::optional<UcPoint> AsRound(const Database& db, const drafter::Entity& entity)
{
    if (const auto* circle = entity.As<drafter::Circle>())
        return UcPoint(circle->center.x, circle->center.y, 2 * circle->radius);
    return IsDot(db, entity);
}

/// Of two points that merge, the later one has the bulge that matters.
void MergeClosePoints(PointList& points)
{
    ReversePointList(points);
    RemoveDuplicatePoints(points, kMergeDistance);
    ReversePointList(points);
}

} // namespace

double ResolveWidth(const Editor& editor, double width)
{
    return width == kAutomaticWidth ? std::min(GetPickTolerance(editor), kWidestMark) : width;
}

BoundaryInput::BoundaryInput(UserInput& input) : input_(input), db_(input.editor.Doc().Db()) {}

BoundaryInput::~BoundaryInput()
{
    db_.Erase(preview_);
}

void BoundaryInput::SetChordLength(double chordLength)
{
    halfCircles_ = halfCircles_ || chordLength == kHalfCircles;
    chordLength_ = chordLength == kHalfCircles ? 0 : chordLength;
}

int BoundaryInput::Select(BoundaryMode mode, double chordLength, const QStringList& extraKeywords,
                          bool startDrawing)
{
    mode_ = mode;
    SetChordLength(chordLength);
    const KeywordPrompt first = MakeFirstPrompt(extraKeywords);
    const QString next =
        PromptText("\n>> Select next polyline [U:undo/D:draw polyline/P:input points/C:close/X:cross] : ");
    bool hatchOnly = false;

    Ending ending = startDrawing && Points().IsEmpty() ? DrawFromSelection() : Ending();
    while (!ending) {
        drawing_ = false;
        const bool empty = Points().IsEmpty();
        const QString prompt = hatchOnly ? PromptText("\n>> Select hatch :") : empty ? first.text : next;
        const ObjectId id = PickEntity(input_, prompt, hatchOnly ? KindSpan(kHatchKinds) : kPieceKinds,
                                       empty ? first.keywords : kNextKeywords);
        const int keyword = input_.keywordIndex;
        if (id != ObjectId::Null)
            ending = TakePiece(id);
        else if (keyword <= 0)
            ending = TakeNoPick();
        else if (!empty)
            ending = TakeNextKeyword(keyword);
        else if (FirstKey(keyword) == FirstKey::Hatch)
            hatchOnly = true;
        else if (FirstKey(keyword) == FirstKey::Points)
            ending = DrawFromSelection();
        else
            ending = static_cast<int>(kFirstKeywords.size()) - keyword;
    }
    return *ending;
}

BoundaryInput::Ending BoundaryInput::TakePiece(ObjectId id)
{
    if (id == preview_)
        return std::nullopt;
    const Qt::KeyboardModifiers keys = input_.editor.Modifiers();
    const Extents view = GetViewCorners(input_.editor);
    const PiecePick pick{.point = input_.pickPoint,
                         .tolerance = GetPickTolerance(input_.editor),
                         .straight = IsStraight(),
                         .singleSegment = keys.testFlag(Qt::AltModifier),
                         .extend = keys.testFlag(Qt::ShiftModifier),
                         .reach = std::max(view.Width(), view.Height())};
    PointList piece = GetPiece(id, pick);
    if (piece.GetCount() < 2)
        return 0;
    if (pick.straight)
        SetPointListZ(piece, 0);
    if (!outline_.IsNewPiece(piece, pick.tolerance))
        return std::nullopt;

    outline_.AddPiece(std::move(piece), pick);
    const bool done =
        mode_ == BoundaryMode::SinglePiece || (mode_ != BoundaryMode::Plain && outline_.CloseByCross());
    ShowPreview();
    return done ? Ending(FinishSelection()) : std::nullopt;
}

PointList BoundaryInput::GetPiece(ObjectId id, const PiecePick& pick) const
{
    const drafter::Entity& entity = *db_.Find(id);
    if (const std::optional<UcPoint> round = AsRound(db_, entity)) {
        const UcPoint center(round->x, round->y);
        const UcPoint radius(round->z / 2, 0);
        const UcPoint halfTurn(0, 0, 1);
        if (halfCircles_)
            return {center + radius + halfTurn, center - radius + halfTurn, center + radius + halfTurn};
        return DivideArc(center, center + radius, center + radius, kPi * round->z / kChordsInCircle);
    }
    PointList piece = GetEntityPoints(db_, entity, chordLength_, true);
    if (pick.extend && IsClosedPolyline(piece))
        PickSegmentOfClosedPiece(piece, pick.point, pick.tolerance);
    return piece;
}

BoundaryInput::Ending BoundaryInput::TakeNextKeyword(int keyword)
{
    const NextKey key{keyword};
    if (key == NextKey::Undo) {
        outline_.Undo();
        ShowPreview();
        return std::nullopt;
    }
    if (key == NextKey::Keep) {
        KeepPreview(kKeptOutlineColor);
        return 0;
    }
    if (key == NextKey::Points)
        return DrawFromSelection();
    if (Points().GetCount() < 3)
        return TakeNoPick();
    if (key == NextKey::Close)
        Points().Add(Points().GetFirst());
    else
        outline_.CloseThroughCorner();
    ShowPreview();
    return FinishSelection();
}

BoundaryInput::Ending BoundaryInput::TakeNoPick()
{
    if (input_.WasCancelled())
        return 0;
    const bool missed = input_.status == LinkInputStatus::EnterAlone;
    if (mode_ == BoundaryMode::Plain || (missed && Points().IsEmpty()))
        return FinishSelection();
    if (missed || Points().GetCount() < 3)
        return std::nullopt;
    const int drawn = Draw(mode_, chordLength_, true, false);
    return drawn == kSelectInstead ? std::nullopt : Ending(drawn);
}

BoundaryInput::Ending BoundaryInput::DrawFromSelection()
{
    const int drawn =
        Draw(mode_ == BoundaryMode::SinglePiece ? BoundaryMode::Plain : mode_, chordLength_, true, true);
    return drawn == kSelectInstead ? std::nullopt : Ending(drawn);
}

int BoundaryInput::FinishSelection()
{
    if (IsStraight())
        RemoveCollinearPoints(Points());
    else
        MergeClosePoints(Points());
    return Points().GetCount();
}

int BoundaryInput::Draw(BoundaryMode mode, double chordLength, bool offerSelectAtStart, bool offerSelectLater)
{
    drawing_ = true;
    SetChordLength(chordLength);
    if (Points().IsEmpty()) {
        const PointInput start =
            offerSelectAtStart && !offerSelectLater
                ? GetPoint(input_, PromptText("\n>> Input Start point. <S=Select mode> : "), {u"s"_s})
                : GetPoint(input_, PromptText("\n>> Input Start point. : "));
        if (!start.IsPoint())
            return start ? Select(mode, chordLength) : 0;
        outline_.AddPoint(start.point);
    }
    return DrawOn(mode, offerSelectLater);
}

int BoundaryInput::DrawOn(BoundaryMode mode, bool offerSelect)
{
    const SnapModeGuard snaps(input_.editor, kSnapCorners);
    for (bool arc = false;; ShowPreview()) {
        const PointInput next = AskNextPoint(input_, Points().GetLast(), arc, offerSelect);
        switch (const DrawKey key{next.result}) {
        case DrawKey::End:
        case DrawKey::Close:
            return FinishDrawing(mode);
        case DrawKey::Arc:
        case DrawKey::Line:
            arc = key == DrawKey::Arc;
            break;
        case DrawKey::Undo:
            if (Points().GetCount() >= 2) {
                Points().PopLast();
                Points().GetLast().z = 0;
            }
            break;
        case DrawKey::Keep:
            KeepPreview(kMarkColor);
            return 0;
        case DrawKey::Select:
            return kSelectInstead;
        case DrawKey::Point:
            if (!arc)
                outline_.AddPoint(next.point);
            else if (const PointInput end = GetPoint(input_, PromptText("\n>> Input arc end point : ")))
                arc = !AddArc(next.point, end.point);
            else
                return FinishDrawing(mode);
        }
    }
}

bool BoundaryInput::AddArc(const UcPoint& middle, const UcPoint& end)
{
    const UcPoint start(Points().GetLast().x, Points().GetLast().y);
    const std::optional<UcPoint> center = GetCircleCenter3P(start, middle, end);
    if (!center)
        return false;
    // Half a turn in the right direction chooses the arc through the middle point, however long it is.
    const double halfTurn = GetPointSide(start, end, middle) == LineSide::Right ? kPi : -kPi;
    const double bulge = GetBulgeNearSweep(start, end, *center, halfTurn);
    if (IsStraight()) {
        PointList chords = DivideBulgeSegment(start, end, bulge, chordLength_);
        SetPointListZ(chords, 0);
        Points().Append(std::move(chords));
    } else {
        Points().GetLast().z = bulge;
        Points().Add(end);
    }
    return true;
}

int BoundaryInput::FinishDrawing(BoundaryMode mode)
{
    if (input_.WasCancelled())
        return 0;
    MergeClosePoints(Points());
    if (Points().GetCount() < 2)
        return 0;
    input_.pickPoint = input_.editor.Cursor();
    if (mode != BoundaryMode::Plain && Points().GetCount() > 2) {
        outline_.CloseByCross();
        if (!IsSamePoint(Points().GetFirst(), Points().GetLast(), kSamePointTolerance))
            Points().Add(Points().GetFirst());
        ShowPreview();
    }
    return Points().GetCount();
}

bool BoundaryInput::Confirm()
{
    SnapModeGuard snaps(input_.editor);
    snaps.SetOsnapMode(SnapChange::Suspend);
    const PointInput answer = GetPoint(
        input_, PromptText("\n>>Make poly area. continue [Y=yes/D=draw or cancel] <yes> : "), kConfirmKeywords);
    if (ConfirmKey(answer.result) != ConfirmKey::Keep)
        return !input_.WasCancelled();
    KeepPreview(kKeptOutlineColor);
    return false;
}

void BoundaryInput::ShowPreview()
{
    db_.Erase(std::exchange(preview_, ObjectId::Null));
    if (Points().GetCount() < 2)
        return;
    PointList flat = Points();
    const BulgeList bulges = SplitBulgesFromZ(flat);
    preview_ = CadEntityMaker(db_).AddPolyline(flat, bulges, false, kMarkColor,
                                               ResolveWidth(input_.editor, previewWidth));
    DrawTempBulgePolyline(input_.editor, flat, bulges, kMarkColor);
}

void BoundaryInput::KeepPreview(int color)
{
    SetEntColorLayer(db_, std::exchange(preview_, ObjectId::Null), color);
}

} // namespace kestrane
