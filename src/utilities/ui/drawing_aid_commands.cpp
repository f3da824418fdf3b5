/*
 * Offers four small commands that ask the user something in the host and then change the drawing:
 * layers are switched on, a table of bar colours is drawn from the current settings, or a block is
 * inserted from a support drawing. The placing commands share one path: the user drags a box,
 * which answers a point and a scale, and a QoEntMake filled from these is sent to the host. A
 * cancelled drag leaves without drawing.
 */
#include "utilities/ui/drawing_aid_commands.h"

#include "base/messages.h"
#include "base/missing_file.h"
#include "base/number_format.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/drawing_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/group_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "drafting/support_drawing.h"
#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "settings/drawing/bar_color_table.h"
#include "settings/drawing/drawing_environment.h"
#include "utilities/ui/utility_frame.h"

#include <QFileInfo>

#include <cmath>

namespace kestrane {
namespace {

const QString kLayersQuestion = u"Qtv 레이어를 켜기합니다."_s;
const QString kLayersDone = u"Ok Done."_s;
const QString kBaseLayer = u"0"_s;
constexpr int kMostNumberedLayers = 20;

const QString kColourTableTitle = u"철근 규격별 색상"_s;
constexpr double kTableWidth = 6000;
constexpr double kTableHeight = 4000;
constexpr int kLowerLeft = 1;
constexpr int kLeftMiddle = 4;
constexpr int kMiddleCentre = 5;
constexpr int kEntriesPerRow = 4;
constexpr int kMostRows = 4;

/// Each size is `factor` times its constant, cut to a whole number.
struct ColourTableSizes {
    double column, row, dotOffset, textToDot, title, entryText, dot;

