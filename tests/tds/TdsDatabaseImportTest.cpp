#include "TdsTestDatabase.h"

#include "commands/TdsImportCommand.h"
#include "host/DemoAddressCodes.h"
#include "model/ClauseGridModel.h"
#include "model/ReportModel.h"
#include "spreadsheet/AnnexureClause.h"
#include "store/Database.h"
#include "tds/TdsDbImport.h"
#include "tds/TdsDemo.h"
#include "tds/TdsSettings.h"

#include <QFile>

class TdsDatabaseImportTest : public TdsDatabaseTest
{
protected:
    void SetUp() override
    {
        TdsDatabaseTest::SetUp();
        if (!IsSkipped())
            source = TdsSource::open(tds->url());
    }
    void TearDown() override
    {
        source.reset();
        TdsDatabaseTest::TearDown();
    }
    TdsClient client(const QString &code)
    {
        for (const TdsClient &c : source->clients())
            if (c.code == code)
                return c;
        return {};
    }
    TdsLists::Options options()
    {
        const QString year = env->host().assessmentYearText();
        return {year, TdsDbImport::returnDueDate(*source, year)};
    }
    bool import(const QList<TdsClient> &clients, const TdsLists::Progress &progress = everyStep)
    {
        auto report = ReportModel::load();
        return TdsImportCommand::fromDatabase(*report, *source, clients, options(), file("annex"), progress)
            .imported;
    }
    QList<QStringList> rowsOf(const QString &point)
    {
        auto report = ReportModel::load();
        const AnnexureClause clause = *AnnexureClause::find(point);
        ClauseGridModel grid(*report, clause.page, point);
        QList<QStringList> rows;
        for (int r = 0; r < grid.rowCount(); ++r)
            rows << grid.rowCells(r);
        return rows;
    }
    QStringList rowOf(const QString &point, int column, const QString &value)
    {
        for (const QStringList &row : rowsOf(point))
            if (row.value(column) == value)
                return row;
        return {};
    }
    static bool everyStep(const QString &, int, int) { return true; }

    std::unique_ptr<TdsSource> source;
};
TALVEX_BOTH_ENGINES(TdsDatabaseImportTest);

TEST_P(TdsDatabaseImportTest, TheDemoClientsListsComeInSplitByRateWithTheStatementsDueDates)
{
    const TdsClient demo = client(TdsDemo::kClientCode);
    ASSERT_EQ(demo.pan, env->host().vAsPAN());
    EXPECT_EQ(options().returnDueDate, "31/10/2026");

    env->prompt().queue(PromptAnswer::Yes); // delete the existing details
    ASSERT_TRUE(import({demo}));
    EXPECT_EQ(env->prompt().lastText(), "Import Successfully !");

    // A lower-deduction certificate's payment is at less than the specified rate; 24,691 on
    // 12,34,567 is 1.99999 per cent, which to four decimals is the specified 2 per cent.
    EXPECT_EQ(rowOf("34a", 1, "194J"),
              (QStringList{"MUMS12345A", "194J", "Fees for professional or technical services", "250000.00",
                           "250000.00", "200000.00", "20000.00", "50000.00", "1000.00", "0.00"}));
    EXPECT_EQ(rowOf("34a", 1, "194H").mid(5, 4), (QStringList{"1234567.00", "24691.00", "0.00", "0.00"}));
    // A transporter's payment is paid but not liable to deduction.
    EXPECT_EQ(rowOf("34a", 1, "194C").mid(3, 3), (QStringList{"230000.00", "150000.00", "150000.00"}));
    EXPECT_EQ(rowOf("34a", 1, "195").at(9), "8000.00");
    EXPECT_EQ(rowsOf("34a").size(), 5);

    // Due dates from the product's table, the revised one where it gives one; a statement
    // in process is not a filed one.
    const QList<QStringList> statements = rowsOf("34b");
    ASSERT_EQ(statements.size(), 5);
    EXPECT_EQ(statements.at(0).mid(1, 3), (QStringList{"26Q", "31/07/2025", "28/07/2025"}));
    EXPECT_EQ(statements.at(1).mid(1, 3), (QStringList{"27Q", "31/07/2025", "05/08/2025"}));
    EXPECT_EQ(statements.at(2).mid(1, 3), (QStringList{"26Q", "15/11/2025", "10/11/2025"}));
    EXPECT_EQ(statements.at(4).mid(1, 3), (QStringList{"26Q", "31/05/2026", ""}));

    // Deposited in the month after next: one and a half per cent for two months.
    EXPECT_EQ(rowsOf("34c"), (QList<QStringList>{{"MUMS12345A", "180.00", "180.00", "20/07/2025"}}));

    // Tax deducted and never deposited: the non-resident's payment without a well-formed PAN,
    // the resident's with the state as the state list writes it.
    const QList<QStringList> nonResidents = rowsOf("21bib");
    ASSERT_EQ(nonResidents.size(), 1);
    EXPECT_EQ(nonResidents.first().at(3), "Ocean Freight Pte Ltd");
    EXPECT_EQ(nonResidents.first().at(4), "");
    const QList<QStringList> residents = rowsOf("21biib");
    ASSERT_EQ(residents.size(), 1);
    EXPECT_EQ(residents.first().mid(0, 5),
              (QStringList{"15/03/2026", "120000.00", "Rent", "Lakshmi Narayan", "ACLPN9876E"}));
    EXPECT_EQ(residents.first().at(13), "Tamil Nadu");

    for (const char *point : {"34a", "34b", "34c", "21bib", "21biib"})
        EXPECT_TRUE(QFile::exists(file(QStringLiteral("annex/") + point))) << point;
}

