#include "tags/tag_origin.h"

#include "base/number_parse.h"
#include "tags/tag_xdata.h"

namespace kestrane {
namespace {

constexpr QChar kFieldSeparator = u';';
constexpr QChar kCoordinateSeparator = u',';
/// Placements are whole millimetres; a tenth keeps what a drawing might move them by.
constexpr int kCoordinateDecimals = 1;

QString CoordinateText(double value)
{
    return QString::number(value, 'f', kCoordinateDecimals);
}

} // namespace

void SetTagOrigin(UcEnt& tag, const TagOrigin& origin)
{
    QString member = origin.member;
    member.remove(kFieldSeparator);
    tag.SetXDataString(kTagApplication, tag_key::kDrawnFor,
                       member + kFieldSeparator + CoordinateText(origin.base.x) + kCoordinateSeparator +
                           CoordinateText(origin.base.y));
}

std::optional<TagOrigin> GetTagOrigin(const UcEnt& tag)
{
    const std::optional<QString> text = tag.GetXDataString(kTagApplication, tag_key::kDrawnFor);
    if (!text)
        return std::nullopt;
    const qsizetype field = text->lastIndexOf(kFieldSeparator);
    if (field <= 0)
        return std::nullopt;
    const QStringView base = QStringView(*text).mid(field + 1);
    const qsizetype comma = base.indexOf(kCoordinateSeparator);
    if (comma <= 0 || IsNumberText(base.left(comma)) == 0 || IsNumberText(base.mid(comma + 1)) == 0)
        return std::nullopt;
    return TagOrigin{text->left(field), {ParseDouble(base.left(comma)), ParseDouble(base.mid(comma + 1)), 0}};
}

void SetTagOrigins(UcEntList& list, int start, const TagOrigin& origin)
{
    for (int i = std::max(start, 0); i < list.GetCount(); ++i) {
        UcEnt* ent = list.GetPtrAt(i);
        if (ent->kind == EntKind::Insert && GetRebarTagKind(*ent) != TagKind::None && !IsTemporaryTag(*ent))
            SetTagOrigin(*ent, origin);
    }
}

} // namespace kestrane
