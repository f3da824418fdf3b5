/*
 * Edits the values of one wall through form controls and runs drawing commands on the walls being
 * edited. ShowValues fills the controls from wall_ and ApplyValues writes them back, so code that
 * is about to refresh the page applies the pending input first. The edited members come from the
 * shared edit state and may be other objects than wall_; commands that change them directly tell
 * the manager and bring wall_ into line when a single member is edited. In scan mode wall_ is
 * handed to the scanner once the dialog has been accepted.
 */
#include "members/wall/ui/wall_member_page.h"

#include "base/messages.h"
#include "base/mixed_value.h"
#include "base/number_format.h"
#include "base/number_parse.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "core/core_windows.h"
#include "dialogs/link/color_picking.h"
#include "dialogs/object-manager/member_fck_list.h"
#include "dialogs/object-manager/member_scan_options_page.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "geometry/outlines.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "members/wall/ui/wall_solid_picture.h"
#include "members/wall/wall_list_queries.h"
#include "model/building_object.h"
#include "model/object_edit_state.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "records/ent_list.h"
#include "records/link_modes.h"
#include "schedule/member_schedules.h"
#include "widgets/application_services.h"
#include "widgets/controls/color_button.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"
#include "widgets/windows/step_aside.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>

#include <cmath>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString kAuto = u"Auto"_s;
const QString kOther = u"Other"_s;
/// An empty height leaves each wall's own.
constexpr NumberRule kHeightRule = MayBeEmpty(Whole(number_rules::kLength));
const QString kFckCaption = u"Fck :"_s;
const QString kPickFacePrompt = u"\n>> Select fcae :"_s;
constexpr QSize kPictureSize{170, 150};

/// The drawing checks: the crossing areas and outer faces of the walls, in the check colour.
constexpr int kMarkerColor = 6;
constexpr double kMarkerWidth = 10;
constexpr int kMarkerCorners = 16;
constexpr double kMarkerPickSizes = 4;
/// What a new end extension proposes.
constexpr double kDefaultExtension = 60;
/// An extension below 1 mm is none, which the deletion takes away; a wall end is not cut back.
constexpr NumberRule kExtensionRule{.least = 1, .most = number_rules::kMostLength};

/// The items of the end-extension menu.
enum ExtensionMenuItem : int {
    kMenuTitle = 0,
    kMenuAdd = 1,
    kMenuDelete = 2,
    kMenuSeparator = 3,
    kMenuReset = 4
};

// A menu item that is off is passed as its negative number: kMenuDelete becomes -2. This needs a
// number other than 0, so the title, which is 0, does not go through here.
int Enabled(int item, bool on)
{
    return on ? item : -item;
}

// The text becomes an item before it is selected, so a height such as 2750 can be chosen again
// later; a text already listed is not added twice.
void SelectOrAdd(QComboBox* list, const QString& text)
{
    if (list->findText(text) < 0)
        list->addItem(text);
    list->setCurrentText(text);
}

// Collects the marks that the page offers. Balcony types are listed whatever the floor, while a
// wall type counts only when it has rebar for that floor. A mark found in both wall lists keeps
// its first place, and without a building or its schedule lists the result is empty.
QStringList FloorMarks(int floor, bool balcony)
{
    const BuildingObject* building = GetCurrentBuilding();
    if (!building || !building->settings.GetScheduleLists())
        return {};
    const MemberSchedules& schedules = GetSchedules(building->settings);
    QStringList marks;
    if (balcony) {
        for (const MbBalconyType& type : schedules.balconies)
            marks << type.mark;
    } else {
        for (const MbWallList* list : {&schedules.walls, &schedules.outerWalls}) {
            for (const MbWallType& type : *list) {
                if (type.FindRebarForFloor(floor, true))
                    marks << type.mark;
            }
        }
    }
    marks.removeDuplicates();
    return marks;
}

QStringList WallStrengths()
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->settings.FillFckTextList(MemberKind::Wall) : QStringList();
}

/// The four extension boxes of a wall, in the order in which a pick chooses among them.
struct ExtensionBox {
    int face;
    WallEnd end;
    PointList outline;
};

