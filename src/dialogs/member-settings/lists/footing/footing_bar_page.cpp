/*
 * Builds the tab that edits a footing type's top and bottom bars, with one set of controls per
 * layer and pointers to the members that those controls edit. Refresh copies the bound type into
 * the controls and WriteToType copies them back. A changed value just emits Changed(false) and
 * leaves the writing to the listener, while a clicked check box writes to the type first and then
 * emits Changed(true). While Refresh fills the controls, refreshing_ keeps the handlers quiet. The
 * page holds a plain pointer to the type, so it must be bound anew before that type goes away.
 */
#include "dialogs/member-settings/lists/footing/footing_bar_page.h"

#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "rebar/steel_grade.h"
#include "schedule/footing_type.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace kestrane {

namespace {

// The listed spacings start at 50 and rise by 25. The box is editable, so a value between two
// steps, such as 130, can be typed as well, within the kSpacing rule.
constexpr int kSpacingFirst = 50;
constexpr int kSpacingLast = 475;
constexpr int kSpacingStep = 25;

QComboBox* MakeGrades(const QByteArray& name)
{
    return MakeList(name.constData(), FillSteelGradeList(true));
}

QComboBox* MakeDiameters(const QByteArray& name)
{
    return MakeNumberList(name.constData(), GetBarTable().GetDiameters());
}

QComboBox* MakeSpacings(const QByteArray& name)
{
    QComboBox* list = Editable(MakeNumberList(name.constData(), Steps(kSpacingFirst, kSpacingLast, kSpacingStep)));
    MarkNumberField(list, Whole(number_rules::kSpacing));
    return list;
}

/// The Ly box follows a choice in the Lx box.
void Follow(QComboBox* lx, QComboBox* ly)
{
    // findText gives -1 for a text that the Ly list lacks, which leaves Ly without a current
    // entry. An editable Ly then takes the raw text: a typed Lx spacing of 130 matches no listed
    // step and is copied as text. Neither call raises activated, so the handler of the Ly box does
    // not run.
    ly->setCurrentIndex(ly->findText(lx->currentText()));
    if (ly->isEditable() && ly->currentIndex() < 0)
        ly->setEditText(lx->currentText());
}

} // namespace

/// One layer of bars: Lx and Ly of each box, and the fields of the type that they edit.
struct FootingLayerControls {
    QCheckBox* on;
    QCheckBox* alternate;
    std::array<QComboBox*, 2> grade;
    std::array<QComboBox*, 2> diameter;
    std::array<QComboBox*, 2> second;
    std::array<QComboBox*, 2> spacing;
    // These point to members and not to values, so they stay valid when another type is bound, and
    // the same code serves both layers. Index 0 is Lx and index 1 is Ly in every array.
    std::array<UcBarSize MbFootType::*, 2> bar;
    std::array<int MbFootType::*, 2> secondField;
    std::array<int MbFootType::*, 2> spacingField;
    bool MbFootType::*alternateField;

    std::vector<QComboBox*> Lists() const
    {
        return {grade[0], grade[1], diameter[0], diameter[1], second[0], second[1], spacing[0], spacing[1]};
    }
    std::vector<std::pair<QComboBox*, QComboBox*>> Pairs() const
    {
        return {{grade[0], grade[1]}, {diameter[0], diameter[1]}, {second[0], second[1]}, {spacing[0], spacing[1]}};
    }
};

