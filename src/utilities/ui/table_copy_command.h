/// "도표 엑셀출력": the user picks a drawn table, which opens in its window.
#pragma once

class QString;
class QWidget;

namespace kestrane {

class UcCadLink;

/// One window at a time: an open one is shown again as it is.
void OpenTableCopy(UcCadLink& link, const QString& title, QWidget* parent);

} // namespace kestrane
