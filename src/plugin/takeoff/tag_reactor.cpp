/*
 * Watches databases for changes to tag blocks. Appended and mirrored tags are only noted while a
 * command runs; OnCommandEnded then recolours them and clears their bar list key, so those notices
 * edit nothing themselves. An erased tag with such a key gets its schedule marked as changed,
 * through a timer. The window supplies the name of the running command and may supply the
 * application name that keys are stored under; without a window, notices of changes are ignored.
 */
#include "plugin/takeoff/tag_reactor.h"

#include "plugin/cad/editor/command_line.h"
#include "plugin/cad/entity_edits.h"
#include "plugin/cad/entity_geometry.h"
#include "plugin/cad/ext_data.h"
#include "plugin/cad/group_edits.h"
#include "plugin/cad/groups.h"
#include "plugin/cad/id_filters.h"
#include "plugin/command_window.h"
#include "plugin/module/program_watch.h"

#include <QTimer>

namespace kestrane {
namespace {

constexpr std::pair<QStringView, TagBlockKind> kTagMarks[] = {
    {u"_MRebar", TagBlockKind::RebarTag},
    {u"_SRebar", TagBlockKind::RebarTag},
    {u"_Qo", TagBlockKind::MemberLink},
    {u"_Rb", TagBlockKind::RebarObjectLink},
};

const QString kResetMirrorCommand = QStringLiteral("LKResetMirror ");

bool Holds(const ObjectIds& ids, ObjectId id)
{
    return std::ranges::find(ids, id) != ids.end();
}

bool IsMirrorCommand(const QString& name)
{
    return name.startsWith(u"mi", Qt::CaseInsensitive);
}

bool IsRebarTag(const Database& db, ObjectId id)
{
    const drafter::Entity* entity = db.Find(id);
    return entity && GetEntKind(*entity) == EntKind::Insert &&
           GetTagBlockKind(*entity) == TagBlockKind::RebarTag;
}

} // namespace

// The kind is told by a mark anywhere in the name of an extension entry, so a prefix does not
// matter: "App_MRebar" gives RebarTag. The first entry that holds a mark decides.
TagBlockKind GetTagBlockKind(const drafter::Entity& entity)
{
    for (const drafter::Dictionary::Entry& entry : entity.extension.Entries()) {
        for (const auto& [mark, kind] : kTagMarks) {
            if (entry.name.contains(mark))
                return kind;
        }
    }
    return TagBlockKind::None;
}

XTAGReactor::XTAGReactor(XCommandWnd* window) : window_(window) {}

// The databases hold this object by address, so it has to leave each of them before it goes.
XTAGReactor::~XTAGReactor()
{
    Detach(nullptr);
}

void XTAGReactor::Attach(Database& db)
{
    if (IsAttached(db))
        return;
    databases_.push_back(&db);
    db.AddObserver(this);
}

void XTAGReactor::Detach(Database* db)
{
    // Running backwards keeps the indexes still to be visited valid while entries are erased. A
    // null db matches every entry.
    for (std::size_t i = databases_.size(); i-- > 0;) {
        if (db && databases_[i] != db)
            continue;
        databases_[i]->RemoveObserver(this);
        databases_.erase(databases_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool XTAGReactor::IsAttached(const Database& db) const
{
    return std::ranges::find(databases_, &db) != databases_.end();
}

QString XTAGReactor::Application() const
{
    return window_ && !window_->state.nameText.isEmpty() ? window_->state.nameText : kProgramName;
}

QString XTAGReactor::GetBarListKey(const drafter::Entity& tag) const
{
    const drafter::Tags* record = tag.extension.FindRecord(Application() + u'_' + kTagScheduleKey);
    const QString* text = record && !record->empty() ? std::get_if<QString>(&record->front().value) : nullptr;
    return text ? *text : QString();
}

bool XTAGReactor::HasBarListKey(const Database& db, ObjectId id) const
{
    return HasExtData(db, id, Application(), kTagScheduleKey);
}

void XTAGReactor::ClearBarListKey(Database& db, ObjectId id) const
{
    SetExtString(db, id, Application(), kTagScheduleKey, {});
}

bool XTAGReactor::IsLoggedIn() const
{
    return window_ && window_->Program().HasStarted();
}

void XTAGReactor::OnAppended(Database& db, ObjectId id)
{
    if (!window_ || !window_->HasPartner() || !watchAppends || Holds(appended_, id) || !IsRebarTag(db, id))
        return;
    appended_.push_back(id);
    commandName_ = window_->state.commands.Top();
}

void XTAGReactor::OnModified(Database& db, ObjectId id)
{
    // commandName_ is empty until an append sets it, and is cleared when a command ends, so a
    // changed tag is noted only after a tag was appended under a mirror command.
    if (!IsLoggedIn() || !IsMirrorCommand(commandName_) || !watchAppends || Holds(appended_, id) ||
        Holds(modified_, id) || !IsRebarTag(db, id))
        return;
    modified_.push_back(id);
    commandName_ = window_->state.commands.Top();
}

void XTAGReactor::OnErased(Database& db, ObjectId id)
{
    if (!IsLoggedIn() || !watchErasures)
        return;
    const drafter::Entity* entity = db.FindEvenErased(id);
    if (!entity || GetEntKind(*entity) != EntKind::Insert)
        return;
    switch (GetTagBlockKind(*entity)) {
    case TagBlockKind::RebarTag:
        if (const QString barList = GetBarListKey(*entity); !barList.isEmpty()) {
            // The schedule changes once the erasing is over, not in the middle of it.
            if (erasedBarLists_.isEmpty())
                QTimer::singleShot(0, this, [this, &db] {
                    // Taking the list out first lets later erasures start a new timer. Until it
                    // fires, a bar list is added once: five tags of two lists give one call with
                    // two handles.
                    const QStringList barLists = std::exchange(erasedBarLists_, {});
                    // The database may have been detached since; only its address is compared
                    // here, and the lists are then dropped.
                    if (IsAttached(db))
                        MarkSchedules(db, barLists);
                });
            if (!erasedBarLists_.contains(barList))
                erasedBarLists_.append(barList);
        }
        break;
    case TagBlockKind::MemberLink:
    case TagBlockKind::RebarObjectLink:
        if (window_->state.callbackWindow != EndpointToken::None)
            window_->state.pendingHandles.push_back(ToEntId(id));
        break;
    case TagBlockKind::None:
        break;
    }
}

void XTAGReactor::OnCommandEnded(Database& db)
{
    ObjectIds ids = std::exchange(appended_, {});
    for (const ObjectId id : std::exchange(modified_, {}))
        if (!Holds(ids, id))
            ids.push_back(id);
    // The name is read and then cleared before the edits below, so that an OnModified they raise
    // sees no mirror command and notes nothing.
    const bool mirror = IsMirrorCommand(commandName_);
    commandName_.clear();
    ObjectIds mirrored;
    for (const ObjectId id : ids) {
        SetEntColorLayer(db, id, kLooseTagColor);
        if (HasBarListKey(db, id))
            ClearBarListKey(db, id);
        if (!mirror)
            continue;
        const drafter::Entity* entity = db.Find(id);
        const std::optional<InsertData> insert = entity ? GetInsertData(db, *entity) : std::nullopt;
        // A negative x scale means that the reference is drawn reversed.
        if (insert && insert->xScale < 0)
            mirrored.push_back(id);
    }
    if (mirrored.empty())
        return;
    mirrored_ = std::move(mirrored);
    if (window_)
        SendCommandString(window_->editor, kResetMirrorCommand, true);
}

// Treats the given tags as if a command had just appended them; notes still pending are handled in
// the same call.
void XTAGReactor::AddTagReferences(Database& db, IdSpan ids)
{
    for (const ObjectId id : ids)
        if (IsRebarTag(db, id))
            appended_.push_back(id);
    OnCommandEnded(db);
}

void XTAGReactor::MarkBarListsChanged(Database& db, IdSpan ids)
{
    QStringList barLists;
    for (const ObjectId id : ids) {
        const drafter::Entity* tag = db.Find(id);
        const QString text = tag ? GetBarListKey(*tag) : QString();
        if (!text.isEmpty() && !barLists.contains(text))
            barLists.append(text);
    }
    MarkSchedules(db, barLists);
}

void XTAGReactor::MarkSchedules(Database& db, const QStringList& barLists)
{
    for (const QString& handle : barLists) {
        ObjectId schedule = HandleToEntity(db, handle);
        if (schedule == ObjectId::Null)
            continue;
        // The handle may name a group or an entity in one; for an entity its first group is taken.
        if (!db.FindGroup(schedule))
            schedule = GetFirstGroup(db, schedule);
        if (schedule == ObjectId::Null)
            continue;
        ObjectIds members = GetGroupEntities(db, {&schedule, 1});
        // Lines and hatches are picked out before they leave members, as the filters read that
        // list. The rest then gets its own colour, without touching the lines or the erased
        // hatches.
        const ObjectIds lines = FilterIdsByKind(db, members, EntKind::Line);
        const ObjectIds hatches = FilterIdsByKind(db, members, EntKind::Hatch);
        RemoveIdsOfKind(db, members, EntKind::Line);
        RemoveIdsOfKind(db, members, EntKind::Hatch);
        SetEntitiesColor(db, lines, kChangedScheduleLineColor);
        EraseEntities(db, hatches);
        SetEntitiesColor(db, members, kChangedScheduleColor);
    }
}

} // namespace kestrane
