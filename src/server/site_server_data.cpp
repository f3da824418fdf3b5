/*
 * Keeps the site list and the current site, and in local mode stores each site as a folder with a
 * project file. LoadSites clears the lists and refills them from the server or the work folder.
 * The list owns its rows; callers get plain pointers into it, which survive sorting and reloading
 * but end with ClearLists or the site's deletion. SaveSite and ReadProjectFile write and read the
 * same values in the same order and must change together.
 */
#include "server/site_server_data.h"

#include "base/path_text.h"
#include "model/project_object.h"
#include "platform/safe_file.h"
#include "platform/user_folders.h"
#include "records/typed_reader.h"
#include "server/dwg_item.h"
#include "server/server_rows.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

const QString kProjectFileName = ProjectObject::kProjectFileName.toString();
// Indexed by a site's rebarCode, which project files store as a number, so a new standard goes at
// the end and none may move.
constexpr QStringView kBarStandardNames[] = {u"KS", u"BS", u"ASTM", u"JIS", u"TCVN"};

void WriteIds(UcTypedBuffer& out, const std::array<int, 3>& ids)
{
    out.Write(ids[0], ids[1], ids[2]);
}

void ReadIds(TypedReader& in, std::array<int, 3>& ids)
{
    in.Read(ids[0], ids[1], ids[2]);
}

} // namespace

SiteServerData::SiteServerData()
{
    settings.workFolder = GetSitesFolder();
}

// Defined here because the header only declares DwgItem: destroying the drawing vectors needs the
// complete type, which this file includes.
SiteServerData::~SiteServerData() = default;

bool SiteServerData::IsReducedUser() const
{
    // The sign and the hundreds of a kind do not count here: -103 and 3 are the same kind.
    const int kind = std::abs(user.kind) % 100;
    return kind == static_cast<int>(UserKind::Guest) || kind == static_cast<int>(UserKind::Subcontractor);
}

bool SiteServerData::IsSubcontractor() const
{
    return std::abs(user.kind) % 100 == static_cast<int>(UserKind::Subcontractor);
}

bool SiteServerData::LoadSites(int mode)
{
    workMode = mode;
    ClearLists();
    if (!IsLocalMode())
        return LoadServerSites();
    const QDir root(settings.workFolder);
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        std::optional<SiteRow> site = ReadProjectFile(root.filePath(folder) + u'/' + kProjectFileName);
        // The folder's name is the site's, whatever the file says.
        if (!site)
            continue;
        site->name = folder;
        sites_.push_back(std::make_unique<SiteRow>(std::move(*site)));
    }
    // Sorted before the ids are checked, so among sites that share an id the first by name keeps
    // it.
    SortSites();
    // Ids of sites copied in from elsewhere may repeat; each must be unique within the program.
    int next = 1;
    for (const auto& site : sites_)
        next = std::max(next, site->id + 1);
    std::vector<int> used;
    for (const auto& site : sites_) {
        // The next id stays above the highest in the list, so a new one cannot clash with a later
        // site's. Ids 3, 3, 0 become 3, 4, 5, and only the last two files are rewritten.
        if (site->id <= 0 || std::ranges::find(used, site->id) != used.end()) {
            site->id = next++;
            SaveSite(*site);
        }
        used.push_back(site->id);
    }
    current_ = FindSiteByName(settings.lastSite);
    return true;
}

void SiteServerData::ClearLists()
{
    current_ = nullptr;
    InvalidateDrawings();
    stageDrawings.clear();
    sites_.clear();
}

std::vector<SiteRow*> SiteServerData::GetSites() const
{
    std::vector<SiteRow*> list;
    for (const auto& site : sites_)
        list.push_back(site.get());
    return list;
}

std::vector<SiteRow*> SiteServerData::GetVisibleSites() const
{
    std::vector<SiteRow*> list;
    for (const auto& site : sites_) {
        if (!settings.activeOnly || site->live)
            list.push_back(site.get());
    }
    return list;
}

