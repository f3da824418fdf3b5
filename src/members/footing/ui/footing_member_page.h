/// The member page "부재속성" of an isolated or strip footing: its mark, Fck and level, its thickness and the
/// foundation of its type. In the scan sheet of isolated footings it edits the template footing, shows the
/// recognition colour and name keywords, and recognises the footings of the user's selection.
#pragma once

#include "members/footing/iso_scan.h"
#include "members/footing/qo_lnf.h"
#include "widgets/dialogs/option_page.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrane {

class CRbScanOptDlg;
class CSetColorButton;

class FootingMemberPage : public OptionPage {
    Q_OBJECT

public:
    bool IsModified() const override { return withRebar_ && OptionPage::IsModified(); }
    bool Store() override;

protected:
    /// With `scanOptions` the page is in scan mode and works with that page's options. With `withRebar` the
    /// sheet also edits the rebar object, and the mark stays as it is.
    FootingMemberPage(QoDblLineFooting& footing, CRbScanOptDlg* scanOptions, bool withRebar, QWidget* parent);

    /// Lays out the page and shows the footing; the derived page calls it once it can answer.
    void Build(const QString& pictureTitle);
    virtual const MbFootType* FindType() const = 0;
    virtual QStringList GetTypeMarks() const = 0;
    /// Whether the foundation of the type is shown; the scan template shows none.
    virtual bool ShowsFoundation() const { return true; }
    /// Also when the typed mark is to be taken on Apply.
    virtual void ApplyMark() {}

    QoDblLineFooting& footing_;
    CRbScanOptDlg* scanOptions_;
    const bool withRebar_;
    QComboBox* mark_;
    QLineEdit* scanMark_;

    void ShowScanText();

private:
    void ShowMember();
    void ChooseMark();
    void EditKeywords();
    void RunColorMenu();
    void ShowScanOptionsPage();
    void RefreshBarsPage();

    QLineEdit* fck_;
    QLineEdit* level_;
    QComboBox* thickness_;
    QLineEdit* foundation_;
    QWidget* scanGroup_ = nullptr;
    CSetColorButton* color_ = nullptr;
    QLabel* keywords_ = nullptr;
    QPushButton* setKeywords_ = nullptr;
    QPushButton* colorMenu_ = nullptr;
    QPushButton* moreOptions_ = nullptr;
    QLabel* picture_;
};

class CRbISOSub0Dlg : public FootingMemberPage {
    Q_OBJECT

public:
    CRbISOSub0Dlg(QoISO& footing, CRbScanOptDlg* scanOptions, bool withRebar, QWidget* parent = nullptr);

    void Shown(int subPage) override;

protected:
    const MbFootType* FindType() const override;
    QStringList GetTypeMarks() const override;
    bool ShowsFoundation() const override { return scanOptions_ == nullptr; }
    void ApplyMark() override;
};

class CRbLNFSub0Dlg : public FootingMemberPage {
    Q_OBJECT

public:
    CRbLNFSub0Dlg(QoLNF& footing, bool withRebar, QWidget* parent = nullptr);

protected:
    const MbFootType* FindType() const override;
    QStringList GetTypeMarks() const override;
    void ApplyMark() override;
};

} // namespace kestrane