// Gathers face 1 before face 0 and the start before the end, leaving out empty outlines, so a wall
// without extensions may give no box at all. The outlines are turned one way round, so the hit
// test in DeleteEndExtension gets them all in the same orientation.
std::vector<ExtensionBox> GetExtensionBoxes(const QoWall& wall)
{
    std::vector<ExtensionBox> boxes;
    for (const int face : {1, 0}) {
        for (const WallEnd end : {WallEnd::Start, WallEnd::End}) {
            PointList outline = wall.GetEndExtensionBox(face, end);
            if (outline.IsEmpty())
                continue;
            MakeCounterClockwise(outline);
            boxes.push_back({face, end, std::move(outline)});
        }
    }
    return boxes;
}

/// The manager takes its highlight off the drawing meanwhile, and puts it back afterwards.
class ManagerHighlightAside {
public:
    // The manager is looked up once and the pointer kept for the destructor, so it has to outlive
    // this object. With no manager open both ends do nothing.
    ManagerHighlightAside() : manager_(CObjectManagerDlg::GetOpen())
    {
        if (manager_)
            manager_->ClearCadHighlight();
    }
    ~ManagerHighlightAside()
    {
        if (manager_)
            manager_->HighlightSelected();
    }
    // A copy would put the highlight back a second time, while the first object may still be
    // holding it off.
    ManagerHighlightAside(const ManagerHighlightAside&) = delete;
    ManagerHighlightAside& operator=(const ManagerHighlightAside&) = delete;

private:
    CObjectManagerDlg* manager_;
};

/// The drawing commands change the manager's members themselves, which its OK then saves with the floor.
void MarkManagerMembersChanged()
{
    if (CObjectManagerDlg* manager = CObjectManagerDlg::GetOpen()) {
        manager->Session().MarkModified();
        manager->RefreshLists();
    }
}

/// Draws on the temporary layer and erases all of it again when it goes.
class TemporaryDrawing {
public:
    // The last entity at construction marks where the temporary drawing begins, so this object
    // must exist before anything is drawn that it should erase. When the link reports no last
    // entity, a default id stands in.
    explicit TemporaryDrawing(UcCadLink& link) : link_(link), marker_(GetLastEnt(link).value_or(UcEntId{})) {}
    ~TemporaryDrawing() { Erase(); }
    TemporaryDrawing(const TemporaryDrawing&) = delete;
    TemporaryDrawing& operator=(const TemporaryDrawing&) = delete;

    // False means that nothing was drawn, because the list was empty or the drawing failed;
    // ChooseOuterFaces ends its loop on it.
    bool Draw(UcEntList& list)
    {
        if (list.IsEmpty())
            return false;
        return DrawEntList(link_, list).has_value();
    }
    // The layer filter spares entities added after the marker on other layers. The marker itself
    // is kept, so Draw may follow Erase again, as it does in each round of ChooseOuterFaces.
    void Erase() { EraseEntsAfter(link_, marker_, {.layers = kTemporaryLayer}); }

private:
    UcCadLink& link_;
    UcEntId marker_;
};

// Sets the layer before anything is added, so that the entities land on the layer that
// TemporaryDrawing erases.
UcEntList TemporaryList()
{
    UcEntList list;
    list.current.layer = kTemporaryLayer;
    return list;
}

} // namespace

