#include "CommandLine.h"
#include "Commands.h"
#include "base/ScriptedPrompt.h"
#include "host/HostContext.h"
#include "host/HostSetup.h"
#include "store/DbError.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("taxaudit"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    const CommandLine line = CommandLine::parse(
        app.arguments().mid(1), {QStringLiteral("--yes"), QStringLiteral("--force"),
                                 QStringLiteral("--form-switch"), QStringLiteral("--without-figures")});
    const Command *command = nullptr;
    for (const Command &c : commands()) {
        if (c.name == line.command)
            command = &c;
    }
    if (!command) {
        err << "usage: taxaudit [--db sqlite:PATH | --db mysql://user:password@host:port/database] COMMAND\n";
        for (const Command &c : commands())
            err << "  " << c.usage << '\n';
        return 2;
    }

    // Questions are answered by script: No unless --yes; what was shown goes to stderr.
    ScriptedPrompt answers;
    answers.setEcho(true);
    answers.setDefaultYes(line.has(QStringLiteral("--yes")));
    setPrompts(&answers);
    try {
        auto host = HostSetup::openHost(line.value(QStringLiteral("--db")));
        setHost(host.get());
        const int status = command->run(*host, line, out, err);
        setHost(nullptr);
        return status;
    } catch (const DbError &e) {
        out.flush();
        err << e.message() << '\n';
        return 2;
    }
}
