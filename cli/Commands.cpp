#include "Commands.h"

#include "AnnexureCommands.h"
#include "CarryTool.h"
#include "CommandWords.h"
#include "EfilingCommands.h"
#include "FilingCommands.h"
#include "ImportCommands.h"
#include "SnapshotCommands.h"
#include "TdsCommands.h"
#include "Xml3cebCommands.h"

#include "base/OutputFile.h"
#include "host/DemoData.h"
#include "host/LookupLoader.h"
#include "host/TalvexBase.h"
#include "store/ClauseStore.h"
#include "store/ClauseTables.h"
#include "store/Database.h"
#include "store/DbError.h"
#include "store/ModuleState.h"

#include <QDir>
#include <QFileInfo>

namespace
{

int listClients(TalvexBase &host, const CommandLine &, QTextStream &out, QTextStream &)
{
    Recordset rs = host.DBObj().Execute(
        QStringLiteral("SELECT Code_No, Name, PAN, Status FROM main_info1 ORDER BY Code_No"));
    for (; !rs.Eof(); rs.MoveNext())
        out << oneLine(rs.Fields(0)) << '\t' << oneLine(rs.Fields(1)) << '\t' << oneLine(rs.Fields(2)) << '\t'
            << oneLine(rs.Fields(3)) << '\n';
    return 0;
}

int createDemo(TalvexBase &host, const CommandLine &, QTextStream &out, QTextStream &)
{
    const int created = DemoData::create(host, DemoData::Report::Filled);
    out << "Demo clients created: " << created << " (reports for the year " << DemoData::demoYearKey()
        << ")\n";
    return 0;
}

int dumpRows(TalvexBase &host, const CommandLine &line, QTextStream &out, QTextStream &err)
{
    if (!selectClientAndYear(host, line, err, YearUse::Read))
        return 2;
    // Both report tables of the year: the Form 3CA/3CB-3CD table, then Form 3CEB.
    for (FormKind kind : {FormKind::F3CA, FormKind::F3CEB}) {
        moduleState().openForm(kind, host.yearKey());
        for (const ClauseStore::ClauseRow &row : ClauseStore::readAll()) {
            QStringList cols = row.cols;
            while (!cols.isEmpty() && cols.last().isEmpty())
                cols.removeLast();
            QStringList fields{QString::number(row.page), row.formName, oneLine(row.point)};
            for (const QString &c : cols)
                fields << oneLine(c);
            out << fields.join(u'\t') << '\n';
        }
    }
    return 0;
}

int loadLookup(TalvexBase &host, const CommandLine &line, QTextStream &out, QTextStream &err)
{
    if (line.arguments.size() != 2) {
        err << "usage: taxaudit load-lookup TABLE FILE.csv\n";
        return 2;
    }
    const int rows = LookupLoader::load(host.DBObj(), line.arguments.at(0), line.arguments.at(1));
    out << "Loaded " << rows << " rows into " << line.arguments.at(0) << '\n';
    return 0;
}

} // namespace

QString pdfTarget(const CommandLine &line, QTextStream &err)
{
    const QString target = line.value(QStringLiteral("--pdf"));
    if (target.isEmpty())
        err << CommandWords::GivePdf;
    return target;
}

QString oneLine(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case 0:
            out += QLatin1String("\\0");
            break;
        default:
            // Other control characters (ESC among them) would steer the terminal.
            if (c.unicode() < 0x20 || c.unicode() == 0x7f || (c.unicode() >= 0x80 && c.unicode() < 0xa0) ||
                c.unicode() == 0x2028 || c.unicode() == 0x2029)
                out += QStringLiteral("\\x{%1}").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

bool selectClientAndYear(TalvexBase &host, const CommandLine &line, QTextStream &err, YearUse use)
{
    const QString client = line.value(QStringLiteral("--client"));
    const QString year = line.value(QStringLiteral("--year"));
    if (client.isEmpty() || !ClauseTables::isValidYearKey(year)) {
        err << "Give the client code with --client and the year key (2026 for 2025-26) with --year.\n";
        return false;
    }
    host.selectClient(client);
    if (use == YearUse::Write) {
        host.selectYear(year);
    } else if (use == YearUse::Name) {
        host.setYear(year);
    } else if (!host.selectStoredYear(year)) {
        err << "Nothing is stored for the year " << year << ".\n";
        return false;
    }
    return true;
}

bool mayWrite(const QString &target, const CommandLine &line, QTextStream &err)
{
    const QString refused = OutputFile::refusal(target);
    if (!refused.isEmpty()) {
        err << refused << '\n' << CommandWords::NoFileWritten;
        return false;
    }
    if (QFileInfo::exists(target) && !line.has(CommandWords::Yes)) {
        err << QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath())
            << " exists; --yes replaces it.\n"
            << CommandWords::NoFileWritten;
        return false;
    }
    return true;
}

