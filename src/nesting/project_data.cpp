/*
 * Manages a project's sheets and the combined bars made from them. Adding or deleting a sheet
 * leaves `combined` as it was until Rebuild is called.
 */
#include "nesting/project_data.h"

#include "platform/strings.h"

namespace kestrane {

const WovDB* WovProjectData::GetDB(int index) const
{
    if (index == 0)
        return &combined;
    return index > 0 && index <= std::ssize(sheets) ? &sheets[index - 1] : nullptr;
}

WovDB& WovProjectData::AddSheet()
{
    modified = true;
    return sheets.emplace_back();
}

bool WovProjectData::DeleteSheet(int index)
{
    // Counts sheets from 0, unlike GetDB: the sheet at GetDB(3) is deleted with 2.
    if (index < 0 || index >= std::ssize(sheets))
        return false;
    sheets.erase(sheets.begin() + index);
    modified = true;
    return true;
}

void WovProjectData::Rebuild()
{
    // Without clearing, bars would be doubled; the totals need all sheets copied first.
    combined.ClearBars();
    for (const WovDB& sheet : sheets)
        combined.CopyBarsOf(sheet);
    combined.BuildLengthTotals();
    combined.BuildTotalStep();
}

QString WovProjectData::GetStandardText() const
{
    static const QStringList names{u"KS"_s, u"ACI"_s, u"BS"_s, u"JIS"_s};
    return names.value(static_cast<int>(settings.standard));
}

} // namespace kestrane