// Builds the controls, lays them out and connects them. Scan mode without scan options falls back
// to Member, and FinishInCad relies on this when it reads scanOptions_ unchecked in scan mode. The
// page keeps a reference to the wall, which must therefore outlive it.
CRbWallSub0Dlg::CRbWallSub0Dlg(QoWall& wall, WallPageMode mode, CRbScanOptDlg* scanOptions, QWidget* parent)
    : OptionPage(parent), wall_(wall),
      mode_(scanOptions ? mode : (mode == WallPageMode::Scan ? WallPageMode::Member : mode)),
      scanOptions_(scanOptions), picture_(MakePicture("picture")), mark_(Editable(MakeList("mark"))),
      scanMark_(MakeEdit("scanMark")), fck_(MakeList("fck")), fckNote_(MakeLabel("fckNote", u"(MPa)"_s)),
      level_(MakeEdit("level")), height_(Editable(MakeList("height"))),
      lengthLabel_(MakeLabel("lengthLabel", u"부재 길이 :"_s)), length_(MakeEdit("length")),
      extensionLabel_(MakeLabel("extensionLabel", u"문턱설정 :"_s)), extensions_(MakeEdit("extensions", 14)),
      extensionMenu_(MakeButton("extensionMenu", u"..."_s)),
      showCrossings_(MakeButton("showCrossings", u"교차영역 확인"_s)),
      updateCrossings_(MakeButton("updateCrossings", u"교차영역 갱신"_s)),
      showOuterFaces_(MakeButton("showOuterFaces", u"외측면 확인"_s)),
      chooseOuterFaces_(MakeButton("chooseOuterFaces", u"외측면 선택변경"_s)),
      keywords_(MakeLabel("keywords")), setKeywords_(MakeButton("setKeywords", LabelText("Set .."))),
      color_(Make<CSetColorButton>("scanColor")), colorMenu_(MakeButton("colorMenu", LabelText("Set "))),
      moreOptions_(MakeButton("moreOptions", LabelText("Setting  >>")))
{
    scanMark_->setReadOnly(true);
    keywords_->setFrameShape(QFrame::Panel);
    keywords_->setFrameShadow(QFrame::Sunken);
    subTools_ =
        Panel(Column({LabelText("* Sub tools -------------------------------"),
                      Row({showCrossings_, updateCrossings_}), Row({showOuterFaces_, chooseOuterFaces_})}));
    scanGroup_ = Group(u"벽체 스캔옵션"_s, Form({{u"부재명 문자 : "_s, keywords_, setKeywords_},
                                                 {u"부재인식 색상 : "_s, color_, colorMenu_},
                                                 {Stretch(), moreOptions_}}));
    setLayout(Row({Column({Group(u"구조물"_s, Form({{u"부호 :"_s, Row({Grow(mark_), scanMark_})},
                                                    {u"Fck :"_s, fck_, fckNote_},
                                                    {u"레벨 :"_s, level_},
                                                    {u"벽체높이 :"_s, height_},
                                                    {lengthLabel_, length_},
                                                    {extensionLabel_, extensions_, extensionMenu_}})),
                           subTools_, scanGroup_, Stretch()}),
                   Column({picture_, Stretch()})}));
    CheckNumber(height_, kHeightRule, {kAuto, kOther});
    // A strength or height chosen from its list goes to the wall at once, but only if the numbers
    // on the page are right. AskOtherHeight has to come before ApplyValues, as it replaces the
    // word Other by a number or Auto; ShowValues then shows what the wall took.
    for (QComboBox* list : {fck_, height_})
        connect(list, &QComboBox::activated, this, [this, list] {
            if (!RefuseWrongNumbers())
                return;
            if (list == height_)
                AskOtherHeight();
            ApplyValues();
            ShowValues();
            SetModified();
        });
    // Choosing a mark only flags the page as modified; the name reaches the wall with the next
    // ApplyValues.
    connect(mark_, &QComboBox::activated, this, [this] { SetModified(); });
    connect(showCrossings_, &QPushButton::clicked, this,
            [this] { RunInCadContext(this, [this] { CheckInDrawing(true); }); });
    connect(showOuterFaces_, &QPushButton::clicked, this,
            [this] { RunInCadContext(this, [this] { CheckInDrawing(false); }); });
    connect(updateCrossings_, &QPushButton::clicked, this,
            [this] { RunInCadContext(this, [this] { UpdateCrossings(); }); });
    connect(chooseOuterFaces_, &QPushButton::clicked, this,
            [this] { RunInCadContext(this, [this] { ChooseOuterFaces(); }); });
    connect(extensionMenu_, &QPushButton::clicked, this, [this] { ShowEndExtensionMenu(); });
    connect(setKeywords_, &QPushButton::clicked, this, [this] { EditKeywords(); });
    connect(colorMenu_, &QPushButton::clicked, this, [this] { RunColorMenu(); });
    connect(moreOptions_, &QPushButton::clicked, this, [this] { ShowScanOptionsPage(); });
    // The colour belongs to the scan options shared with the other page, so that page is refreshed
    // as well.
    connect(color_, &CSetColorButton::ColorPicked, this, [this](int index) {
        if (scanOptions_) {
            scanOptions_->Options().markColor = index;
            scanOptions_->ShowOptions();
        }
    });
    // The opposite direction: a colour changed on the options page is shown on this button.
    if (scanOptions_)
        connect(scanOptions_, &CRbScanOptDlg::ColorChanged, this, [this] { ShowScanOptions(); });
    // The lists are filled before the values are shown; the other way round, clearing them would
    // lose the selection.
    SetUpControls();
    ShowValues();
    ShowScanOptions();
}

// A wall opened among rebar objects is shown but not changed: SetUpControls switches off the
// controls that alter it and Store writes nothing. A scan is exempt whatever the edit context.
bool CRbWallSub0Dlg::IsReadOnly() const
{
    return !IsScanMode() && GetEditState().mode == EditContext::RebarObjects;
}

