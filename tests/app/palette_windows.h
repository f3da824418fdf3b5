/// The windows that the palette's commands open without the drawing host, for the tests that walk them.
#pragma once

#include "core/commands.h"

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace kestrane::test {

/// The commands of the palette's groups that take no input from the drawing first.
inline std::vector<const Command*> HostFreeCommands()
{
    std::vector<const Command*> commands;
    for (const int group : GetCommandTable().GetGroups())
        for (const Command* command : GetCommandTable().GetGroup(group))
            if (!Has(command->needs, CommandNeed::CadLink) && !Has(command->needs, CommandNeed::CadContext))
                commands.push_back(command);
    return commands;
}

/// Runs the command and acts on the window that it opens, modal or not, which is closed afterwards. The
/// class of each window is added to `opened`.
inline auto CommandRun(const Command& command, QStringList& opened)
{
    return [&command, &opened](const std::function<void(QWidget&)>& act) {
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        QPointer<QWidget> served;
        const auto serve = [&](QWidget* window) {
            served = window;
            opened << QString::fromLatin1(window->metaObject()->className());
            act(*window);
            if (served)
                served->close();
        };
        QTimer modal;
        QObject::connect(&modal, &QTimer::timeout, &modal, [&] {
            if (QWidget* window = QApplication::activeModalWidget(); window && !served)
                serve(window);
        });
        modal.start(1);
        command.handler({.number = command.number});
        QApplication::processEvents();
        modal.stop();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (!served && !before.contains(window) && window->isVisible())
                serve(window);
    };
}

} // namespace kestrane::test
