#include "LauncherWindow.h"
#include "dialogs/GuiPrompt.h"
#include "editor/clsMain.h"
#include "host/DemoData.h"
#include "host/HostContext.h"
#include "host/HostSetup.h"
#include "store/Database.h"
#include "store/DbError.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("talvex"));
    QApplication::setApplicationDisplayName(QStringLiteral("Talvex"));
    QApplication::setApplicationVersion(clsMain::MyDllVersion());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tax audit and transfer-pricing reports"));
    parser.addHelpOption();
    QCommandLineOption db(
        QStringLiteral("db"),
        QStringLiteral("Database: sqlite:PATH or mysql://user:password@host:port/database."),
        QStringLiteral("address"));
    parser.addOption(db);
    parser.process(app);

    GuiPrompt gui;
    setPrompts(&gui);
    std::unique_ptr<TalvexBase> host;
    try {
        host = HostSetup::openHost(parser.value(db));
        setHost(host.get());
        // A new installation starts with the demo clients.
        if (host->DBObj().Execute(QStringLiteral("SELECT count(*) FROM main_info1")).Fields(0).toInt() == 0)
            DemoData::create(*host, DemoData::Report::Filled);
    } catch (const DbError &e) {
        prompts().message(e.message(), {}, PromptIcon::Critical);
        return 1;
    }

    clsMain module;
    LauncherWindow window(*host, module);
    window.show();
    const int status = app.exec();
    setHost(nullptr);
    return status;
}
