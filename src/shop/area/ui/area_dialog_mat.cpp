// The mat variant of the area rebar dialog: the faces of the outline with the way each ends the bars, and
// the ends of the bars at inner areas.
#include "base/message_id.h"
#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "geometry/segments.h"
#include "platform/program_language.h"
#include "records/link_modes.h"
#include "shop/area/ui/area_dialog_controls.h"
#include "shop/area/ui/area_dialog_pictures.h"
#include "shop/area/ui/area_rebar_dialog.h"
#include "widgets/application_services.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/number_fields.h"

#include <QMenu>

#include <array>

namespace kestrane {

using namespace Qt::StringLiterals;

namespace {

// Stands for a value that differs among the edited groups. Number edits show it as blank and check
// boxes as partially checked.
constexpr int kMixed = kShopValueDiffers;
/// The colour in which each kind of face is shown.
constexpr std::array<int, kMatFaceKindCount> kFaceColors{6, 5, 2, 4};
/// Of the pick size: how near a face pick must come to its segment.
constexpr double kFacePickReach = 1.5;
/// The screen lines of one kind of face.
constexpr double kScreenPenWidth = 3;

/// The inner areas' end modes in the order of their radio buttons: cover, development, hook, sump pit.
constexpr std::array<int, 4> kInnerModes{shop_opening_end::kCover, shop_opening_end::kProject,
                                         shop_opening_end::kHook, shop_opening_end::kSumpPit};

/// The length that the inner areas' length edit shows for a mode.
int* InnerLength(VyShopRect& area)
{
    // The result points into the record itself, so RefreshMatControls reads the length through it
    // and ReadMatControls writes through it. Cover, and a mode that differs among the groups, have
    // no length and give null; callers must test for that.
    switch (area.openingEndMode) {
    case shop_opening_end::kProject:
        return &area.openingProject;
    case shop_opening_end::kHook:
        return &area.openingHook;
    case shop_opening_end::kSumpPit:
        return &area.sumpLength;
    default:
        return nullptr;
    }
}

QString InnerLengthLabel(int mode)
{
    // Cover and a mixed mode share the plain label with development, though their edit is blank
    // and greyed.
    switch (mode) {
    case shop_opening_end::kHook:
        return u"hook :"_s;
    case shop_opening_end::kSumpPit:
        return u"깊이 :"_s;
    default:
        return u"Len :"_s;
    }
}

/// The length edit of a kind of face.
int& FaceLength(MatFaceLengths& lengths, MatFaceKind kind)
{
    // A reference is returned, so one edit serves all four kinds for showing and for storing.
    // EndLine leaves the switch and takes the last return.
    switch (kind) {
    case MatFaceKind::Development:
        return lengths.development;
    case MatFaceKind::Lap:
        return lengths.lap;
    case MatFaceKind::NeckAnchor:
        return lengths.neckCover;
    case MatFaceKind::EndLine:
        break;
    }
    return lengths.endLineCover;
}

} // namespace

// Shows the record in the controls; ReadMatControls is the way back. GetMat gives null when there
// is no mat record, and then nothing is touched.
void CShopRectRebarDlg::RefreshMatControls()
{
    VyShopMatRect* mat = GetMat();
    if (!mat)
        return;
    AreaDialogControls& ui = *ui_;
    const int kind = static_cast<int>(mat->currentKind);
    for (int i = 0; i < kMatFaceKindCount; ++i)
        ui.faceRadios[static_cast<std::size_t>(i)]->setChecked(i == kind);
    const bool neck = mat->currentKind == MatFaceKind::NeckAnchor;
    // For a kind other than the neck anchor the marker itself is passed as the value, which leaves
    // both edits blank instead of showing lengths that do not apply.
    SetCtrlNumberOrBlank(ui.neckL1Edit, neck ? mat->faceLengths.neckL1 : kMixed, kMixed);
    SetCtrlNumberOrBlank(ui.neckL2Edit, neck ? mat->faceLengths.neckL2 : kMixed, kMixed);
    ui.neckL1Edit->setEnabled(neck);
    ui.neckL2Edit->setEnabled(neck);
    SetCtrlNumberOrBlank(ui.faceLengthEdit, FaceLength(mat->faceLengths, mat->currentKind), kMixed);
    ui.facePicture->setPixmap(DrawFacePicture(kind, kFacePictureSize));

    // A mixed openingsOn is not 1 either, so the inner controls stay greyed until the check box is
    // set one way.
    const bool inner = mat->openingsOn == 1;
    const int mode = mat->openingEndMode;
    SetCtrlCheckOrMixed(ui.openingsCheck, mat->openingsOn, kMixed);
    for (std::size_t i = 0; i < kInnerModes.size(); ++i) {
        ui.innerRadios[i]->setEnabled(inner);
        ui.innerRadios[i]->setChecked(kInnerModes[i] == mode);
    }
    SetCtrlNumberOrBlank(ui.innerCoverEdit, mat->coverSideLast, kMixed);
    // Development is the one mode whose bars do not stop at this cover, so its edit is greyed
    // there.
    ui.innerCoverEdit->setEnabled(inner && mode != shop_opening_end::kProject);
    const int* length = InnerLength(*mat);
    SetCtrlNumberOrBlank(ui.innerLengthEdit, length ? *length : kMixed, kMixed);
    ui.innerLengthEdit->setEnabled(inner && length);
    ui.innerLengthLabel->setText(InnerLengthLabel(mode));
    SetCtrlCheckOrMixed(ui.guideLineCheck, mat->rowVirtualLines, kMixed);
    ui.firstRowOption->setChecked(mat->rowOption == 1);
    ui.secondRowOption->setChecked(mat->rowOption == 0);
    SetCtrlNumberOrBlank(ui.coverEdit, mat->coverStart, kMixed);
}

// Takes the controls into the record. The order matters: each shared length edit still shows the
// length of the old kind or mode, so it is read before the radio buttons change that kind or mode.
void CShopRectRebarDlg::ReadMatControls()
{
    VyShopMatRect* mat = GetMat();
    if (!mat)
        return;
    const AreaDialogControls& ui = *ui_;
    // A number that the field refuses stays unread, for OK to tell.
    const auto read = [](const QLineEdit* edit, int& value) {
        if (const std::optional<int> number = ReadCtrlInt(edit); number && HoldsAllowedNumber(edit))
            value = *number;
    };
    if (mat->currentKind == MatFaceKind::NeckAnchor) {
        read(ui.neckL1Edit, mat->faceLengths.neckL1);
        read(ui.neckL2Edit, mat->faceLengths.neckL2);
    }
    // With Lap current, 500 in the edit and a click on the neck anchor, 500 goes to the lap length
    // first; then currentKind changes, and the next refresh shows the neck cover.
    read(ui.faceLengthEdit, FaceLength(mat->faceLengths, mat->currentKind));
    for (int i = 0; i < kMatFaceKindCount; ++i)
        if (ui.faceRadios[static_cast<std::size_t>(i)]->isChecked())
            mat->currentKind = static_cast<MatFaceKind>(i);
    // A partially checked box means that the groups differ, so the record keeps its mixed value.
    if (ui.openingsCheck->checkState() != Qt::PartiallyChecked)
        mat->openingsOn = ui.openingsCheck->isChecked() ? 1 : 0;
    read(ui.innerCoverEdit, mat->coverSideLast);
    // Stored under the old inner mode, before the loop below takes over the new one.
    if (int* length = InnerLength(*mat))
        read(ui.innerLengthEdit, *length);
    for (std::size_t i = 0; i < kInnerModes.size(); ++i)
        if (ui.innerRadios[i]->isChecked())
            mat->openingEndMode = kInnerModes[i];
    if (ui.guideLineCheck->checkState() != Qt::PartiallyChecked)
        mat->rowVirtualLines = ui.guideLineCheck->isChecked() ? 1 : 0;
    mat->rowOption = ui.firstRowOption->isChecked() ? 1 : 0;
}

// Reading first saves what was typed for the old kind; refreshing first would overwrite the edit
// with the record's value.
void CShopRectRebarDlg::OnFaceKind()
{
    ReadControls();
    RefreshControls();
    RunInCadContext(this, [this] { ShowFaces(static_cast<int>(GetMat()->currentKind)); });
}

// A `kind` from 0 up shows just the faces of that kind, as screen lines. A negative one draws all
// kinds as entities on the temporary layer, which SelectFaces can erase again by a marker.
void CShopRectRebarDlg::ShowFaces(int kind)
{
    VyShopMatRect* mat = GetMat();
    if (!mat || !mat->link || mat->boundary.IsEmpty())
        return;
    UcCadLink& link = *mat->link;
    link.RedrawCadView();
    const PointList& outline = mat->boundary[0];
    const double width = GetPickSize(link) / 2;
    UcEntList all;
    all.current.layer = kTemporaryLayer;
    for (const MatFace& face : mat->faces) {
        if (kind >= 0 && static_cast<int>(face.kind) != kind)
            continue;
        const int color = kFaceColors[static_cast<std::size_t>(face.kind)];
        PointList pairs;
        for (const int segment : face.segments) {
            // Segment i runs from point i to point i + 1. An outline of 5 points has segments 0 to
            // 3, so a stored 4 is passed over.
            if (segment < 0 || segment + 1 >= outline.GetCount())
                continue;
            const UcPoint& a = outline[segment];
            const UcPoint& b = outline[segment + 1];
            if (kind >= 0) {
                // Two points are added for each segment, because the segments of one kind need not
                // join.
                pairs.Add({a.x, a.y, 0});
                pairs.Add({b.x, b.y, 0});
            } else {
                all.AddPolyline(PointList{{a.x, a.y, 0}, {b.x, b.y, 0}}, false, color, width);
            }
        }
        if (kind >= 0 && !pairs.IsEmpty())
            DrawTempLines(link, pairs, -color, kScreenPenWidth);
    }
    if (kind < 0 && !all.IsEmpty())
        DrawEntList(link, all);
}

void CShopRectRebarDlg::OnFaceMenu()
{
    QMenu menu(this);
    QAction* all = menu.addAction(LabelText("All Face"));
    QAction* select = menu.addAction(LabelText("Select Face .."));
    // Null when the menu is dismissed; it equals neither action, so nothing happens.
    const QAction* chosen = menu.exec(QCursor::pos());
    if (chosen == all) {
        RunInCadContext(this, [this] {
            GetMat()->SetAllFaces(GetMat()->currentKind);
            Preview(false);
            ShowFaces(static_cast<int>(GetMat()->currentKind));
        });
    } else if (chosen == select) {
        RunInCadContext(this, [this] { SelectFaces(); });
    }
}

// Lets the user give faces the current kind, one pick after another, until a reply brings no
// point.
void CShopRectRebarDlg::SelectFaces()
{
    VyShopMatRect* mat = GetMat();
    if (!mat || !mat->link || mat->boundary.IsEmpty())
        return;
    UcCadLink& link = *mat->link;
    // The previewed bars are taken away while faces are picked; the Preview at the end draws them
    // again.
    if (!mat->drawnHandle.IsNone())
        EraseEntsAfter(link, mat->drawnHandle, {.layers = kTemporaryLayer});
    // Greyed for the whole loop, so the current kind cannot be changed between picks. Nothing
    // after this line may return before the dialog is enabled again.
    setEnabled(false);
    // The last entity before the coloured faces. Erasing after it removes the faces and leaves
    // what was there before; in an empty drawing there is no marker and the erasing is skipped.
    const UcEntId beforeFaces = GetLastEnt(link).value_or(UcEntId{});
    ShowFaces(-1);
    PointList outline;
    // The points are copied without z, in the same order, so a segment number found here also fits
    // the boundary.
    for (const UcPoint& p : mat->boundary[0])
        outline.Add({p.x, p.y, 0});
    for (;;) {
        const PointReply reply = GetPoint(link, {.prompt = GetMessageText(Message::SelectBaseFace)});
        if (!reply.point)
            break;
        // With a pick size of 10 the point may lie up to 15 from a segment.
        const std::optional<int> segment =
            FindSegmentAtPoint(*reply.point, outline, kFacePickReach * GetPickSize(link));
        // A pick beside the outline changes nothing and asks again.
        if (!segment)
            continue;
        mat->AssignSegment(*segment, mat->currentKind);
        // A changed kind changes the colour, so the old faces go before all are drawn anew.
        if (!beforeFaces.IsNone())
            EraseEntsAfter(link, beforeFaces, {.layers = kTemporaryLayer});
        ShowFaces(-1);
    }
    if (!beforeFaces.IsNone())
        EraseEntsAfter(link, beforeFaces, {.layers = kTemporaryLayer});
    setEnabled(true);
    Preview(false);
    ShowFaces(static_cast<int>(mat->currentKind));
}

// The controls are read first so that other typed values survive the refresh; the face lengths
// just read are then replaced by the reset ones. The current kind stays as chosen.
void CShopRectRebarDlg::OnResetFaces()
{
    VyShopMatRect* mat = GetMat();
    ReadControls();
    mat->SetAllFaces(MatFaceKind::EndLine);
    mat->ResetFaceLengths();
    RefreshControls();
    RunInCadContext(this, [this] {
        Preview(false);
        ShowFaces(static_cast<int>(GetMat()->currentKind));
    });
}

} // namespace kestrane