QString helpText()
{
    QString text = QStringLiteral(
        "taxaudit - the Talvex tax audit and transfer-pricing reports from the command line\n"
        "\n"
        "usage: taxaudit [--db ADDRESS] COMMAND [OPTION...] [ARGUMENT...]\n"
        "       taxaudit COMMAND --help\n"
        "       taxaudit --help | --version\n"
        "\n"
        "taxaudit prepares, prints, writes and reads the reports of the Talvex desktop program\n"
        "(Form 3CA/3CB-3CD and Form 3CEB) on the same database, without a window. A question the\n"
        "desktop program would ask is answered No unless --yes is given; what it would show goes\n"
        "to the standard error.\n"
        "\n"
        "Options:\n"
        "  --db ADDRESS                 sqlite:PATH or mysql://user:password@host:port/database;\n"
        "                               without it the setting Url in section [Database] of the\n"
        "                               settings file, else talvex.db in the documents folder\n"
        "  --help                       this text; after a command, that command's help\n"
        "  --version                    the program's version, as the e-filing files carry it\n"
        "\n"
        "Commands:\n");
    for (const Command &c : commands())
        text += QStringLiteral("  ") + (c.usage.isEmpty() ? c.name : c.usage) + u'\n';
    text += QStringLiteral(
        "\n"
        "Environment:\n"
        "  TALVEX_DOC_PATH              the documents folder (~/Documents/Talvex), which holds the\n"
        "                               embedded database talvex.db\n"
        "  TALVEX_INI                   the settings file (Talvex.ini in the documents folder)\n"
        "  TALVEX_EXE_PATH              the folder of schemas, look-up lists, catalogues and report\n"
        "                               templates (share/talvex of the installation)\n"
        "\n"
        "Exit status:\n"
        "  0                            done\n"
        "  1                            the work found a fault (an invalid file, a failed import)\n"
        "  2                            bad input: a wrong option, a missing file or client\n");
    return text;
}

bool laysOutPages(const CommandLine &line)
{
    static const QStringList pages{QStringLiteral("print"), QStringLiteral("to-pdf"), QStringLiteral("sign"),
                                   QStringLiteral("accounts")};
    return pages.contains(line.command) ||
           (line.command == QLatin1String("filing-status") && line.has(QStringLiteral("--pdf")));
}

