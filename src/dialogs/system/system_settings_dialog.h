/// The dialog "설정" of the per-user settings: work folder, drawing host, SD60 display, the shape-code set
/// of new projects, transfer modes, the layer of the Ostrel schedules and the server check.
#pragma once

#include "dialogs/system/system_settings.h"
#include "widgets/forms/form_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrane {

class CSetSystemDlg : public FormDialog {
    Q_OBJECT

public:
    CSetSystemDlg(SystemSettings settings, SystemSettingsContext context, QWidget* parent = nullptr);

    /// The values as confirmed; before OK, those given.
    const SystemSettings& Settings() const { return settings_; }

    /// What the CAD program edit shows for "the desktop's program".
    static inline const QString kSystemProgram = QStringLiteral("System");

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    void ShowValues();
    void ReadControls();
    void BrowseWorkFolder();
    void OnUserProgramToggled();
    void OnDownloadModeChanged();
    void OpenSpeedTest();

    SystemSettings settings_;
    SystemSettingsContext context_;

    QLineEdit* workFolder_;
    QPushButton* browseWorkFolder_;
    QLineEdit* cadProgram_;
    QCheckBox* userProgram_;
    QComboBox* cadKind_;
    QRadioButton* sd60Uhd_;
    QRadioButton* sd60Td_;
    QComboBox* shapeCodeSet_;
    QComboBox* uploadChunk_;
    QComboBox* uploadMode_;
    QPushButton* speedTest_;
    QComboBox* ostrelLayer_;
    QComboBox* downloadMode_;
    QCheckBox* passiveFtp_;
    QCheckBox* keepAliveThread_;
};

/// Tenths of a megabyte from the text of the chunk list: "0.25" gives 2, "1.5" gives 15.
int ParseUploadChunk(const QString& text);
/// "1.0" for 10.
QString FormatUploadChunk(int tenths);

} // namespace kestrane
