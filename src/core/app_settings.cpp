/*
 * Reads and writes the program's line-based settings files and answers questions about the values
 * held in memory. Two files share one name and format: the user's own in the settings folder, and
 * a copy in the program folder that supplies servers, deployment keys, tool entries and an update
 * switch. Reading goes through ForEachSetting, which hands section, key and value to a callback
 * that picks out what it knows. WriteSettings refuses to work while the settings folder is unset,
 * and PrepareSettings fills it in. WriteSettings and WriteOwnServer both replace the user's whole
 * file, so each first reads back the parts it does not set itself.
 */
#include "core/app_core.h"

#include "base/messages.h"
#include "base/number_parse.h"
#include "base/program_caption.h"
#include "base/text_file.h"
#include "platform/prompts.h"
#include "platform/system_info.h"
#include "platform/user_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <array>
#include <map>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

const QString kSettingsFileName = u"Kestrane.cfg"_s;
const QString kMainSection = u"[Main]"_s;
const QString kServerSection = u"[DB]"_s;
// An ordinary read passes over this section, so an address kept here survives in the file without
// being in force.
const QString kParkedServerSection = u"[DB--]"_s;
// The closing bracket is left out on purpose: the prefix has to match both "[DB]" and "[DB--]".
const QString kServerSectionPrefix = u"[DB"_s;
const QString kUpdateSection = u"[Qtv]"_s;
const QString kToolsSection = u"[Tools]"_s;
/// The program folder's copy names the two servers and the deployment's keys.
const QString kServerHostSections[kServerCount] = {u"[Server0]"_s, u"[Server1]"_s};
const QString kDeploymentSection = u"[Deploy]"_s;

// Pairs a key with the member it fills, so that ReadDeployment needs no branch for each key; a new
// text key takes one more row in the table.
struct DeploymentKey {
    QStringView key;
    QString ServerDeployment::*field;
};

constexpr DeploymentKey kDeploymentKeys[] = {
    {u"TempURL", &ServerDeployment::temporaryHost},
    {u"SiblingWord", &ServerDeployment::siblingWord},
    {u"UpdateKey", &ServerDeployment::updateKey},
    {u"CAFile", &ServerDeployment::caFile},
};
const QString kDefaultOstrelLayer = u"Tvo"_s;
constexpr int kCadKindStored = 100;

/// One "key=value" line: the key ends at the first "=" from the second character on.
std::pair<QString, QString> SplitSetting(const QString& line)
{
    // Starting at the second character keeps the key from being empty: "=a=b" gives the key "=a"
    // and the value "b". Later equals signs stay in the value, so "Local=D:/x=y" gives "D:/x=y".
    const qsizetype equals = line.indexOf(u'=', 1);
    // A line without a usable equals sign is still passed on, as a key with an empty value.
    if (equals < 0)
        return {line, {}};
    return {line.left(equals), line.mid(equals + 1)};
}

/// The lines of a settings file by section, in their order; false when it cannot be read.
bool ForEachSetting(
    const QString& path,
    const std::function<void(const QString& section, const QString& key, const QString& value)>& take)
{
    const std::optional<QString> text = ReadTextFile(path);
    if (!text)
        return false;
    // Stays empty until the first header, so settings above it reach the callback with an empty
    // section and match none of the named ones.
    QString section;
    for (const QString& line : text->split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // The header is kept whole, brackets included, which is why the section constants
            // carry their brackets too.
            section = line;
            continue;
        }
        const auto [key, value] = SplitSetting(line);
        take(section, key, value);
    }
    return true;
}

/// The servers that a settings file names in its sections "[Server0]" and "[Server1]".
std::array<ServerHost, kServerCount> ReadServerSections(const QString& path)
{
    // Keys that the file lacks leave their fields at the defaults, and an unreadable file gives
    // servers that are all at their defaults; the caller can't tell the two apart.
    std::array<ServerHost, kServerCount> servers;
    ForEachSetting(path, [&servers](const QString& section, const QString& key, const QString& value) {
        for (int index = 0; index < kServerCount; ++index) {
            if (section != kServerHostSections[index])
                continue;
            ServerHost& server = servers[static_cast<std::size_t>(index)];
            if (key == u"NAME")
                server.name = value.trimmed();
            else if (key == u"URL")
                server.host = value.trimmed();
            else if (key == u"PAGE")
                server.page = value.trimmed();
            else if (key == u"PDB")
                server.database = value.trimmed();
        }
    });
    return servers;
}