    // Cutting happens after scaling, so small scales lose the fraction: at k = 0.333 a column is
    // 499, not 499.5.
    explicit ColourTableSizes(double k)
        : column(std::trunc(1500 * k)), row(std::trunc(1000 * k)), dotOffset(std::trunc(500 * k)),
          textToDot(std::trunc(600 * k)), title(std::trunc(350 * k)), entryText(std::trunc(250 * k)),
          dot(std::trunc(200 * k))
    {
    }
};

/// The sizes of the current standard with their colours, in the table's order.
std::vector<BarColorPair> SizeColours()
{
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    const BarStandard standard = BarContext::Current().GetStandard();
    std::vector<BarColorPair> entries;
    // Header rows carry no bar size and are passed over, as are keys of 0 or less and keys from
    // kSeismicColorKey upwards. The section code then keeps only the sizes of the standard now in
    // use.
    for (const BarColorPair& pair : environment.barColors.pairs)
        if (!pair.IsHeader() && pair.key > 0 && pair.key < kSeismicColorKey &&
            environment.barColors.GetSectionCode(pair) == standard)
            entries.push_back(pair);
    return entries;
}

/// False, after telling the user, when the support folder lacks the drawing.
std::optional<QString> FindSupportDrawing(UcCadLink& link, const QString& name)
{
    // The full path is answered, not just a yes, because both the drag preview and the insertion
    // need it.
    const QString path = GetSupportDrawingPath(name);
    if (QFileInfo::exists(path))
        return path;
    MessageBox(link, FileNotFoundText(path));
    return std::nullopt;
}

void InsertBlock(UcCadLink& link, const QString& path, const QString& blockName, const BoxPlacement& placed)
{
    QoEntMake maker;
    maker.AddInsert(path, blockName, {.point = placed.point, .scale = placed.scale});
    DrawEntList(link, maker);
}

} // namespace

void TurnOnProductLayers(UcCadLink& link)
{
    if (AskYesNo(link, kLayersQuestion)) {
        const DrawingEnvironment& environment = GetDrawingEnvironment();
        // Layer "0" is in the list whatever the settings hold. The numbered names follow until the
        // first empty one, so a name after a gap is not reached, and the list never exceeds 21
        // entries.
        QStringList layers{kBaseLayer};
        for (int position = 0; position < kMostNumberedLayers; ++position) {
            const QString layer = environment.GetLayerNameAt(position);
            if (layer.isEmpty())
                break;
            layers.append(layer);
        }
        // SetLayersOn gets two lists that run in parallel, hence one flag of 1 for each layer
        // name.
        const std::vector<int> on(static_cast<std::size_t>(layers.size()), 1);
        SetLayersOn(link, layers, on);
        link.Printf(kLayersDone);
    }
    // Runs after a no as well, since the question took the focus away from the host.
    FocusCad(link);
}

void DrawColourTable(UcCadLink& link, const QString& name)
{
    ShowCommandBarItem(link, UtilityBarTitle(), name);
    // At scale 1 the dragged box is the table's frame: 4 columns of 1500 make 6000, and 4 rows of
    // 1000 make 4000. A change to the column or row size must be carried over to kTableWidth and
    // kTableHeight, or the preview no longer matches what is drawn.
    const std::optional<BoxPlacement> placed =
        DragBoxDirection(link, kTableWidth, kTableHeight, kLowerLeft, GetPromptText(Message::PickBasePoint));
    if (!placed)
        return;
    const UcPoint b = placed->point;
    const ColourTableSizes size(placed->scale);
    QoEntMake maker;
    // The sizes already hold the dragged scale, so the maker must not scale them a second time.
    maker.SetScaleValue(1);
    maker.SetLayer(EntClass::DimensionLine);
    maker.AddRectangle(b, b + UcPoint(kEntriesPerRow * size.column, 4 * size.row), kCurrentColor);
    // At scale 1 the title starts 350 right of the base point and 3000 + 1.25 * 350 = 3437.5 above
    // it, within the top row of the frame.
    maker.AddText(kColourTableTitle, b + UcPoint(size.title, 3 * size.row + 1.25 * size.title), size.title,
                  kLeftMiddle);
    const std::vector<BarColorPair> entries = SizeColours();
    // Entries past the sixteenth are dropped without a message.
    const int count = std::min(static_cast<int>(entries.size()), kEntriesPerRow * kMostRows);
    for (int i = 0; i < count; ++i) {
        const int column = i % kEntriesPerRow;
        const int row = i / kEntriesPerRow;
        // Entries run left to right, then downwards. At scale 1, entry 5 is in column 1, row 1, so
        // its text is centred 1500 + 500 = 2000 right of the base point and 2500 - 1000 = 1500
        // above it.
        const UcPoint at(b.x + column * size.column + size.dotOffset, b.y + 2.5 * size.row - row * size.row);
        const BarColorPair& entry = entries[static_cast<std::size_t>(i)];
        maker.AddText(FormatDouble(entry.key), at, size.entryText, kMiddleCentre);
        maker.AddDot(at + UcPoint(size.textToDot, 0), size.dot, entry.value);
    }
    // Without a marker there is nothing to group after, so the group is made only when the drawing
    // request answered one.
    if (const std::optional<UcEntId> marker = DrawEntListWithEnv(link, maker))
        MakeGroupAfter(link, *marker);
}

void InsertReviewBox(UcCadLink& link, const QString& name)
{
    // The file is looked for before the command bar appears, so a missing drawing ends the command
    // with its message alone.
    const std::optional<QString> path = FindSupportDrawing(link, kReviewBoxBlock);
    if (!path)
        return;
    ShowCommandBarItem(link, UtilityBarTitle(), name);
    // The scale that the user dragged goes on into the insertion, unlike in InsertStairBlock.
    if (const auto placed = DragBlockBox(link, *path, kReviewBoxBlock, kLowerLeft, 1.0))
        InsertBlock(link, *path, kReviewBoxBlock, *placed);
}

void InsertStairBlock(UcCadLink& link)
{
    const std::optional<QString> path = FindSupportDrawing(link, kStairBlockFile);
    if (!path)
        return;
    // The file is found under the mixed-case name, while the block is previewed and inserted under
    // the upper-case one, "LKSTAIR". Both calls below must get the same name.
    const QString blockName = kStairBlockFile.toUpper();
    if (auto placed = DragBlockBoxFixed(link, *path, blockName, kLowerLeft, 1.0)) {
        // Whatever scale the drag answers is overwritten, which keeps the sample at its own size.
        placed->scale = 1.0;
        InsertBlock(link, *path, blockName, *placed);
    }
}

} // namespace kestrane
