/// The picture of an end type: a slab's edge in section with the bar of the chosen face ending as the type
/// says, and the lengths that the type uses.
#pragma once

#include "geometry/end_face_range.h"

#include <QWidget>

namespace kestrane {

class EndFacePicture : public QWidget {
public:
    explicit EndFacePicture(QWidget* parent = nullptr);

    /// A type that is none of the four shows the edge alone.
    void Show(int endType, BarFace face);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int endType_ = static_cast<int>(EndFaceType::EndHook);
    BarFace face_ = BarFace::Top;
};

} // namespace kestrane
