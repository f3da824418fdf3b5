/// The two trees of the workspace: the drawing tree, the site's classification with its other files, and
/// the model tree, the current building down to its floors and the member kinds of a floor, from which the
/// member editors open.
#pragma once

#include "app/site_tree.h"
#include "base/member_kind.h"
#include "server/drawing_register.h"

#include <functional>

namespace kestrane {

class CWsDwgTreeCtrl : public CSiteTreeCtrl {
    Q_OBJECT

public:
    CWsDwgTreeCtrl(SiteServerData& siteData, ProjectObject& project, QWidget* parent = nullptr);

    /// The text of the top item while no site is open.
    static QString NoSiteText();

    void FillRoots() override;
    /// Where the selected floor, or member part of a floor, registers a drawing; nothing elsewhere.
    std::optional<DrawingPlace> GetSelectedPlace() const;
    /// The drawings that the selected item lists: those of its folder, building, floor or member part.
    DrawingSelection GetSelectedDrawings() const;

private:
    /// Whether the site's rows hold folders under its other files' root.
    static bool HasOtherFiles(const SiteRow& site);
    /// Whether the tree opens on the last classification chosen, with no building open: for a user who
    /// started the program alone, unless a guest or subcontractor.
    bool OpensOnLastClassification() const;
};

/// A member kind as the model tree lists it.
struct ModelTreeKind {
    MemberKind kind;
    QString name;
};

class CWsModelTreeCtrl : public CSiteTreeCtrl {
    Q_OBJECT

public:
    CWsModelTreeCtrl(SiteServerData& siteData, ProjectObject& project, QWidget* parent = nullptr);

    void FillRoots() override;

    /// On the foundation floor only the mat; on the others columns, girders, walls and the two slabs.
    static std::vector<ModelTreeKind> KindsOfFloor(int floor);
    QTreeWidgetItem* GetMemberKindParent() const { return kindParent_; }

signals:
    /// The user chose a floor of the current building.
    void FloorChosen(int floor);
    /// The user chose a member kind: the editor is to open, on the member at `position` (from 1) or,
    /// with 0, on all.
    void MemberKindChosen(MemberKind kind, int position);

protected:
    void ShowMemberKinds(QTreeWidgetItem* item, int how) override;
    bool ShowsBuilding(const BuildingObject& building) const override;

private:
    void OnItemChosen(QTreeWidgetItem* item);
    void OnItemClicked(QTreeWidgetItem* item);

    QTreeWidgetItem* kindParent_ = nullptr;
};

} // namespace kestrane
