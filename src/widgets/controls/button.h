/// Buttons with pictures and colours of their own.
#pragma once

#include <QCheckBox>
#include <QPushButton>

#include <array>
#include <functional>
#include <utility>

namespace kestrane {

/// Check mode, tooltip and cursor are `setCheckable`, `setToolTip` and `setCursor`.
class KtButtonST : public QPushButton {
    Q_OBJECT

public:
    enum class FlatMode { Raised = 0, Flat = 1, Framed = 2 };
    enum class ImageAlign { Left = 0, Above = 1, Right = 2, Behind = 3 };
    /// "Lit" is pressed, or under the mouse in a flat mode. The border slots colour a rounded border.
    enum class ColorSlot {
        LitBack = 0,
        LitCaption = 1,
        Back = 2,
        Caption = 3,
        FocusBack = 4,
        FocusCaption = 5,
        PressedBorder = 6,
        Border = 7,
    };
    /// The plain and the lit face for a button of `size` on a display of `pixelRatio`.
    using FaceSource = std::function<std::pair<QPixmap, QPixmap>(QSize size, double pixelRatio)>;

    explicit KtButtonST(const QString& text = {}, QWidget* parent = nullptr);

    /// The usual set-up: one picture, the hand cursor, and a caption that turns blue when lit. A raised
    /// button may get a rounded border, drawn in the background colour while it is pressed.
    void SetupButton(const QPixmap& picture, FlatMode mode = FlatMode::Raised, const QColor& background = {},
                     bool rounded = false);
    /// `in` shows while the button is lit or checked, `out` otherwise; without `out`, `in` always shows.
    void SetImages(const QPixmap& in, const QPixmap& out = {});
    /// Faces that fill the whole button, under its caption, and follow its size.
    void SetFaceImages(FaceSource faces);
    void SetFlatMode(FlatMode mode);
    /// A raised button's border becomes a rounded rectangle.
    void SetRoundedBorder(bool on);
    void SetBorderOnHover(bool on);
    void SetImageAlign(ImageAlign align);
    void SetCaptionLeftAligned(bool on);
    void SetStateColor(ColorSlot slot, const QColor& color);
    void ResetColors();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool IsLit() const;
    /// Picture and caption move while the button is held down, unless it toggles.
    QPoint PressOffset() const;
    void UpdateFaces();
    void PaintRoundedBorder(QPainter& painter);
    QColor StateColor(ColorSlot slot) const { return colors_[static_cast<size_t>(slot)]; }
    void PaintBackground(QPainter& painter);
    /// Returns the room that is left for the caption.
    QRect PaintImage(QPainter& painter, QRect room);
    void PaintCaption(QPainter& painter, const QRect& room);

    QPixmap in_;
    QPixmap out_;
    FaceSource faces_;
    std::array<QColor, 8> colors_;
    FlatMode flatMode_ = FlatMode::Flat;
    ImageAlign imageAlign_ = ImageAlign::Left;
    bool borderOnHover_ = true;
    bool rounded_ = false;
    bool captionLeft_ = false;
};

/// A check box whose text has a colour of its own.
class KtButtonCheck : public QCheckBox {
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

    void SetTextColor(const QColor& color);
};

/// Nothing but an embossed caption that fills the button, or its icon when it has one.
class C3DTextButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    bool embossed = true;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont FittedFont() const;
};

} // namespace kestrane
