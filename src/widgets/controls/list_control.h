/// A list of rows with columns, and with keyed pictures for them.
#pragma once

#include "widgets/pictures/image_list.h"

#include <QTreeWidget>

#include <vector>

namespace kestrane {

class KtListCtrlExt : public QTreeWidget {
    Q_OBJECT

public:
    explicit KtListCtrlExt(QWidget* parent = nullptr);

    /// The selected rows, ascending.
    std::vector<int> GetSelectedItems() const;

    KtImageList largeImages;
    KtImageList smallImages;
};

} // namespace kestrane