std::vector<SiteRow*> SiteServerData::GetSelectorSites() const
{
    // Working alone the user's active-only filter decides.
    if (IsLocalMode())
        return GetVisibleSites();
    const int kind = std::abs(user.kind) % 100;
    std::vector<SiteRow*> list;
    for (const auto& site : sites_) {
        // The live test applies to the last case only: a subcontractor or a guest is still shown
        // his site when its live value is 0.
        const bool listed = IsSubcontractor()
                                ? std::ranges::find(site->subconIds, user.id) != site->subconIds.end()
                            : kind == static_cast<int>(UserKind::Guest) ? site->id == user.siteId
                                                                        : site->live;
        if (listed)
            list.push_back(site.get());
    }
    return list;
}

SiteRow* SiteServerData::GetCurrentSite(bool reload)
{
    if (reload && current_ && !IsLocalMode()) {
        const AgentReply reply = agent_.SendTable(protocol::Table::Site, protocol::TableOperation::ReadById,
                                                  {{u"ID"_s, current_->id}});
        if (reply.IsOk() && !reply.answer.rows.empty()) {
            // The fresh row is assigned in place, so pointers to the current site stay valid. The
            // floor rows are set aside first, or the assignment would lose them. After a failed or
            // empty answer the site stays as it was.
            std::vector<FloorProgressRow> rows = std::move(current_->floorRows);
            *current_ = ReadSiteRow(reply.answer.rows.front());
            current_->floorRows = std::move(rows);
        }
    } else if (reload && current_) {
        if (std::optional<SiteRow> read = ReadProjectFile(GetProjectFilePath(*current_))) {
            // The folder's name wins over the one in the file, as in LoadSites, because the site's
            // paths are built from it.
            const QString name = current_->name;
            std::vector<FloorProgressRow> rows = std::move(current_->floorRows);
            *current_ = std::move(*read);
            current_->name = name;
            current_->floorRows = std::move(rows);
        }
    }
    return current_;
}

bool SiteServerData::SetCurrentSite(SiteRow* site)
{
    // Compared by address, not by id: a copy of a listed row is refused. Null passes and leaves
    // lastSite as it was.
    if (site && std::ranges::none_of(sites_, [site](const auto& s) { return s.get() == site; }))
        return false;
    current_ = site;
    if (site)
        settings.lastSite = site->name;
    return true;
}

SiteRow* SiteServerData::FindSite(int id) const
{
    const auto found = std::ranges::find_if(sites_, [id](const auto& s) { return s->id == id; });
    return found == sites_.end() ? nullptr : found->get();
}

SiteRow* SiteServerData::FindSiteByName(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    const auto found = std::ranges::find_if(sites_, [&name](const auto& s) { return s->name == name; });
    return found == sites_.end() ? nullptr : found->get();
}

int SiteServerData::GetCurrentSiteBarStandard() const
{
    return current_ ? current_->rebarCode : 0;
}

QString SiteServerData::GetSiteFolder(const SiteRow& site) const
{
    return QDir::cleanPath(settings.workFolder + u'/' + site.name);
}

QString SiteServerData::GetProjectFilePath(const SiteRow& site) const
{
    return GetSiteFolder(site) + u'/' + kProjectFileName;
}

QString SiteServerData::GetSiteRelativePath(const SiteRow& site, const QString& path) const
{
    return QDir(GetSiteFolder(site)).relativeFilePath(QDir::cleanPath(path));
}