/// The sections of the servers that are set, as a settings file holds them.
QStringList ServerSectionLines(const std::array<ServerHost, kServerCount>& servers)
{
    QStringList lines;
    for (int index = 0; index < kServerCount; ++index) {
        const ServerHost& server = servers[static_cast<std::size_t>(index)];
        // A server that is not set gets no header at all, so storing an unset one is how its
        // section leaves the file.
        if (!server.IsSet())
            continue;
        lines << kServerHostSections[index] << u"NAME=%1"_s.arg(server.name) << u"URL=%1"_s.arg(server.host);
        if (!server.page.isEmpty())
            lines << u"PAGE=%1"_s.arg(server.page);
        if (!server.database.isEmpty())
            lines << u"PDB=%1"_s.arg(server.database);
    }
    return lines;
}

/// A settings file's lines without its server sections.
QStringList WithoutServerSections(const QString& text)
{
    QStringList kept;
    bool inServer = false;
    for (const QString& line : text.split(u'\n')) {
        // Each header decides anew whether the lines below it are dropped, and the header itself
        // shares their fate. Lines above the first header are kept. Comments inside a server
        // section go with it, and blank lines go everywhere.
        if (line.startsWith(u'['))
            inServer = std::ranges::find(kServerHostSections, line) != std::end(kServerHostSections);
        if (!inServer && !line.isEmpty())
            kept << line;
    }
    return kept;
}

/// Takes the path before the last comma and the number after it; without a comma, the path alone.
void ReadLastClass(SiteSettings& settings, const QString& value)
{
    // The last comma is the divider because the path may hold commas itself: "A,B,12" gives the
    // path "A,B" and the number 12. Without a comma the number keeps its earlier value.
    const qsizetype comma = value.lastIndexOf(u',');
    if (comma < 0) {
        settings.lastClassPath = value;
        return;
    }
    settings.lastClassPath = value.left(comma);
    settings.lastClassNumber = ParseInt(value.mid(comma + 1));
}

// Ties a key of the main section to an integer of SiteSettings. The table serves reading only;
// WriteSettings spells out its keys by hand, so a new row needs a line there as well.
struct IntKey {
    QStringView key;
    int SiteSettings::*field;
};

constexpr IntKey kSiteIntKeys[] = {
    {u"AutoRef", &SiteSettings::autoRef},   {u"svUpload", &SiteSettings::svUpload},
    {u"SvThread", &SiteSettings::svThread}, {u"SD60", &SiteSettings::sd60},
    {u"SHCode", &SiteSettings::shCode},     {u"UPRate", &SiteSettings::upRate},
    {u"UPMode", &SiteSettings::upMode},     {u"DNMode", &SiteSettings::dnMode},
    {u"FtpPasv", &SiteSettings::ftpPasv},   {u"SvRetry", &SiteSettings::uploadRetrySeconds},
};

struct CoreIntKey {
    QStringView key;
    int CoreSettings::*field;
};

constexpr CoreIntKey kCoreIntKeys[] = {
    {u"RBCode", &CoreSettings::offeredStandards},
    {u"FUNKEY1", &CoreSettings::functionKey1},
    {u"FUNKEY2", &CoreSettings::functionKey2},
};

// The index is the standard's number and the entry its bit in offeredStandards: standard 3 has bit
// 4. Entry 0 has no bit, since standard 0 can't be switched off.
constexpr int kStandardBits[] = {0, 1, 2, 4, 8};

