/// The group "데크 슬라브": for each of the deck bars X1 to Y4 a list of its length setting and a list of
/// its extra length, each with "Other" to enter a value of its own.
#pragma once

#include "settings/deck_bar_set.h"
#include "widgets/forms/binder.h"

#include <QGroupBox>

class QComboBox;

namespace kestrane {

/// How a bar's length shows: as a lap kind or a plain number, or as a factor of one span.
enum class DeckRow { Lap, ShortTop, ShortBottom, LongSpan };

QString FormatDeckLength(DeckRow row, double length, bool longSpanFactor);
double ParseDeckLength(const QString& text);
QString FormatDeckExtra(int extra);
int ParseDeckExtra(const QString& text);

class DeckBarGroup : public QGroupBox {
    Q_OBJECT

public:
    /// `bars` outlives the group; the lists show and store it through `binder`.
    DeckBarGroup(Binder& binder, DeckBarSet& bars, QWidget* parent = nullptr);

signals:
    void Changed();

private:
    struct Line {
        DeckBar bar;
        const char* name;
        QString label;
        DeckRow row;
        QComboBox* length = nullptr;
        QComboBox* extra = nullptr;
    };

    void ShowDeckLength(const Line& line);
    void ReadDeckLength(const Line& line);
    void PromptDeckLength(const Line& line);
    void ShowDeckExtra(const Line& line);
    void ReadDeckExtra(const Line& line);
    void PromptDeckExtra(const Line& line);

    DeckBarSet& bars_;
    std::vector<Line> lines_;
};

} // namespace kestrane
