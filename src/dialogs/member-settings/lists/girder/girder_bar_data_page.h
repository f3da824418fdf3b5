/// The tab "배근정보" of the girder list page: the main bars per row and position, the stirrups and the
/// side bars of the type that the list page shows. It keeps no data; it reads and writes that type.
#pragma once

#include "schedule/girder_type.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace kestrane {

class CSetMbGirderDlg;

class CSetMbGirderSub1Dlg : public QWidget {
    Q_OBJECT

public:
    explicit CSetMbGirderSub1Dlg(CSetMbGirderDlg& owner);

    /// Null shows nothing, or the common sizes of the owner's selection.
    void BindSubPage(MbGirderType* type) { type_ = type; }
    void Fill();
    void Read();
    void SetEditable(bool editable);

    /// "8@300", "@300" or "6": the count of both faces and the spacing. Nothing for a text without a
    /// number, an odd or a negative count. `depth` sizes a count left out.
    struct SideBars {
        int count = 0;
        int spacing = 0;
    };
    static std::optional<SideBars> ParseSideBars(const QString& text, int depth);

private:
    using Counts = std::array<std::array<QLineEdit*, kGirderPositionCount>, kGirderRowCount>;

    QLayout* MakeMainBars();
    QLayout* MakeStirrups();
    QLayout* MakeSideBars();
    void Connect();
    void FillLabels(GirderArrangement arrangement);
    void FillSize(QComboBox* grade, QComboBox* diameter, const std::optional<UcBarSize>& size);
    void FillCounts(const MbGirderType* type);
    void FillStirrups(const MbGirderType* type);
    void FillSideBars(const MbGirderType* type);
    void ReadSize(QComboBox* grade, QComboBox* diameter, UcBarSize& size) const;
    void ReadSideCount();
    void OnSizeChosen(QComboBox* diameter);
    void OnCountEdited();
    /// The size that every selected type shares; -999 where they differ.
    std::optional<UcBarSize> CommonSize(UcBarSize MbGirderType::*bar) const;

    CSetMbGirderDlg& owner_;
    MbGirderType* type_ = nullptr;
    bool filling_ = false;
    QComboBox* mainGrade_;
    QComboBox* mainDiameter_;
    Counts counts_{};
    std::array<QLabel*, kGirderPositionCount> countHeads_{};
    QComboBox* stirrupGrade_;
    QComboBox* stirrupDiameter_;
    std::array<QComboBox*, kGirderPositionCount> spacings_{};
    std::array<QLabel*, kGirderPositionCount> spacingHeads_{};
    QComboBox* sideGrade_;
    QComboBox* sideDiameter_;
    QComboBox* sideCount_;
    QLabel* sideSpacing_;
    QLabel* sideNote_;
};

} // namespace kestrane
