#include "dialogs/member-settings/lists/slab/slab_deck_page.h"

#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace kestrane {
namespace {

constexpr int kListedDiameters = 10;
const QString kNoSecond = u" -"_s;

// Beside the name of each row, what its bars are for.
constexpr const char16_t* kRowLabels[] = {u"상부 연결근", u"하부 연결근", u"상부 보강근", u"하부 보강근",
                                          u"상부 배력근", u"하부 배력근", u"상부 보강근", u"하부 보강근"};

QStringList DiameterTexts()
{
    QStringList texts;
    const std::vector<int> diameters = GetBarTable().GetDiameters();
    for (int i = 0; i < std::min<int>(kListedDiameters, static_cast<int>(diameters.size())); ++i)
        texts << QString::number(diameters[i]);
    return texts;
}

int NumberOf(const QComboBox* box)
{
    return box->currentText().trimmed().toInt();
}

void ShowNumber(QComboBox* box, int value)
{
    if (value <= 0) {
        box->setCurrentIndex(-1);
        if (box->isEditable())
            box->setEditText({});
        return;
    }
    const QString text = QString::number(value);
    int index = box->findText(text);
    if (index < 0 && !box->isEditable()) {
        box->addItem(text);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
    if (box->isEditable())
        box->setEditText(text);
}

} // namespace

CSetMbSlabSub2Dlg::CSetMbSlabSub2Dlg(QWidget* parent) : QWidget(parent)
{
    setLayout(Row({MakeSpanGroup(SlabSpan::Short), MakeSpanGroup(SlabSpan::Long)}));
    SetEditable(false);
}

QWidget* CSetMbSlabSub2Dlg::MakeSpanGroup(SlabSpan span)
{
    const QChar letter = span == SlabSpan::Short ? u'X' : u'Y';
    const int firstRow = span == SlabSpan::Short ? 0 : kRowsPerSpan;
    auto* form = new QGridLayout;
    form->addWidget(MakeLabel("", u"규격1"_s), 0, 1);
    form->addWidget(MakeLabel("", u"규격2"_s), 0, 2);
    form->addWidget(MakeLabel("", u"배근간격"_s), 0, 3);
    for (int layer = 0; layer < kRowsPerSpan; ++layer) {
        const int index = firstRow + layer;
        const QString name = u"%1%2"_s.arg(letter).arg(layer + 1);
        BarRow& row = rows_[index];
        row.first = MakeList(qPrintable(name + u"first"_s), DiameterTexts());
        row.second = MakeList(qPrintable(name + u"second"_s), QStringList{kNoSecond} + DiameterTexts());
        row.spacing = Editable(MakeList(qPrintable(name + u"spacing"_s)));
        for (const int spacing : Steps(50, 400, 25))
            row.spacing->addItem(QString::number(spacing));
        MarkNumberField(row.spacing, Whole(number_rules::kSpacing));
        row.spacing->setAccessibleName(name + u" 배근간격"_s);
        if (layer == 0)
            form->addWidget(MakeLabel(qPrintable(name + u"name"_s), name + u" :"_s), layer + 1, 0);
        else
            form->addWidget(row.used = MakeCheck(qPrintable(name + u"used"_s), name + u" :"_s), layer + 1, 0);
        form->addWidget(row.first, layer + 1, 1);
        form->addWidget(row.second, layer + 1, 2);
        form->addWidget(row.spacing, layer + 1, 3);
        form->addWidget(MakeLabel("", u"%1 : %2"_s.arg(name, QString::fromUtf16(kRowLabels[index]))), layer + 1, 4);
        for (QComboBox* box : {row.first, row.second, row.spacing})
            connect(box, &QComboBox::activated, this, [this, box] { OnChosen(box); });
        if (row.used)
            connect(row.used, &QCheckBox::clicked, this, [this] {
                WriteToType();
                Refresh();
                emit Changed();
            });
    }
    return Group(span == SlabSpan::Short ? u"단변 (X)"_s : u"장변 (Y)"_s, form);
}

void CSetMbSlabSub2Dlg::BindSubPage(MbSlabType* type)
{
    type_ = type;
}

void CSetMbSlabSub2Dlg::Refresh()
{
    filling_ = true;
    for (int row = 0; row < kRows; ++row)
        ShowRow(row);
    filling_ = false;
}

void CSetMbSlabSub2Dlg::ShowRow(int index)
{
    const BarRow& row = rows_[index];
    const SlabLayer bar = type_ ? type_->GetLayers(SpanOf(index))[LayerOf(index)] : SlabLayer();
    const int first = bar.bar.diameter;
    ShowNumber(row.first, first);
    ShowNumber(row.second, first > 0 ? bar.secondDiameter : 0);
    ShowNumber(row.spacing, first > 0 ? bar.spacing : 0);
    const bool on = editing_ && type_ && first > 0;
    row.first->setEnabled(on);
    row.second->setEnabled(on);
    row.spacing->setEnabled(on && bar.spacing > 0);
    if (row.used) {
        row.used->setChecked(first > 0);
        row.used->setEnabled(editing_ && type_);
    }
}

void CSetMbSlabSub2Dlg::WriteToType()
{
    if (!type_)
        return;
    std::array<SlabLayer, kRows> written;
    int spacing = 0;
    for (int index = 0; index < kRows; ++index) {
        const BarRow& row = rows_[index];
        const SlabLayer& before = type_->GetLayers(SpanOf(index))[LayerOf(index)];
        SlabLayer& bar = written[index] = before;
        bar.bar.diameter = NumberOf(row.first);
        bar.secondDiameter = bar.bar.diameter > 0 ? NumberOf(row.second) : 0;
        // A row without bars keeps the spacing of the row before, for when it is checked.
        if (bar.bar.diameter > 0)
            spacing = ReadWholeField(row.spacing).value_or(before.spacing);
        bar.spacing = spacing;
        if (row.used) {
            if (bar.bar.diameter > 0 && !row.used->isChecked())
                bar.bar.diameter = 0;
            else if (bar.bar.diameter == 0 && row.used->isChecked())
                bar.bar.diameter = type_->GetLayers(SpanOf(index))[0].bar.diameter;
        }
    }
    for (int index = 0; index < kRows; ++index)
        type_->GetLayers(SpanOf(index))[LayerOf(index)] = written[index];
}

void CSetMbSlabSub2Dlg::OnChosen(QComboBox* box)
{
    if (filling_)
        return;
    // The first row of a pair proposes its bars to the second.
    for (int index = 0; index < kRows; index += 2) {
        BarRow& from = rows_[index];
        BarRow& to = rows_[index + 1];
        if (box == from.first)
            to.first->setCurrentIndex(from.first->currentIndex());
        if (box == from.spacing)
            ShowNumber(to.spacing, NumberOf(from.spacing));
    }
    WriteToType();
    Refresh();
    emit Changed();
}

void CSetMbSlabSub2Dlg::SetEditable(bool editing)
{
    editing_ = editing;
    Refresh();
}

} // namespace kestrane
