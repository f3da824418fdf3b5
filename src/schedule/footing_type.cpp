/*
 * Fills, stores and queries the rows of the footing schedule. The four main bar sizes are reached
 * through one table of member pointers, so resetting, grading, writing and reading go over them in
 * the same order. Write and Read follow the same sequence of fields and have to change together,
 * with a version number telling Read what a record holds. The list methods only pass over the rows
 * and leave the work on the bars to each row.
 */
#include "schedule/footing_type.h"

#include "base/floor_code.h"
#include "platform/strings.h"
#include "rebar/bar_storage.h"
#include "settings/std_settings_db.h"

#include <algorithm>

namespace kestrane {
namespace {

// A field added to the record needs a higher version here and a test in Read, since older records
// do not have it.
constexpr int kRecordVersion = 2;
constexpr int kFirstVersionWithGround = 2;
constexpr int kUsualSide = 3000;
constexpr int kUsualDepth = 1000;
constexpr int kUsualDiameter = 19;
constexpr int kUsualSpacing = 200;

/// In their stored order.
constexpr std::array kBars = {&MbFootType::topBarLx, &MbFootType::topBarLy, &MbFootType::bottomBarLx,
                              &MbFootType::bottomBarLy};

} // namespace

void MbFootType::Reset(FootingKind newKind)
{
    kind = newKind;
    const bool isMat = kind == FootingKind::Mat;
    // Kinds count from 1, so Isolated takes index 0. None gives -1, which is outside the list, and
    // value() then answers the mark that the row already has.
    mark = QStringList{u"F1"_s, u"WF1"_s, u"MF1"_s}.value(static_cast<int>(kind) - 1, mark);
    lx = ly = kUsualSide;
    depth = isMat ? 0 : kUsualDepth;
    groundType = kNoGroundType;
    lyUsed = 1;
    layers = isMat ? FootingLayers::TopAndBottom : FootingLayers::Bottom;
    for (const auto bar : kBars)
        this->*bar = {kGradeAuto, GetBarTable().GetNearestDiameter(kUsualDiameter)};
    topSpacingLx = topSpacingLy = bottomSpacingLx = bottomSpacingLy = kUsualSpacing;
}

QString MbFootType::GetKindName() const
{
    if (kind == FootingKind::Isolated)
        return u"독립기초"_s;
    return kind == FootingKind::Strip ? u"줄기초"_s : u"매트기초"_s;
}

void MbFootType::AssignSteelGrades(const StdSettingsDB& settings, bool clear)
{
    // The grade is looked up as that of a mat for all floors, whatever the kind of the footing.
    for (const auto bar : kBars) {
        if (clear)
            (this->*bar).grade = kGradeAuto;
        else
            settings.AssignSteelGrade(this->*bar, MemberKind::Mat, kAllFloors);
    }
}

void MbFootType::Write(UcTypedBuffer& out) const
{
    out.Write(kRecordVersion, GetKeyText(), kind, lx, ly, depth, lyUsed, layers);
    for (const auto bar : kBars)
        WriteBarSize(out, this->*bar);
    // The last value tells Read whether the seven numbers of the shear bars follow.
    out.Write(topSpacingLx, topSpacingLy, bottomSpacingLx, bottomSpacingLy, topAlternate, bottomAlternate,
              topBarLx2, topBarLy2, bottomBarLx2, bottomBarLy2, shearBars.has_value());
    if (const auto& shear = shearBars)
        out.Write(shear->diameter, shear->lx, shear->ly, shear->sx, shear->sy, shear->hx, shear->hy);
    out.WriteInt(groundType);
}

bool MbFootType::Read(TypedReader& in)
{
    const int version = in.ReadInt();
    SetKeyText(in.ReadString());
    in.Read(kind, lx, ly, depth, lyUsed, layers);
    for (const auto bar : kBars)
        this->*bar = ReadBarSize(in);
    in.Read(topSpacingLx, topSpacingLy, bottomSpacingLx, bottomSpacingLy, topAlternate, bottomAlternate,
            topBarLx2, topBarLy2, bottomBarLx2, bottomBarLy2);
    // The row may hold shear bars from before, which a record without them must not leave
    // standing.
    shearBars.reset();
    if (in.ReadBool()) {
        MbFootShearBars shear;
        in.Read(shear.diameter, shear.lx, shear.ly, shear.sx, shear.sy, shear.hx, shear.hy);
        shearBars = shear;
    }
    // A version 1 record has no ground type, so reading one would run into whatever comes after
    // it.
    groundType = version >= kFirstVersionWithGround ? in.ReadInt() : kNoGroundType;
    // The state is tested only here, so after a failure the row may already be partly overwritten.
    return in.IsOk();
}

QStringList MbFootList::GetFootMarks(std::optional<FootingKind> kind) const
{
    QStringList marks;
    for (const MbFootType& type : *this) {
        // Without a kind each type is compared with its own kind, and so all are taken.
        if (type.kind == kind.value_or(type.kind))
            marks.append(type.mark);
    }
    return marks;
}

void MbFootList::AssignFootSteelGrades(const StdSettingsDB& settings, bool clear)
{
    for (MbFootType& type : *this)
        type.AssignSteelGrades(settings, clear);
}

bool MbFootType::HasBarsOn(BarFace face) const
{
    switch (layers) {
    case FootingLayers::Bottom:
        return face == BarFace::Bottom;
    case FootingLayers::TopAndBottom:
        return true;
    case FootingLayers::Top:
        return face == BarFace::Top;
    }
    return false;
}

int MbFootType::GetMaxBarSize(BarFace face) const
{
    if (!HasBarsOn(face))
        return 0;
    const bool top = face == BarFace::Top;
    const int alternate = (top ? topAlternate : bottomAlternate) ? 1 : 0;
    const UcBarSize& lx = top ? topBarLx : bottomBarLx;
    const UcBarSize& ly = top ? topBarLy : bottomBarLy;
    const int lx2 = top ? topBarLx2 : bottomBarLx2;
    const int ly2 = top ? topBarLy2 : bottomBarLy2;
    // A second diameter counts as 0 unless the bars alternate. Diameters of 19 and 16 with second
    // ones of 22 give 19, or 22 when alternating.
    return std::max({lx.diameter, ly.diameter, alternate * lx2, alternate * ly2});
}

} // namespace kestrane
