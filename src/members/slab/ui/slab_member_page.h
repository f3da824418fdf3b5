/// The slab window's page "부재설계": which four-edge slab of the floor is edited (or a new one), the
/// deletion of slabs from the floor, the slab's Fck, its outer edge lines ("외단선 특정") and inner holes
/// ("내부홀") with their end faces, and the move of the whole slab in the drawing.
#pragma once

#include "members/slab/ui/slab_window_page.h"
#include "model/object_lists.h"
#include "records/ent_id.h"

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kestrane {

class Qo4Slab;
struct XBoundPoly;
enum class OutlineInput : int;

/// What a tree item stands for: the root, a category, or a polygon of one.
enum class SlabPolygonItem : int { Root = 0, OuterEdges = 1, InnerHoles = 2, OuterEdge = 11, InnerHole = 12 };

/// The choices of the object menu.
enum class SlabObjectCommand : int { NewObject = 1, DeleteObject = 2, ClearAll = 3 };

class CRb4SlabSub1Dlg : public SlabWindowPage {
    Q_OBJECT

public:
    explicit CRb4SlabSub1Dlg(CRb4SlabDlg& window, QWidget* parent = nullptr);

    void Refresh() override;
    void ShowPage(bool show) override;
    void UpdateButtons() override;
    void RedrawSelection() override { ShowSelection(true); }
    void OnCommitted() override;

    // The commands; those that need the drawing run in the host's command context.

    /// Asks for the polygon as a menu at the button offers it, and adds it to the selected category.
    void AddPolygon();
    void AddPolygonBy(OutlineInput method);
    void DeletePolygon();
    void EditEndFaces();
    void MoveSlab();
    void ShowObjectMenu();
    void RunObjectCommand(SlabObjectCommand command);
    void SelectObject(int entry);
    void TakeFck();
    /// The tree's own menu at the cursor.
    void ShowTreeMenu();

    SlabPolygonItem GetSelectedKind() const;
    /// The polygon of the selected item, or null.
    XBoundPoly* GetSelectedPolygon() const;

private:
    void FillTree();
    void FillObjects();
    void SelectCurrentObject();
    void ShowFck();
    void ShowOwnFck();
    void FillPolygonItems(std::optional<SlabPolygonItem> category);
    QTreeWidgetItem* CategoryItem(SlabPolygonItem category) const;
    QTreeWidgetItem* AddPolygonItem(SlabPolygonItem category, int index);
    /// Draws the selected polygon in the drawing, or (off) takes it away.
    void ShowSelection(bool on);
    void EraseSelection();
    /// Loads `rebar`, or a new slab for null, after the temporary drawing went.
    void LoadObject(class Rb4Slab* rebar);
    /// Saves the floor after an object command deleted slabs, and loads a new slab.
    void AfterDeletion();

    MemberList slabs_;
    std::optional<UcEntId> shownPolygon_;
    bool ready_ = false;

    QComboBox* objects_;
    QToolButton* objectMenu_;
    QTreeWidget* tree_;
    QPushButton* add_;
    QPushButton* delete_;
    QPushButton* properties_;
    QLabel* fckLabel_;
    QComboBox* fck_;
    QLabel* fckNote_;
    QPushButton* move_;
};

/// Makes the page known to the slab window.
void RegisterSlabMemberPage();

} // namespace kestrane