// A mixed wall type counts as no balcony. It is ruled out first, so that IsBalconyKind is not
// asked about a value that is no real type.
bool CRbWallSub0Dlg::IsBalcony() const
{
    return wall_.wallType != kMixedValue && wall_.IsBalconyKind();
}

// Gives the walls on which the drawing commands act: those among the edited members, or wall_
// alone when the edit state has no such list. Members of other classes are dropped, so the array
// can be shorter than CountEdited says, or empty, and code that takes its first element tests for
// that.
QoWallPtrArray CRbWallSub0Dlg::GetEditedWalls() const
{
    QoWallPtrArray walls;
    if (const MemberList* edited = GetEditState().editedMembers) {
        for (QoObject* member : *edited) {
            if (auto* wall = dynamic_cast<QoWall*>(member))
                walls.Add(wall);
        }
        return walls;
    }
    walls.Add(&wall_);
    return walls;
}

// Counts edited members of whatever class: two walls and one other member give 3 here but two
// entries in GetEditedWalls. A missing list counts as 1, for wall_ itself.
int CRbWallSub0Dlg::CountEdited() const
{
    const MemberList* edited = GetEditState().editedMembers;
    return edited ? edited->GetCount() : 1;
}

// Fills the lists and sets what is visible and enabled for the mode, the kind of wall and the
// number of edited members. It empties the boxes, so ShowValues has to follow it.
void CRbWallSub0Dlg::SetUpControls()
{
    const bool scanMode = IsScanMode();
    const bool balcony = IsBalcony();
    mark_->clear();
    if (!scanMode)
        mark_->addItems(FloorMarks(wall_.GetFloor(), balcony));
    mark_->setVisible(!scanMode);
    scanMark_->setVisible(scanMode);
    FillMemberFckList(fck_, WallStrengths());
    height_->clear();
    height_->addItems({kAuto, kOther});
    picture_->setPixmap(
        DrawWallSolidPicture(balcony ? WallSolidKind::Balcony : WallSolidKind::Wall, kPictureSize));

    const bool extensionsShown = !balcony && !scanMode;
    for (QWidget* control : std::initializer_list<QWidget*>{extensionLabel_, extensions_, extensionMenu_})
        control->setVisible(extensionsShown);
    for (QWidget* control : std::initializer_list<QWidget*>{lengthLabel_, length_})
        control->setVisible(!scanMode);
    // Everything is enabled first and the steps below take it away again. Moved further down, this
    // loop would undo the locks for a single wall or a read-only page.
    for (QWidget* control :
         std::initializer_list<QWidget*>{mark_, fck_, height_, extensionMenu_, showCrossings_,
                                         updateCrossings_, showOuterFaces_, chooseOuterFaces_})
        control->setEnabled(true);
    // These fields only show. The level is still read back by ApplyValues, and the extensions
    // change through the menu beside them.
    for (QLineEdit* shown : {level_, length_, extensions_})
        shown->setEnabled(false);

    // The drawing checks are for walls outside the scan; a wall held by a rebar object keeps them to look.
    subTools_->setVisible(!scanMode && !balcony);
    extensionMenu_->setEnabled(!scanMode && mode_ != WallPageMode::WithRebar);
    scanGroup_->setVisible(scanMode);
    // The crossings are those between the edited walls: one wall has none.
    if (!scanMode && CountEdited() == 1) {
        showCrossings_->setEnabled(false);
        updateCrossings_->setEnabled(false);
    }
    if (IsReadOnly()) {
        for (QWidget* control : std::initializer_list<QWidget*>{mark_, fck_, height_, extensionMenu_,
                                                                updateCrossings_, chooseOuterFaces_})
            control->setEnabled(false);
        EnableDrawingChecks();
        emit ExitOnlyRequested();
    }
}

