/// Watches the drawing for what ordinary host commands do to the main program's rebar tags: copies lose
/// their link to the schedule, mirrored ones go back to the main program to be rebuilt, and erasing a tag
/// marks the schedules that listed it as changed.
#pragma once

#include "host/database/database.h"
#include "plugin/cad/ids.h"

#include <QObject>

namespace kestrane {

class XCommandWnd;

/// What a block reference is to the main program, by the names of its extension entries.
enum class TagBlockKind { None = 0, RebarTag = 1, MemberLink = 3, RebarObjectLink = 4 };
TagBlockKind GetTagBlockKind(const drafter::Entity& entity);

/// The key under which a tag names the schedule that lists it.
inline const QString kTagScheduleKey = QStringLiteral("BAR_LIST");
/// The colours of a schedule that no longer agrees with the drawing.
inline constexpr int kChangedScheduleLineColor = 178;
inline constexpr int kChangedScheduleColor = 251;
/// What a tag becomes once it has lost its schedule.
inline constexpr int kLooseTagColor = 7;

class XTAGReactor : public QObject, private drafter::DatabaseObserver {
public:
    /// Without a window it only serves `AddTagReferences`.
    explicit XTAGReactor(XCommandWnd* window = nullptr);
    ~XTAGReactor() override;

    void Attach(Database& db);
    /// Null detaches from all.
    void Detach(Database* db);
    bool IsAttached(const Database& db) const;

    bool watchAppends = true;
    bool watchErasures = true;

    /// After a host command: copied tags lose colour and schedule, mirrored ones are handed over.
    void OnCommandEnded(Database& db);
    /// The tags that an inserted drawing brought, treated as copies.
    void AddTagReferences(Database& db, IdSpan ids);
    /// The schedules of these tags, each once, turn to the colours of a changed schedule.
    void MarkBarListsChanged(Database& db, IdSpan ids);

    /// Taken by the host command that hands them to the main program.
    ObjectIds TakeMirrored() { return std::exchange(mirrored_, {}); }

private:
    void OnAppended(Database& db, ObjectId id) override;
    void OnModified(Database& db, ObjectId id) override;
    void OnErased(Database& db, ObjectId id) override;
    void OnClosing(Database& db) override { Detach(&db); }

    QString Application() const;
    bool IsLoggedIn() const;
    /// The schedule's handle that a tag carries; empty for none. The entity may be erased.
    QString GetBarListKey(const drafter::Entity& tag) const;
    bool HasBarListKey(const Database& db, ObjectId id) const;
    void ClearBarListKey(Database& db, ObjectId id) const;
    void MarkSchedules(Database& db, const QStringList& barLists);

    XCommandWnd* window_;
    ObjectIds appended_;
    ObjectIds modified_;
    QString commandName_;
    ObjectIds mirrored_;
    std::vector<Database*> databases_;
    /// Schedules of erased tags, marked once the erasing is over.
    QStringList erasedBarLists_;
};

} // namespace kestrane