TEST_P(TdsDatabaseImportTest, ACancelledRunOrAnotherClientsPanChangesNothing)
{
    const QList<QStringList> before = rowsOf("34a");
    int calls = 0;
    const auto cancelAtStepTwo = [&](const QString &caption, int, int) {
        ++calls;
        return !caption.contains("[Step 2 of 4 - ");
    };
    EXPECT_FALSE(import({client(TdsDemo::kClientCode)}, cancelAtStepTwo));
    EXPECT_GT(calls, 1);
    EXPECT_EQ(rowsOf("34a"), before);
    EXPECT_FALSE(QFile::exists(file("annex/34a")));

    const TdsClient other = client(TdsDemo::kOtherClientCode);
    env->prompt().queue(PromptAnswer::No);
    EXPECT_FALSE(TdsImportCommand::confirmClients({other}, env->host().vAsPAN()));
    EXPECT_EQ(
        env->prompt().lastText(),
        QString("Selected client's PAN [AAAPM1234C] does not match with [%1]\nDo you still want to Import "
                "from selected client?")
            .arg(env->host().vAsPAN()));

    EXPECT_FALSE(TdsImportCommand::confirmClients({}, env->host().vAsPAN()));
    EXPECT_EQ(env->prompt().lastText(), "Please select atleast one Client.");
    TdsClient hostile = other;
    hostile.code = "T1; DROP TABLE Main_Info";
    env->prompt().queue(PromptAnswer::Yes);
    EXPECT_FALSE(TdsImportCommand::confirmClients({hostile}, other.pan));

    // The other client has nothing for the year.
    env->prompt().queue(PromptAnswer::Yes); // PAN
    env->prompt().queue(PromptAnswer::Yes); // several clients
    EXPECT_TRUE(
        TdsImportCommand::confirmClients({client(TdsDemo::kClientCode), other}, env->host().vAsPAN()));
    EXPECT_FALSE(import({other}));
    EXPECT_EQ(env->prompt().lastText(), "No Record !");
    EXPECT_EQ(rowsOf("34a"), before);
}

