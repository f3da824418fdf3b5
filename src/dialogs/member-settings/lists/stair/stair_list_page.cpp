/*
 * Supplies the stair-specific part of a typed list page: its columns, default type and entry
 * fields. The boxes are created in the constructor, laid out and connected in MakeFields, filled
 * by ShowFields and read back by StoreFields. Diameters and spacings sit in sets_ by set and
 * position, the same indices as in the type's arrays, so showing and storing must keep the same
 * mapping. A blank box stands for no value and never overwrites a stored one.
 */
#include "dialogs/member-settings/lists/stair/stair_list_page.h"

#include "rebar/bar_context.h"
#include "schedule/member_schedules.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"

#include <QComboBox>
#include <QLineEdit>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString kMarkPrefix = u"ST"_s;
const QString kCountFormat = u"%1 EA"_s;
constexpr int kDefaultDiameter = 13;
constexpr int kDefaultSpacing = 200;
constexpr int kDefaultCount = 2;
constexpr int kDefaultSlab = 150;

/// The roles of the groups of each set, as the stair drawing names its bars.
struct GroupRole {
    // Set 0 is kept in diaA and spacingA, set 1 in diaB and spacingB.
    int set;
    // 0 or 1 within the set; each group takes two neighbouring positions.
    int group;
    const char16_t* name;
};

constexpr GroupRole kRoles[] = {
    {0, 0, u"계단참근"}, {0, 1, u"계단 주근"}, {1, 0, u"계단 배력근"}, {1, 1, u"연결근"}};

/// Top first.
int PositionOf(int group, bool top)
{
    // Group 0 has its top bars at 0 and bottom bars at 1, group 1 at 2 and 3.
    return 2 * group + (top ? 0 : 1);
}

QComboBox* MakeDiameters(const char* name)
{
    return MakeNumberList(name, GetBarTable().GetDiameters());
}

std::string EntryName(const char* what, int set, int position)
{
    // Set 1, position 2 of "dia" gives "dia12". One digit for each index keeps the names distinct.
    return std::string(what) + std::to_string(set) + std::to_string(position);
}

std::optional<int> Positive(int value)
{
    // Turns a stored 0 into a blank box instead of an entry 0.
    return value > 0 ? std::optional(value) : std::nullopt;
}

} // namespace

CSetMbStairDlg::CSetMbStairDlg(QWidget* parent)
    : TypedListPage(parent), slab_(Editable(MakeNumberList("slabList", Steps(100, 300, 10))))
{
    for (int set = 0; set < 2; ++set) {
        for (int position = 0; position < 4; ++position) {
            // The strings are kept in locals so that the c_str pointers stay valid through the
            // calls below.
            const std::string dia = EntryName("dia", set, position);
            const std::string spacing = EntryName("spacing", set, position);
            sets_[set][position] = {MakeDiameters(dia.c_str()),
                                    MakeNumberList(spacing.c_str(), Steps(100, 400, 25))};
        }
    }
    // Index 0 holds the top bars and 1 the bottom bars, as in the type's endCount and endDia. A
    // count of 2 reads "2 EA".
    countBars_[0] = {MakeNumberList("topCount", Steps(0, 10), kCountFormat), MakeDiameters("topDia")};
    countBars_[1] = {MakeNumberList("bottomCount", Steps(0, 10), kCountFormat), MakeDiameters("bottomDia")};
}

CSetMbStairDlg::~CSetMbStairDlg() = default;

MbStairList& CSetMbStairDlg::ListOf(MemberSchedules& schedules) const
{
    return schedules.stairs;
}

// Fills every position, so a new type starts with 13 at 200 throughout, two end bars at top and
// bottom, and a slab of 150.
MbStairType CSetMbStairDlg::MakeDefaultType() const
{
    MbStairType type;
    type.mark = kMarkPrefix + u"1"_s;
    type.floors = FloorSet::All();
    type.slabThickness = kDefaultSlab;
    type.diaA.fill(kDefaultDiameter);
    type.diaB.fill(kDefaultDiameter);
    type.spacingA.fill(kDefaultSpacing);
    type.spacingB.fill(kDefaultSpacing);
    type.endDia = {kDefaultDiameter, kDefaultDiameter};
    type.endCount = {kDefaultCount, kDefaultCount};
    return type;
}

SettingsSection CSetMbStairDlg::ListSection() const
{
    return SettingsSection::StairTypes;
}

std::vector<KtGridCtrl::Column> CSetMbStairDlg::ExtraColumns() const
{
    return {{u"두께"_s, 50}};
}

QStringList CSetMbStairDlg::ExtraCells(const MbType& type) const
{
    // The cast relies on this page being given stair types only, as ListOf hands out the stairs
    // list.
    return {QString::number(static_cast<const MbStairType&>(type).slabThickness)};
}

