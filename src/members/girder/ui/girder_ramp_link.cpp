/*
 * Ties a check box and a combo list to the ramp id of a girder. Load fills the list with a floor's
 * ramps, each item carrying its ramp's id as a 64-bit number; Show finds the girder's id among
 * these items, so Load must come first. A user's choice only emits Changed, and the girder is
 * written when Apply is called.
 */
#include "members/girder/ui/girder_ramp_link.h"

#include "base/mixed_value.h"
#include "members/girder/qo_girder.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/project_object.h"
#include "widgets/forms/controls.h"

#include <QCheckBox>
#include <QComboBox>

#include <map>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// Without a current building, or with a floor it does not have, the list stays empty, which makes
// Load hide the controls.
MemberList FloorRamps(int floor)
{
    MemberList ramps;
    const BuildingObject* building = GetCurrentBuilding();
    if (const FloorObject* found = building ? building->FindFloor(floor) : nullptr)
        found->GetMembersOfKind(ramps, MemberKind::Ramp);
    return ramps;
}

// One half holding the mixed value is enough to treat the whole id as mixed.
bool IsMixed(const MemberId& id)
{
    return id.low == kMixedValue || id.high == kMixedValue;
}

} // namespace

GirderRampLink::GirderRampLink(QWidget* page)
    : QObject(page), check(MakeCheck("rampLink", u"램프보 :"_s)), list(MakeList("ramp"))
{
    check->setTristate(false);
    connect(check, &QCheckBox::clicked, this, [this] {
        list->setEnabled(check->isChecked());
        // Ticking the box with nothing chosen takes the first ramp, so that Apply has one to link.
        if (check->isChecked() && list->currentIndex() < 0 && list->count() > 0)
            list->setCurrentIndex(0);
        emit Changed();
    });
    connect(list, &QComboBox::activated, this, [this] { emit Changed(); });
}

void GirderRampLink::Load(int floor, bool shown)
{
    list->clear();
    const MemberList ramps = FloorRamps(floor);
    // Marks are counted before items are added, so the first of a repeated mark is numbered too:
    // R1, R2, R1 become "R1 (1)", "R2", "R1 (2)".
    std::map<QString, int> counts;
    for (const QoObject* ramp : ramps)
        ++counts[ramp->GetName()];
    std::map<QString, int> numbers;
    for (const QoObject* ramp : ramps) {
        const QString& mark = ramp->GetName();
        const QString text = counts[mark] > 1 ? u"%1 (%2)"_s.arg(mark).arg(++numbers[mark]) : mark;
        list->addItem(text, QVariant::fromValue<qlonglong>(ramp->GetId().ToInt64()));
    }
    shown_ = shown && !ramps.IsEmpty();
    check->setVisible(shown_);
    list->setVisible(shown_);
}

void GirderRampLink::Show(const QoGirder& girder)
{
    if (IsMixed(girder.rampId)) {
        check->setTristate(true);
        check->setCheckState(Qt::PartiallyChecked);
        list->setCurrentIndex(-1);
        list->setEnabled(false);
        return;
    }
    check->setTristate(false);
    check->setChecked(girder.HasRamp());
    // A ramp not in the list gives index -1, a blank choice, and Apply then keeps the stored id.
    list->setCurrentIndex(
        girder.HasRamp() ? list->findData(QVariant::fromValue<qlonglong>(girder.rampId.ToInt64())) : -1);
    list->setEnabled(girder.HasRamp());
}

void GirderRampLink::Apply(QoGirder& girder) const
{
    if (!shown_ || check->checkState() == Qt::PartiallyChecked)
        return;
    if (!check->isChecked()) {
        girder.SetRampLink(nullptr);
        return;
    }
    if (list->currentIndex() >= 0)
        girder.rampId = MemberId::FromInt64(list->currentData().toLongLong());
}

} // namespace kestrane
