/*
 * Shows four picture buttons as a window onto a longer list of numbered pictures and hands back
 * the number behind the button clicked. Two parallel vectors hold the numbers and the pictures,
 * and first_ is the list index behind the top button; the scroll bar, the wheel and the opening
 * position all work by moving it. End-type pictures go from a number and flags through a short
 * text code to a painter path, so the code alone decides the shape. They are made when the dialog
 * opens, which lets the caller set the public fields after construction.
 */
#include "shop/area/ui/draw_type_dialog.h"

#include "platform/program_language.h"
#include "widgets/controls/button.h"
#include "widgets/forms/controls.h"
#include "widgets/pictures/bitmaps.h"
#include "widgets/windows/window_tools.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The buttons of "배근타입" and of "Mode", in pixels.
const QSize kTypeButtonSize(236, 56);
const QSize kModeButtonSize(68, 30);
constexpr QColor kHighlight(0xFF, 0xB4, 0xB4);
constexpr QColor kSteel(30, 30, 30);
constexpr double kMarginShare = 0.12;
constexpr double kLegShare = 0.28;

// The flags matter only for the bent types: number 2 gives B2 without flags, T2 with kTopFace and
// TR2 with kHalfTurnHooks, whichever face is set. MakeBarPath reads the first letter, the R and
// the last digit back out of this text, so a new code has to keep that form.
QString GetShopTypeCode(int number, int flags)
{
    switch (number) {
    case end_type::kStraight:
        return u"T0"_s;
    case end_type::kFirstZ:
        return u"Z1"_s;
    case end_type::kSecondZ:
        return u"Z2"_s;
    default:
        if (flags & shop_type::kHalfTurnHooks)
            return u"TR%1"_s.arg(number);
        return u"%1%2"_s.arg(QChar((flags & shop_type::kTopFace) ? u'T' : u'B')).arg(number);
    }
}

/// The bend at an end of the bar: a leg down (`sign` 1) or up (-1), or a half turn that bulges outwards
/// (`outward` 1 at the end, -1 at the start) and comes back under the bar.
void AddEnd(QPainterPath& path, QPointF end, double leg, double sign, double outward, bool halfTurn)
{
    // Starts a subpath of its own, so the ends can be added in either order.
    path.moveTo(end);
    if (!halfTurn) {
        path.lineTo(end + QPointF(0, sign * leg));
        return;
    }
    // The circle touches the bar's end with its top for a leg down and with its bottom for a leg
    // up. Qt counts angles counterclockwise from three o'clock, so 90 is the top. With sign 1 and
    // outward 1 the sweep is -180: from the top, clockwise through the right side to the bottom,
    // after which the line runs back inwards by r.
    const double r = leg / 2;
    const QRectF circle(end.x() - r, end.y() + (sign > 0 ? 0 : -2 * r), 2 * r, 2 * r);
    constexpr double kHalfTurn = 180;
    const double startAngle = sign > 0 ? 90 : 270;
    path.arcTo(circle, startAngle, sign * outward > 0 ? -kHalfTurn : kHalfTurn);
    path.lineTo(end + QPointF(-outward * r, sign * 2 * r));
}

QPainterPath MakeBarPath(const QString& code, QSizeF size)
{
    // For a size of 200 by 100 the bar runs from (24, 50) to (176, 50) and a leg is 28 long.
    const QPointF start(size.width() * kMarginShare, size.height() / 2);
    const QPointF end(size.width() * (1 - kMarginShare), size.height() / 2);
    const double leg = size.height() * kLegShare;
    QPainterPath path(start);
    path.lineTo(end);
    const int kind = code.back().digitValue();
    if (code.startsWith(u'Z')) {
        // The two Z shapes: up at one end and down at the other.
        const double sign = kind == 1 ? 1 : -1;
        // Z1 goes down at the start and up at the end; Z2 is the reverse.
        AddEnd(path, start, leg, sign, -1, false);
        AddEnd(path, end, leg, -sign, 1, false);
        return path;
    }
    // Top bars bend down into the slab, bottom bars up.
    const double sign = code.startsWith(u'T') ? 1 : -1;
    // TR codes start with T as well, so half turns are drawn downwards.
    const bool halfTurn = code.startsWith(u"TR"_s);
    if (kind == end_type::kBentAtStart || kind == end_type::kBentAtBothEnds)
        AddEnd(path, start, leg, sign, -1, halfTurn);
    if (kind == end_type::kBentAtEnd || kind == end_type::kBentAtBothEnds)
        AddEnd(path, end, leg, sign, 1, halfTurn);
    return path;
}

QPixmap Highlighted(const QPixmap& picture)
{
    // RGB32 gives every pixel full alpha, which the comparison with qRgb(0, 0, 0) relies on.
    QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(0, 0, 0))
                image.setPixel(x, y, kHighlight.rgb());
    return QPixmap::fromImage(image);
}

QPixmap OnGround(const QPixmap& picture, QSize size, const QColor& ground)
{
    return DrawPicture(size, [&](QPainter& painter) {
        painter.fillRect(QRect({}, size), ground);
        if (picture.isNull())
            return;
        // A picture of 100 by 100 on a button of 236 by 56 becomes 56 by 56 and starts at x = 90.
        const QPixmap fitted = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2,
                           fitted);
    });
}

} // namespace

QString GetShopTypePictureName(int number, int flags)
{
    return u"ShopType%1.bmp"_s.arg(GetShopTypeCode(number, flags));
}

