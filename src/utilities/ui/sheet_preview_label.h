/// The picture of a sheet template that the title sheet dialog's pages show on black.
#pragma once

class QLabel;
class QString;
class QWidget;

namespace kestrane {

/// The template's picture beside its drawing, or a black field without one.
QLabel* MakeSheetPreview(const QString& templateName, QWidget* parent);

} // namespace kestrane