QLayout* CSetMbStairDlg::MakeFields()
{
    for (auto& set : sets_)
        for (const BarEntry& entry : set)
            for (QComboBox* list : {entry.first, entry.second})
                connect(list, &QComboBox::activated, this, [this] {
                    // A choice marks the type as modified only outside browsing and while the page
                    // is not filling its fields. The same test guards the end bars and the
                    // thickness.
                    if (!IsFilling() && GetEditMode() != EditMode::Browse)
                        MarkModified();
                });
    for (const BarEntry& entry : countBars_)
        for (QComboBox* list : {entry.first, entry.second})
            connect(list, &QComboBox::activated, this, [this] {
                if (!IsFilling() && GetEditMode() != EditMode::Browse)
                    MarkModified();
            });
    // An empty thickness keeps the type's.
    MarkNumberField(slab_, MayBeEmpty(Whole(number_rules::kThickness)));
    connect(slab_, &QComboBox::activated, this, [this] {
        if (!IsFilling() && GetEditMode() != EditMode::Browse)
            MarkModified();
    });
    // Builds one line for a role, with the top pair before the bottom pair. The lambda only reads
    // sets_, so the boxes must exist already.
    const auto roleRow = [this](const GroupRole& role) {
        const BarEntry& top = sets_[role.set][PositionOf(role.group, true)];
        const BarEntry& bottom = sets_[role.set][PositionOf(role.group, false)];
        return LayoutItems{QString::fromUtf16(role.name) + u" :"_s,
                           top.first,
                           u"@"_s,
                           top.second,
                           bottom.first,
                           u"@"_s,
                           bottom.second,
                           Stretch()};
    };
    // The blank headings put the two captions over columns 1 and 4, where the top and bottom
    // diameters stand.
    QGridLayout* grid = Form({{u""_s, u"상부"_s, u""_s, u""_s, u"하부"_s},
                              roleRow(kRoles[0]),
                              roleRow(kRoles[1]),
                              roleRow(kRoles[2]),
                              roleRow(kRoles[3])});
    QGridLayout* counts =
        Form({{u"보강근 상부 :"_s, countBars_[0].first, u"-"_s, countBars_[0].second, Stretch()},
              {u"보강근 하부 :"_s, countBars_[1].first, u"-"_s, countBars_[1].second, Stretch()}});
    return Column({Form({{u"슬래브 두께 :"_s, slab_, Stretch()}}), Group(u"배근정보"_s, grid),
                   Group(u"보강근"_s, counts), Stretch()});
}

// Without a head type every box is blanked. Each pointer below is null in that case and is tested
// before use.
void CSetMbStairDlg::ShowFields(const MbType* head)
{
    const auto* type = static_cast<const MbStairType*>(head);
    SetListValue(slab_, type ? Positive(type->slabThickness) : std::nullopt);
    for (int set = 0; set < 2; ++set) {
        for (int position = 0; position < 4; ++position) {
            const BarEntry& entry = sets_[set][position];
            const MbStairType::Positions* dia = type ? (set == 0 ? &type->diaA : &type->diaB) : nullptr;
            const MbStairType::Positions* spacing =
                type ? (set == 0 ? &type->spacingA : &type->spacingB) : nullptr;
            SetListValue(entry.first, dia ? Positive((*dia)[position]) : std::nullopt);
            SetListValue(entry.second, spacing ? Positive((*spacing)[position]) : std::nullopt);
        }
    }
    for (int layer = 0; layer < 2; ++layer) {
        // Unlike the other values, a count of 0 is shown as it is, because the list offers 0 as an
        // entry.
        SetListValue(countBars_[layer].first, type ? std::optional(type->endCount[layer]) : std::nullopt);
        SetListValue(countBars_[layer].second, type ? Positive(type->endDia[layer]) : std::nullopt);
    }
}

// Copies the boxes into the typed buffer. A blank box falls back to the value already there, so
// storing after ShowFields blanked a zero leaves that zero in place. No input is refused here, and
// the result is always true.
bool CSetMbStairDlg::StoreFields(bool)
{
    MbStairType& type = TypedBuffer();
    type.slabThickness = GetListValue(slab_).value_or(type.slabThickness);
    for (int set = 0; set < 2; ++set) {
        MbStairType::Positions& dia = set == 0 ? type.diaA : type.diaB;
        MbStairType::Positions& spacing = set == 0 ? type.spacingA : type.spacingB;
        for (int position = 0; position < 4; ++position) {
            dia[position] = GetListValue(sets_[set][position].first).value_or(dia[position]);
            spacing[position] = GetListValue(sets_[set][position].second).value_or(spacing[position]);
        }
    }
    for (int layer = 0; layer < 2; ++layer) {
        type.endCount[layer] = GetListValue(countBars_[layer].first).value_or(type.endCount[layer]);
        type.endDia[layer] = GetListValue(countBars_[layer].second).value_or(type.endDia[layer]);
    }
    return true;
}

// Switches the thickness, all bar pairs and both end-bar rows together; a new entry field has to
// be added here as well, or it would not follow the edit mode.
void CSetMbStairDlg::SetFieldsEditable(bool editable)
{
    slab_->setEnabled(editable);
    for (auto& set : sets_)
        for (const BarEntry& entry : set) {
            entry.first->setEnabled(editable);
            entry.second->setEnabled(editable);
        }
    for (const BarEntry& entry : countBars_) {
        entry.first->setEnabled(editable);
        entry.second->setEnabled(editable);
    }
}

} // namespace kestrane
