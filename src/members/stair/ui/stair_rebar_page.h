/// What the rebar pages of stairs and ramps share: the member manager's edit state keeps their change,
/// Apply hands the edited object to the objects being edited, and "배근도 (&D)" draws it into the host.
#pragma once

#include "dialogs/object-manager/live_rebar_page.h"

namespace kestrane {

class RbObject;
class UcCadLink;

class StairRebarPage : public LiveRebarPage {
    Q_OBJECT

public:
    /// Whether closing the sheet with a change asks to keep it.
    enum class CloseRule { AskWhenChanged, Silent };

    explicit StairRebarPage(CloseRule rule, QWidget* parent = nullptr);

    /// While new members are made every change is live, and nothing waits.
    bool IsModified() const override;
    void Shown(int subPage) override;
    /// The edited object goes to those being edited; never refuses.
    bool Store() override;
    /// Waits for Apply after a change; then draws in the host's command context with the sheet stepped
    /// aside. The sheet comes back when the user confirms the drawing with Enter, and closes when nothing
    /// was drawn, on Escape, or while new members are made.
    void DrawRebar() override;

protected:
    /// The rebar object that the page edits; null until the sheet hands it over.
    virtual RbObject* EditedObject() const = 0;
    /// False when nothing was drawn.
    virtual bool DrawToCad(UcCadLink& link) = 0;

private:
    void DrawInCad();

    CloseRule closeRule_;
};

} // namespace kestrane
