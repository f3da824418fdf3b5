/// The generated faces of a dialog's buttons: a rounded plate, and a lit one with a ring that darkens
/// downwards. Sizes are device pixels.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <map>
#include <memory>
#include <tuple>

namespace kestrane {

class KtButtonST;

struct ButtonFaceColors {
    QColor fill;   ///< the plate
    QColor corner; ///< behind the rounded corners, usually the dialog's own background
    QColor border;
    QColor inner;  ///< the line just inside the border
};

class ButtonFace {
public:
    enum class State { Plain = 0, Lit = 1 };

    /// The ring starts in this colour at its top.
    static constexpr QColor kRingColor{253, 124, 100};

    /// Drawn row by row; a face needs more than six rows.
    static QImage Generate(QSize size, State state, const ButtonFaceColors& colors);
};

/// A dialog's faces in its four colours, each size and state drawn once. Buttons that it was applied
/// to share it, so it may go before they do.
class ButtonFaceCache {
public:
    explicit ButtonFaceCache(const ButtonFaceColors& colors);

    /// `size` in device pixels; the picture carries `pixelRatio`.
    QPixmap GetFace(QSize size, ButtonFace::State state, double pixelRatio = 1) const;
    void Clear();
    /// The button shows the faces of its own size from then on, the lit one under the mouse or pressed.
    void ApplyTo(KtButtonST& button) const;

private:
    struct Store {
        ButtonFaceColors colors;
        std::map<std::tuple<int, int, int, double>, QPixmap> faces;
    };

    std::shared_ptr<Store> store_;
};

} // namespace kestrane