// Changes only the fields whose keys occur in the file; the rest keep what the caller put there,
// which WriteSettings uses to detect a stored address. With allDbSections the parked section
// counts as well, and when several sections give the same key the last one in the file wins.
bool ReadSettingsFile(const QString& path, bool allDbSections, SiteSettings& values, CoreSettings& settings)
{
    const bool read = ForEachSetting(path, [&](const QString& section, const QString& key,
                                               const QString& value) {
        if (section == kMainSection) {
            if (key == u"Local")
                values.workFolder = QDir::fromNativeSeparators(value);
            else if (key == u"LastSite")
                values.lastSite = value;
            else if (key == u"LastClass")
                ReadLastClass(values, value);
            else if (key == u"SAOnly")
                values.activeOnly = ParseInt(value) != 0;
            else if (key == u"CadApp")
                values.cadApp = value;
            else if (key == u"OstrelLay")
                values.ostrelLay = value;
            else if (key == u"nCAD")
                settings.cadKind = static_cast<CadKind>(ParseInt(value) % kCadKindStored);
            // The tables are searched after the chain above, as their keys are all different from
            // the ones handled there.
            for (const IntKey& entry : kSiteIntKeys) {
                if (entry.key == key)
                    values.*entry.field = ParseInt(value);
            }
            for (const CoreIntKey& entry : kCoreIntKeys) {
                if (entry.key == key)
                    settings.*entry.field = ParseInt(value);
            }
        } else if (section == kServerSection || (allDbSections && section.startsWith(kServerSectionPrefix))) {
            if (key == u"URL")
                values.serverHost = value;
            else if (key == u"PAGE")
                values.agentPage = value;
        } else if (section == kUpdateSection && key == u"qtvUpdate") {
            settings.updateSwitch = ParseInt(value);
        }
    });
    // An empty layer name is replaced only after a successful read; PrepareSettings sets the
    // default beforehand for the case of a missing file.
    if (read && values.ostrelLay.isEmpty())
        values.ostrelLay = kDefaultOstrelLayer;
    return read;
}

} // namespace

// Reads straight into the live settings, so values without a key in the file stay as they are. A
// known host kind is applied last, because the file's nCAD would otherwise override it.
bool CAppCore::ReadSettings(bool allDbSections)
{
    const bool read = ReadSettingsFile(GetSettingsFilePath(), allDbSections, siteData.settings, settings);
    if (hostKind_)
        settings.cadKind = *hostKind_;
    return read;
}

// Falls back to the configuration folder while no settings folder is set, so reading works earlier
// than writing does.
QString CAppCore::GetSettingsFilePath() const
{
    return (settingsFolder_.isEmpty() ? GetConfigFolder() : settingsFolder_) + u'/' + kSettingsFileName;
}

// A settings file that can't be read is no failure here: the defaults stand, the work folder
// becomes the sites folder, and the result is true.
bool CAppCore::PrepareSettings()
{
    if (settingsFolder_.isEmpty())
        settingsFolder_ = GetConfigFolder();
    QDir().mkpath(settingsFolder_);
    SiteSettings& values = siteData.settings;
    // Must come before the read, which leaves the layer name alone when it fails.
    values.ostrelLay = kDefaultOstrelLayer;
    siteData.deployment = ReadDeployment();
    const bool read = ReadSettings(false);
    if (!read || values.workFolder.isEmpty())
        values.workFolder = GetSitesFolder();
    QDir().mkpath(values.workFolder);
    return true;
}

