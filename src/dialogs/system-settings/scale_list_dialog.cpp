#include "dialogs/system-settings/scale_list_dialog.h"

#include "base/number_parse.h"
#include "widgets/forms/controls.h"

#include <QPlainTextEdit>

namespace kestrane {

UcArrayTemplate<int> ParseScaleLines(const QString& text)
{
    UcArrayTemplate<int> scales;
    QString lines = text;
    lines.replace(u"\r\n"_s, u"\n"_s);
    for (const QString& line : lines.split(u'\n')) {
        const qsizetype slash = line.indexOf(u'/');
        if (slash < 0)
            continue;
        const int scale = ParseInt(line.mid(slash + 1).trimmed());
        if (scale > 0)
            scales.AddUnique(scale);
    }
    std::ranges::sort(scales);
    return scales;
}

QString FormatScaleLines(std::span<const int> scales)
{
    QString text;
    for (const int scale : scales)
        text += u"1/%1\n"_s.arg(scale);
    return text;
}

CSetSysScaleDlg::CSetSysScaleDlg(UcArrayTemplate<int> scales, QWidget* parent)
    : FormDialog(u"축척"_s, parent), scales_(std::move(scales)), lines_(Make<QPlainTextEdit>("scaleLines"))
{
    SetContent(lines_);
}

void CSetSysScaleDlg::OnInitDialog()
{
    lines_->setPlainText(FormatScaleLines(scales_));
}

bool CSetSysScaleDlg::Validate()
{
    UcArrayTemplate<int> scales = ParseScaleLines(lines_->toPlainText());
    if (scales.IsEmpty())
        return false;
    scales_ = std::move(scales);
    return true;
}

} // namespace kestrane