namespace {

std::unique_ptr<FootingLayerControls> MakeLayer(bool top)
{
    const QByteArray prefix = top ? "top" : "bottom";
    const auto name = [&](const char* part, int axis) {
        return prefix + part + (axis == 0 ? "Lx" : "Ly");
    };
    // The initialisers are positional and must keep the member order of the struct. Two swapped
    // entries of the same type, such as the first and second diameters, would still compile.
    auto layer = std::make_unique<FootingLayerControls>(FootingLayerControls{
        MakeCheck(prefix + "Layer", top ? u"상면배근"_s : u"하면배근"_s),
        MakeCheck(prefix + "Alternate", u"교대배근"_s),
        {MakeGrades(name("Grade", 0)), MakeGrades(name("Grade", 1))},
        {MakeDiameters(name("Diameter", 0)), MakeDiameters(name("Diameter", 1))},
        {MakeDiameters(name("Second", 0)), MakeDiameters(name("Second", 1))},
        {MakeSpacings(name("Spacing", 0)), MakeSpacings(name("Spacing", 1))},
        {top ? &MbFootType::topBarLx : &MbFootType::bottomBarLx, top ? &MbFootType::topBarLy : &MbFootType::bottomBarLy},
        {top ? &MbFootType::topBarLx2 : &MbFootType::bottomBarLx2,
         top ? &MbFootType::topBarLy2 : &MbFootType::bottomBarLy2},
        {top ? &MbFootType::topSpacingLx : &MbFootType::bottomSpacingLx,
         top ? &MbFootType::topSpacingLy : &MbFootType::bottomSpacingLy},
        top ? &MbFootType::topAlternate : &MbFootType::bottomAlternate});
    for (int axis = 0; axis < 2; ++axis)
        layer->spacing[axis]->setAccessibleName(
            u"%1 간격 (%2)"_s.arg(top ? u"상면배근"_s : u"하면배근"_s, axis == 0 ? u"Lx"_s : u"Ly"_s));
    return layer;
}

QWidget* LayerGroup(const FootingLayerControls& layer)
{
    return Panel(Column({Row({layer.on, layer.alternate, Stretch()}),
                         Form({{QString(), u"강종"_s, u"규격-1"_s, u"규격-2"_s, QString(), u"배근간격"_s, Stretch()},
                               {u"Lx :"_s, layer.grade[0], layer.diameter[0], layer.second[0], u"@"_s, layer.spacing[0],
                                Stretch()},
                               {u"Ly :"_s, layer.grade[1], layer.diameter[1], layer.second[1], u"@"_s,
                                layer.spacing[1], Stretch()}})}));
}

bool HasTop(FootingLayers layers)
{
    return layers == FootingLayers::TopAndBottom || layers == FootingLayers::Top;
}

bool HasBottom(FootingLayers layers)
{
    return layers == FootingLayers::TopAndBottom || layers == FootingLayers::Bottom;
}

} // namespace

CSetMbFootSub1Dlg::CSetMbFootSub1Dlg(QWidget* parent)
    : QWidget(parent), top_(MakeLayer(true)), bottom_(MakeLayer(false))
{
    setLayout(Column({LayerGroup(*top_), LayerGroup(*bottom_), Stretch()}));
    ConnectEvents(*top_);
    ConnectEvents(*bottom_);
}

// Defined here because unique_ptr needs the complete FootingLayerControls to delete it, and the
// header just declares that struct.
CSetMbFootSub1Dlg::~CSetMbFootSub1Dlg() = default;

void CSetMbFootSub1Dlg::ConnectEvents(const FootingLayerControls& layer)
{
    for (const auto& [lx, ly] : layer.Pairs()) {
        QComboBox* follower = ly;
        QComboBox* leader = lx;
        connect(lx, &QComboBox::activated, this, [this, leader, follower] {
            if (refreshing_)
                return;
            Follow(leader, follower);
            emit Changed(false);
        });
        connect(ly, &QComboBox::activated, this, [this] {
            if (!refreshing_)
                emit Changed(false);
        });
        if (lx->isEditable())
            connect(lx->lineEdit(), &QLineEdit::textEdited, this, [this, leader, follower] {
                if (refreshing_)
                    return;
                Follow(leader, follower);
                emit Changed(false);
            });
    }
    for (QCheckBox* check : {layer.on, layer.alternate})
        connect(check, &QCheckBox::clicked, this, [this, check] {
            if (refreshing_ || !type_)
                return;
            // Passing the clicked box lets WriteToType tell which layer of a mat was switched off
            // last.
            WriteToType(check);
            emit Changed(true);
        });
}

void CSetMbFootSub1Dlg::SetEditable(bool editable)
{
    editable_ = editable;
    Refresh();
}

void CSetMbFootSub1Dlg::Refresh()
{
    refreshing_ = true;
    const FootingLayers layers = type_ ? type_->layers : FootingLayers::Bottom;
    RefreshLayer(*top_, type_ && HasTop(layers));
    RefreshLayer(*bottom_, type_ && HasBottom(layers));
    refreshing_ = false;
}

