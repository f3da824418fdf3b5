/// After a schedule is drawn, its tags take the rows' data: marks above all. Tags whose bar really
/// changed are drawn again, bars without a tag get new tags, tags of removed bars shrink or go, and
/// each row's mark text learns the handles of its tags.
#pragma once

#include "barlist/schedule_table_maker.h"
#include "cadlink/read_options.h"

#include <unordered_map>

namespace kestrane {

class TagChangeList;

/// The outcome of an update, for the user.
struct TagUpdateResult {
    /// The host refused the text changes: the tags meant for them are as they were.
    bool changeRequestFailed = false;
    /// The host drew no tag anew: the old tags stay, none is erased.
    bool redrawFailed = false;
    int changedInPlace = 0;
    int rebuilt = 0;
    int erased = 0;
};

class ScheduleTagUpdate {
public:
    /// `maker` drew the list; its removed-bar list, if any, holds the bars the user deleted.
    ScheduleTagUpdate(ScheduleTableMaker& maker, UcBarList& list, UcBarList* removed);

    /// The whole update: tags changed in place, drawn anew or erased. `newTags` gets the tags of the
    /// items that had none, for the caller to draw; `rowTexts` are the drawn mark texts, whose links
    /// it rewrites.
    TagUpdateResult UpdateTags(UcEntList& newTags, UcEntPtrArray& rowTexts);
    /// The data part: what changes in place goes to `changes`, the rest is rebuilt into `rebuilt`
    /// or listed for erasing.
    void RewriteTags(UcEntList& rebuilt, TagChangeList& changes);
    /// Draws the rebuilt tags and only then erases the tags they replace and those of removed bars;
    /// false when the host drew nothing, and then nothing is erased.
    bool ReplaceTags(UcEntList& rebuilt);
    /// Sends the changes and links the rows to the tags' new handles.
    bool RelinkRows(TagChangeList& changes, UcEntPtrArray& rowTexts);
    /// Tags for the items without one, from a point the user gives.
    void PlaceNewTags(UcEntList& out);

    bool IsInTagGroup(const UcEnt& tag) const;
    void DissolveTagGroup(const UcEnt& tag);

    const std::vector<UcEntId>& GetEraseList() const { return erase_; }
    const std::vector<UcEntId>& GetGroupEraseList() const { return groupErase_; }

private:
    void RewriteSingleTag(UcEnt& tag, const UcRebar& item, UcEntList& rebuilt, TagChangeList& changes);
    void RewriteMultiTag(UcEnt& tag, UcEntList& rebuilt, TagChangeList& changes);
    /// A tag whose bars changed nothing that is drawn takes their data where it stands.
    template <class DrawnTag>
    void KeepInPlace(DrawnTag& read, UcEnt& tag, TagChangeList& changes);
    /// A tag whose drawing changed is drawn again, out of its group, in place of the old one.
    template <class DrawnTag>
    void Redraw(DrawnTag& read, const UcEnt& tag, UcEntList& rebuilt);
    void EraseReplaced(const UcEnt& tag, bool grouped, const EntIdList& oldShapes, bool keepShapes);
    void EraseReplacedTags();
    void IndexTagGroups();

    ScheduleTableMaker& maker_;
    UcBarList& list_;
    UcBarList* removed_;
    std::vector<UcEntId> erase_;
    std::vector<UcEntId> groupErase_;
    std::vector<UcEntId> recolor_;
    std::vector<UcRebar*> newTags_;
    TagUpdateResult result_;
    /// Whether a drawing group of the selection holds a tag of a shop group.
    std::unordered_map<std::int64_t, bool> groupHasCode_;
    /// The bars of each tag in the list and among the removed bars, while the tags are rewritten.
    std::unordered_map<UcEntId, UcBarList::TaggedBars> barsOfTag_;
    std::unordered_map<UcEntId, UcBarList::TaggedBars> removedBarsOfTag_;
};

// Row links: "TAG_HANDLES" on a row's mark text.
void SetTagHandlesText(UcEnt& entity, const QString& text);
std::optional<QString> GetTagHandlesText(const UcEnt& entity);
/// The handles that the row's link names; empty when it has none.
EntIdList ReadTagHandles(const UcEnt& entity);
QString GetTableLinkText(const UcRebar& item);

/// The row link of one item: the handle texts of its tags that the host changed in place (by the
/// new handle of each old one, `newOfOld`), joined by ";", on the first row text that holds its mark.
void BuildTagHandlesText(const UcRebar& item, const std::unordered_map<std::int64_t, UcEntId>& newOfOld,
                         const std::unordered_map<std::int64_t, QString>& textOf, UcEntPtrArray& rowTexts);

/// Command 410: lines from a picked row to its tags, until Escape.
void ShowRowTags();

} // namespace kestrane
