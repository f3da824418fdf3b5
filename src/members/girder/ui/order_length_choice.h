/// The order-length and start-length lists of the girder's bar tabs: any length from 2 m to 16 m can be
/// entered through "Other", and a start length follows a new order length. Lengths are millimetres.
#pragma once

class QComboBox;
class QWidget;

namespace kestrane {

/// The lists with their usual lengths after "Other".
QComboBox* MakeOrderLengthList(const char* name);

/// After the user chose in `chosen`, which is `order` or `start`: asks for "Other" starting from `stored`,
/// and lets the start length follow the order length.
void FollowOrderLengthChoice(QWidget* parent, QComboBox& chosen, QComboBox& order, QComboBox& start,
                             int stored, const QString& caption);

} // namespace kestrane
