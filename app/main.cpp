#include "LauncherWindow.h"
#include "dialogs/GuiPrompt.h"
#include "dialogs/ReportPreview.h"
#include "editor/DirectOpen.h"
#include "editor/clsMain.h"
#include "host/DemoData.h"
#include "host/HostContext.h"
#include "host/HostSetup.h"
#include "screens/ScreenWiring.h"
#include "store/Database.h"
#include "store/DbError.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("talvex"));
    QApplication::setApplicationDisplayName(QStringLiteral("Talvex"));
    QApplication::setApplicationVersion(clsMain::MyDllVersion());
    ReportPreview::install();
    ScreenWiring::registerAll();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tax audit and transfer-pricing reports"));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption db(
        QStringLiteral("db"),
        QStringLiteral("Database: sqlite:PATH or mysql://user:password@host:port/database."),
        QStringLiteral("address"));
    parser.addOption(db);
    const QCommandLineOption client(QStringLiteral("client"),
                                    QStringLiteral("Open the editor on this client's report."),
                                    QStringLiteral("code"));
    const QCommandLineOption year(QStringLiteral("year"), QStringLiteral("The year: 2026 or 2025-26."),
                                  QStringLiteral("year"));
    const QCommandLineOption form(QStringLiteral("form"), QStringLiteral("The form: 3CA, 3CB or 3CEB."),
                                  QStringLiteral("form"), QStringLiteral("3CA"));
    const QCommandLineOption page(QStringLiteral("page"), QStringLiteral("The page to show first."),
                                  QStringLiteral("number"));
    // For a check of an installation, and for timing the start: the program starts, shows
    // its launcher (or with --client the editor), paints it and quits.
    const QCommandLineOption checkStart(QStringLiteral("check-start"),
                                        QStringLiteral("Show the first window and quit at once."));
    parser.addOptions({client, year, form, page, checkStart});
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QStringLiteral("An e-filing JSON or XML file to import into a client's report."),
        QStringLiteral("[file]"));
    parser.process(app);

    GuiPrompt gui;
    setPrompts(&gui);
    std::unique_ptr<TalvexBase> host;
    try {
        host = HostSetup::openHost(parser.value(db));
        setHost(host.get());
        const DbUrl &url = host->DBObj().url();
        if (url.kind == DbUrl::Kind::SQLite)
            gui.keepOutOf(QFileInfo(url.path).absolutePath(), host->DocPath());
        // A new installation starts with the demo clients.
        if (host->DBObj().Execute(QStringLiteral("SELECT count(*) FROM main_info1")).Fields(0).toInt() == 0)
            DemoData::create(*host, DemoData::Report::Filled);
    } catch (const DbError &e) {
        prompts().message(e.message(), {}, PromptIcon::Critical);
        return 1;
    }

    clsMain module;
    // The launcher is made only when it is shown: opened on a client's report, the program
    // starts with the editor alone.
    std::unique_ptr<LauncherWindow> window;
    if (parser.isSet(client)) {
        QString error;
        const auto request = DirectOpen::parse(parser.value(client), parser.value(year), parser.value(form),
                                               parser.value(page), &error);
        if (!request) {
            prompts().message(error, {}, PromptIcon::Critical);
            return 2;
        }
        if (!DirectOpen::open(*host, module, *request))
            return 1;
    } else {
        window = std::make_unique<LauncherWindow>(*host, module);
        window->show();
        if (!parser.positionalArguments().isEmpty()) {
            const QString file = parser.positionalArguments().constFirst();
            QTimer::singleShot(0, window.get(), [&window, file] { window->importFile(file); });
        }
    }
    if (parser.isSet(checkStart)) {
        QTimer::singleShot(0, &app, [&app] {
            // The events the shown window still waits on, its first paint among them.
            QCoreApplication::processEvents();
            const QWidgetList windows = QApplication::topLevelWidgets();
            app.exit(std::any_of(windows.cbegin(), windows.cend(), [](QWidget *w) { return w->isVisible(); })
                         ? 0
                         : 1);
        });
    }
    const int status = app.exec();
    setHost(nullptr);
    return status;
}
