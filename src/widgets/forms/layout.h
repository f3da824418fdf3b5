/// Layouts written as nested lists: `Column({Group(title, Form({{label, edit}})), Stretch()})`.
#pragma once

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QString>

#include <variant>
#include <vector>

namespace kestrane {

/// Empty room that grows.
struct Stretch {};

/// A control, a layout, a text for a label, or room. `{}` leaves a place empty.
struct LayoutItem {
    LayoutItem() = default;
    LayoutItem(QWidget* widget) : content(widget) {}
    LayoutItem(QLayout* layout) : content(layout) {}
    LayoutItem(const QString& label) : content(label) {}
    LayoutItem(Stretch stretch) : content(stretch), growth(1) {}

    std::variant<std::monostate, QWidget*, QLayout*, QString, Stretch> content;
    int growth = 0;
};

using LayoutItems = std::vector<LayoutItem>;

/// In a row or a column: takes `share` parts of the spare room.
LayoutItem Grow(LayoutItem item, int share = 1);

QHBoxLayout* Row(const LayoutItems& items);
QVBoxLayout* Column(const LayoutItems& items);

/// Rows whose items line up, such as label, control and unit. The last item of a short row spans the rest.
QGridLayout* Form(std::initializer_list<LayoutItems> rows);

/// A titled frame. Hiding or disabling it does so to all inside; its radio buttons form one group.
QGroupBox* Group(const QString& title, const LayoutItem& content);

/// The same without title, frame and margins.
QWidget* Panel(const LayoutItem& content);

} // namespace kestrane
