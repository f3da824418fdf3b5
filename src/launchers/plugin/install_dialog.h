/// The window in which the user registers the plug-in with a running host, or takes it out again.
#pragma once

#include "launchers/plugin/cad_hosts.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace kestrane {

class CLauncherDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 102;
    static constexpr int kRaiseAboveCentre = 150;

    /// With a preselected kind the list holds that host only and both buttons are enabled.
    CLauncherDlg(CadHostKind preselected, QString programFolder, QWidget* parent = nullptr);

    QComboBox* HostList() const { return hosts_; }
    QPushButton* RegisterButton() const { return register_; }
    QPushButton* UnregisterButton() const { return unregister_; }

    /// Loads (register) or unloads the plug-in in the selected host and closes the window when it got
    /// that far; otherwise the window stays open after saying why.
    void Install(bool registerPlugin);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillHosts();
    void OnHostChosen(int index);
    void EnableButtons(bool enable);

    CadHostKind preselected_;
    QString programFolder_;
    QLabel* intro_;
    QLabel* hint_;
    QComboBox* hosts_;
    QPushButton* register_;
    QPushButton* unregister_;
};

} // namespace kestrane
