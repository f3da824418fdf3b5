#include "plugin/module/click_handler.h"

#include "base/text_file.h"
#include "host/editor/document.h"
#include "plugin/cad/editor/command_line.h"
#include "plugin/cad/editor/views.h"
#include "plugin/cad/entity_edits.h"
#include "plugin/cad/entity_geometry.h"
#include "plugin/cad/entity_reader.h"
#include "plugin/cad/ext_data.h"
#include "plugin/cad/groups.h"
#include "plugin/command_window.h"
#include "plugin/ui/progress_display.h"
#include "plugin/input/selections.h"
#include "plugin/ui/palette.h"
#include "records/ent_file.h"
#include "records/exchange_folder.h"
#include "records/exchange_lines.h"

#include <set>

namespace kestrane {
namespace {

constexpr int kPickFirstDelay = 200;
constexpr std::array kCandidateKinds = {EntKind::Insert, EntKind::Solid, EntKind::Hatch, EntKind::LwPolyline};

int GetInt(const drafter::Editor& editor, const QString& name)
{
    return editor.Variables().GetAs<int>(name).value_or(0);
}

bool Widened(const Extents& box, const UcPoint& point, double aperture)
{
    return point.x >= box.min.x - aperture && point.x <= box.max.x + aperture &&
           point.y >= box.min.y - aperture && point.y <= box.max.y + aperture;
}

} // namespace

bool ClickHandler::DoubleClickEditingOn() const
{
    return window_.HasPartner() && window_.state.settings.optionDigits % 10 != 0;
}

bool ClickHandler::RightClickMenuOn() const
{
    return window_.HasPartner() && window_.Palette().IsVisible() &&
           window_.state.settings.optionDigits / 10 % 10 != 0;
}

ObjectIds ClickHandler::CandidateList() const
{
    ObjectIds candidates;
    if (window_.state.nameText.isEmpty())
        return candidates;
    const Database& db = window_.editor.Doc().Db();
    for (const EntKind kind : kCandidateKinds) {
        for (const ObjectId id : window_.input.keptSelection) {
            if (GetEntKind(db, id) == kind)
                candidates.push_back(id);
        }
    }
    return candidates;
}

std::optional<UcEntList> ClickHandler::ReadRecords(IdSpan ids) const
{
    UcEntList list;
    EntityReader reader(window_.editor.Doc().Db(), list,
                        {.application = window_.state.nameText,
                         .keyFilter = kClickKeyFilter,
                         .onlyWithData = true,
                         .tagGroupFirst = true});
    reader.AddEntities(ids, {}, &window_.Progress());
    if (list.IsEmpty())
        return std::nullopt;
    return list;
}

void ClickHandler::OnSelectionChanged()
{
    if (!window_.state.commands.IsEmpty())
        return;
    KeepImpliedSelection(window_.input);
    AdjustClickSettings();
    OnPickFirstChanged(false);
}

void ClickHandler::AdjustClickSettings()
{
    drafter::Editor& editor = window_.editor;
    SavedHostSettings& saved = window_.state.saved;
    if (saved.doubleClickEdit == kNotSaved) {
        if (!KeptSelectionHasBlockLike(window_.input, window_.state.nameText))
            return;
        if (DoubleClickEditingOn()) {
            saved.doubleClickEdit = GetInt(editor, u"DBLCLKEDIT"_s);
            editor.Variables().Set(u"DBLCLKEDIT"_s, 0);
        }
        if (RightClickMenuOn()) {
            const int menu = GetInt(editor, u"SHORTCUTMENU"_s);
            if (menu >= 1)
                saved.shortcutMenu = menu;
            editor.Variables().Set(u"SHORTCUTMENU"_s, 0);
        }
        return;
    }
    if (window_.state.commands.IsEmpty() && window_.input.keptSelection.empty()) {
        if (GetInt(editor, u"DBLCLKEDIT"_s) != saved.doubleClickEdit)
            editor.Variables().Set(u"DBLCLKEDIT"_s, saved.doubleClickEdit);
        saved.doubleClickEdit = kNotSaved;
    }
}

void ClickHandler::NoticeSelection()
{
    window_.Notify(window_.state.callbackWindow, LinkNotice::SelectionChanged, Delivery::Post);
}

void ClickHandler::OnPickFirstChanged(bool delayed)
{
    PluginState& state = window_.state;
    if (state.callbackWindow == EndpointToken::None)
        return;
    const bool hasSelection = !window_.input.keptSelection.empty();
    if (!delayed) {
        if (hasSelection) {
            state.clickPending = false;
            window_.StartTimer(WindowTimer::PickFirst, kPickFirstDelay);
        } else if (!state.clickPending && !state.selectionNoticed && !state.keptIds.empty()) {
            state.keptEntities.emplace();
            state.keptIds.clear();
            NoticeSelection();
        }
        return;
    }
    if (std::exchange(state.clickPending, false))
        return;
    if (hasSelection) {
        state.keptIds = CandidateList();
        state.keptEntities.reset();
        if (!state.keptIds.empty()) {
            state.keptEntities = ReadRecords(state.keptIds);
            NoticeSelection();
            state.selectionNoticed = true;
        }
    } else if (!state.keptIds.empty() && state.commands.IsEmpty()) {
        HighlightEntities(window_.editor.Doc().Db(), state.keptIds, false);
        state.keptEntities.emplace();
        state.keptIds.clear();
        NoticeSelection();
        state.selectionNoticed = true;
    }
}

void ClickHandler::OnDoubleClick(const UcPoint& point)
{
    if (!window_.state.commands.IsEmpty() || !DoubleClickEditingOn())
        return;
    PluginState& state = window_.state;
    state.clickPending = true;
    window_.StopTimer(WindowTimer::PickFirst);
    if (!window_.input.keptSelection.empty()) {
        state.keptIds = CandidateList();
        if (state.keptIds.empty())
            return;
    }
    state.keptEntities.reset();
    const ObjectIds hit = NarrowToPoint(state.keptIds, point);
    if (hit.empty())
        return;
    const std::optional<UcEntList> records = ReadRecords(hit);
    RemoveExchangeFile(MakeExchangePath(kDoubleClickFileName));
    // The point follows the entities, so that the program can tell which part of them was clicked.
    CreateExchangeFile(kDoubleClickFileName, [&](UcTextFile& file) {
        (records ? *records : UcEntList()).WriteFile(file);
        WriteExchangePoint2D(file, point);
    });
    window_.StartHostCommand(static_cast<int>(LinkNotice::DoubleClick), true);
}

void ClickHandler::OnRightClick(const UcPoint&)
{
    if (!window_.state.commands.IsEmpty() || !RightClickMenuOn())
        return;
    PluginState& state = window_.state;
    state.clickPending = true;
    window_.StopTimer(WindowTimer::PickFirst);
    if (!window_.input.keptSelection.empty()) {
        state.keptIds = CandidateList();
    } else if (state.keptEntities) {
        state.keptIds.clear();
        for (const UcEnt& record : *state.keptEntities)
            state.keptIds.push_back(ToObjectId(record.handle));
    }
    if (state.keptIds.empty())
        return;
    state.keptEntities = ReadRecords(state.keptIds);
    if (state.keptEntities)
        window_.StartHostCommand(static_cast<int>(LinkNotice::RightClick), true);
}

bool ClickHandler::CarriesOurData(ObjectId id) const
{
    return HasExtData(window_.editor.Doc().Db(), id, window_.state.nameText);
}

bool ClickHandler::Contains(ObjectId id, const UcPoint& point, double aperture) const
{
    const Database& db = window_.editor.Doc().Db();
    const drafter::Entity* entity = db.Find(id);
    const std::optional<Extents> box = entity ? GetEntExtents(db, *entity) : std::nullopt;
    return box && Widened(*box, point, aperture);
}

bool ClickHandler::GroupContains(ObjectId group, const UcPoint& point, double aperture) const
{
    const Database& db = window_.editor.Doc().Db();
    const Extents box = GetEntitiesExtents(db, db.GroupEntities(group));
    return !box.IsEmpty() && Widened(box, point, aperture);
}

ObjectIds ClickHandler::NarrowToPoint(ObjectIds ids, const UcPoint& point) const
{
    Database& db = window_.editor.Doc().Db();
    const double aperture = GetPickTolerance(window_.editor);
    if (std::ranges::count_if(ids, [&](ObjectId id) { return GetEntKind(db, id) == EntKind::Solid; }) == 1)
        return ids;

    std::vector<ObjectId> groupOf(ids.size(), ObjectId::Null);
    ObjectIds kept;
    std::vector<ObjectId> keptGroups;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const ObjectId group = GetFirstGroup(db, ids[i]);
        if (group == ObjectId::Null && !Contains(ids[i], point, aperture))
            continue;
        kept.push_back(ids[i]);
        keptGroups.push_back(group);
    }
    const bool allGrouped = std::ranges::none_of(keptGroups, [](ObjectId g) { return g == ObjectId::Null; });
    if (allGrouped && !kept.empty()) {
        std::set<ObjectId> missed;
        for (const ObjectId group : keptGroups) {
            if (!missed.contains(group) && !GroupContains(group, point, aperture))
                missed.insert(group);
        }
        ObjectIds inside;
        std::vector<ObjectId> insideGroups;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            if (!missed.contains(keptGroups[i])) {
                inside.push_back(kept[i]);
                insideGroups.push_back(keptGroups[i]);
            }
        }
        kept = std::move(inside);
        keptGroups = std::move(insideGroups);
    }
    if (kept.size() <= 1)
        return kept;
    for (std::size_t i = kept.size(); i-- > 0;) {
        bool stays = false;
        if (allGrouped) {
            stays = CarriesOurData(kept[i]);
        } else if (Contains(kept[i], point, aperture)) {
            stays = CarriesOurData(kept[i]) ||
                    (keptGroups[i] != ObjectId::Null &&
                     std::ranges::any_of(db.GroupEntities(keptGroups[i]),
                                         [&](ObjectId member) { return CarriesOurData(member); }));
        }
        if (!stays) {
            HighlightEntities(db, {&kept[i], 1}, false);
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return kept;
}

} // namespace kestrane
