/// "보 단차": adds a level step to one span of a continuous girder. PL is the step's distance from the start
/// of the span's clear length, typed into the drawing host or picked there on a line; SH its height, the
/// side which part moves, SD where the bottom face steps, with or without a haunch; the bar lengths come
/// from the standard settings or are typed in. Lengths are millimetres.
#pragma once

#include "members/girder/girder_step_values.h"
#include "widgets/forms/form_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kestrane {

class RbGirder;

class CRbGirderStepDlg : public FormDialog {
    Q_OBJECT

public:
    /// The result of a run that asks the caller to let the user pick the station on a drawn line.
    static constexpr int kPickStationResult = 239;

    /// The girder stays the caller's; the values are the building's last ones.
    CRbGirderStepDlg(RbGirder* girder, int span, QWidget* parent = nullptr);

    /// SD becomes the depth of the span's type, or 1000 without such a span.
    void SelectSpan(int span);
    void SetPosition(int position) { values_.position = position; }
    /// The dialog opens with the station typed into the drawing host.
    void StartWithStationEntry() { startWithEntry_ = true; }

    const GirderStepValues& Values() const { return values_; }
    int SelectedSpan() const { return span_; }

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    void ShowValues();
    void ReadValues();
    void UpdatePicture();
    void Refresh();
    /// Asks the host for the station until it lies inside a clear span.
    void EnterStation();
    void Focus(QLineEdit* edit);
    const RbGirderSpan* Span() const;
    int Fck() const;

    RbGirder* girder_;
    int span_ = 0;
    GirderStepValues values_;
    QString settingsPath_;
    bool startWithEntry_ = false;
    bool filling_ = false;

    QLineEdit* position_;
    QPushButton* setPosition_;
    QPushButton* pickStation_;
    QLabel* picture_;
    QLineEdit* height_;
    QRadioButton* left_;
    QRadioButton* right_;
    QLineEdit* offset_;
    QCheckBox* haunch_;
    QCheckBox* system_;
    QLineEdit* topLength_;
    QLineEdit* topExtension_;
    QLineEdit* bottomLength_;
    QLineEdit* bottomExtension_;
};

} // namespace kestrane
