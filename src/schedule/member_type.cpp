/*
 * Compares and trims marks, and joins a type's mark and floors into one key text that can be split
 * again.
 */
#include "schedule/member_type.h"

namespace kestrane {

bool MbType::IsMarked(QStringView text) const
{
    return QStringView(mark).trimmed().compare(text, Qt::CaseInsensitive) == 0;
}

void MbType::TrimMark()
{
    if (QStringView(mark).trimmed().size() != mark.size())
        mark = mark.trimmed();
}

QString MbType::GetKeyText() const
{
    return mark.trimmed() + u':' + floors.GetStoredText();
}

bool MbType::SetKeyText(QStringView text)
{
    // The floors hold no colon, but a mark may.
    const qsizetype colon = text.lastIndexOf(u':');
    if (colon < 0)
        return false;
    // Blanks stay, though GetKeyText trims them: " C1 :1,1,3" gives the mark " C1 ".
    mark = text.left(colon).toString();
    floors.SetStoredText(text.mid(colon + 1));
    return true;
}

} // namespace kestrane
