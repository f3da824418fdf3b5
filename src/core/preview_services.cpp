#include "core/preview_services.h"

#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/view_requests.h"
#include "core/core_windows.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "settings/drawing/drawing_environment.h"
#include "widgets/application_services.h"
#include "widgets/canvas/preview.h"
#include "widgets/controls/button.h"
#include "widgets/pictures/bitmaps.h"
#include "widgets/pictures/stock_pictures.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"
#include "widgets/windows/step_aside.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kPictureBits = 16;
constexpr double kPreviewScale = 100;
/// The box follows the cursor by its lower left corner.
constexpr int kLowerLeft = 1;
/// Between the preview button and the preview's edges.
constexpr int kPreviewButtonMargin = 2;

} // namespace

PreviewMenuChoice ShowPreviewMenu(KtDrawRect& preview)
{
    const QStringList items{u"=== Kestrane ====="_s, u"이미지 파일로 저장 ..."_s, u"도면에 작도 ..."_s};
    const QList<int> ids{-1, kSavePreviewCommand, kDrawPreviewCommand};
    switch (ShowPopupMenu(preview.parentWidget(), items, ids)) {
    case kSavePreviewCommand:
        return SavePreviewPicture(preview);
    case kDrawPreviewCommand:
        return PreviewMenuChoice::DrawInCad;
    default:
        return PreviewMenuChoice::Nothing;
    }
}

PreviewMenuChoice SavePreviewPicture(KtDrawRect& preview)
{
    const std::optional<QString> path =
        BrowseSaveFile(u"*.bmp"_s, {}, u"BMP Files(*.BMP)|*.BMP||"_s, preview.parentWidget());
    if (!path)
        return PreviewMenuChoice::Nothing;
    QImage picture(preview.size(), QImage::Format_RGB32);
    QPainter painter(&picture);
    preview.Render(painter);
    painter.end();
    if (!SaveBitmapFile(picture, *path, kPictureBits)) {
        ShowWarning(preview.window(), kProgramCaption, u"그림 파일을 저장할 수 없습니다.\n%1"_s.arg(*path));
        return PreviewMenuChoice::Nothing;
    }
    OpenWithShell(*path);
    return PreviewMenuChoice::Saved;
}

bool DrawPreviewInCad(KtDrawRect& preview)
{
    const KtDrawLib& canvas = preview.ShownCanvas();
    const Extents extents = canvas.extents;
    if (extents.IsEmpty())
        return false;
    const StepAside aside(FindCadChildAncestor(preview.parentWidget()));
    bool drawn = false;
    UcCadLink& link = GetCadLink();
    if (SendDrawingEnv(link)) {
        const PointReply placed = DragBox(link, extents.Width(), extents.Height(), kLowerLeft);
        if (placed.point) {
            QoEntMake maker;
            maker.SetScaleValue(kPreviewScale);
            maker.textStyle = GetDrawingEnvironment().GetTextStyleName(0);
            maker.AddCanvasDrawing(canvas);
            maker.Move(*placed.point - extents.min);
            drawn = DrawEntList(link, maker).has_value();
            WaitForEnter(link);
        }
    }
    return drawn;
}

void RunPreviewButton(QWidget& page, KtDrawRect& preview)
{
    if (GetCadLink().inCadCommand) {
        DrawPreviewInCad(preview);
        return;
    }
    if (ShowPreviewMenu(preview) == PreviewMenuChoice::DrawInCad)
        RunInCadContext(&page, [&preview] { DrawPreviewInCad(preview); });
}

void AttachPreviewButton(KtButtonST& button, KtDrawRect& preview)
{
    button.setParent(&preview);
    button.SetupButton(GetStockPicture(StockPicture::Page), KtButtonST::FlatMode::Flat);
    button.setToolTip(u"미리보기 메뉴"_s);
}

void PlacePreviewButton(KtButtonST& button, const KtDrawRect& preview)
{
    const QSize size = button.sizeHint();
    button.move(preview.width() - size.width() - kPreviewButtonMargin, kPreviewButtonMargin);
}

} // namespace kestrane
