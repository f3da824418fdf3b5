/*
 * Gives an opening its Fck of 24 and names the next one: with #1 and #2 taken, #3.
 */
#include "members/footing/qo_opn.h"

namespace kestrane {

QoOPN::QoOPN(bool newId) : PolygonMemberOf<QoOPN>(MemberKind::Opening, newId)
{
    SetFck(kFck);
}

QString NextOpeningName(const QoOPNPtrArray& openings)
{
    return MakeNextMemberName(openings, QStringLiteral("#%1"));
}

} // namespace kestrane
