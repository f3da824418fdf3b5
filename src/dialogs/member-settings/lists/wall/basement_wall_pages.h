/// The four pages of the basement outer wall dialog, each a grid of one list of the edited wall type:
/// the entries of its basement floors, the added vertical and horizontal bars, and the shear zones.
#pragma once

#include "schedule/wall_type.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrane {

class BuildingObject;
class KtGridCtrl;
class UcCadLink;

class BasementWallPage : public QWidget {
    Q_OBJECT

public:
    BasementWallPage(MbWallType& type, const BuildingObject* building, bool editable, QWidget* parent = nullptr);

    KtGridCtrl& Grid() const { return *grid_; }
    /// Rebuilds the grid from the type and selects the page's first row.
    virtual void Refill() = 0;
    /// The indexes of the selected records, which the wall view draws highlighted.
    std::vector<int> SelectedRecords() const;
    /// Whether the page may take figures from the drawing: its host stands in the drawing's window.
    void SetCadPicks(bool allowed);
    void DeleteSelected();
    void ClearAll();

signals:
    /// The type changed: the host enables Apply and OK.
    void Changed();
    /// The selection or a record changed: the host redraws the view.
    void SelectionReported();

protected:
    /// The record of a row, or -1.
    int RecordOf(int row) const;
    void SelectAndReport(int row);
    void Report();
    bool AskToDelete(bool all);
    /// A button that takes figures from the drawing for the one selected record; `pick` is false when the
    /// user gave nothing.
    QPushButton* MakePickButton(const char* name, const QString& text, std::function<bool(UcCadLink&, int)> pick);
    /// The page's records, for the pages that add and delete them.
    virtual int RecordCount() const { return 0; }
    virtual void RemoveRecord(int) {}
    virtual void FillRecordRow(int, int) {}
    /// Shows the record's row anew and reports.
    void RefreshRecord(int record);
    /// A row for the list's last record, selected and reported; the host hears of the change.
    void AppendRecordRow();

    MbWallType& type_;
    const BuildingObject* building_;
    bool editable_;
    bool filling_ = false;
    bool cadPicks_ = false;
    KtGridCtrl* grid_;
    std::vector<QPushButton*> picks_;
};

/// "층별정보": a row for each basement floor that has an entry, edited in the wall rebar dialog.
class CSetMbZWallSub1Dlg : public BasementWallPage {
    Q_OBJECT

public:
    CSetMbZWallSub1Dlg(MbWallType& type, const BuildingObject* building, bool editable, QWidget* parent = nullptr);

    void Refill() override;
    /// Opens the entry of the row in the wall rebar dialog; OK takes its values.
    void EditRow(int row);

private:
    void FillRow(int row, int floor, const MbWallRebar& entry);
};

/// The added bars of one direction.
class BasementAddBarPage : public BasementWallPage {
    Q_OBJECT

public:
    BasementAddBarPage(MbWallType& type, bool vertical, const BuildingObject* building, bool editable,
                       QWidget* parent = nullptr);

    void Refill() override;
    /// Vertical bars are added from the drawing, horizontal ones after the last complete one.
    void AddRecord();
    /// In the host's command context: the user picks a floor text, that floor's base point, and the start
    /// and end of the bar.
    void AddAtCad(UcCadLink& link);
    /// The panel shows what the selected records share.
    void ShowPanel();

private:
    int RecordCount() const override { return Bars().GetCount(); }
    void RemoveRecord(int index) override { Bars().RemoveAt(index); }
    void FillRecordRow(int row, int index) override;
    UcArrayTemplate<MbWallAddBar>& Bars() const;
    void ApplyPanel();
    void OnHeightsEdited();
    bool AllComplete() const;
    void UpdateButtons();

    bool vertical_;
    QComboBox* diameter_;
    QLineEdit* start_;
    QLineEdit* end_;
    QLineEdit* centre_;
    QLineEdit* length_;
    QCheckBox* dowel_;
    QPushButton* add_;
    QPushButton* delete_;
    QPushButton* clear_;
};

/// "수직보강".
class CSetMbZWallSub2Dlg : public BasementAddBarPage {
    Q_OBJECT

public:
    CSetMbZWallSub2Dlg(MbWallType& type, const BuildingObject* building, bool editable, QWidget* parent = nullptr)
        : BasementAddBarPage(type, true, building, editable, parent)
    {
    }
};

/// "수평보강", of elevation types only.
class CSetMbZWallSub3Dlg : public BasementAddBarPage {
    Q_OBJECT

public:
    CSetMbZWallSub3Dlg(MbWallType& type, const BuildingObject* building, bool editable, QWidget* parent = nullptr)
        : BasementAddBarPage(type, false, building, editable, parent)
    {
    }
};

/// "전단보강": the shear zones.
class CSetMbZWallSub4Dlg : public BasementWallPage {
    Q_OBJECT

public:
    CSetMbZWallSub4Dlg(MbWallType& type, const BuildingObject* building, bool editable, QWidget* parent = nullptr);

    void Refill() override;
    void AddRecord();
    void ShowPanel();

private:
    int RecordCount() const override { return type_.shearZones.zones.GetCount(); }
    void RemoveRecord(int index) override { type_.shearZones.RemoveAt(index); }
    void FillRecordRow(int row, int index) override;
    void ApplyPanel();
    bool AllComplete() const;
    void UpdateButtons();

    QComboBox* diameter_;
    QComboBox* spacing_;
    QComboBox* spacing2_;
    QRadioButton* whole_;
    QRadioButton* left_;
    QRadioButton* right_;
    QLineEdit* start_;
    QLineEdit* end_;
    QPushButton* add_;
    QPushButton* delete_;
    QPushButton* clear_;
};

} // namespace kestrane
