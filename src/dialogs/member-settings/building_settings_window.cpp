/*
 * Builds one tree window from a fixed table of headings and pages, runs it, and remembers where
 * the user left it. `SheetFiller` walks the table, creates the pages of the asked group and gives
 * each a two-character key from heading and position. `StartKey` turns the caller's selection into
 * such a key, so the sheet must be filled before it is asked. Apply saves the building through
 * `afterApply`, while OK leaves saving to the caller. The remembered keys are shared between calls
 * for as long as the program runs.
 */
#include "dialogs/member-settings/building_settings_window.h"

#include "base/member_kind.h"
#include "base/messages.h"
#include "base/names.h"
#include "core/app_core.h"
#include "dialogs/member-settings/settings_page_registry.h"
#include "model/building_object.h"
#include "platform/program_language.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/trees/tree.h"
#include "widgets/windows/window_tools.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace kestrane {
namespace {

const QString kWindowTitle = u"DB설정"_s;
const QString kSteelButtonText = u"강종/규격"_s;
const QString kShapeButtonText = u"형상/길이"_s;
constexpr QStringView kDefaultKey = u"11";
constexpr int kSubPageBase = 1000;
constexpr int kLengthsSubView = 1;

// One page of the tree. The same `id` may stand in several slots that differ in `option`, as the
// footing list does for three kinds of footing.
struct PageSlot {
    SettingsPageId id;
    QStringView caption; ///< Empty: the name of `named`.
    int option = 0;
    MemberKind kind = MemberKind::None; ///< The kind that `select` names this page by.
    // Follows `kind` unless the table gives it, so a slot can take its caption from a kind without
    // being found by that kind.
    MemberKind named = kind;
};

struct Heading {
    SettingsGroup group;
    QStringView caption;
    std::vector<PageSlot> pages;
    /// Shows the page of `aliasOf` again under this caption, as its second view.
    QStringView aliasCaption{};
    // Compared with slots only when `aliasCaption` is not empty, so headings without an alias may
    // leave it at its default.
    SettingsPageId aliasOf{};
};

using enum SettingsPageId;

// Built at the first call and never changed afterwards, so pointers to its slots stay valid while
// the program runs. The order here decides the keys: moving a page or heading shifts the numbers
// that `IsStandardTableKey` and `kDefaultKey` rely on.
const std::vector<Heading>& Headings()
{
    static const std::vector<Heading> kHeadings = {
        {SettingsGroup::StandardTables,
         u"기본설정",
         {{Fck, u"Fck"},
          {Steel, u"철근강종"},
          {Laps, u"이음/정착"},
          {OrderLengths, u"주문길이"},
          {Covers, u"피복두께"}}},
        {SettingsGroup::StandardTables,
         u"형상/길이",
         {{StdBars, u"기둥", static_cast<int>(MemberKind::Column)},
          {StdBars, u"보", static_cast<int>(MemberKind::Girder)},
          {Hooks, u"길이-1"},
          {Lengths, u"길이-3"}},
         u"길이-2",
         Hooks},
        {SettingsGroup::DetailingOptions,
         u"배근설정",
         {{FootingOptions, u"기초", 0, MemberKind::Mat},
          {SlabOptions, u"슬라브", 0, MemberKind::FourEdgeSlab},
          {ColumnOptions, u"기둥", 0, MemberKind::Column},
          {WallOptions, u"벽체", 0, MemberKind::Wall},
          {GirderOptions, u"보", 0, MemberKind::Girder},
          {OtherOptions, u"Etc"}}},
        {SettingsGroup::MemberLists,
         u"부재일람",
         {{FootingList, {}, static_cast<int>(MemberKind::Mat), MemberKind::Mat},
          {FootingList, {}, static_cast<int>(MemberKind::IsolatedFooting), {}, MemberKind::IsolatedFooting},
          {FootingList, {}, static_cast<int>(MemberKind::StripFooting), {}, MemberKind::StripFooting},
          {SlabList, {}, 0, MemberKind::Slab},
          {ColumnList, {}, 0, MemberKind::Column},
          {GirderList, {}, 0, MemberKind::Girder},
          {WallList, {}, 0, MemberKind::Wall},
          {BalconyList, {}, 0, MemberKind::Balcony},
          {StairList, {}, 0, MemberKind::Stair}}},
        {SettingsGroup::MemberLists,
         u"원도관리",
         {{MemberDrawings, u"보", static_cast<int>(MemberKind::Girder)}}},
    };
    return kHeadings;
}

/// The kinds by which `select` names a page, where they differ from the page's own.
MemberKind KindSelected(SettingsGroup group, int select)
{
    const auto kind = static_cast<MemberKind>(select);
    if (group == SettingsGroup::DetailingOptions && kind == MemberKind::Mat)
        return MemberKind::Mat;
    // The slab options are entered under `FourEdgeSlab` and the slab list under `Slab`, so a
    // four-edge slab finds the list page only after this exchange.
    if (group == SettingsGroup::MemberLists && kind == MemberKind::FourEdgeSlab)
        return MemberKind::Slab;
    return kind;
}

std::array<QString, 3>& RememberedKeys()
{
    static std::array<QString, 3> keys;
    return keys;
}

QString* RememberedKeyOf(SettingsGroup group)
{
    // Groups numbered 1 to 3 use slots 0 to 2. For another number the result is null, and callers
    // keep or find nothing.
    const int index = static_cast<int>(group) - 1;
    return index >= 0 && index < 3 ? &RememberedKeys()[static_cast<std::size_t>(index)] : nullptr;
}

bool Shows(SettingsGroup window, const Heading& heading)
{
    return window == SettingsGroup::All || window == heading.group;
}

/// Adds the headings and pages of the group; the key of each page by its slot.
class SheetFiller {
public:
    SheetFiller(COptionMainDlg& sheet, BuildingObject& building) : sheet_(sheet), building_(building) {}

