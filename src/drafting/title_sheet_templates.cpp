#include "drafting/title_sheet_templates.h"

#include "drafting/support_drawing.h"
#include "drafting/title_sheet.h"
#include "drafting/title_sheet_cover.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kestrane {

using namespace Qt::StringLiterals;

namespace {

const QString& TemplateName(SheetPage page)
{
    return page == SheetPage::Cover ? kCoverSheetTemplate : kTitleSheetTemplate;
}

} // namespace

QString GetShippedSheetTemplate(SheetPage page)
{
    return GetSupportDrawingPath(TemplateName(page));
}

QString GetProjectSheetTemplate(SheetPage page, const SheetTemplatePlace& place)
{
    if (!place.siteNumber || place.projectFolder.isEmpty())
        return {};
    const QString suffix = QFileInfo(GetShippedSheetTemplate(page)).suffix();
    return QDir(place.projectFolder)
        .filePath(u"%1_%2.%3"_s.arg(TemplateName(page)).arg(*place.siteNumber).arg(suffix));
}

QString GetSheetTemplatePath(SheetPage page, bool project, TemplateCopy copy, const SheetTemplatePlace& place)
{
    const QString shipped = GetShippedSheetTemplate(page);
    const QString own = project ? GetProjectSheetTemplate(page, place) : QString();
    if (own.isEmpty() || QFileInfo::exists(own))
        return own.isEmpty() ? shipped : own;
    switch (copy) {
    case TemplateCopy::ProjectPath:
        return own;
    case TemplateCopy::CopyShipped:
        return QFile::copy(shipped, own) ? own : shipped;
    case TemplateCopy::Shipped:
        break;
    }
    return shipped;
}

} // namespace kestrane