const QList<Command> &commands()
{
    static const QList<Command> list{
        {QStringLiteral("clients"), QStringLiteral("clients                      list the clients"),
         listClients},
        {QStringLiteral("demo"),
         QStringLiteral("demo                         create the demo clients and reports"), createDemo},
        {QStringLiteral("rows"),
         QStringLiteral("rows --client C --year Y     print the clause rows of a report, tab-separated"),
         dumpRows},
        {QStringLiteral("load-lookup"),
         QStringLiteral("load-lookup TABLE FILE.csv   replace a look-up table from a CSV file"), loadLookup},
        {QStringLiteral("generate-json"),
         QStringLiteral(
             "generate-json --client C --year Y [--out FILE] [--envelope O|R] [--yes]\n"
             "                               write the e-filing JSON of a Form 3CA/3CB-3CD report"),
         EfilingCommands::generateJson},
        {QStringLiteral("validate"),
         QStringLiteral(
             "validate FILE [--schema SCHEMA]\n"
             "                               check an e-filing file against its schema (exit 0 valid,\n"
             "                               1 invalid, 2 unreadable), one finding a line"),
         EfilingCommands::validate},
        {QStringLiteral("validate-report"),
         QStringLiteral(
             "validate-report --client C --year Y [--form 3CEB]\n"
             "                               list every finding of a Form 3CA/3CB-3CD report (or of\n"
             "                               Form 3CEB), one a line, as the editor's findings window\n"
             "                               lists them before Generate (exit 1 with any)"),
         EfilingCommands::validateReport},
        {QStringLiteral("check"), QStringLiteral("check --client C --year Y    the same as validate-report"),
         EfilingCommands::validateReport},
        {QStringLiteral("import-json"),
         QStringLiteral(
             "import-json --client C --year Y FILE [--force] [--form-switch] [--yes]\n"
             "                               replace a report by an e-filing JSON file (remarks stay);\n"
             "                               --force takes a file of another PAN, --form-switch a\n"
             "                               file of the other form, turning the report into it"),
         ImportCommands::importJson},
        {QStringLiteral("bulk-import"),
         QStringLiteral("bulk-import FOLDER|FILE.zip [--yes]\n"
                        "                               import each return of a folder or zip file into the\n"
                        "                               client whose PAN it carries, one status line a file"),
         ImportCommands::bulkImport},
        {QStringLiteral("export-annexure"),
         QStringLiteral("export-annexure --client C --year Y --clause POINT --out FILE.xlsx [--yes]\n"
                        "                               write a clause grid's layout and rows to a workbook"),
         AnnexureCommands::exportAnnexure},
        {QStringLiteral("import-annexure"),
         QStringLiteral("import-annexure --client C --year Y --clause POINT FILE.xlsx|FILE.xls [--yes]\n"
                        "                               replace a clause grid's rows by those of a workbook"),
         AnnexureCommands::importAnnexure},
        {QStringLiteral("import-tds"),
         QStringLiteral(
             "import-tds --client C --year Y (--workbook FILE | --tds-db URL --tds-client CODE)\n"
             "      [--yes]                  bring the TDS lists (clauses 34 and 21(b)) in from a workbook\n"
             "                               or from the TDS product's database"),
         TdsCommands::importTds},
        {QStringLiteral("tds-demo"),
         QStringLiteral("tds-demo --tds-db URL --year Y\n"
                        "                               make a TDS product database with a demo client"),
         TdsCommands::tdsDemo},
        {QStringLiteral("tds-template"),
         QStringLiteral("tds-template [--client C --year Y] --out FILE.xlsx [--yes]\n"
                        "                               write the TDS workbook to fill for a client"),
         TdsCommands::tdsTemplate},
        {QStringLiteral("print"),
         QStringLiteral(
             "print --client C --year Y --pdf OUT [--yes] [--blank] [--itd-portal] [--nil-first-column]\n"
             "      [--depreciation] [--form 3CEB] [--template NAME]\n"
             "                               print the Form 3CA/3CB-3CD report (or the clause 18\n"
             "                               depreciation report, or Form 3CEB) into a PDF file;\n"
             "                               --template fills a Form 3CD template (a Print Options\n"
             "                               name, a file, or a file name without .rtf)"),
         {}},
        {QStringLiteral("filing-status"),
         QStringLiteral(
             "filing-status --year Y [--flag P|A|F] [--pdf OUT [--yes]]\n"
             "                               list the clients and where their reports stand on the\n"
             "                               portal (pending, for approval, filed), or print it"),
         FilingCommands::filingStatus},
        {QStringLiteral("record-filing"),
         QStringLiteral("record-filing --client C --year Y --status pending|approval|filed [--date D]\n"
                        "                               note where a client's report stands on the portal"),
         FilingCommands::recordFiling},
        {QStringLiteral("accounts"),
         QStringLiteral("accounts --client C --year Y --statement bs-horizontal|bs-vertical|bs-schvi|\n"
                        "      pl-horizontal|pl-vertical|pl-schvi --pdf OUT [--yes]\n"
                        "                               print the balance sheet or profit and loss account\n"
                        "                               of the client's accounts into a PDF file"),
         {}},
        {QStringLiteral("to-pdf"),
         QStringLiteral(
             "to-pdf FILE.docx|FILE.xlsx|FILE.ps [--out FILE.pdf] [--yes]\n"
             "                               turn a Word or Excel file into PDF through LibreOffice,\n"
             "                               a PostScript print file through Ghostscript"),
         {}},
        {QStringLiteral("sign"),
         QStringLiteral("sign PDF --cert NICKNAME [--pages last|all|1,3] [--nss DIR] [--password P]\n"
                        "                               sign a PDF in place, keeping NAME_before_sign.pdf"),
         {}},
        {QStringLiteral("carry"),
         QStringLiteral(
             "carry --client C --year Y --from previous|old-format|client:CODE|wizard|\n"
             "      wizard-previous|json:FILE [--form 3CEB] [--without-figures] [--yes]\n"
             "                               carry last year's report (from the database or its\n"
             "                               e-filing JSON), this year's older table or another\n"
             "                               client's report or the old wizard's answers into the\n"
             "                               report (--form 3CEB: the client's Form 3CEB)"),
         CarryTool::carry},
        {QStringLiteral("fill-default"),
         QStringLiteral("fill-default --client C --year Y [--form 3CEB]\n"
                        "                               answer every unanswered clause with its default"),
         CarryTool::fillDefault},
        {QStringLiteral("generate-xml"),
         QStringLiteral("generate-xml --client C --year Y [--out FILE] [--yes]\n"
                        "                               write and check the e-filing XML of a Form 3CEB"),
         Xml3cebCommands::generateXml},
        {QStringLiteral("import-xml"),
         QStringLiteral(
             "import-xml --client C --year Y FILE [--force] [--yes]\n"
             "                               replace a Form 3CEB by an e-filing XML file; --force\n"
             "                               takes a file of another PAN"),
         Xml3cebCommands::importXml},
        {QStringLiteral("snapshots"),
         QStringLiteral(
             "snapshots --client C --year Y\n"
             "                               list the copies of the report kept before each change\n"
             "                               that replaced its rows, newest first"),
         SnapshotCommands::list},
        {QStringLiteral("restore"),
         QStringLiteral("restore --client C --year Y --snapshot N [--yes]\n"
                        "                               put a snapshot back in place of the report (itself\n"
                        "                               kept first, so the restore can be undone)"),
         SnapshotCommands::restore},
    };
    return list;
}
