/// Questions to the user at the command line. Each blocks until it is answered, and asks again
/// after an answer that makes no sense.
#pragma once

#include "base/number_rule.h"
#include "host/editor/input_source.h"

namespace drafter {

class Editor;

enum class InputStatus { Normal, Enter, Cancelled, NothingPicked, Keyword };

template <class T>
struct Reply {
    InputStatus status = InputStatus::Cancelled;
    /// Meaningful when the status is `Normal`.
    T value = {};
    /// With the status `Keyword`: the keyword as it was offered, and the text that chose it.
    QString keyword = {};
    QString typed = {};

    explicit operator bool() const { return status == InputStatus::Normal; }
};

struct PickedEntity {
    ObjectId id = {};
    kestrane::UcPoint point;
};

using PointReply = Reply<kestrane::UcPoint>;

/// A point, clicked or typed.
PointReply AskPoint(Editor& editor, const QString& message, const QStringList& keywords = {});
/// With a rubber line. A typed number is the distance from `base` towards the cursor.
PointReply AskPointFrom(Editor& editor, const QString& message, const kestrane::UcPoint& base,
                        const QStringList& keywords = {});
/// With a rubber box.
PointReply AskCorner(Editor& editor, const QString& message, const kestrane::UcPoint& base);
/// A point, while `entities` and vectors follow the cursor as `sampler` says. The drawing stays as it is.
PointReply AskDrag(Editor& editor, const QString& message, ObjectIds entities, DragSampler sampler,
                   const QStringList& keywords = {});
/// A point, for a prompt of any kind that points.
PointReply AskPoint(Editor& editor, const Prompt& prompt);

/// A text that may hold blanks. Enter alone is a normal, empty answer.
Reply<QString> AskString(Editor& editor, const QString& message, const QString& suggestion = {});
/// One of `keywords`, as a normal answer.
Reply<QString> AskKeyword(Editor& editor, const QString& message, const QStringList& keywords);
/// A number that `rule` allows. A text that holds none, or a number that `rule` refuses, is told on the
/// command line with the prompt's field and the range, and asked for again.
Reply<double> AskReal(Editor& editor, const QString& message, const QStringList& keywords = {},
                      const kestrane::NumberRule& rule = kestrane::number_rules::kAnyNumber);
Reply<int> AskInteger(Editor& editor, const QString& message, const QStringList& keywords = {},
                      const kestrane::NumberRule& rule = kestrane::number_rules::kAnyWhole);
/// What is typed at a number prompt, unread, for a caller that refuses it with a range of its own.
Reply<QString> AskNumberText(Editor& editor, const QString& message);
/// The path of a drawing, typed or chosen; `kind` is `OpenFile` or `SaveFile`.
Reply<QString> AskFile(Editor& editor, Prompt::Kind kind, const QString& message, const QString& suggestion);
/// Enter answers nothing: the question is asked again.
Reply<bool> AskYesNo(Editor& editor, const QString& message);
/// The topmost entity in the pick box.
Reply<PickedEntity> AskEntity(Editor& editor, const QString& message, const QStringList& keywords = {});

} // namespace drafter