// Fills the controls from wall_, the counterpart of ApplyValues. The height box stands for the
// bottom level, where 0 reads as Auto, a mixed value leaves the box blank and 2800 is shown as
// that number. Blank mark, level and height boxes are not written back, so mixed values survive
// showing and applying.
void CRbWallSub0Dlg::ShowValues()
{
    const bool scanMode = IsScanMode();
    if (wall_.GetName().isEmpty())
        mark_->setCurrentIndex(-1);
    else
        SelectOrAdd(mark_, wall_.GetName());
    scanMark_->clear();

    ShowMemberFck(fck_, fckNote_, wall_.GetOwnFck(), scanMode, GetEditState().currentMembers);

    const int level = wall_.GetTopLevel();
    level_->setText(level == kMixedValue ? QString() : QString::number(level));
    const int height = wall_.GetBottomLevel();
    if (height == 0)
        height_->setCurrentText(kAuto);
    else if (height == kMixedValue)
        height_->setCurrentIndex(-1);
    else
        SelectOrAdd(height_, QString::number(height));

    // The length is rounded to whole units, 2999.6 showing as 3000. Extensions are listed for a
    // single member only, because those of wall_ would not speak for several.
    if (!scanMode) {
        length_->setText(QString::number(std::lround(wall_.faces.GetLength())));
        extensions_->setText(CountEdited() == 1 ? FormatEndExtensions(wall_) : QString());
    }
}

// Writes L for the start and R for the end, leaving out an end whose extension is not above 0. A
// wall extended at its start alone gets just the L part, and one with neither gets NONE.
QString CRbWallSub0Dlg::FormatEndExtensions(const QoWall& wall)
{
    QStringList parts;
    const double start = wall.GetEndExtension(kBothFaces, WallEnd::Start);
    const double end = wall.GetEndExtension(kBothFaces, WallEnd::End);
    if (start > 0)
        parts << u"L(%1)"_s.arg(FormatDouble(start));
    if (end > 0)
        parts << u"R(%1)"_s.arg(FormatDouble(end));
    return parts.isEmpty() ? u"NONE"_s : parts.join(u", "_s);
}

void CRbWallSub0Dlg::ShowScanOptions()
{
    if (!scanOptions_)
        return;
    color_->SetColorIndex(scanOptions_->Options().markColor);
    // The blank only sets the text off from the frame; EditKeywords trims it away before editing.
    keywords_->setText(u" "_s + scanOptions_->Options().nameKeywords);
}

// Writes the controls into wall_, and only there: other edited walls are untouched. A control that
// states nothing, such as an empty mark or level, leaves the wall's own value. The numbers should
// have passed RefuseWrongNumbers before, since a height that cannot be read is skipped without a
// message.
void CRbWallSub0Dlg::ApplyValues()
{
    const QString mark = mark_->currentText().trimmed();
    // The mark list is hidden during a scan, so its text must not become the name.
    if (!IsScanMode() && !mark.isEmpty())
        wall_.SetName(mark);
    if (const std::optional<int> fck = TakeMemberFck(fck_, kFckCaption, wall_.GetFck()))
        wall_.SetFck(*fck);
    if (!level_->text().isEmpty())
        wall_.SetTopLevel(ParseInt(level_->text()));
    const QString height = height_->currentText();
    // Auto is stored as 0, which ShowValues turns back into the word.
    if (height == kAuto)
        wall_.SetBottomLevel(0);
    else if (const std::optional<double> typed = ReadNumber(height, kHeightRule))
        wall_.SetBottomLevel(static_cast<int>(*typed));
    // The page offers no single-layer choice: the wall's type stays, its layers following the schedule.
}

void CRbWallSub0Dlg::AskOtherHeight()
{
    if (height_->currentText() != kOther)
        return;
    // A height set on the wall is proposed first; 0 means Auto, so then the storey height is
    // proposed instead.
    const int current = wall_.GetBottomLevel() > 0 ? wall_.GetBottomLevel() : wall_.GetMemberStoreyHeight();
    for (;;) {
        CSetDlg box(InputMode::Text, kOther, QString::number(current), this);
        if (box.exec() != QDialog::Accepted) {
            // Cancelling selects Auto, so that the word Other does not stay in the box, where
            // ApplyValues could not read it as a height.
            height_->setCurrentText(kAuto);
            return;
        }
        bool number = false;
        const double value = box.value.trimmed().toDouble(&number);
        if (number && value > 0) {
            // The fraction is cut off, so 2800.9 is entered as 2800. Text, zero or a negative
            // number leads to the warning instead, and the box opens again with the same proposal.
            SelectOrAdd(height_, QString::number(static_cast<int>(value)));
            return;
        }
        ShowWarning(this, std::nullopt, GetMessageText(Message::EnterNumber));
    }
}

void CRbWallSub0Dlg::EditKeywords()
{
    if (!scanOptions_)
        return;
    if (EditScanLetters(this, *scanOptions_, &MemberScanOptions::nameKeywords, u"부재명 문자 : "_s,
                        keywords_->text().trimmed()))
        ShowScanOptions();
}

