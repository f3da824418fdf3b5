/// The first page of the system settings: the program and its drawing host, the work folder, the upload
/// switches, two function keys, the site list and viewer switches, and the account of the logged-in user.
#pragma once

#include "dialogs/system-settings/system_defaults.h"
#include "widgets/dialogs/option_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrane {

class DrawingEnvironment;

class CSetSysDefaultDlg : public OptionPage {
    Q_OBJECT

public:
    /// What the page's buttons close the settings window with.
    enum Result : int { UpdateLatest = 1097, UpdateRollback = 1099, UploadManager = 1262 };

    CSetSysDefaultDlg(SystemDefaultsHost& host, DrawingEnvironment& environment, QWidget* parent = nullptr);

    void Load(const std::any& data, qint64 extra) override;
    void Shown(int subPage) override;
    bool Check() override;
    bool Store() override;
    void Export() override;
    void Import(bool more) override;

    const SystemDefaults& Working() const { return working_; }

    /// The virtual-key code of a hotkey as the page stores it: none while its box is off.
    static int HotkeyCode(bool on, int index, int fallback);

private:
    QWidget* MakeSystemGroup();
    QWidget* MakeHotkeyGroup();
    QWidget* MakeUserGroup();
    QWidget* MakeAboutGroup();
    void Connect();
    void ShowValues();
    void StoreControls();
    void Enable();
    /// A switch or a hotkey changed: the copy takes it and shows it again.
    void Rework();
    void BrowseWorkFolder();
    void ChangeLoginId();
    void ChangePassword();
    void CloseWith(Result result);
    bool AnyPageModified() const;
    /// Asks to make a work folder that does not exist; the answer stands until `MakeWorkFolder`.
    bool AgreeToWorkFolder();
    bool MakeWorkFolder();
    void ApplyDefaults();
    bool ApplyAccount();

    SystemDefaultsHost& host_;
    DrawingEnvironment& environment_;
    SystemDefaults working_;
    std::optional<UserAccount> loadedAccount_;
    UserAccount account_;
    int siteListModeAtLoad_ = 0;
    int siteListMode_ = 0;
    int viewerPreview_ = 0;
    QString folderToMake_; ///< Agreed to while checking, made only when the sheet stores.

    QLineEdit* workFolder_;
    QPushButton* browseWorkFolder_;
    QCheckBox* uploadBuildings_;
    QCheckBox* siteListCheck_;
    QCheckBox* viewerPreviewCheck_;
    QCheckBox* checkThread_;
    QCheckBox* uploadManagerKeyOn_;
    QComboBox* uploadManagerKey_;
    QCheckBox* programKeyOn_;
    QComboBox* programKey_;
    QLineEdit* userName_;
    QLineEdit* affiliation_;
    QLineEdit* loginId_;
    QPushButton* changeLoginId_;
    QLineEdit* password_;
    QPushButton* changePassword_;
    QLabel* systemText_;
    QLabel* releasedText_;
    QPushButton* updateLatest_;
    QPushButton* updateRollback_;
    QPushButton* openInstallFolder_;
    QPushButton* uploadManager_;
};

} // namespace kestrane
