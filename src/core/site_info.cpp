/*
 * Reads and writes the text file in a site's folder that keeps the site's shape set and class
 * depth and the project's own values, one to a line. Lines are known by position alone: 0 and 3
 * belong to the site, 4 and 5 to the project, so a new value can only go at the end. OpenSite
 * calls ReadProjectInfo before WriteSiteInfo, which writes the values in memory; the other way
 * round it could store those of the site before.
 */
#include "core/app_core.h"

#include "base/number_parse.h"
#include "base/text_file.h"
#include "records/building_notice.h"
#include "records/takeoff_table.h"
#include "platform/user_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

/// Deletes the file.
constexpr int kDeleteInfo = -999;
/// Writes it only when its shape set is not the site's.
constexpr int kWriteWhenChanged = 0;
/// Leaves out the project's values.
constexpr int kSiteValuesOnly = 100;
constexpr int kSiteInfoLines = 4;
// The sixth line, firstUploadDone, may be absent.
constexpr int kProjectInfoLines = 5;

/// Each line's text up to its end; nothing when the file cannot be read.
std::optional<QStringList> ReadInfoLines(const QString& path)
{
    const std::optional<QString> text = ReadTextFile(path);
    if (!text)
        return std::nullopt;
    // A closing line end leaves an empty last part: "5\n" splits into "5" and "", and one line
    // remains. An empty file gives an empty list.
    QStringList lines = text->split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

QString CAppCore::GetInfoFilePath(const SiteRow& site) const
{
    return siteData.GetSiteFolder(site) + u'/' + kSiteInfoFileName;
}

bool CAppCore::WriteSiteInfo(const SiteRow* site, int mode)
{
    if (!site)
        site = siteData.GetCurrentSite();
    if (!site)
        return false;
    QDir().mkpath(siteData.GetSiteFolder(*site));
    const QString path = GetInfoFilePath(*site);
    if (mode == kDeleteInfo) {
        QFile::remove(path);
        return true;
    }
    if (mode == kWriteWhenChanged) {
        const std::optional<QStringList> lines = ReadInfoLines(path);
        // Only the shape set is compared. A missing or empty file falls through and is written.
        if (lines && !lines->isEmpty() && ParseInt(lines->front()) == site->shapeCode)
            return true;
    }
    QStringList lines{QString::number(site->shapeCode), siteData.settings.ostrelLay, u"0"_s,
                      QString::number(site->classHead)};
    if (mode != kSiteValuesOnly)
        lines << QString::number(buildingOption) << QString::number(firstUploadDone);
    return WriteTextFile(path, lines.join(u'\n') + u'\n');
}

bool CAppCore::UpdateSiteInfo(const SiteRow& site)
{
    const QString path = GetInfoFilePath(site);
    std::optional<QStringList> lines = ReadInfoLines(path);
    if (!lines || lines->size() < kSiteInfoLines) {
        // Compares addresses, so a copy of the current site's row counts as another site.
        const bool current = &site == siteData.GetCurrentSite();
        return WriteSiteInfo(&site, current ? kWriteSiteInfoAlways : kSiteValuesOnly);
    }
    (*lines)[0] = QString::number(site.shapeCode);
    (*lines)[3] = QString::number(site.classHead);
    return WriteTextFile(path, lines->join(u'\n') + u'\n');
}

bool CAppCore::ReadSiteInfo(SiteRow* site)
{
    if (!site)
        site = siteData.GetCurrentSite();
    if (!site)
        return false;
    const std::optional<QStringList> lines = ReadInfoLines(GetInfoFilePath(*site));
    if (!lines || lines->size() < kSiteInfoLines)
        return false;
    // On the server the file does not override the site's values, yet it must still be readable
    // for a true result.
    if (siteData.IsLocalMode()) {
        site->shapeCode = ParseInt((*lines)[0]);
        site->classHead = std::clamp(ParseInt((*lines)[3]), 1, kMaxClassDepth);
    }
    return true;
}

bool CAppCore::ReadProjectInfo()
{
    // Cleared first, so that a failed read does not leave the values of the site before.
    buildingOption = 0;
    firstUploadDone = 0;
    const SiteRow* site = siteData.GetCurrentSite();
    if (!site)
        return false;
    const std::optional<QStringList> lines = ReadInfoLines(GetInfoFilePath(*site));
    if (!lines || lines->size() < kProjectInfoLines)
        return false;
    buildingOption = ParseInt((*lines)[4]);
    if (lines->size() > kProjectInfoLines)
        firstUploadDone = ParseInt((*lines)[5]);
    return true;
}

// Gives -1 when the file is missing or empty.
int CAppCore::ReadInfoShapeCode(const QString& folder) const
{
    const std::optional<QStringList> lines = ReadInfoLines(folder + u'/' + kSiteInfoFileName);
    return lines && !lines->isEmpty() ? ParseInt(lines->front()) : -1;
}

// Returns the building's id, or 0 without a current building or when the write fails. Id 7 gives
// the lines Kestrane7, 0 and the path of the building's file.
int CAppCore::WriteBuildingKeyFile() const
{
    const BuildingObject* building = project.GetCurrentBuilding();
    if (!building)
        return 0;
    const int id = building->GetId(true);
    const QString path = BuildingNoticePath(id);
    const QString text = u"Kestrane%1\n0\n%2"_s.arg(id).arg(building->GetDbfPath());
    return WriteTextFile(path, text) ? id : 0;
}

} // namespace kestrane
