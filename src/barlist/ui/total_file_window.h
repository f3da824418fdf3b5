/// The total-quantity window: the drawings whose sheet files are totalled, found in a folder or
/// picked, and the regeneration of the sheet files of a folder's drawings by the drawing host.
#pragma once

#include "barlist/total_file_list.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace kestrane {

class CTotalFilePathDlg : public QDialog {
    Q_OBJECT

public:
    explicit CTotalFilePathDlg(QWidget* parent = nullptr);

    const TotalFileList& GetList() const { return list_; }
    const TotalFileSettings& GetSettings() const { return settings_; }
    /// Where the settings are kept; set before the window is shown.
    void SetSettingsPath(const QString& path);

    void OnBrowseFolder();
    /// The folder typed into the field, made absolute; nothing, and the user told, when there is none such.
    std::optional<QString> TypedFolder();
    /// Where the folder chooser starts while no folder is set: the folder of the drawing open in the host, or
    /// else the documents folder.
    static QString StartingFolder();
    void ChooseFolder(const QString& folder);
    /// Enter in the folder box: searches the folder typed there, or says that there is none such.
    void ChooseTypedFolder();
    void OnAddFiles();
    void AddFiles(const QStringList& drawings);
    void OnClearList();
    void OnRefreshList();
    void OnRegenerate();
    /// The second phase, in the host's command context.
    void RegenerateInCommand();
    void OnStructureCheck();
    /// Opens the totals over the list; `showTotals` runs the totals window, modal by default.
    void OnOK();
    void reject() override;

    std::function<void(QDialog&)> showTotals;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowFileList();
    void ShowProgress(int n);
    void SaveSettings() const;

    TotalFileSettings settings_;
    QString settingsPath_;
    TotalFileList list_;
    bool listEdited_ = false;
    bool cancelRequested_ = false;
    int progressPos_ = 0;

    QLineEdit* folder_;
    QCheckBox* includeSubfolders_;
    QPushButton* browse_;
    QPushButton* refresh_;
    QPushButton* regenerate_;
    QPlainTextEdit* files_;
    QPushButton* addFiles_;
    QPushButton* clear_;
    QCheckBox* byStructure_;
    QPushButton* run_;
    QPushButton* cancel_;
    QProgressBar* progress_;
};

/// Asks whether dissolved schedules are regenerated too.
class CTotalFileMakeDlg : public QDialog {
    Q_OBJECT

public:
    explicit CTotalFileMakeDlg(bool includeUngrouped, QWidget* parent = nullptr);
    bool IncludesUngrouped() const;

private:
    QCheckBox* includeUngrouped_;
};

/// Command 409: closes an open window and opens a new one.
CTotalFilePathDlg* OpenTotalFileWindow(QWidget* parent);
void CloseTotalFileWindow();

} // namespace kestrane
