/*
 * Drives the storing, merging and editing of shop data from one table, `kFields`, whose rows tell
 * how a field is read and set, where it stands in the record and in the archive, and how it
 * merges. `MergeInto` gathers several objects into one that shows where they agree, and
 * `ApplyEdits` puts the values that are set there back into an object. `Store` and `Load` walk the
 * archive places in item order. Apart from the table, the code turns member kind codes into
 * queries for development and lap lengths and compares or takes over presets.
 */
#include "shop/area/shop_data.h"

#include "records/archive.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"

#include <algorithm>
#include <array>

namespace kestrane {

namespace {

// Marks a place whose field keeps its current value when the stored form is too old to hold it.
constexpr int kKeep = ShopFieldPlace::kKeep;

// Member kinds, modulo 100, whose top face takes top-bar lengths.
constexpr std::array kTopBarKinds{1, 3, 5, 15};
// Wall varieties: vertical bars, and vertical or horizontal bars that always take top-bar lengths.
constexpr int kWallVerticalKind = 54;
// Both this kind and the next get top-bar lengths whatever the caller asks for; this one also asks
// for the vertical wall position.
constexpr int kWallVerticalTopKind = 64;
constexpr int kWallTopKind = 44;
// Kind codes may carry hundreds on top of the kind itself: 154 and 54 are both the vertical wall
// kind.
constexpr int kKindModulo = 100;

// `since` is the first version that holds the item, and `missing` the value that older data gets:
// `Rec(66, 3, 1)` is item 66, held from version 3, and 1 before that.
constexpr ShopFieldPlace Rec(int item, int since = 1, int missing = kKeep)
{
    return {item, since, missing};
}

// Same form as `Rec`, but the numbers count places in the archive, where a field usually has
// another item number than in the record.
constexpr ShopFieldPlace Arc(int item, int since = 1, int missing = kKeep)
{
    return {item, since, missing};
}

// A field with this place is left out of that stored form, as `FieldsInItemOrder` takes only items
// above 0.
constexpr ShopFieldPlace kNowhere{};

// The member is a template argument, so the lambdas capture nothing and can serve as plain
// function pointers in a constexpr table.
template <auto Member>
constexpr ShopField Int(std::string_view name, ShopFieldPlace record, ShopFieldPlace archive,
                        ShopMerge merge = ShopMerge::None, bool needed = false)
{
    return {.name = name,
            .get = [](const VyShopData& data) { return data.*Member; },
            .set = [](VyShopData& data, int value) { data.*Member = value; },
            .record = record,
            .archive = archive,
            .merge = merge,
            .needed = needed};
}

/// A merged option that a drawing needs.
template <auto Member>
constexpr ShopField Option(std::string_view name, ShopFieldPlace record, ShopFieldPlace archive)
{
    return Int<Member>(name, record, archive, ShopMerge::Value, true);
}

// A text row has no `get` or `set`. It must therefore not be marked as needed, since `IsComplete`
// calls `get`, nor be given a `missing` value, which `Load` would pass to `set`.
template <auto Member>
constexpr ShopField Text(std::string_view name, ShopFieldPlace record, ShopFieldPlace archive)
{
    return {.name = name,
            .getText = [](const VyShopData& data) -> const QString& { return data.*Member; },
            .setText = [](VyShopData& data, const QString& text) { data.*Member = text; },
            .record = record,
            .archive = archive,
            .merge = ShopMerge::Text};
}

// For values of the head, which are reached through functions rather than a member of the data
// itself. `inHead` is what brings them into `MergeHeadValues` and `ApplyHeadValues`.
constexpr ShopField HeadInt(std::string_view name, int (*get)(const VyShopData&),
                            void (*set)(VyShopData&, int), ShopFieldPlace record, ShopFieldPlace archive)
{
    return {.name = name,
            .get = get,
            .set = set,
            .record = record,
            .archive = archive,
            .merge = ShopMerge::Value,
            .inHead = true};
}

using D = VyShopData;

// clang-format off
constexpr std::array kFields{
    Int<&D::presetIndex>("presetIndex", Rec(2, 6, kShopNotSet), kNowhere, ShopMerge::Value),
    Text<&D::name>("name", Rec(3), Arc(1)),
    Option<&D::endType>("endType", Rec(4), Arc(2)),
    Option<&D::projectOn>("projectOn", Rec(5), Arc(3)),
    Option<&D::projectStart>("projectStart", Rec(6), Arc(4)),
    Option<&D::projectEnd>("projectEnd", Rec(7), Arc(5)),
    Option<&D::bendLenStart>("bendLenStart", Rec(8), Arc(6)),
    Option<&D::bendLenEnd>("bendLenEnd", Rec(9), Arc(7)),
    Option<&D::bendAngleStart>("bendAngleStart", Rec(10), Arc(8)),
    Option<&D::bendAngleEnd>("bendAngleEnd", Rec(11), Arc(9)),
    ShopField{.name = "barSize.grade",
              .get = [](const D& data) { return data.barSize.grade; },
              .set = [](D& data, int value) { data.barSize.grade = value; },
              .record = Rec(12), .archive = Arc(65), .merge = ShopMerge::Value},
    ShopField{.name = "barSize.diameter",
              .get = [](const D& data) { return data.barSize.diameter; },
              .set = [](D& data, int value) { data.barSize.diameter = value; },
              .record = Rec(13), .archive = Arc(66), .merge = ShopMerge::Value},
    HeadInt("memberKind", [](const D& data) { return data.GetMemberKindCode(); },
            [](D& data, int value) { data.SetMemberKindCode(value); }, Rec(14), Arc(67)),
    HeadInt("face", [](const D& data) { return data.GetFace(); },
            [](D& data, int value) { data.SetFace(value); }, Rec(15), Arc(68)),
    HeadInt("multiplierCode", [](const D& data) { return data.head.multiplierCode; },
            [](D& data, int value) { data.head.multiplierCode = value; }, Rec(16), Arc(69)),
    HeadInt("headValue4", [](const D& data) { return static_cast<int>(data.head.uBarMode); },
            [](D& data, int value) { data.head.uBarMode = static_cast<UBarMode>(value); }, Rec(17), Arc(70)),
    ShopField{.name = "memberText",
              .getText = [](const D& data) -> const QString& { return data.head.headText; },
              .setText = [](D& data, const QString& text) { data.head.headText = text; },
              .record = Rec(18), .archive = Arc(71), .merge = ShopMerge::Text, .inHead = true},
    Option<&D::fck>("fck", Rec(19), Arc(10)),
    Option<&D::spacing>("spacing", Rec(20), Arc(11)),
    Option<&D::lapLength>("lapLength", Rec(21), Arc(12)),
    Option<&D::orderLength>("orderLength", Rec(22), Arc(13)),
    Option<&D::startLength>("startLength", Rec(23), Arc(14)),
    Option<&D::shortModule>("shortModule", Rec(24), Arc(15)),
    Option<&D::coverAtStart>("coverAtStart", Rec(25), Arc(16)),
    Option<&D::coverAtEnd>("coverAtEnd", Rec(26), Arc(17)),
    Option<&D::sideCoverLast>("sideCoverLast", Rec(27), Arc(18)),
    Option<&D::sideCoverFirst>("sideCoverFirst", Rec(28), Arc(19)),
    Option<&D::barAtStartFace>("barAtStartFace", Rec(29), Arc(20)),
    Option<&D::barAtEndFace>("barAtEndFace", Rec(30), Arc(21)),
    Option<&D::bentHeight>("bentHeight", Rec(31), Arc(22)),
    Option<&D::bentOn>("bentOn", Rec(32), Arc(23)),
    Option<&D::bentStraight>("bentStraight", Rec(33), Arc(24)),
    Option<&D::topFaceTopBar>("topFaceTopBar", Rec(34), Arc(25)),
    Option<&D::drawScale>("drawScale", Rec(35), Arc(26)),
    Option<&D::showLapDim>("showLapDim", Rec(36), Arc(27)),
    Option<&D::fullDrawing>("fullDrawing", Rec(37), Arc(28)),
    Option<&D::arrowMode>("arrowMode", Rec(38), Arc(29)),
    Int<&D::hook180>("hook180", Rec(39), Arc(30)),
    Option<&D::tagShape>("tagShape", Rec(40), Arc(31)),
    Option<&D::lapSplitMode>("lapSplitMode", Rec(41), Arc(32)),
    Option<&D::centerPlace>("centerPlace", Rec(42), Arc(33)),
    Option<&D::lapSplitValue>("lapSplitValue", Rec(43), Arc(34)),
    Option<&D::reverseDir>("reverseDir", Rec(44), Arc(35)),
    Option<&D::couplerType>("couplerType", Rec(45), Arc(36)),
    Option<&D::couplerOn>("couplerOn", Rec(46), Arc(37)),
    Option<&D::couplerLapLeft>("couplerLapLeft", Rec(47), Arc(38)),
    Option<&D::couplerLapRight>("couplerLapRight", Rec(48), Arc(39)),
    Option<&D::lineWidth>("lineWidth", Rec(49), Arc(40)),
    Option<&D::couplerMinEnd>("couplerMinEnd", Rec(50), Arc(41)),
    Option<&D::coverStart>("coverStart", Rec(51), Arc(42)),
    Option<&D::coverEnd>("coverEnd", Rec(52), Arc(43)),
    Option<&D::coverSideLast>("coverSideLast", Rec(53), Arc(44)),
    Option<&D::coverSideFirst>("coverSideFirst", Rec(54), Arc(45)),
    Int<&D::barCount>("barCount", Rec(55), Arc(46), ShopMerge::Count, true),
    Option<&D::neckStart>("neckStart", Rec(56), Arc(47)),
    Option<&D::neckEnd>("neckEnd", Rec(57), Arc(48)),
    Option<&D::neckLenStart>("neckLenStart", Rec(58), Arc(49)),
    Option<&D::neckLenEnd>("neckLenEnd", Rec(59), Arc(50)),
    Option<&D::keepArcs>("keepArcs", Rec(60), Arc(51)),
    Option<&D::tagMemberName>("tagMemberName", Rec(61), Arc(52)),
    Option<&D::tagMark>("tagMark", Rec(62), Arc(53)),
    Option<&D::tagPos>("tagPos", Rec(63), Arc(61)),
    Option<&D::hook3D>("hook3D", Rec(64), Arc(62)),
    Option<&D::shortTag>("shortTag", Rec(65, 2), Arc(63)),
    Option<&D::places>("places", Rec(66, 3, 1), Arc(64, 3, 1)),
    Option<&D::hook45>("hook45", Rec(67, 4), kNowhere),
    Option<&D::staggerLap>("staggerLap", Rec(68, 5, 0), kNowhere),
    Option<&D::ztType>("ztType", Rec(69, 7, 0), kNowhere),
    Option<&D::round10>("round10", Rec(70, 8, 0), kNowhere),
    Option<&D::fixStart>("fixStart", Rec(kShopRecordTail + 1, 9, 0), kNowhere),
    Option<&D::fixEnd>("fixEnd", Rec(kShopRecordTail + 2, 9, 0), kNowhere),
    Option<&D::couplerStart>("couplerStart", Rec(kShopRecordTail + 3, 10), kNowhere),
    Option<&D::couplerEnd>("couplerEnd", Rec(kShopRecordTail + 4, 10), kNowhere),
    Option<&D::bentBar>("bentBar", Rec(kShopRecordTail + 5, 11), kNowhere),
    Int<&D::openingsOn>("openingsOn", kNowhere, Arc(54)),
    Int<&D::openingEndMode>("openingEndMode", kNowhere, Arc(55)),
    Int<&D::includeSingle>("includeSingle", kNowhere, Arc(56)),
    Int<&D::openingProject>("openingProject", kNowhere, Arc(57)),
    Int<&D::openingHook>("openingHook", kNowhere, Arc(58)),
    Int<&D::sumpLength>("sumpLength", kNowhere, kNowhere),
    Int<&D::mergeDelta>("mergeDelta", kNowhere, Arc(59)),
    Int<&D::mergeN>("mergeN", kNowhere, Arc(60)),
    Int<&D::rowVirtualLines>("rowVirtualLines", kNowhere, kNowhere),
    Int<&D::rowOption>("rowOption", kNowhere, kNowhere),
    Int<&D::lapCount>("lapCount", kNowhere, kNowhere),
    Int<&D::countSpacing>("countSpacing", kNowhere, kNowhere),
    Int<&D::tagParam>("tagParam", kNowhere, kNowhere),
    Int<&D::virtualLine>("virtualLine", kNowhere, kNowhere),
};
// clang-format on

/// The rule of `ShopMerge::Count`: bars by count against bars by spacing give -1.
int MergeCount(int own, int target)
{
    // Once counts and spacings have met, no later object can undo it.
    if (target == kShopCountMixed)
        return kShopCountMixed;
    const bool ownBySpacing = own <= 0;
    // `kShopValueDiffers` in the target stands for counts that disagree, so it is still by count.
    // Counts 5 and 7 give `kShopValueDiffers`; a following object by spacing, with 0, turns that
    // into `kShopCountMixed`.
    const bool targetBySpacing = target <= 0 && target != kShopValueDiffers;
    if (ownBySpacing != targetBySpacing)
        return kShopCountMixed;
    return own == target ? own : kShopValueDiffers;
}

// `first` starts the merge by copying the own value whatever the target holds; later calls compare
// with what has been gathered so far.
void MergeField(const ShopField& field, const VyShopData& own, VyShopData& target, bool first)
{
    switch (field.merge) {
    case ShopMerge::None:
        return;
    case ShopMerge::Text:
        // Differing texts leave an empty one. It stays empty for the rest of the merge, since a
        // later text either is empty too or differs from it.
        if (!first && field.getText(target) != field.getText(own))
            field.setText(target, {});
        else
            field.setText(target, field.getText(own));
        return;
    case ShopMerge::Value:
        // `kShopValueDiffers` sticks in the same way: 200, 200, 150 and 200 gather to 200, 200,
        // differs, differs.
        field.set(target, first || field.get(target) == field.get(own) ? field.get(own) : kShopValueDiffers);
        return;
    case ShopMerge::Count:
        field.set(target, first ? field.get(own) : MergeCount(field.get(own), field.get(target)));
        return;
    }
}

// The counterpart of `MergeField`: whatever the merge left as differing is passed over, so each
// object keeps its own value there.
void ApplyField(const ShopField& field, const VyShopData& edit, VyShopData& own)
{
    switch (field.merge) {
    case ShopMerge::None:
        return;
    case ShopMerge::Text:
        // Empty means no edit, so a text can be replaced this way but not cleared.
        if (!field.getText(edit).isEmpty())
            field.setText(own, field.getText(edit));
        return;
    case ShopMerge::Value:
        if (field.get(edit) != kShopValueDiffers)
            field.set(own, field.get(edit));
        return;
    case ShopMerge::Count:
        // Both special values are skipped, so objects by count and objects by spacing keep their
        // own way until a real count is set. 0 is a real value here and switches to spacing.
        if (const int count = field.get(edit); count != kShopValueDiffers && count != kShopCountMixed)
            field.set(own, count);
        return;
    }
}

// What the settings are asked for; `alwaysTop` overrides a caller that asks for the ordinary
// length.
struct LengthQuery {
    MemberKind kind = MemberKind::None;
    LapPosition position = LapPosition::General;
    bool alwaysTop = false;
};

LengthQuery GetLengthQuery(int memberKind)
{
    // Tested before the remainder is taken, because in C++ the remainder of a negative number is
    // not positive: -154 % 100 is -54.
    if (memberKind < 0)
        return {static_cast<MemberKind>(-1)};
    // 164 becomes 64, so a wall with vertical bars and top lengths; 103 becomes 3 and is passed on
    // as the member kind 3.
    const int kind = memberKind % kKindModulo;
    switch (kind) {
    case kWallVerticalKind:
        return {MemberKind::Wall, LapPosition::WallVertical};
    case kWallVerticalTopKind:
        return {MemberKind::Wall, LapPosition::WallVertical, true};
    case kWallTopKind:
        return {MemberKind::Wall, LapPosition::General, true};
    default:
        return {static_cast<MemberKind>(kind)};
    }
}

/// The fields of a stored form in the order of its items.
template <ShopFieldPlace ShopField::*Place>
const std::vector<const ShopField*>& FieldsInItemOrder()
{
    // Built once for each of the two places, on the first call. The pointers stay valid because
    // `kFields` lives as long as the program.
    static const std::vector<const ShopField*> fields = [] {
        std::vector<const ShopField*> stored;
        for (const ShopField& field : kFields) {
            if ((field.*Place).item > 0)
                stored.push_back(&field);
        }
        // Item numbers set the stored order, not the rows of the table: `barSize.grade` stands
        // near the top but is archive item 65. Rows can be moved freely, while changing a number
        // changes the format. Numbers must be unique within a form, as this sort does not keep
        // equal items in their order.
        std::ranges::sort(stored, {}, [](const ShopField* field) { return (field->*Place).item; });
        return stored;
    }();
    return fields;
}

// Drops one leading star, so "*A" and "A" compare equal while "**A" becomes "*A". The view points
// into `text`, which must outlive it.
QStringView WithoutStar(const QString& text)
{
    QStringView view(text);
    return view.startsWith(u'*') ? view.mid(1) : view;
}

} // namespace

const std::vector<const ShopField*>& GetShopRecordFields()
{
    return FieldsInItemOrder<&ShopField::record>();
}

const std::vector<const ShopField*>& GetShopArchiveFields()
{
    return FieldsInItemOrder<&ShopField::archive>();
}

std::span<const ShopField> GetShopFields()
{
    return kFields;
}

// Kind 115 counts as 15 and is a top-bar kind. The wall kinds 44 and 64 are not in this list;
// their top lengths come from `GetLengthQuery`.
bool VyShopData::IsTopBarKind() const
{
    const int kind = GetMemberKindCode();
    return kind >= 0 && std::ranges::find(kTopBarKinds, kind % kKindModulo) != kTopBarKinds.end();
}

// The three wall varieties fold into the one wall kind, so 154 gives `MemberKind::Wall`, while
// other codes only lose their hundreds. Negative codes all give -1.
int VyShopData::GetSettingsKind() const
{
    const int kind = GetMemberKindCode();
    if (kind < 0)
        return -1;
    const int part = kind % kKindModulo;
    if (part == kWallTopKind || part == kWallVerticalKind || part == kWallVerticalTopKind)
        return static_cast<int>(MemberKind::Wall);
    return part;
}

// Answers 0 when there are no current settings, so a caller cannot take 0 for a real length. For
// the kinds 44 and 64 `topBar` makes no difference.
int VyShopData::GetDevLength(bool topBar) const
{
    const StdSettingsDB* settings = GetCurrentSettings();
    if (!settings)
        return 0;
    const LengthQuery query = GetLengthQuery(GetMemberKindCode());
    UcBarSize bar = barSize;
    return topBar || query.alwaysTop ? settings->GetTopDevLength(query.kind, query.position, bar, fck)
                                     : settings->GetDevLength(query.kind, query.position, bar, fck);
}

// Chooses position and top-bar rule exactly as `GetDevLength` does, so a change to the wall kinds
// belongs in `GetLengthQuery`, where both pick it up.
int VyShopData::GetLapLength(bool topBar) const
{
    const StdSettingsDB* settings = GetCurrentSettings();
    if (!settings)
        return 0;
    const LengthQuery query = GetLengthQuery(GetMemberKindCode());
    UcBarSize bar = barSize;
    return topBar || query.alwaysTop ? settings->GetTopLapLength(query.kind, query.position, bar, fck)
                                     : settings->GetLapLength(query.kind, query.position, bar, fck);
}

bool VyShopData::IsSamePreset(const VyShopData& other) const
{
    // 3 and 103 count as the same kind, and so do any two negative codes.
    const auto kindPart = [](int kind) { return kind < 0 ? -1 : kind % kKindModulo; };
    // Of the covers only `coverStart` is compared, which fits `TakePreset`, where that one value
    // fills all four. Spacing, bend lengths and the preset index may differ in data that still
    // counts as the same preset.
    return kindPart(GetMemberKindCode()) == kindPart(other.GetMemberKindCode()) &&
           head.barKind == other.head.barKind && head.multiplierCode == other.head.multiplierCode &&
           head.uBarMode == other.head.uBarMode && head.headText == other.head.headText &&
           WithoutStar(name) == WithoutStar(other.name) && barSize.grade == other.barSize.grade &&
           barSize.diameter == other.barSize.diameter && fck == other.fck && coverStart == other.coverStart &&
           projectStart == other.projectStart && projectEnd == other.projectEnd &&
           lapLength == other.lapLength && orderLength == other.orderLength &&
           startLength == other.startLength && shortModule == other.shortModule;
}

// Looks only at rows marked as needed. A differing bar diameter or member kind does not make the
// data incomplete, but a differing spacing does.
bool VyShopData::IsComplete() const
{
    return std::ranges::none_of(kFields, [this](const ShopField& field) {
        return field.needed && field.get(*this) == kShopValueDiffers;
    });
}

// Call it with `first` true for the first object and false for the others, all with the same
// target. Fields without a merge rule, such as `hook180` or `openingsOn`, are left in the target
// as they were.
void VyShopData::MergeInto(VyShopData& target, bool first) const
{
    for (const ShopField& field : kFields)
        MergeField(field, *this, target, first);
}

void VyShopData::ApplyEdits(const VyShopData& edit)
{
    for (const ShopField& field : kFields)
        ApplyField(field, edit, *this);
}

// Gathers the head's fields alone; the rest of the target, its name and bar size included, is not
// touched.
void VyShopData::MergeHeadValues(VyShopData& target, bool first) const
{
    for (const ShopField& field : kFields) {
        if (field.inHead)
            MergeField(field, *this, target, first);
    }
}

void VyShopData::ApplyHeadValues(const VyShopData& edit)
{
    for (const ShopField& field : kFields) {
        if (field.inHead)
            ApplyField(field, edit, *this);
    }
}

// Takes the values that make up a preset and leaves the others, such as spacing, bar count and
// preset index, as they are.
void VyShopData::TakePreset(const VyShopData& preset)
{
    name = preset.name;
    head = preset.head;
    barSize = preset.barSize;
    fck = preset.fck;
    lapLength = preset.lapLength;
    orderLength = preset.orderLength;
    startLength = preset.startLength;
    shortModule = preset.shortModule;
    projectStart = preset.projectStart;
    projectEnd = preset.projectEnd;
    bendLenStart = preset.bendLenStart;
    bendLenEnd = preset.bendLenEnd;
    // A preset gives one cover for all sides, so any separate values for the end and the sides are
    // lost here.
    coverStart = coverEnd = coverSideLast = coverSideFirst = preset.coverStart;
}

// Writes neither a version nor a count, so the caller has to store the version itself. All archive
// fields are written, those of version 3 too, so `Load` must be given at least 3 to read this
// output back in step.
void VyShopData::Store(ArchiveWriter& archive) const
{
    for (const ShopField* field : GetShopArchiveFields()) {
        if (field->IsText())
            archive.WriteString(field->getText(*this));
        else
            archive.WriteInt(field->get(*this));
    }
}

// Fields are set as they are read, so a failure midway leaves the earlier ones changed. Load into
// a copy when the object must survive that, as `VyShopMatRect::ReadMatSettings` does.
bool VyShopData::Load(ArchiveReader& archive, int fileVersion)
{
    for (const ShopField* field : GetShopArchiveFields()) {
        // Nothing is read for a field newer than the file, which keeps the following reads in
        // step: with file version 2, `places` becomes 1 without taking a value from the archive.
        if (field->archive.since > fileVersion) {
            if (field->archive.missing != ShopFieldPlace::kKeep)
                field->set(*this, field->archive.missing);
        } else if (field->IsText()) {
            const QString text = archive.ReadString();
            // A failed read gives no usable value, so the field keeps what it had.
            if (archive.IsOk())
                field->setText(*this, text);
        } else {
            const int value = archive.ReadInt();
            if (archive.IsOk())
                field->set(*this, value);
        }
    }
    if (!archive.IsOk())
        return false;
    // False has two meanings: the archive failed, or it was read to the end but a needed field
    // holds `kShopValueDiffers`.
    if (IsComplete())
        return true;
    // For incomplete data these four become plain switches, so anything but 0, a differing value
    // included, turns to 1. The answer is still false, because it was settled before this step.
    for (int* cover : {&coverAtStart, &coverAtEnd, &sideCoverLast, &sideCoverFirst})
        *cover = *cover == 0 ? 0 : 1;
    return false;
}

} // namespace kestrane