// Builds the file anew from memory instead of editing it. Only the server sections and a stored or
// parked address are taken from the old file, so a key that is read elsewhere but not listed here
// disappears at the next write.
bool CAppCore::WriteSettings() const
{
    // Before the settings folder is set there is no file of this user to write.
    if (settingsFolder_.isEmpty())
        return false;
    // A server address written into the file by hand is in force, or parked, and must survive the write.
    const QString builtInHost = SiteSettings().serverHost;
    SiteSettings stored;
    CoreSettings storedCore;
    ReadSettingsFile(GetSettingsFilePath(), false, stored, storedCore);
    // The first pass ignores the parked section, so a host that differs from the built-in one must
    // come from "[DB]". An address there that equals the built-in one counts as no override and is
    // not written back.
    const bool overrideInForce = stored.serverHost != builtInHost;
    // Resetting the host lets the second pass show whether any "[DB" section names another one.
    // With only "[DB--]" and URL=h in the file, the first pass finds no override, the second finds
    // h, and h is written back as parked.
    stored.serverHost = builtInHost;
    ReadSettingsFile(GetSettingsFilePath(), true, stored, storedCore);
    const QString parkedHost = stored.serverHost == builtInHost ? QString() : stored.serverHost;

    const SiteSettings& values = siteData.settings;
    QStringList lines{kMainSection};
    lines << u"Local=%1"_s.arg(values.workFolder) << u"LastSite=%1"_s.arg(values.lastSite)
          << u"LastClass=%1,%2"_s.arg(values.lastClassPath).arg(values.lastClassNumber)
          << u"SAOnly=%1"_s.arg(values.activeOnly ? 1 : 0) << u"CadApp=%1"_s.arg(values.cadApp)
          << u"nCAD=%1"_s.arg(static_cast<int>(settings.cadKind) % kCadKindStored)
          << u"SD60=%1"_s.arg(values.sd60) << u"RBCode=%1"_s.arg(settings.offeredStandards)
          << u"SHCode=%1"_s.arg(values.shCode) << u"UPRate=%1"_s.arg(values.upRate)
          << u"UPMode=%1"_s.arg(values.upMode) << u"AutoRef=%1"_s.arg(values.autoRef)
          << u"OstrelLay=%1"_s.arg(values.ostrelLay.isEmpty() ? kDefaultOstrelLayer : values.ostrelLay)
          << u"DNMode=%1"_s.arg(values.dnMode) << u"FtpPasv=%1"_s.arg(values.ftpPasv)
          << u"svUpload=%1"_s.arg(values.svUpload != 0 ? 1 : 0) << u"SvThread=%1"_s.arg(values.svThread)
          << u"FUNKEY1=%1"_s.arg(settings.functionKey1) << u"FUNKEY2=%1"_s.arg(settings.functionKey2);
    // The retry time appears in the file only when it differs from the default, so a later change
    // of the default reaches users who never set their own.
    if (values.uploadRetrySeconds != kUploadRetrySeconds)
        lines << u"SvRetry=%1"_s.arg(values.uploadRetrySeconds);
    if (overrideInForce) {
        lines << kServerSection << u"URL=%1"_s.arg(values.serverHost) << u"PAGE=%1"_s.arg(values.agentPage);
    } else if (!parkedHost.isEmpty()) {
        lines << kParkedServerSection << u"URL=%1"_s.arg(parkedHost) << u"PAGE=%1"_s.arg(stored.agentPage);
    }
    lines << kUpdateSection << u"qtvUpdate=%1"_s.arg(settings.updateSwitch);
    // The servers that the user added in the login window stay.
    lines << ServerSectionLines(ReadServerSections(GetSettingsFilePath()));
    QDir().mkpath(settingsFolder_);
    return WriteTextFile(GetSettingsFilePath(), lines.join(u'\n') + u'\n');
}

// A readable file without the key sets the switch to 1, while an unreadable file leaves the
// caller's value untouched.
void CAppCore::ReadProgramFolderSettings(int& updateSwitch) const
{
    int found = 1;
    const bool read =
        ForEachSetting(MakeProgramPath(kSettingsFileName),
                       [&found](const QString& section, const QString& key, const QString& value) {
                           if (section == kUpdateSection && key == u"qtvUpdate")
                               found = ParseInt(value);
                       });
    if (read)
        updateSwitch = found;
}

ToolSettings CAppCore::ReadToolSettings() const
{
    using Field = QString ToolSettings::*;
    // Built once, on the first call. The lambda below can use it without a capture because it is
    // static.
    static const std::map<QString, Field> kFields{
        {u"DwgConverter"_s, &ToolSettings::dwgConverter},
        {u"DwgConverterPage"_s, &ToolSettings::dwgConverterPage},
        {u"CleaningScript"_s, &ToolSettings::cleaningScript},
        {u"TagConverter"_s, &ToolSettings::tagConverter},
        {u"RemoteSupport"_s, &ToolSettings::remoteSupport},
        {u"RemoteSupportAddress"_s, &ToolSettings::remoteSupportAddress},
        {u"RemoteSupportSha256"_s, &ToolSettings::remoteSupportSha256},
    };
    ToolSettings tools;
    ForEachSetting(MakeProgramPath(kSettingsFileName),
                   [&tools](const QString& section, const QString& key, const QString& value) {
                       const auto field = kFields.find(key);
                       if (section == kToolsSection && field != kFields.end())
                           tools.*(field->second) = value.trimmed();
                   });
    return tools;
}

