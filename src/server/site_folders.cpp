// A site's classification folders on the project server: a classification row, a level name at its
// position, a folder of the site's store and one in the work folder.
#include "server/site_server_data.h"

#include "base/path_text.h"
#include "server/server_rows.h"
#include "server/table_record.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {

namespace {

/// Characters and names that no folder of the store may take.
constexpr QStringView kRefusedCharacters = u"\"*/:<>?\\|";

bool IsFolderNameAllowed(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed == u"."_s || trimmed == u".."_s)
        return false;
    return std::ranges::none_of(kRefusedCharacters, [&trimmed](QChar c) { return trimmed.contains(c); });
}

int LevelOfCode(const QString& code)
{
    return static_cast<int>(code.size()) - 1;
}

int PositionOfCode(const QString& code)
{
    return code.isEmpty() ? 0 : code.back().unicode() - u'0';
}

} // namespace

QString SiteServerData::GetItemFolderPath(const SiteRow& site, const QString& code, bool create) const
{
    QString folder = GetSiteFolder(site);
    const std::array<QString, 4> names = site.GetLevelNamesOfKey(code);
    for (int level = 1; level < code.size() && level <= static_cast<int>(ClassLevel::Building); ++level)
        folder +=
            u"/[%1]%2"_s.arg(code[level].unicode() - u'0').arg(names[static_cast<std::size_t>(level - 1)]);
    if (create)
        QDir().mkpath(folder);
    return folder;
}

std::optional<qint64> SiteServerData::CountClassDrawings(const SiteRow& site, const QString& code) const
{
    const AgentReply reply =
        agent_.Send(AgentCommand::CountClassDrawings, {{u"SITE_ID"_s, site.id}, {u"CODE"_s, code}});
    if (!reply.IsOk())
        return std::nullopt;
    return reply.answer.id;
}

bool SiteServerData::CanDeleteBuilding(const SiteRow& site, const QString& code) const
{
    if (forcedDeleteUser)
        return true;
    const std::optional<qint64> drawings = CountClassDrawings(site, code);
    return !drawings || *drawings == 0;
}

QStringList SiteServerData::GetChildNames(const SiteRow& site, const QString& code) const
{
    QStringList names;
    for (const FloorProgressRow* row : site.GetClassFloors(code))
        names << site.GetRowName(*row);
    return names;
}

std::variant<QString, Message> SiteServerData::AddFolder(SiteRow& site, const QString& parentCode,
                                                         const QString& name)
{
    const QString trimmed = name.trimmed();
    const int level = static_cast<int>(parentCode.size());
    if (!IsFolderNameAllowed(trimmed) || level < 1 || level > static_cast<int>(ClassLevel::Building))
        return Message::DuplicateItem;
    for (const QString& sibling : GetChildNames(site, parentCode)) {
        if (sibling.compare(trimmed, Qt::CaseInsensitive) == 0)
            return Message::DuplicateItem;
    }
    int position = site.FindLevelPosition(level, trimmed);
    if (position <= 0) {
        position = static_cast<int>(site.GetLevelList(level).size()) + 1;
        site.SetLevelName(level, position, trimmed);
    }
    const QString code = parentCode + QChar(u'0' + position);
    const Row row{{u"SITE_ID"_s, site.id}, {u"CODE"_s, code}, {u"FLOOR_NUM"_s, 0}, {u"ORD"_s, 0},
                  {u"STIME"_s, 0},         {u"BLD_ID"_s, 0},  {u"BLD_FLAG"_s, 0}};
    const ClassRowTable rows(agent_);
    if (!rows.Insert(row) || !SiteTable(agent_).Update(WriteSiteRow(site)))
        return GetAgentFailureMessage(rows.LastReply()).value_or(Message::DatabaseSaveFailed);
    site.floorRows.push_back({.classText = code});
    const QString local = GetItemFolderPath(site, code, true);
    FileAgent(agent_).MakeFolder(site.id, QDir(GetSiteFolder(site)).relativeFilePath(local));
    return code;
}

std::optional<Message> SiteServerData::RenameFolder(SiteRow& site, const QString& code, const QString& name)
{
    const QString trimmed = name.trimmed();
    if (!IsFolderNameAllowed(trimmed))
        return Message::DuplicateItem;
    const QString parent = code.left(code.size() - 1);
    const int level = LevelOfCode(code);
    const int position = PositionOfCode(code);
    const QString current = site.GetLevelName(level, position);
    if (current.compare(trimmed, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    for (const QString& sibling : GetChildNames(site, parent)) {
        if (sibling.compare(trimmed, Qt::CaseInsensitive) == 0)
            return Message::DuplicateItem;
    }
    const QString from = GetItemFolderPath(site, code);
    SiteRow renamed = site;
    renamed.SetLevelName(level, position, trimmed);
    if (!SiteTable(agent_).Update(WriteSiteRow(renamed)))
        return Message::DatabaseSaveFailed;
    site.SetLevelName(level, position, trimmed);
    const QString to = GetItemFolderPath(site, code);
    const QDir siteFolder(GetSiteFolder(site));
    FileAgent files(agent_);
    if (!files.Rename(site.id, siteFolder.relativeFilePath(from), siteFolder.relativeFilePath(to)) &&
        files.LastReply().answer.error != ServerError::NotFound)
        return Message::DatabaseSaveFailed;
    if (QFileInfo::exists(from) && !QFileInfo::exists(to))
        QDir().rename(from, to);
    return std::nullopt;
}

std::optional<Message> SiteServerData::DeleteFolder(SiteRow& site, const QString& code)
{
    const AgentReply reply = agent_.Send(AgentCommand::DeleteBuilding,
                                         {{u"SITE_ID"_s, site.id}, {u"CODE"_s, code}, {u"FORCE"_s, false}});
    if (!reply.IsOk()) {
        if (reply.reached && reply.answer.error == ServerError::InUse)
            return Message::CannotDeleteWithItems;
        return GetAgentFailureMessage(reply).value_or(Message::DatabaseSaveFailed);
    }
    const QString local = GetItemFolderPath(site, code);
    FileAgent files(agent_);
    if (!files.Remove(site.id, QDir(GetSiteFolder(site)).relativeFilePath(local)) &&
        files.LastReply().answer.error != ServerError::NotFound)
        return Message::DatabaseSaveFailed;
    std::erase_if(site.floorRows,
                  [&code](const FloorProgressRow& row) { return row.classText.startsWith(code); });
    // Only a folder inside the site's is ever removed here.
    const QString siteFolder = QDir::cleanPath(GetSiteFolder(site));
    if (QDir::cleanPath(local).startsWith(siteFolder + u'/'))
        QDir(local).removeRecursively();
    return std::nullopt;
}

} // namespace kestrane
