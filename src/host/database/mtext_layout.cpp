// Multiline text: formatting codes, wrapping and the place of each line.
#include <algorithm>

#include "host/database/plan_math.h"
#include "host/database/text_layout.h"

namespace drafter {
namespace {

/// From baseline to baseline, in text heights.
constexpr double kLinePitch = 5.0 / 3;
// Wrap splits at plain spaces only, so this one holds its neighbours together until LayOutMText
// turns it into a plain space.
constexpr QChar kUnbreakableSpace = u'\u00A0';
const QString kTab = u"    "_s;

// Copied whole at an opening brace, so a change inside the braces ends with them.
struct Format {
    double height = 1;
    double widthFactor = 1;
};

/// A paragraph or line takes the format of its first letter.
struct FormattedLine {
    QString text;
    Format format;
};

// Splits the raw text into paragraphs in one pass, taking codes off the front of the rest. Good
// for one Read, which moves the paragraphs out.
class ParagraphReader {
public:
    // Break needs the base format in place and opens the first paragraph, so even an empty text
    // gives one paragraph. The text must outlive the reader, which only views it.
    explicit ParagraphReader(const MText& text) : rest_(text.text), formats_{{text.height}} { Break(); }

    std::vector<FormattedLine> Read()
    {
        while (!rest_.isEmpty()) {
            const QChar c = Take();
            if (c == u'\\' && !rest_.isEmpty())
                ReadCode(Take());
            else if (c == u'^' && !rest_.isEmpty() && QStringView(u"IJM ").contains(rest_[0]))
                ReadControl(Take());
            else if (c == u'{')
                formats_.push_back(Format(formats_.back()));
            else if (c == u'}')
                formats_.resize(std::max<std::size_t>(formats_.size() - 1, 1));
            else if (c == u'\n')
                Break();
            else
                Add(c);
        }
        return std::move(paragraphs_);
    }

private:
    // The rest must not be empty. The exchange returns the old view, whose first character is the
    // one taken.
    QChar Take() { return std::exchange(rest_, rest_.mid(1))[0]; }
    void Break() { paragraphs_.push_back({{}, formats_.back()}); }

    void Add(const QString& text)
    {
        // Codes may stand between the break and the first letter, so the format set by Break is
        // replaced here. A paragraph that stays empty keeps the one from its break.
        if (paragraphs_.back().text.isEmpty())
            paragraphs_.back().format = formats_.back();
        paragraphs_.back().text += text;
    }

    QString TakeArgument()
    {
        // Without a semicolon the argument is all the remaining text.
        const qsizetype end = rest_.contains(u';') ? rest_.indexOf(u';') : rest_.size();
        return std::exchange(rest_, rest_.mid(std::min(end + 1, rest_.size()))).left(end).toString();
    }

    /// "2.5" sets the value, "2.5x" multiplies it.
    void ReadSize(double& value)
    {
        const QString argument = TakeArgument();
        // Also the number of characters to chop: "2.5x" leaves "2.5", which turns a height of 4
        // into 10. A zero, negative or unreadable number changes nothing.
        const bool relative = argument.endsWith(u'x', Qt::CaseInsensitive);
        if (const double number = argument.chopped(relative).toDouble(); number > 0)
            value = relative ? value * number : number;
    }

    // A caret with M adds nothing, so "^M^J" makes one break, and a caret with a space gives the
    // caret itself.
    void ReadControl(QChar code)
    {
        if (code == u'J')
            Break();
        else if (code != u'M')
            Add(code == u'I' ? kTab : u"^"_s);
    }

    // Case matters: P breaks the paragraph, while p only has its argument dropped. An unlisted
    // character stands for itself, which is how escaped braces and backslashes become text.
    void ReadCode(QChar code)
    {
        if (QStringView(u"PXN").contains(code))
            Break();
        else if (code == u'H')
            ReadSize(formats_.back().height);
        else if (code == u'W')
            ReadSize(formats_.back().widthFactor);
        else if (code == u'S')
            Add(TakeArgument().replace(u"^ "_s, u"/"_s).replace(u'^', u'/').replace(u'#', u'/'));
        else if (QStringView(u"ACcFfQTp").contains(code))
            TakeArgument();
        else if (code == u'~')
            Add(kUnbreakableSpace);
        else if (!QStringView(u"LlOoKk").contains(code))
            Add(code);
    }

    QStringView rest_;
    // Innermost last and never empty: a closing brace without an opening one leaves the base
    // format.
    std::vector<Format> formats_;
    std::vector<FormattedLine> paragraphs_;
};

// Fills each line with as many words as fit, all in the paragraph's one format. A width of zero or
// less means no wrapping.
void Wrap(const FormattedLine& paragraph, double width, std::vector<FormattedLine>& lines)
{
    const auto measure = [&](const QString& text) {
        return TextWidth(text, paragraph.format.height, paragraph.format.widthFactor);
    };
    if (width <= 0 || measure(paragraph.text) <= width) {
        lines.push_back(paragraph);
        return;
    }
    const double space = measure(u" "_s);
    QStringList words;
    double used = 0;
    for (const QString& word : paragraph.text.split(u' ')) {
        const double needed = measure(word);
        // A word too wide for any line still gets one to itself, as no line is broken before its
        // first word. Empty words come from repeated spaces and never start a line.
        if (!word.isEmpty() && !words.isEmpty() && used + needed > width) {
            lines.push_back({std::exchange(words, {}).join(u' '), paragraph.format});
            used = 0;
        }
        words << word;
        // Counts the space before the next word. With width 10, words of 4 and a space of 1, the
        // second word ends at 9 and the third would end at 14, so it wraps.
        used += needed + space;
    }
    lines.push_back({words.join(u' '), paragraph.format});
}

} // namespace

std::vector<Text> LayOutMText(const MText& text)
{
    std::vector<FormattedLine> lines;
    for (const FormattedLine& paragraph : ParagraphReader(text).Read())
        Wrap(paragraph, text.width, lines);

    std::vector<double> depths;
    // Depth of each baseline below the top of the text: lines of height 3 at spacing 1 lie at 3, 8
    // and 13.
    for (const FormattedLine& line : lines)
        depths.push_back(depths.empty() ? line.format.height
                                        : depths.back() + line.format.height * kLinePitch * text.lineSpacing);
    // From 0 to 8: a third of it is the row, top to bottom, and the remainder the column, left to
    // right. Attachment 5 becomes 4, so row 1 and column 1, the middle of both.
    const int attachment = std::clamp(text.attachment, 1, 9) - 1;
    // Raises the lines by none, half or all of the last depth, so in the bottom row the last
    // baseline passes through the position.
    const double top = depths.back() * (attachment / 3) / 2;
    const UcPoint along = Direction(text.rotation);

    std::vector<Text> texts;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A blank line gives no text, but its depth has already moved the lines below it.
        if (lines[i].text.trimmed().isEmpty())
            continue;
        Text& line = texts.emplace_back();
        line.text = lines[i].text.replace(kUnbreakableSpace, u' ');
        line.height = lines[i].format.height;
        line.widthFactor = lines[i].format.widthFactor;
        line.rotation = text.rotation;
        line.style = text.style;
        const double shift = TextWidth(line.text, line.height, line.widthFactor) * (attachment % 3) / 2;
        line.position = text.position - along * shift + Perpendicular(along) * (top - depths[i]);
    }
    return texts;
}

} // namespace drafter
