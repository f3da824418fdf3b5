/// A grid of named properties under group headings: marker, caption and value.
#pragma once

#include "base/number_rule.h"
#include "widgets/grid/grid.h"

namespace kestrane {

struct PropertyItem {
    static constexpr int kGroupKey = -1;

    int key = kGroupKey;
    int row = 0;
    QString caption;
    bool captionButton = false;
    std::optional<QStringList> choices;
    ComboStyle choiceStyle = ComboStyle::ListOnly;
    /// A typed value that this refuses is not taken; an entry of `choices` always is.
    std::optional<NumberRule> number{};
};

/// Add groups and items in order, call `BuildGrid`, then fill the value cells by `RowOfKey`.
class KtPropertyGridCtrl : public KtGridCtrl {
    Q_OBJECT

public:
    static constexpr int kCaptionColumn = 1;
    static constexpr int kValueColumn = 2;

    using KtGridCtrl::KtGridCtrl;

    void AddGroup(const QString& caption);
    void AddItem(const QString& caption, int key, std::optional<QStringList> choices = {},
                 ComboStyle style = ComboStyle::ListOnly, bool captionButton = false);
    void AddNumberItem(const QString& caption, int key, const NumberRule& rule,
                       std::optional<QStringList> choices = {}, ComboStyle style = ComboStyle::Editable);
    void RemoveAllItems() { items_.clear(); }
    void BuildGrid(int markerWidth = 18, int captionWidth = 75, int valueWidth = 74);

    const std::vector<PropertyItem>& Items() const { return items_; }
    /// Both answer -1 for none.
    int RowOfKey(int key) const;
    int KeyOfRow(int row) const;
    int GetGroupCount() const;
    /// Item 0 of a group is its heading.
    const PropertyItem* GetGroupItem(int group, int n) const;
    /// The first and the last row of the group.
    std::optional<std::pair<int, int>> GetGroupRows(int group) const;

protected:
    bool AcceptCellText(int row, int col, const QString& text) override;

private:
    void BuildGroup(int first, int last);

    std::vector<PropertyItem> items_;
};

} // namespace kestrane
