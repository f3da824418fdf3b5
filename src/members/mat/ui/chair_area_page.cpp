/*
 * Edits the chair specification of one area, or of a merged record, directly in the object it was
 * given. A click on a check box or a choice of diameter or layers goes through Change, which reads
 * the controls into the area, applies the extra effect and shows everything again. Typed texts and
 * spacings wait for the next such change or for Store. While ShowArea fills the controls, filling_
 * keeps their signals from acting as user input. Values that differ between merged areas show as
 * blank or half-checked and are left alone when read.
 */
#include "members/mat/ui/chair_area_page.h"

#include "base/mixed_value.h"
#include "members/footing/ui/chair_rules.h"
#include "members/footing/ui/footing_pictures.h"
#include "members/mat/rb_fslab.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "rebar/bar_table.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// Both shown for an automatic count and recognised when typed, in any letter case.
const QString kAutoCount = u"Auto"_s;
constexpr QSize kChairPictureSize{200, 110};
constexpr int kMaxLayers = 4;
/// A count typed as "Auto" while the count is fixed: made automatic on confirmation.
constexpr int kAutoTyped = -1;

QLineEdit* MakeShown(const char* name)
{
    QLineEdit* edit = MakeEdit(name, 5);
    edit->setReadOnly(true);
    return edit;
}

// Mixed values become an empty text, so the marker number never reaches the user.
QString ShownValue(int value)
{
    return value == kMixedValue ? QString() : QString::number(value);
}

void ShowInList(QComboBox* list, int value)
{
    SetListValue(list, value == kMixedValue ? std::nullopt : std::optional(value));
}

// A text without a number leaves the field at its old value.
void ReadText(const QWidget* control, int& field)
{
    if (const std::optional<int> value = ReadCtrlInt(control))
        field = *value;
}

/// Leaves the field as its rule takes it: a wrong text is read by nothing.
void ReadField(const QLineEdit* edit, int& field)
{
    if (const std::optional<int> value = ReadWholeField(edit))
        field = *value;
}

/// Whether the edit holds what its rule refuses, which stays as typed for Apply to refuse.
bool HoldsWrongText(const QLineEdit* edit)
{
    // An empty edit does not count as wrong, so the next ShowField fills it with the stored value
    // again.
    return !edit->isReadOnly() && !edit->text().isEmpty() && !HoldsAllowedNumber(edit);
}

/// Shows `value` unless the edit holds a wrong text.
void ShowField(QLineEdit* edit, int value)
{
    // Together with ReadField this keeps a refused entry visible: with A stored as 300 and a
    // refused text typed, the area keeps 300 and the edit keeps the typed text.
    if (!HoldsWrongText(edit))
        edit->setText(ShownValue(value));
}

// A blank list stands for a mixed value, so it must leave the field as it is.
void ReadList(const QComboBox* list, int& field)
{
    if (list->currentText().trimmed().isEmpty())
        return;
    if (const std::optional<int> value = GetListValue(list))
        field = *value;
}

} // namespace

