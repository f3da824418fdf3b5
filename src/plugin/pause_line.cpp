#include "plugin/pause_line.h"

#include "host/editor/editor.h"

namespace kestrane {

PauseLine::PauseLine(drafter::Editor& editor) : editor_(editor)
{
    editor_.AddListener(*this);
}

PauseLine::~PauseLine()
{
    editor_.RemoveListener(*this);
}

void PauseLine::Printed(const QString&)
{
    ++printed_;
}

void PauseLine::CommandStarted(const QString&)
{
    endedAt_.reset();
}

} // namespace kestrane