TEST_P(TdsDatabaseImportTest, TaxauditImportsFromTheDatabaseAndRefusesAnUnknownClient)
{
    const QString url = tds->url().toString();
    ToolRun unknown = taxaudit({"import-tds", "--client", "C001", "--year", "2026", "--tds-db", url,
                                "--tds-client", "T999", "--yes"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err.trimmed(), "There is no client [T999] in the TDS database.");

    ToolRun unreachable =
        taxaudit({"import-tds", "--client", "C001", "--year", "2026", "--tds-db",
                  "sqlite:" + file("missing/none/tds.db"), "--tds-client", "T001", "--yes"});
    EXPECT_EQ(unreachable.status, 1);
    EXPECT_TRUE(unreachable.err.startsWith("Error connecting to TDS Database:"))
        << unreachable.err.toStdString();

    ToolRun run = taxaudit({"import-tds", "--client", "C001", "--year", "2026", "--tds-db", url,
                            "--tds-client", "T001", "--yes"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.trimmed(), "T001\tSharma Textiles Private Limited\tImported");
    EXPECT_EQ(rowOf("34a", 1, "194J").at(7), "50000.00");
}

// The demo report with 21(b)(i)(B) and 21(b)(ii)(B) ticked not applicable and 34(c) answered
// No, as a report whose TDS details were never entered stands.
TEST_P(TdsDatabaseImportTest, TheImportAnswersTheClausesItFillsSoTheFileCarriesThem)
{
    {
        auto report = ReportModel::load();
        for (const char *na : {"NA21bib", "NA21biib"})
            report->setRows(9, na, {{"1"}});
        report->setRows(9, "21bib", {});
        report->setRows(9, "21biib", {});
        report->setRows(17, "Opt34c", {{"No"}});
        report->setRows(17, "34c", {{"Nil", "Nil", "Nil", "Nil"}});
        report->savePage(9);
        report->savePage(17);
    }
    const QString url = tds->url().toString();
    ToolRun run = taxaudit({"import-tds", "--client", "C001", "--year", "2026", "--tds-db", url,
                            "--tds-client", "T001", "--yes"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();

    auto report = ReportModel::load();
    EXPECT_EQ(report->value(9, "NA21bib"), "0");
    EXPECT_EQ(report->value(9, "NA21biib"), "0");
    EXPECT_EQ(report->value(17, "Opt34c"), "Yes");
    EXPECT_EQ(rowsOf("34c"), (QList<QStringList>{{"MUMS12345A", "180.00", "180.00", "20/07/2025"}}));

    // The TDS product keeps no department address codes: the accountant types the payees'.
    DemoData::enterAddressCodes(env->host().DBObj(), "C001", "2026");
    ToolRun written =
        taxaudit({"generate-json", "--client", "C001", "--year", "2026", "--out", file("c001.json")});
    ASSERT_EQ(written.status, 0) << written.err.toStdString();
    QFile json(file("c001.json"));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    const nlohmann::json doc = nlohmann::json::parse(json.readAll().toStdString());
    const nlohmann::json &form = doc["FORM3CA"]["F3CA"];
    EXPECT_EQ(form["Form3cdFlags"]["Sec201_1A_206_C7"], "Y");
    EXPECT_EQ(form["Form3cdAmtInadm40A1Info"]["Form3cdAmtInadm40A1"][0]["NameOfPayee"],
              "Ocean Freight Pte Ltd");
    EXPECT_EQ(form["Form3cdAmtInadm40A3Info"]["Form3cdAmtInadm40A3"][0]["NameOfPayee"], "Lakshmi Narayan");

    ToolRun valid = taxaudit({"validate", file("c001.json")});
    EXPECT_EQ(valid.status, 0) << valid.out.toStdString() << valid.err.toStdString();
}

// The product records later due dates for the deductors of a state hit by floods, under the
// state's old or new name in any spelling.
TEST_P(TdsDatabaseImportTest, ADeductorInAStateWithExtendedDueDatesGetsThem)
{
    const TdsClient demo = client(TdsDemo::kClientCode);
    EXPECT_EQ(source->dueDate(options().assessmentYear, "TDS", 3, demo.state), "31/01/2026");
    EXPECT_EQ(source->dueDate(options().assessmentYear, "TDS", 3, "Tamil Nadu"), "28/02/2026");
    EXPECT_EQ(source->dueDate(options().assessmentYear, "TDS", 3, "ODISHA"), "15/02/2026");
    EXPECT_EQ(source->dueDate(options().assessmentYear, "TDS", 2, "Tamil Nadu"), "15/11/2025");

    // Without a TAN office of its own the client's state decides.
    source->database().Execute("DELETE FROM Main_Info1 WHERE Code_No=?", {TdsDemo::kClientCode});
    source->database().Execute("UPDATE Main_Info SET State=? WHERE Code_No=?",
                               {"TAMIL NADU", TdsDemo::kClientCode});
    env->prompt().queue(PromptAnswer::Yes); // delete the existing details
    ASSERT_TRUE(import({client(TdsDemo::kClientCode)}));
    const QList<QStringList> statements = rowsOf("34b");
    ASSERT_EQ(statements.size(), 5);
    EXPECT_EQ(statements.at(3).mid(1, 3), (QStringList{"27Q", "28/02/2026", "20/01/2026"}));
}

// The product records periods in which deposits of tax falling due were due later, for
// every deductor or for those of a state; the office of the TAN (Main_Info1) decides the state.
TEST_P(TdsDatabaseImportTest, DepositsFallingDueInAnExtendedPeriodAreDueLater)
{
    const QString year = options().assessmentYear;
    EXPECT_EQ(source->depositDueDate(year, QDate(2025, 6, 7)), QDate(2025, 6, 30));
    EXPECT_EQ(source->depositDueDate(year, QDate(2025, 7, 7)), QDate(2025, 7, 7));
    EXPECT_EQ(source->depositDueDate(year, QDate(2026, 1, 7), "Tamil Nadu"), QDate(2026, 1, 31));
    EXPECT_EQ(source->depositDueDate(year, QDate(2026, 1, 7), "MAHARASHTRA"), QDate(2026, 1, 7));

    const TdsClient demo = client(TdsDemo::kClientCode);
    EXPECT_EQ(demo.deductorState(), "MAHARASHTRA");
    source->database().Execute("UPDATE Main_Info1 SET State=? WHERE Code_No=?",
                               {"TAMILNADU", TdsDemo::kClientCode});
    EXPECT_EQ(client(TdsDemo::kClientCode).deductorState(), "TAMILNADU");
    EXPECT_EQ(client(TdsDemo::kClientCode).state, "MAHARASHTRA");

    // A period from 14 May to the end of the year reaching the July deposit the demo client
    // made late: its interest is no longer payable, what it paid stays.
    source->database().Execute(
        "INSERT INTO DueDT_Master (AssYear, StatC, FormType, DueDt, RevDueDt, State, FromDt, ToDt) "
        "VALUES (?, 0, 'CHALLAN', '31/03/2026', '31/07/2025', '', '14/05/2025', '31/03/2026')",
        {year});
    env->prompt().queue(PromptAnswer::Yes); // delete the existing details
    ASSERT_TRUE(import({client(TdsDemo::kClientCode)}));
    EXPECT_EQ(rowsOf("34c"), (QList<QStringList>{{"MUMS12345A", "0.00", "180.00", "20/07/2025"}}));
    // The statement of the third quarter follows the office's state too.
    EXPECT_EQ(rowsOf("34b").at(3).mid(1, 2), (QStringList{"27Q", "28/02/2026"}));
}

// An individual whose accounts were not audited the year before (GenInfo_MiscInf, Opt44AA)
// need not deduct on contractors' or professionals' payments; a company always must.
TEST_P(TdsDatabaseImportTest, AnIndividualNotAuditedBeforeNeedNotDeductUnderSomeSections)
{
    const QString year = options().assessmentYear;
    EXPECT_EQ(source->auditedBefore(client(TdsDemo::kClientCode), year), true);
    EXPECT_EQ(source->auditedBefore(client(TdsDemo::kOtherClientCode), year), false);
    EXPECT_EQ(source->auditedBefore(client(TdsDemo::kClientCode), "2001-02"), std::nullopt);

    source->database().Execute("UPDATE GenInfo_MiscInf SET Opt44AA='N' WHERE Code_No=?",
                               {TdsDemo::kClientCode});
    env->prompt().queue(PromptAnswer::Yes);
    ASSERT_TRUE(import({client(TdsDemo::kClientCode)}));
    EXPECT_EQ(rowOf("34a", 1, "194J").mid(3, 2), (QStringList{"250000.00", "250000.00"}));

    source->database().Execute("UPDATE Main_Info SET Status1='Individual' WHERE Code_No=?",
                               {TdsDemo::kClientCode});
    env->prompt().queue(PromptAnswer::Yes);
    ASSERT_TRUE(import({client(TdsDemo::kClientCode)}));
    EXPECT_EQ(rowOf("34a", 1, "194J").mid(3, 2), (QStringList{"250000.00", "0.00"}));
    EXPECT_EQ(rowOf("34a", 1, "195").mid(3, 2), (QStringList{"140000.00", "140000.00"}));
}

// IntCalcSetup: the client's own setting before the one for all clients.
TEST_P(TdsDatabaseImportTest, TheProductsInterestSettingCountsTheMonths)
{
    const TdsClient demo = client(TdsDemo::kClientCode);
    EXPECT_EQ(source->interestMonths(demo), TdsInterestMonths::Calendar);
    source->database().Execute("UPDATE IntCalcSetup SET Opts='2'");
    EXPECT_EQ(source->interestMonths(demo), TdsInterestMonths::FromTheDay);
    source->database().Execute("INSERT INTO IntCalcSetup (Code_No, Opts) VALUES (?, '1')",
                               {TdsDemo::kClientCode});
    EXPECT_EQ(source->interestMonths(demo), TdsInterestMonths::Calendar);
    EXPECT_EQ(source->interestMonths(client(TdsDemo::kOtherClientCode)), TdsInterestMonths::FromTheDay);
}

TEST(TdsSettings, TheProductsRegistryAndMySqlValuesMakeTheAddress)
{
    TestHost env(TestEngine::SQLite, false);
    TalvexBase &host = env.host();
    host.SaveSettingINI(TdsSettings::kRegistryKey, "MySqlVer", "8.0");
    host.SaveSettingINI(TdsSettings::kRegistryKey, "ThinClient", "1");
    host.SaveSettingINI(TdsSettings::kRegistryKey, "Server", "tds-server");
    host.SaveSettingINI(TdsSettings::kRegistryKey, "Database", "kestrova_tds");
    host.SaveSettingINI("MySql", "UID_80", "tdsuser");
    host.SaveSettingINI("MySql", "PWD_80", "s3cret");
    host.SaveSettingINI("MySql", "Port_80", "3307");
    EXPECT_EQ(TdsSettings::connection(host).toString(),
              "mysql://tdsuser:s3cret@tds-server:3307/kestrova_tds");

    host.SaveSettingINI(TdsSettings::kRegistryKey, "ThinClient", "0");
    EXPECT_EQ(TdsSettings::connection(host).host, "localhost");

    host.SaveSettingINI(TdsSettings::kRegistryKey, "Database", "sqlite:/data/tds.db");
    EXPECT_EQ(TdsSettings::connection(host).toString(), "sqlite:/data/tds.db");
}

TEST(TdsDueDate, TheCorrectedDueDateMustBeADate)
{
    EXPECT_EQ(TdsDbImport::dueDateRefusal("31/10/2026"), "");
    EXPECT_EQ(TdsDbImport::dueDateRefusal("31/10/26"), "Please specify valid 'Due Date' !");
    EXPECT_EQ(TdsDbImport::dueDateRefusal("__/__/____"), "Please specify valid 'Due Date' !");
    EXPECT_EQ(TdsDbImport::dueDateRefusal("31/11/2026"), "Invalid 'Due Date' !");
}

TEST(TdsInterest, LateDeductionAndLateDepositEachCostTheirRate)
{
    // Deducted a month after payment (two months or parts), deposited in time.
    EXPECT_EQ(TdsLists::interestPayable("20/04/2025", "20/05/2025", "07/06/2025", 1000), 20);
    // March's tax is in time on 30 April, late on 1 May.
    EXPECT_EQ(TdsLists::interestPayable("31/03/2026", "31/03/2026", "30/04/2026", 1000), 0);
    EXPECT_EQ(TdsLists::interestPayable("31/03/2026", "31/03/2026", "01/05/2026", 1000), 45);
    // A month from the day: 20 April to 19 May is one month, by the calendar two.
    EXPECT_EQ(TdsLists::interestPayable("20/04/2025", "19/05/2025", "07/06/2025", 1000), 20);
    EXPECT_EQ(TdsLists::interestPayable("20/04/2025", "19/05/2025", "07/06/2025", 1000,
                                        TdsInterestMonths::FromTheDay),
              10);
    // A deposit whose due date was extended is in time up to the extended date.
    const auto extended = [](const QDate &due) { return due.addDays(20); };
    EXPECT_EQ(TdsLists::interestPayable("31/03/2026", "31/03/2026", "15/05/2026", 1000,
                                        TdsInterestMonths::Calendar, extended),
              0);
    EXPECT_TRUE(TdsLists::atSpecifiedRate(1234567, 24691, 2));
    EXPECT_FALSE(TdsLists::atSpecifiedRate(123457, 2469, 2));
}