// Both references are kept for the page's lifetime, so the rebar object and the area must outlive
// it.
CRbRChPolyDlg::CRbRChPolyDlg(const RbFSlab& rebar, RbRChPoly& area, QWidget* parent)
    : OptionPage(parent), rebar_(rebar), area_(area),
      diameter_(MakeNumberList("chairDiameter", GetBarTable().GetDiameters())),
      spacingX_(Editable(MakeNumberList("chairSpacingX", Steps(500, 2000, 100)))),
      spacingY_(Editable(MakeNumberList("chairSpacingY", Steps(500, 2000, 100)))),
      countGiven_(MakeCheck("countGiven", QString())), count_(MakeEdit("chairCount", 5)),
      lengthA_(MakeEdit("chairA", 5)), lengthC_(MakeEdit("chairC", 5)), lengthE_(MakeEdit("chairE", 5)),
      thickness_(MakeShown("thickness")), topCover_(MakeShown("topCover")),
      bottomCover_(MakeShown("bottomCover")), topBar_(MakeShown("topBar")),
      bottomBar_(MakeShown("bottomBar")), topLayers_(MakeNumberList("topLayers", Steps(0, kMaxLayers))),
      bottomLayers_(MakeNumberList("bottomLayers", Steps(0, kMaxLayers))),
      heightGiven_(MakeCheck("heightGiven", QString())), height_(MakeEdit("chairHeight", 5)),
      computed_(MakeLabel("computedHeight"))
{
    setLayout(
        Column({Form({{u"철근규격 :"_s, diameter_},
                      {u"배근간격 (dx, dy) :"_s, spacingX_, u"x"_s, spacingY_},
                      {countGiven_, u"배근개수 "_s, count_}}),
                MakePicture("chairPicture", DrawChairPicture(kChairPictureSize)),
                Form({{u"A :"_s, lengthA_, u"C :"_s, lengthC_, u"E :"_s, lengthE_}}),
                Form({{u"부재두께"_s, thickness_, u"상부피복"_s, topCover_, u"하부피복"_s, bottomCover_},
                      {u"상부근"_s, topBar_, u"x"_s, topLayers_},
                      {u"하부근"_s, bottomBar_, u"x"_s, bottomLayers_}}),
                Row({u"L2 ="_s, height_, heightGiven_, computed_, Stretch()}), Stretch()}));

    // dy follows dx.
    connect(spacingX_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        // Follows every edit of the text: typing 800 into dx sets dy to 8, 80 and 800 in turn. It
        // works one way only, so dy can be changed afterwards without touching dx.
        if (!filling_)
            spacingY_->setCurrentText(text);
    });
    // clicked and activated fire on user action only, so setting these controls from code does not
    // start another Change.
    connect(countGiven_, &QCheckBox::clicked, this, [this] { Change(); });
    connect(heightGiven_, &QCheckBox::clicked, this, [this] { Change(); });
    connect(diameter_, &QComboBox::activated, this, [this] {
        // Runs after ReadArea, so the top length is worked out from the diameter just chosen.
        // Without a current building it stays as it is.
        Change([this] {
            if (const BuildingObject* building = GetCurrentBuilding())
                area_.chair.UpdateTopLength(building->settings);
        });
    });
    // A new layer count drops a height given by hand: ReadArea may just have stored the typed
    // height, and the 0 set after it returns the area to the computed one.
    for (QComboBox* layers : {topLayers_, bottomLayers_})
        connect(layers, &QComboBox::activated, this, [this] { Change([this] { area_.chair.height = 0; }); });
    for (QLineEdit* leg : {lengthA_, lengthC_, lengthE_})
        CheckNumber(leg, chair_rules::kLeg);
    CheckNumber(height_, chair_rules::kHeight);
    ShowArea();
}

// The order matters. Reading first keeps what the user has typed elsewhere from being lost when
// the controls are refilled, and applying the change after that lets it win over the values just
// read.
void CRbRChPolyDlg::Change(const std::function<void()>& change)
{
    if (filling_)
        return;
    ReadArea();
    if (change)
        change();
    ShowArea();
    SetModified();
}