// Reads the program folder's copy first and lays the user's file over it, so the order decides who
// wins.
ServerDeployment CAppCore::ReadDeployment() const
{
    ServerDeployment deployment;
    deployment.servers = ReadServerSections(MakeProgramPath(kSettingsFileName));
    ForEachSetting(MakeProgramPath(kSettingsFileName),
                   [&deployment](const QString& section, const QString& key, const QString& value) {
                       if (section != kDeploymentSection)
                           return;
                       for (const DeploymentKey& entry : kDeploymentKeys) {
                           if (entry.key == key)
                               deployment.*entry.field = value.trimmed();
                       }
                   });
    // The user's own servers take their places over the deployment's.
    const std::array<ServerHost, kServerCount> own = ReadServerSections(GetSettingsFilePath());
    for (std::size_t index = 0; index < own.size(); ++index) {
        if (own[index].IsSet()) {
            // The entry is replaced whole and not field by field: a user's server without a page
            // does not inherit the deployment's page.
            deployment.servers[index] = own[index];
            deployment.servers[index].own = true;
        }
    }
    // A CA file named by the deployment lies beside the program unless its path says otherwise.
    if (!deployment.caFile.isEmpty() && QFileInfo(deployment.caFile).isRelative())
        deployment.caFile = MakeProgramPath(deployment.caFile);
    return deployment;
}

// Stores one server in the user's file and leaves the other settings there in place. An unset
// server removes its section, after which ReadDeployment gives the deployment's server again. The
// deployment in memory is not changed.
bool CAppCore::WriteOwnServer(int index, const ServerHost& server)
{
    if (index < 0 || index >= kServerCount)
        return false;
    std::array<ServerHost, kServerCount> own = ReadServerSections(GetSettingsFilePath());
    own[static_cast<std::size_t>(index)] = server;
    const QString path = GetSettingsFilePath();
    // A file that can't be read counts as empty, so the first server can be stored before any
    // settings file exists.
    QStringList lines = WithoutServerSections(ReadTextFile(path).value_or(QString()));
    lines << ServerSectionLines(own);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return WriteTextFile(path, lines.join(u'\n') + u'\n');
}

// Gives 0 when the work folder is empty or no directory, otherwise 1; the message about the drive
// does not change the result.
int CAppCore::CheckWorkFolderDrive() const
{
    const QString folder = siteData.settings.workFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return 0;
    const QString root = QStorageInfo(folder).rootPath();
    const QStringList drives = ListLogicalDrives();
    const auto index = drives.indexOf(root);
    // The position in the drive list doubles as the index for the type query. A root that is not
    // in the list gives -1 and is passed over without a message.
    if (index >= 0 && GetDriveTypeByIndex(static_cast<int>(index)) != DriveType::Fixed)
        CurrentPrompts().ShowMessage({.text = GetMessageText(Message::WorkFolderNotOnFixedDisk),
                                      .icon = MessageIcon::Error,
                                      .caption = kProgramCaption});
    return 1;
}

bool CAppCore::IsStandardEnabled(int standard) const
{
    if (standard == 0)
        return true;
    // The range test must stand before the table access. With offeredStandards at 5, standards 1
    // and 3 are on (bits 1 and 4), and 2 and 4 are off.
    return standard > 0 && standard < std::ssize(kStandardBits) &&
           (settings.offeredStandards & kStandardBits[standard]) != 0;
}

// Changes only the mask in memory; WriteSettings stores it as RBCode. Standard 0 and numbers
// beyond the table are ignored.
void CAppCore::SetStandardEnabled(int standard, bool on)
{
    if (standard <= 0 || standard >= std::ssize(kStandardBits))
        return;
    if (on)
        settings.offeredStandards |= kStandardBits[standard];
    else
        settings.offeredStandards &= ~kStandardBits[standard];
}

} // namespace kestrane