QPixmap DrawShopTypePicture(int number, int flags, QSize size)
{
    const QString code = GetShopTypeCode(number, flags);
    return DrawPicture(size, [&](QPainter& painter) {
        painter.fillRect(QRect({}, size), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kSteel, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawPath(MakeBarPath(code, QSizeF(size)));
    });
}

// endTypes_ lets OnInitDialog fill an empty list with the end types. The other constructor leaves
// it false, so its list holds just what AddItem was given.
CShopDrawTypeDlg::CShopDrawTypeDlg(int flags, double, double, QWidget* parent)
    : FormDialog(u"배근타입"_s, parent), flags_(flags), endTypes_(true)
{
    Build(kTypeButtonSize);
}

CShopDrawTypeDlg::CShopDrawTypeDlg(QWidget* parent) : FormDialog(LabelText("Mode"), parent)
{
    Build(kModeButtonSize);
}

void CShopDrawTypeDlg::Build(QSize buttonSize)
{
    buttonSize_ = buttonSize;
    LayoutItems column;
    for (int k = 0; k < kButtonCount; ++k) {
        auto* button = Make<KtButtonST>(QByteArray("picture" + QByteArray::number(k)).constData());
        button->setFixedSize(buttonSize + QSize(8, 8));
        button->setIconSize(buttonSize);
        connect(button, &QPushButton::clicked, this, [this, k] { Choose(k); });
        buttons_.push_back(button);
        column.push_back(button);
    }
    scroll_ = Make<QScrollBar>("scroll", Qt::Vertical);
    connect(scroll_, &QScrollBar::valueChanged, this, &CShopDrawTypeDlg::ScrollTo);
    QPushButton* close = CancelButton();
    close->setText(LabelText("&Close"));
    setLayout(Column({Row({Column(column), scroll_}), Row({Stretch(), close})}));
}

void CShopDrawTypeDlg::AddItem(int number, const QPixmap& picture)
{
    // The place is taken before the push: the third item added with -1 gets the number 2. Numbers
    // and pictures must grow together, since one index serves both.
    numbers_.push_back(number == -1 ? static_cast<int>(numbers_.size()) : number);
    pictures_.push_back(picture);
}

void CShopDrawTypeDlg::AddEndTypes()
{
    std::vector<int> numbers{end_type::kStraight, end_type::kBentAtStart, end_type::kBentAtEnd,
                             end_type::kBentAtBothEnds};
    if (extraTypes)
        numbers.insert(numbers.end(), {end_type::kFirstZ, end_type::kSecondZ});
    for (const int number : numbers)
        AddItem(number, DrawShopTypePicture(number, flags_, buttonSize_));
}

void CShopDrawTypeDlg::OnInitDialog()
{
    if (numbers_.empty() && endTypes_)
        AddEndTypes();
    const int count = GetItemCount();
    // The bar counts from 1: with six items it runs from 1 to 3, and 3 shows the items 2 to 5. Up
    // to four items leave the single value 1. Signals are blocked because first_ is set directly
    // here and the buttons are filled once, below.
    scroll_->blockSignals(true);
    scroll_->setRange(1, std::max(1, count - 3));
    scroll_->setPageStep(1);
    scroll_->setValue(1);
    first_ = 0;
    const auto found = std::ranges::find(numbers_, chosen);
    highlighted_ = found != numbers_.end() ? static_cast<int>(found - numbers_.begin()) : -1;
    // Scrolls only if the highlighted item lies below the first four. An index above 3 means at
    // least five items, so the subtraction cannot go negative. With six items, index 5 gives
    // first_ 2 and the scroll value 3.
    if (highlighted_ > 3) {
        first_ = std::min(highlighted_, count - kButtonCount);
        scroll_->setValue(first_ + 1);
    }
    scroll_->blockSignals(false);
    ShowButtons();
    // The size has to be settled before the window is placed by its bottom edge.
    adjustSize();
    if (position.x() != 0 && position.y() != 0) {
        if (fromBottom)
            MoveWindowFrameAbove(*this, position);
        else
            MoveWindowFrame(*this, position);
    }
}

QPixmap CShopDrawTypeDlg::PictureOf(int item) const
{
    // A list shorter than four leaves buttons without an item, which show bare ground.
    if (item < 0 || item >= GetItemCount())
        return OnGround({}, buttonSize_, frameColor.isValid() ? frameColor : Qt::white);
    QPixmap picture = pictures_[static_cast<std::size_t>(item)];
    if (item == highlighted_)
        picture = Highlighted(picture);
    if (frameColor.isValid() || picture.isNull())
        picture = OnGround(picture, buttonSize_, frameColor.isValid() ? frameColor : Qt::white);
    return picture;
}

void CShopDrawTypeDlg::ShowButtons()
{
    for (int k = 0; k < kButtonCount; ++k)
        buttons_[static_cast<std::size_t>(k)]->SetImages(PictureOf(first_ + k));
}

void CShopDrawTypeDlg::ScrollTo(int value)
{
    // The scroll value 1 stands for item 0.
    const int first = std::max(0, value - 1);
    if (first == first_)
        return;
    first_ = first;
    ShowButtons();
}

void CShopDrawTypeDlg::wheelEvent(QWheelEvent* event)
{
    // Turned towards the user, the wheel moves a line down.
    const int step = event->angleDelta().y() < 0 ? 1 : -1;
    // setValue reaches ScrollTo through valueChanged; at either limit the value stays the same, no
    // signal comes and nothing is redrawn.
    scroll_->setValue(std::clamp(scroll_->value() + step, scroll_->minimum(), scroll_->maximum()));
    event->accept();
}

void CShopDrawTypeDlg::Choose(int button)
{
    // A click on a button without an item leaves the dialog open and `chosen` as it was.
    const int item = first_ + button;
    if (item >= GetItemCount())
        return;
    chosen = numbers_[static_cast<std::size_t>(item)];
    accept();
}

} // namespace kestrane