void CRbRChPolyDlg::ShowArea()
{
    filling_ = true;
    const RbChairSpec& chair = area_.chair;
    ShowInList(diameter_, chair.diameter);
    ShowInList(spacingX_, chair.spacingX);
    ShowInList(spacingY_, chair.spacingY);
    // A fixed count shows checked with its number; an automatic one clear, as "Auto".
    const bool fixedCount = chair.count > 0 || chair.count == kAutoTyped;
    // The mixed marker is tested ahead of fixedCount, so differing counts show half-checked
    // whatever the marker's sign.
    SetCtrlCheckOrMixed(countGiven_,
                        chair.count == kMixedValue ? kMixedValue
                        : fixedCount               ? 1
                                                   : 0,
                        kMixedValue);
    // Ticking the box while "Auto" is shown makes ReadArea store -1; the box then stays checked
    // and the edit turns empty and editable, ready for a number. Typing 5 gives 5 at the next
    // read, while leaving it empty keeps -1 until Store.
    count_->setText(chair.count == 0  ? kAutoCount
                    : chair.count > 0 ? QString::number(chair.count)
                                      : QString());
    SetEditEditable(count_, chair.count != 0 || countGiven_->isChecked());
    ShowField(lengthA_, chair.lengthA);
    ShowField(lengthC_, chair.lengthC);
    ShowField(lengthE_, chair.lengthE);
    const ChairHeightFacts facts = rebar_.GetChairHeightFacts(area_);
    // A thickness of 0 is shown as blank.
    thickness_->setText(facts.thickness != 0 ? QString::number(facts.thickness) : QString());
    topCover_->setText(QString::number(facts.topCover));
    bottomCover_->setText(QString::number(facts.bottomCover));
    topBar_->setText(QString::number(facts.topBar));
    bottomBar_->setText(QString::number(facts.bottomBar));
    ShowInList(topLayers_, chair.topLayers);
    ShowInList(bottomLayers_, chair.bottomLayers);
    // The height depends on both layer counts, so it can only be computed when each is a single
    // number.
    const bool computable = chair.topLayers != kMixedValue && chair.bottomLayers != kMixedValue;
    SetCtrlCheckOrMixed(heightGiven_,
                        chair.height == kMixedValue ? kMixedValue
                        : chair.height > 0          ? 1
                                                    : 0,
                        kMixedValue);
    const bool heightGiven = chair.height != 0 || heightGiven_->isChecked();
    // A wrong height stays as typed while it can be typed.
    if (!heightGiven || !HoldsWrongText(height_)) {
        // A height of 0 means computed: the edit then shows the calculated number but is not
        // editable. Mixed heights, or mixed layers under a computed height, leave it empty.
        if (chair.height > 0)
            height_->setText(QString::number(chair.height));
        else if (chair.height == 0 && computable)
            height_->setText(QString::number(rebar_.GetChairHeight(area_, nullptr, 0, true)));
        else
            height_->clear();
    }
    SetEditEditable(height_, heightGiven);
    computed_->setText(computable ? u"계산값=%1"_s.arg(rebar_.GetChairHeight(area_, nullptr, 0, false))
                                  : u"계산값="_s);
    filling_ = false;
}

// Copies the controls into the area without showing anything. Whatever is blank, refused or
// half-checked leaves its value unchanged, which keeps the mixed markers in a merged record.
void CRbRChPolyDlg::ReadArea()
{
    RbChairSpec& chair = area_.chair;
    ReadList(diameter_, chair.diameter);
    ReadList(spacingX_, chair.spacingX);
    ReadList(spacingY_, chair.spacingY);
    ReadList(topLayers_, chair.topLayers);
    ReadList(bottomLayers_, chair.bottomLayers);
    switch (countGiven_->checkState()) {
    case Qt::Checked: {
        const QString text = count_->text().trimmed();
        if (text.compare(kAutoCount, Qt::CaseInsensitive) == 0)
            chair.count = kAutoTyped;
        else if (!text.isEmpty())
            ReadText(count_, chair.count);
        break;
    }
    // Clearing the box makes the count automatic, whatever number the edit still holds.
    case Qt::Unchecked:
        chair.count = 0;
        break;
    case Qt::PartiallyChecked:
        break;
    }
    ReadField(lengthA_, chair.lengthA);
    ReadField(lengthC_, chair.lengthC);
    ReadField(lengthE_, chair.lengthE);
    switch (heightGiven_->checkState()) {
    // Ticking the box while the calculated height is shown takes that number as the given height,
    // if the rule allows it. A refused text keeps the previous height.
    case Qt::Checked:
        ReadField(height_, chair.height);
        break;
    case Qt::Unchecked:
        chair.height = 0;
        break;
    case Qt::PartiallyChecked:
        break;
    }
}

// Turns the provisional -1 into 0, the stored form of an automatic count. The mixed marker is
// spared, because zeroing it would make the count automatic in every merged area.
bool CRbRChPolyDlg::Store()
{
    ReadArea();
    if (area_.chair.count < 0 && area_.chair.count != kMixedValue)
        area_.chair.count = 0;
    SetModified(false);
    return true;
}

} // namespace kestrane
