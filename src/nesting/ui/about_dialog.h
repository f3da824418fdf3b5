/// The nesting program's version, release date and legal notice.
#pragma once

class QWidget;

namespace kestrane {

void ShowAboutMollivar(QWidget* owner);

} // namespace kestrane