    void Fill(SettingsGroup group)
    {
        int position = 0;
        for (const Heading& heading : Headings()) {
            // A position is used up only by a heading that was added, so the keys have no gaps. A
            // heading can thus have another number in a one-group window than in the full one.
            if (Shows(group, heading) && AddHeading(heading, TreeIndexToPathChar(position + 1)))
                ++position;
        }
    }

    // Finds the first page entered for `kind`. The group is checked too because a kind such as
    // `Column` has both an options page and a list page. Pages that could not be made have no key
    // here.
    std::optional<QString> KeyOfKind(SettingsGroup group, MemberKind kind) const
    {
        for (const auto& [slot, key] : keys_) {
            if (slot->kind == kind && kind != MemberKind::None && KeyGroup(key) == group)
                return key;
        }
        return std::nullopt;
    }

private:
    SettingsGroup KeyGroup(const QString& key) const
    {
        const auto found = groups_.find(key.left(1));
        return found == groups_.end() ? SettingsGroup::All : found->second;
    }

    bool AddHeading(const Heading& heading, QChar headingKey)
    {
        // Pages are made before the heading is added, since a heading without pages must not
        // appear in the tree.
        std::vector<std::pair<const PageSlot*, OptionPage*>> made;
        for (const PageSlot& slot : heading.pages) {
            if (OptionPage* page = MakeSettingsPage(slot.id, slot.option))
                made.emplace_back(&slot, page);
        }
        if (made.empty())
            return false;
        const QString key(headingKey);
        groups_[key] = heading.group;
        sheet_.AddPage(key, heading.caption.toString());
        int child = 0;
        for (const auto& [slot, page] : made) {
            const QString pageKey = key + TreeIndexToPathChar(++child);
            const QString caption =
                slot->caption.isEmpty() ? GetMemberKindName(slot->named)
                                        : TranslateLines(kLabelContext, slot->caption.toString());
            sheet_.AddPage(
                pageKey, caption, page,
                {.data = &building_, .extra = slot->option, .templateId = static_cast<int>(slot->id)});
            keys_.emplace_back(slot, pageKey);
            // The alias takes the next number itself, so later pages move on by one: with all
            // pages made, `Hooks` is "23", its alias "24" and `Lengths` "25".
            if (!heading.aliasCaption.isEmpty() && slot->id == heading.aliasOf)
                AddAlias(heading, key, ++child, pageKey);
        }
        return true;
    }

