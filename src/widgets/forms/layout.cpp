/*
 * Turns nested lists of LayoutItem into Qt layouts. Row and Column share Filled, Form places its
 * items in a grid, and Group and Panel put a Column into a widget of their own. Texts become
 * labels in WidgetOf on the way. The widgets get their parent from Qt once the outermost layout is
 * set on a widget.
 */
#include "widgets/forms/layout.h"

#include <QLabel>

namespace kestrane {
namespace {

/// Null when the item is no control and no label.
QWidget* WidgetOf(const LayoutItem& item)
{
    // A text makes a new label at each call, so an item must be asked only once while a layout is
    // filled.
    if (const auto* text = std::get_if<QString>(&item.content)) {
        auto* label = new QLabel(*text);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    const auto* widget = std::get_if<QWidget*>(&item.content);
    return widget ? *widget : nullptr;
}

template <class Box>
Box* Filled(Box* box, const LayoutItems& items)
{
    // An empty item adds nothing here, whereas in a Form it still takes up its column.
    for (const LayoutItem& item : items) {
        if (QWidget* widget = WidgetOf(item))
            box->addWidget(widget, item.growth);
        else if (const auto* layout = std::get_if<QLayout*>(&item.content))
            box->addLayout(*layout, item.growth);
        else if (std::holds_alternative<Stretch>(item.content))
            box->addStretch(item.growth);
    }
    return box;
}

} // namespace

LayoutItem Grow(LayoutItem item, int share)
{
    item.growth = share;
    return item;
}

QHBoxLayout* Row(const LayoutItems& items)
{
    return Filled(new QHBoxLayout, items);
}

QVBoxLayout* Column(const LayoutItems& items)
{
    return Filled(new QVBoxLayout, items);
}

QGridLayout* Form(std::initializer_list<LayoutItems> rows)
{
    int columns = 0;
    for (const LayoutItems& items : rows)
        columns = std::max(columns, static_cast<int>(items.size()));
    auto* grid = new QGridLayout;
    grid->setAlignment(Qt::AlignTop);
    for (int row = 0; const LayoutItems& items : rows) {
        for (int col = 0; col < std::ssize(items); ++col) {
            // In a grid of three columns, a row of two items gives the second a span of 3 - 1 = 2.
            const int span = col + 1 == std::ssize(items) ? columns - col : 1;
            if (QWidget* widget = WidgetOf(items[col]))
                grid->addWidget(widget, row, col, 1, span);
            else if (const auto* layout = std::get_if<QLayout*>(&items[col].content))
                grid->addLayout(*layout, row, col, 1, span);
            // A growth of 0 is passed over, so that it does not undo the stretch that an earlier
            // row gave the column.
            if (items[col].growth > 0)
                grid->setColumnStretch(col, items[col].growth);
        }
        ++row;
    }
    return grid;
}

QGroupBox* Group(const QString& title, const LayoutItem& content)
{
    auto* group = new QGroupBox(title);
    group->setLayout(Column({content}));
    return group;
}

QWidget* Panel(const LayoutItem& content)
{
    auto* panel = new QWidget;
    panel->setLayout(Column({content}));
    panel->layout()->setContentsMargins({});
    return panel;
}

} // namespace kestrane