SiteRow* SiteServerData::AddLocalSite(const NewSite& request, QString* error)
{
    const auto refuse = [error](const QString& why) -> SiteRow* {
        if (error)
            *error = why;
        return nullptr;
    };
    if (!IsUsableFolderName(request.name))
        return refuse(u"현장명으로 쓸 수 없는 이름입니다."_s);
    if (FindSiteByName(request.name) || QFileInfo::exists(settings.workFolder + u'/' + request.name))
        return refuse(u"같은 이름의 현장이 있습니다."_s);
    auto site = std::make_unique<SiteRow>();
    site->name = request.name;
    site->classHead = std::clamp(request.classHead, 1, kMaxClassDepth);
    site->rebarCode = request.rebarCode;
    site->shapeCode = request.shapeCode;
    int next = 1;
    for (const auto& other : sites_)
        next = std::max(next, other->id + 1);
    site->id = next;
    // The site joins the list only once its file is written, so a failure leaves the list
    // unchanged.
    if (!QDir().mkpath(GetSiteFolder(*site)) || !SaveSite(*site))
        return refuse(u"현장 폴더를 만들 수 없습니다."_s);
    sites_.push_back(std::move(site));
    // Taken before the sort, while the new row is still last. Sorting moves the owning pointers,
    // not the rows, so this pointer stays valid.
    SiteRow* added = sites_.back().get();
    SortSites();
    return added;
}

bool SiteServerData::SaveSite(const SiteRow& site) const
{
    UcTypedBuffer out;
    out.WriteString(kProjectFileTag);
    out.Write(kProjectFileVersion, site.id, site.name, site.live, site.shapeCode, site.rebarCode,
              site.classHead);
    for (const QString& text : site.levelTexts)
        out.WriteString(text);
    WriteIds(out, site.workIds);
    WriteIds(out, site.checkIds);
    WriteIds(out, site.subconIds);
    const QString path = GetProjectFilePath(site);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && WriteFileSafely(path, out.Serialize());
}

std::optional<SiteRow> SiteServerData::ReadProjectFile(const QString& path) const
{
    const std::optional<QByteArray> bytes = ReadWholeFile(path);
    UcTypedBuffer buffer;
    if (!bytes || !buffer.Parse(*bytes))
        return std::nullopt;
    TypedReader in(buffer);
    SiteRow site;
    const QString tag = in.ReadString();
    const int version = in.ReadInt();
    if (tag != kProjectFileTag || version < 1 || version > kProjectFileVersion)
        return std::nullopt;
    in.Read(site.id, site.name, site.live, site.shapeCode, site.rebarCode, site.classHead);
    for (QString& text : site.levelTexts)
        text = in.ReadString();
    ReadIds(in, site.workIds);
    ReadIds(in, site.checkIds);
    ReadIds(in, site.subconIds);
    // Asked once after the last read, so a reader that failed midway yields no site instead of a
    // half-filled one.
    if (!in.IsOk())
        return std::nullopt;
    site.classHead = std::clamp(site.classHead, 1, kMaxClassDepth);
    return site;
}

bool SiteServerData::DeleteLocalSite(SiteRow* site, QString* error)
{
    const QString folder = site ? GetSiteFolder(*site) : QString();
    // With the work folder C:/w, a site named A/B has the parent C:/w/A and is refused; an empty
    // name gives C:/w itself, whose parent is C:/, and is refused too.
    const QString root = QDir::cleanPath(settings.workFolder);
    // Only a site's own folder, right below the work folder, is ever removed.
    if (!site || QFileInfo(folder).absolutePath() != QFileInfo(root).absoluteFilePath() ||
        !QFileInfo::exists(GetProjectFilePath(*site))) {
        if (error)
            *error = u"현장 폴더를 찾을 수 없습니다."_s;
        return false;
    }
    if (!QDir(folder).removeRecursively()) {
        if (error)
            *error = u"현장 폴더를 모두 지우지 못했습니다."_s;
        return false;
    }
    // Done before the erase, which destroys the row; after that the caller's pointer is no longer
    // valid either.
    if (current_ == site)
        current_ = nullptr;
    std::erase_if(sites_, [site](const auto& s) { return s.get() == site; });
    return true;
}

void SiteServerData::SortSites()
{
    // Compares by character code, so capital Latin letters come before small ones: B sorts before
    // a.
    std::ranges::stable_sort(sites_, [](const auto& a, const auto& b) { return a->name < b->name; });
}

QString GetBarStandardName(int code)
{
    // The range is tested before the table is read, so -1 and 5 give an empty text.
    return code >= 0 && code < std::ssize(kBarStandardNames) ? kBarStandardNames[code].toString() : QString();
}

} // namespace kestrane