void CRbWallSub0Dlg::RunColorMenu()
{
    // Only the choice of taking the colour from an entity needs the drawing; after any other the
    // method is done.
    if (!scanOptions_ || RunColorButtonMenu(*color_) != ColorMenuChoice::FromEntity)
        return;
    RunInCadContext(this, [this] { PickColorToButton(GetCadLink(), *color_); });
}

void CRbWallSub0Dlg::ShowScanOptionsPage()
{
    SelectScanOptionsPage(*this, scanOptions_);
}

// Adding and deleting work on wall_ and therefore need exactly one edited member, while the reset
// covers all the edited walls. For one wall without extensions the items are passed as 1, -2 and
// -4, so adding alone is offered.
void CRbWallSub0Dlg::ShowEndExtensionMenu()
{
    const QoWallPtrArray walls = GetEditedWalls();
    const bool one = CountEdited() == 1;
    const bool anyExtended =
        std::ranges::any_of(walls, [](const QoWall* wall) { return wall->GetExtendedEnds() != 0; });
    const int chosen = ShowPopupMenu(
        extensionMenu_,
        {u"=== Kestrane ====="_s, u"문턱추가 ..."_s, u"문턱삭제 ..."_s, u"#"_s, u"문턱 초기화"_s},
        {kMenuTitle, Enabled(kMenuAdd, one), Enabled(kMenuDelete, one && anyExtended), kMenuSeparator,
         Enabled(kMenuReset, anyExtended)});
    if (chosen == kMenuAdd)
        RunInCadContext(this, [this] { AddEndExtension(); });
    else if (chosen == kMenuDelete)
        RunInCadContext(this, [this] { DeleteEndExtension(); });
    else if (chosen == kMenuReset)
        ResetEndExtensions();
}

void CRbWallSub0Dlg::ResetEndExtensions()
{
    if (!AskYesNo(this, std::nullopt, GetMessageText(Message::ResetAllToDefaults)))
        return;
    // The pending input goes into wall_ first, because ShowValues below rewrites the controls from
    // it.
    ApplyValues();
    for (QoWall* wall : GetEditedWalls())
        wall->SetEndExtension(kBothFaces, WallEnd::Both, 0);
    // wall_ can be a separate object from the edited member; without this the page would go on
    // showing the old extensions.
    if (CountEdited() == 1)
        wall_.SetEndExtension(kBothFaces, WallEnd::Both, 0);
    MarkManagerMembersChanged();
    ShowValues();
    SetModified();
}

// Carries an extension set on wall_ over to the edited wall, when that is another object, and
// refreshes the page. It looks at the first wall only, which suits its callers, as the menu offers
// them for a single member.
void CRbWallSub0Dlg::TakeEndExtensionChange()
{
    if (const QoWallPtrArray walls = GetEditedWalls(); !walls.IsEmpty() && walls[0] != &wall_) {
        walls[0]->CopyEndExtensions(wall_);
        MarkManagerMembersChanged();
    }
    ApplyValues();
    ShowValues();
    SetModified();
}

// The drawing commands ask this before anything else and end without a message when it is false.
bool CRbWallSub0Dlg::CanUseDrawing(bool needsManager) const
{
    if (!IsUnderCadWindow(this))
        return false;
    return !needsManager || CObjectManagerDlg::GetOpen() != nullptr;
}

// Shows the crossings or the outer faces until Enter is pressed. The order of the locals matters,
// as they are destroyed in reverse: the stepping aside ends first, then the temporary drawing is
// erased, and the manager's highlight comes back last. An empty list draws nothing, but the wait
// still comes.
void CRbWallSub0Dlg::CheckInDrawing(bool crossings)
{
    if (!CanUseDrawing(true))
        return;
    UcCadLink& link = GetCadLink();
    const ManagerHighlightAside highlight;
    const QoWallPtrArray walls = GetEditedWalls();
    UcEntList list = TemporaryList();
    if (crossings)
        DrawCrossingRegions(walls, list, GetEditorBasePoint());
    else
        DrawOuterFaces(walls, list, GetEditorBasePoint());
    TemporaryDrawing drawing(link);
    drawing.Draw(list);
    const StepAside aside(this);
    WaitForEnter(link, {}, true);
}