    void AddAlias(const Heading& heading, const QString& key, int child, const QString& target)
    {
        // No page is passed; the code names the target instead, so `target` must read as a number.
        // For "23" it is 1 * 1000 + 23 = 1023.
        sheet_.AddPage(key + TreeIndexToPathChar(child), heading.aliasCaption.toString(), nullptr,
                       {.tabCode = kLengthsSubView * kSubPageBase + target.toInt()});
    }

    COptionMainDlg& sheet_;
    BuildingObject& building_;
    std::vector<std::pair<const PageSlot*, QString>> keys_;
    std::map<QString, SettingsGroup> groups_;
};

/// The keys that a select on the standard tables may name.
bool IsStandardTableKey(int select)
{
    return (select >= 11 && select <= 15) || select == 21;
}

// An empty result leaves the default key from `SetUp` in place. The full window never looks at
// `select` or the remembered keys.
std::optional<QString> StartKey(const SheetFiller& filler, SettingsGroup group, int select)
{
    if (group == SettingsGroup::All)
        return std::nullopt;
    if (select <= 0) {
        const QString* kept = RememberedKeyOf(group);
        return kept && !kept->isEmpty() ? std::optional(*kept) : std::nullopt;
    }
    if (group == SettingsGroup::StandardTables)
        return IsStandardTableKey(select) ? std::optional(QString::number(select)) : std::nullopt;
    return filler.KeyOfKind(group, KindSelected(group, select));
}

void SetUp(COptionMainDlg& sheet, bool editable)
{
    sheet.exportImport = editable ? ExportImport::WithMore : ExportImport::Hidden;
    sheet.enableCadAtStart = true;
    sheet.editable = editable;
    if (editable) {
        sheet.firstButtonText = kSteelButtonText;
        sheet.secondButtonText = kShapeButtonText;
    }
    sheet.startKey = kDefaultKey.toString();
}

void Remember(SettingsGroup group, const QString& key)
{
    // A heading's key has one character and is not kept; the key kept before then stays.
    if (QString* kept = RememberedKeyOf(group); kept && key.size() == 2)
        *kept = key;
}

} // namespace

bool ShowBuildingSettingsWindow(BuildingObject& building, QWidget* parent, SettingsGroup group, int select,
                                bool editable)
{
    COptionMainDlg sheet(kWindowTitle, parent);
    SetUp(sheet, editable);
    SheetFiller filler(sheet, building);
    filler.Fill(group);
    if (const std::optional<QString> key = StartKey(filler, group, select))
        sheet.startKey = *key;
    // Pages only copy their part back; the building is saved once, after all of them.
    sheet.afterApply = [&building] {
        building.RefreshRebarObjects();
        return building.SaveWithNotice();
    };

    if (theCore)
        theCore->RegisterModeless(&sheet, kBuildingSettingsWindowId);
    // The list pages hide the window while the user picks a drawn schedule or places one.
    const bool accepted = ExecThroughHiding(sheet) == QDialog::Accepted;
    // `sheet` lives on the stack, so its registration must end before this function returns.
    if (theCore)
        theCore->UnregisterModeless(kBuildingSettingsWindowId);
    // OK applied the pages without `afterApply`: the lists they replaced must not be held on to.
    if (accepted && editable)
        building.RefreshRebarObjects();
    Remember(group, sheet.startKey);
    return accepted;
}

bool EditBuildingSettingsAndSave(BuildingObject& building, SettingsGroup group, QWidget* parent)
{
    // A `select` of 0 opens the remembered page. After a cancel nothing is saved here, though
    // Apply may have saved before.
    if (!ShowBuildingSettingsWindow(building, parent, group, 0, true))
        return false;
    // The building tells the user when it cannot be written.
    return building.SaveWithNotice();
}

QString RememberedSettingsPage(SettingsGroup group)
{
    const QString* kept = RememberedKeyOf(group);
    return kept ? *kept : QString();
}

} // namespace kestrane
