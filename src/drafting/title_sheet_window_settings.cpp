#include "drafting/title_sheet_window_settings.h"

#include "records/archive.h"

namespace kestrane {

namespace {

constexpr QStringView kSettingsTag = u"DRAW_SHEET";

} // namespace

bool SheetWindowSettings::Read(const QString& path)
{
    ArchiveReader in = ArchiveReader::FromFile(path);
    if (!in.ReadHeader(kSettingsTag))
        return false;
    const int storedPage = in.ReadInt();
    const int storedGroup = in.ReadInt();
    if (!in.IsOk())
        return false;
    page = storedPage == static_cast<int>(SheetPage::Cover) ? SheetPage::Cover : SheetPage::Title;
    group = storedGroup != 0;
    return true;
}

bool SheetWindowSettings::Write(const QString& path) const
{
    ArchiveWriter out;
    out.Write(kSettingsTag, static_cast<int>(page), group ? 1 : 0);
    return out.SaveToFile(path);
}

} // namespace kestrane