void CSetMbFootSub1Dlg::RefreshLayer(const FootingLayerControls& layer, bool on)
{
    layer.on->setChecked(on);
    layer.on->setEnabled(editable_ && type_);
    // `on` implies a bound type, so testing it first keeps a null type_ from being read.
    const bool alternate = on && type_->*layer.alternateField;
    layer.alternate->setChecked(alternate);
    layer.alternate->setEnabled(editable_ && on);
    for (int axis = 0; axis < 2; ++axis) {
        if (on) {
            const UcBarSize& bar = type_->*layer.bar[axis];
            layer.grade[axis]->setCurrentIndex(layer.grade[axis]->findText(FormatSteelGrade(bar.grade)));
            SetListValue(layer.diameter[axis], bar.diameter);
            SetListValue(layer.spacing[axis], type_->*layer.spacingField[axis]);
            SetListValue(layer.second[axis], alternate ? std::optional(type_->*layer.secondField[axis]) : std::nullopt);
        } else {
            for (QComboBox* list : {layer.grade[axis], layer.diameter[axis], layer.second[axis], layer.spacing[axis]})
                SetListValue(list, std::nullopt);
        }
        for (QComboBox* list : {layer.grade[axis], layer.diameter[axis], layer.spacing[axis]})
            list->setEnabled(editable_ && on);
        layer.second[axis]->setEnabled(editable_ && alternate);
    }
}

void CSetMbFootSub1Dlg::WriteLayer(const FootingLayerControls& layer)
{
    // Read before the field is overwritten below, because it tells whether the second lists held
    // values or were blank.
    const bool wasAlternate = type_->*layer.alternateField;
    for (int axis = 0; axis < 2; ++axis) {
        UcBarSize& bar = type_->*layer.bar[axis];
        if (!layer.grade[axis]->currentText().isEmpty())
            bar.grade = ParseSteelGrade(layer.grade[axis]->currentText());
        bar.diameter = GetListValue(layer.diameter[axis]).value_or(bar.diameter);
        // Without alternation the second lists are blank, and reading them would replace the
        // stored diameters by 0.
        if (wasAlternate)
            type_->*layer.secondField[axis] = GetListValue(layer.second[axis]).value_or(0);
        type_->*layer.spacingField[axis] = GetListValue(layer.spacing[axis]).value_or(type_->*layer.spacingField[axis]);
    }
    const bool alternate = layer.alternate->isChecked();
    // A layer that starts to alternate takes its first diameter as the second: with a first
    // diameter of 16 the second becomes 16, whatever was stored before. In a layer that alternated
    // already, just a missing second (0) is filled in this way.
    if (alternate)
        for (int axis = 0; axis < 2; ++axis)
            if (int& second = type_->*layer.secondField[axis]; second == 0 || !wasAlternate)
                second = (type_->*layer.bar[axis]).diameter;
    type_->*layer.alternateField = alternate;
}

void CSetMbFootSub1Dlg::WriteToType(const QCheckBox* switched)
{
    if (!type_)
        return;
    // Still the layers from before the click. A layer that is just being switched on has blank
    // lists, so it is not read and keeps the bars stored in the type; one being switched off is
    // saved a last time.
    if (HasTop(type_->layers))
        WriteLayer(*top_);
    if (HasBottom(type_->layers))
        WriteLayer(*bottom_);
    // At least one layer has to remain. A footing that is no mat falls back to the bottom layer
    // when both boxes are off. A mat that had just the top layer gets the bottom one when the top
    // box is clicked off, and the reverse.
    const bool top = top_->on->isChecked();
    const bool bottom = bottom_->on->isChecked();
    if (top && bottom)
        type_->layers = FootingLayers::TopAndBottom;
    else if (top)
        type_->layers = FootingLayers::Top;
    else if (bottom || type_->kind != FootingKind::Mat)
        type_->layers = FootingLayers::Bottom;
    else
        // A mat keeps the layer that was not just switched off.
        type_->layers = switched == top_->on ? FootingLayers::Bottom : FootingLayers::Top;
}

} // namespace kestrane
