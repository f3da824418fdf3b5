/// The page of the balcony member list: each type's wall thickness, the faces that carry a beam and their
/// sizes, one or two layers of bars, the wall's bars and the reinforcement bars in up to three rows.
#pragma once

#include "dialogs/member-settings/lists/typed_list_page.h"
#include "schedule/balcony_type.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace kestrane {

class KtDrawRect;

class CSetMbBalconyDlg : public TypedListPage<MbBalconyList, MbBalconyType> {
    Q_OBJECT

public:
    explicit CSetMbBalconyDlg(QWidget* parent = nullptr);
    ~CSetMbBalconyDlg() override;

protected:
    MbBalconyList& ListOf(MemberSchedules& schedules) const override;
    MbBalconyType MakeDefaultType() const override;
    QString MakeNewMark(const QString& mark) const override;
    SettingsSection ListSection() const override;
    /// The types keep the floors they were made with; the grid shows their sizes instead.
    bool HasFloors() const override { return false; }
    std::vector<KtGridCtrl::Column> ExtraColumns() const override;
    QStringList ExtraCells(const MbType& type) const override;
    QLayout* MakeFields() override;
    void ShowFields(const MbType* type) override;
    bool StoreFields(bool strict) override;
    void SetFieldsEditable(bool editable) override;
    void RedrawPreview() override;
    /// Another type of exactly the mark, on any floors; marks of another case are other marks.
    KeyClash FindClash(std::optional<int> self) const override;

private:
    /// One row of reinforcement bars: how many, and their diameter.
    struct BarRow {
        QComboBox* count;
        QComboBox* diameter;
    };

    void FillCountLists(bool doubleLayer);
    void ShowBarRow(const BarRow& row, bool on, int count, const UcBarSize& bar);
    bool StoreBeamSizes(MbBalconyType& type, bool strict);
    void OnLayoutChanged();
    void OnDiameterChosen(QComboBox* chosen);
    bool IsHiddenMark(const MbBalconyType& type) const;

    bool editable_ = false;
    /// The face box that the user clicked last; a face switched off alone turns the other one on.
    QCheckBox* lastFace_ = nullptr;
    QComboBox* upperSize_;
    QComboBox* lowerSize_;
    QComboBox* thickness_;
    /// The floors are shown but kept.
    QLineEdit* floors_;
    KtDrawRect* picture_;
    QCheckBox* upperFace_;
    QCheckBox* lowerFace_;
    QCheckBox* single_;
    QComboBox* horzDiameter_;
    QComboBox* horzSpacing_;
    QComboBox* vertDiameter_;
    QComboBox* vertSpacing_;
    BarRow upperRow_;
    BarRow middleRow_;
    BarRow lowerRow_;
};

} // namespace kestrane