void CRbWallSub0Dlg::UpdateCrossings()
{
    if (!CanUseDrawing(true))
        return;
    const QoWallPtrArray walls = GetEditedWalls();
    QoWallPtrArray joined;
    {
        // The inner block ends this stepping aside before CheckInDrawing begins its own.
        const StepAside aside(this);
        if (JoinWallCorners(walls, &joined))
            MarkManagerMembersChanged();
    }
    CheckInDrawing(true);
}

// Draws the outer faces, takes a pick and draws them again, until the user gives no point or there
// is nothing to draw. The walls are collected once, so their pointers must stay valid through the
// list refreshes made in between.
void CRbWallSub0Dlg::ChooseOuterFaces()
{
    if (!CanUseDrawing(true))
        return;
    UcCadLink& link = GetCadLink();
    const ManagerHighlightAside highlight;
    const StepAside aside(this);
    const QoWallPtrArray walls = GetEditedWalls();
    TemporaryDrawing drawing(link);
    for (;;) {
        // The previous round's faces are erased first, or the old choice would stay visible under
        // the new one.
        drawing.Erase();
        UcEntList list = TemporaryList();
        DrawOuterFaces(walls, list, GetEditorBasePoint());
        if (!drawing.Draw(list))
            break;
        const PointReply reply = GetPointKeywords(link, {.prompt = kPickFacePrompt}, {});
        if (!reply.point)
            break;
        // Subtracting the base point takes the pick from the drawing into the walls' coordinates:
        // with the base at (1000, 0), a pick at (1500, 200) becomes (500, 200). A pick that
        // changes no face is asked again.
        if (!MakePickedFaceOuter(walls, *reply.point - GetEditorBasePoint(), GetPickSize(link)))
            continue;
        MarkManagerMembersChanged();
        // With one member, wall_ takes over the new faces so that the page and a later save agree
        // with the edited wall. The input is applied first, as ShowValues would overwrite it.
        if (CountEdited() == 1 && !walls.IsEmpty()) {
            ApplyValues();
            wall_.faces = walls[0]->faces;
            ShowValues();
        }
        SetModified();
    }
}

// Asks for a point until it lies on one of the wall's faces, marks it, asks for a length and
// extends that face at its nearer end. Ending the length input changes nothing and closes the
// command.
void CRbWallSub0Dlg::AddEndExtension()
{
    if (!CanUseDrawing(true))
        return;
    UcCadLink& link = GetCadLink();
    const StepAside aside(this);
    const double pick = GetPickSize(link);
    const UcPoint base = GetEditorBasePoint();
    for (;;) {
        const PointReply reply = GetPointKeywords(link, {.prompt = kPickFacePrompt}, {});
        if (!reply.point)
            return;
        const UcPoint at = *reply.point - base;
        // The first face is tested first, so a point within reach of both counts as on the first.
        const bool onFirst = wall_.faces.first.IsPointOnCurve(at, pick);
        if (!onFirst && !wall_.faces.second.IsPointOnCurve(at, pick))
            continue;
        // The marker is centred on the point as picked, since it is drawn in drawing coordinates,
        // unlike `at`. Its radius follows the pick size: 25 gives 4 * 25 = 100.
        UcEntList marker = TemporaryList();
        marker.AddPolyline(MakeRegularPolygon(*reply.point, kMarkerCorners, kMarkerPickSizes * pick, 0,
                                              PolygonSize::CornerRadius),
                           true, kMarkerColor, kMarkerWidth);
        TemporaryDrawing drawing(link);
        drawing.Draw(marker);
        const QString prompt =
            GetMessageText(Message::EnterSpacing) + u" <%1> : "_s.arg(FormatDouble(kDefaultExtension));
        const std::optional<double> length = InputDouble(link, prompt, kDefaultExtension, kExtensionRule);
        if (length) {
            const UcCurve& face = onFirst ? wall_.faces.first : wall_.faces.second;
            // On a straight face 3000 long, a pick 1000 from the start compares 1000 with 2000 and
            // takes the start; a pick halfway also takes it.
            const bool nearStart = GetDistance(face.start, at) <= GetDistance(face.end, at);
            // The first face has the number 1 and the second 0, the numbers that GetExtensionBoxes
            // passes as well.
            wall_.SetEndExtension(onFirst ? 1 : 0, nearStart ? WallEnd::Start : WallEnd::End, *length);
            TakeEndExtensionChange();
        }
        break;
    }
    if (CObjectManagerDlg* manager = CObjectManagerDlg::GetOpen())
        manager->HighlightSelected();
}

