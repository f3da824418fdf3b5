/// "도면 타이틀": the title sheet window, or with its renumbering parameter the serials alone.
#pragma once

class QWidget;

namespace kestrane {

class UcCadLink;

/// With `kRenumberSerialsOnly` the serials of picked title blocks are numbered again; otherwise the window
/// opens, and after "블럭도면 열기" the host opens the page's template.
void OpenDrawingTitle(UcCadLink& link, int param, QWidget* parent);

} // namespace kestrane
