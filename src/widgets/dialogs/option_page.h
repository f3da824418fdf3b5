/// One page of an option sheet, or of any other window that hosts such pages.
#pragma once

#include "widgets/forms/binder.h"

#include <QWidget>

#include <any>

namespace kestrane {

/// The two buttons of the sheet that a page can claim while it is shown.
enum class ExtraButton { First = 1, Second = 2 };

/// A page that only binds its controls overrides nothing: it is loaded at the start, marked modified by
/// any change, checked, and then stored, on Apply and OK.
class OptionPage : public QWidget, protected Binder {
    Q_OBJECT

public:
    using QWidget::QWidget;
    ~OptionPage() override;

    /// Once, when the sheet starts, with what the page was added with.
    virtual void Load(const std::any& data, qint64 extra);
    /// `subPage` is above 0 when the page was reached through a further node of the tree.
    virtual void Shown(int subPage);
    virtual bool IsModified() const { return modified_; }
    /// Commits and checks what the page holds, storing nothing. False refuses: the refused field has the
    /// focus, and the sheet stays open on this page. A sheet checks every page before any page stores.
    virtual bool Check();
    /// Stores what the page holds, once it passed `Check`. False says that storing failed: the sheet stays
    /// open on this page.
    virtual bool Store();
    /// A page on its own: checks, and only then stores.
    bool Apply() { return Check() && Store(); }
    /// Only the shown page, after the Apply button has succeeded on every page.
    virtual void Applied() {}
    /// The sheet closes.
    virtual void Release() {}

    virtual void Export() {}
    /// `more` is set by the "..." button.
    virtual void Import(bool /*more*/) {}
    virtual void DrawRebar() {}
    virtual void PressExtraButton(ExtraButton) {}
    /// Only the sheet's `cadPage`: after the sheet was hidden, in the host's command context.
    virtual void FinishInCad(bool /*accepted*/) {}

signals:
    /// `enable` is for OK, Cancel, Export, Import and the extra buttons.
    void ButtonsRequested(bool enable, bool enableApply);
    void CloseRulesRequested(bool closeBoxAllowed, bool treeFollowsButtons);
    /// Disables OK and turns Cancel into a button that only closes.
    void ExitOnlyRequested();
    void ExtraButtonRequested(kestrane::ExtraButton which, bool enable, bool show);

protected:
    void SetModified(bool modified = true);
    void OnControlChanged() override { SetModified(); }

private:
    bool modified_ = false;
};

} // namespace kestrane