void CRbWallSub0Dlg::DeleteEndExtension()
{
    if (!CanUseDrawing(true))
        return;
    UcCadLink& link = GetCadLink();
    const StepAside aside(this);
    const double pick = GetPickSize(link);
    const UcPoint base = GetEditorBasePoint();
    // `hit` will point into this vector, so it must stay unchanged while the picks run.
    const std::vector<ExtensionBox> boxes = GetExtensionBoxes(wall_);
    for (;;) {
        const PointReply reply = GetPointKeywords(link, {.prompt = kPickFacePrompt}, {});
        if (!reply.point)
            break;
        const UcPoint at = *reply.point - base;
        const ExtensionBox* hit = nullptr;
        // The loop does not stop at a hit, so where boxes overlap the last one listed is taken.
        // The pick size serves as tolerance, and a point on the border counts too.
        for (const ExtensionBox& box : boxes) {
            if (TestPointInPolygon(at, box.outline, pick) != PointLocation::Outside)
                hit = &box;
        }
        if (!hit)
            continue;
        // A copy is shifted by the base point for the drawing; the box itself stays in the wall's
        // coordinates.
        PointList shown = hit->outline;
        for (UcPoint& p : shown)
            p = p + base;
        UcEntList outline = TemporaryList();
        outline.AddPolyline(shown, true, kMarkerColor);
        TemporaryDrawing drawing(link);
        drawing.Draw(outline);
        if (AskYesNo(link, GetMessageText(Message::DeleteSelectedItems))) {
            // A length of 0 is how an extension is removed; the reset does the same for both faces
            // and ends.
            wall_.SetEndExtension(hit->face, hit->end, 0);
            TakeEndExtensionChange();
        }
        break;
    }
    if (CObjectManagerDlg* manager = CObjectManagerDlg::GetOpen())
        manager->HighlightSelected();
}

// Refreshes the scan options and asks for the buttons. On a read-only page the checks are enabled
// by a queued call, which runs once control is back in the event loop; called directly, it would
// come before the lock and be undone by it.
void CRbWallSub0Dlg::Shown(int)
{
    ShowScanOptions();
    emit ButtonsRequested(true, GetEditState().mode == EditContext::Creating);
    // A sheet whose rebar pages alone edit locks this page once it is shown; the checks in the drawing
    // change nothing and stay offered.
    if (IsReadOnly())
        QMetaObject::invokeMethod(
            this, [this] { EnableDrawingChecks(); }, Qt::QueuedConnection);
}

void CRbWallSub0Dlg::EnableDrawingChecks()
{
    showOuterFaces_->setEnabled(true);
    // Crossings lie between walls, so a single member leaves this button off.
    showCrossings_->setEnabled(CountEdited() > 1);
}

// On a read-only page the answer depends on the edit state and not on the numbers; elsewhere the
// numbers decide.
bool CRbWallSub0Dlg::Check()
{
    if (IsReadOnly()) {
        // The member only shows here; refusing would keep the rebar pages beside it from applying.
        const ObjectManagerEditState& state = GetEditState();
        if (state.editedRbObjects)
            return true;
        // With members selected the refusal comes without a message.
        if (!state.selectedMembers)
            ShowWarning(this, std::nullopt, GetMessageText(Message::CannotChangeWithRebar));
        return false;
    }
    return RefuseWrongNumbers();
}

// Does not test the numbers itself. A read-only page reports success although it writes nothing.
bool CRbWallSub0Dlg::Store()
{
    if (!IsReadOnly())
        ApplyValues();
    return true;
}

// Runs the scan after the dialog has been accepted; outside scan mode, or when cancelled, it does
// nothing.
void CRbWallSub0Dlg::FinishInCad(bool accepted)
{
    if (!accepted || !IsScanMode())
        return;
    WallScanner scanner;
    scanner.options = scanOptions_->Options();
    scanner.offset = GetEditorBasePoint();
    // Supporting members are optional: without a list the scanner is not given any.
    if (const MemberList* supports = GetEditState().supportMembers)
        scanner.SetColumns(*supports);
    const MemberList* listed = GetEditState().listedMembers;
    // Emptied first, so that a repeated scan does not keep the walls of the one before.
    scanned_.clear();
    scanSucceeded_ =
        scanner.ScanSelection(GetCadLink(), wall_, scanned_, listed ? MemberSpan(*listed) : MemberSpan{}) > 0;
    // Success, meaning at least one wall found, is also put into the shared edit state, where code
    // outside this page can read it.
    GetEditState().scanResult = scanSucceeded_;
}

} // namespace kestrane
