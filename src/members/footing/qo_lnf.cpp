/*
 * Looks up a strip footing's schedule type by its name and checks the distance between the faces
 * against the type's lx. The length of the faces is not compared.
 */
#include "members/footing/qo_lnf.h"

#include "members/footing/footing_types.h"
#include "schedule/footing_type.h"

#include <cmath>

namespace kestrane {

QoLNF::QoLNF(bool newId) : DblLineFootingOf<QoLNF>(MemberKind::StripFooting, newId) {}

const MbFootType* QoLNF::FindType() const
{
    return FindCurrentFootingType(MemberKind::StripFooting, GetName());
}

int QoLNF::GetTypeWidth() const
{
    const MbFootType* type = FindType();
    return type ? type->lx : 0;
}

int QoLNF::GetTypeThickness() const
{
    const MbFootType* type = FindType();
    return type ? type->depth : 0;
}

BulgePolyline QoLNF::GetOutline() const
{
    return faces.GetOutline();
}

MemberCheck QoLNF::CheckMemberDB(MemberCheckMode mode) const
{
    // Comes before the mode test, so invalid faces fail even a plain check, with an empty text.
    if (!HasValidFaces())
        return {false, {}};
    if (mode == MemberCheckMode::Plain)
        return {true, {}};
    const MbFootType* type = FindType();
    const int typeWidth = type ? type->lx : 0;
    // The width is rounded to whole millimetres first, and a difference equal to the tolerance
    // already fails. Without a type the text starts with "0|".
    if (type && std::abs(static_cast<int>(std::lround(faces.GetWidth())) - typeWidth) < kWidthTolerance)
        return {true, {}};
    QString text = QStringLiteral("%1|").arg(typeWidth);
    if (mode == MemberCheckMode::WithReason)
        text += type ? QStringLiteral("SIZE 오류") : QStringLiteral("DB 누락");
    return {false, text};
}

} // namespace kestrane
