/*
 * Previews transactions and value lists as reports and checks their text, their parameters and the
 * count of prints. A preview stays open until the user replies, and only the reply "printed" to a
 * transaction's preview raises Printed in FA_Trans. Tests use the installed reports unless they
 * call useReport, which puts one text behind every button. That has to happen before the preview
 * opens, since the folder is read at that moment.
 */
#include "ruzol/shared/print_report.h"

#include "support/scratch_folder.h"
#include "support/window_test.h"
#include "wemba/report_engine.h"

namespace kestrova::test {
namespace {

struct Printing : WindowTest {
    /// Opens the preview of the addition with that reference.
    void previewAddition(User& who, const std::string& reference) {
        // The report folder and the transaction are set inside the opened procedure, so each
        // user's preview gets its own, also when two are open together.
        who.open([this, reference] {
            REPORTENGINE.Folder = folder;
            FAT.TrManualRef = reference;
            FAT.FetchBy({FAT.TrManualRef});
            PrintTransaction("7000001", "FA Addition");
        });
    }

    /// Makes the text the report of every button.
    void useReport(const std::string& text) {
        scratch.write("own.html", text);
        folder = scratch.path;
        // The folder alone is not enough: the buttons find their report by the file name in this
        // table, so both are changed.
        database.execute("update KV_PrintButtonReportFile set ReportFile = 'own.html'");
    }

    std::vector<std::string> printed() {
        // Rows without a print are left out, so an empty result means that nothing was counted.
        // Otherwise a row reads like "Invoice 7731|2".
        return database.rows("select TrManualRef, Printed from FA_Trans where Printed > 0");
    }

    ScratchFolder scratch;
    std::filesystem::path folder = report::installedFolder();
};

TEST_F(Printing, CountsOnlyWhatWasReallyPrintedAndAlsoInAClosedPeriod) {
    previewAddition(user, "Invoice 7731");
    EXPECT_TRUE(user.screen().document->mayPrint);
    user.reply("");
    EXPECT_THAT(printed(), IsEmpty());

    // The first pass prints an original, without REPRINT, and raises the count from 0 to 1. The
    // second finds that count, shows REPRINT and raises it to 2.
    for (const bool again : {false, true}) {
        previewAddition(user, "Invoice 7731");
        EXPECT_EQ(user.screen().document->html.find("REPRINT") != std::string::npos, again);
        user.reply("printed");
    }
    EXPECT_THAT(printed(), ElementsAre("Invoice 7731|2"));
}

TEST_F(Printing, AVoidTransactionCanOnlyBeLookedAt) {
    previewAddition(user, "Order withdrawn");
    EXPECT_FALSE(user.screen().document->mayPrint);
    EXPECT_THAT(user.screen().document->html, HasSubstr("VOID"));
}

TEST_F(Printing, TwoPreviewsAtOnceKeepToTheirOwnTransactions) {
    User other;
    previewAddition(user, "Invoice 7731");
    previewAddition(other, "Invoice 7802");
    EXPECT_THAT(other.screen().document->html, HasSubstr("IT0006"));
    // The first user replies although the other preview was opened later. The count must go to
    // Invoice 7731 and leave Invoice 7802 alone.
    user.reply("printed");
    EXPECT_THAT(printed(), ElementsAre("Invoice 7731|1"));
}

TEST_F(Printing, ParameterRowsActByTheirKindAndType) {
    struct Case {
        // A row with three inputs and one result expects the same text in both kinds of report.
        // The default copies forTransaction, so that member has to be declared first.
        std::string type, kind, value, forTransaction, forValueList = forTransaction;
    };
    // Kind S looks up a named value, U takes the text as it stands and E evaluates it: "1 + 1"
    // stays "1 + 1" under U, while 738000 + 1 under E becomes the day after 2021-07-29. Type Date
    // turns a day number into a date. An unknown name or kind leaves the parameter as it was,
    // hence "earlier". Without a type, '007' becomes 7 for a transaction but stays 007 for a value
    // list.
    const std::vector<Case> cases{
        {"", "S", "CurrentSite", GLO.CURRENTSITEID},
        {"", "S", "CurrentLogin", "ADMIN"},
        {"", "S", "CurrentEntity", GLO.CURRENTENTITYID},
        {"", "S", "CurrentPeriod", "2"},
        {"", "S", "StartDate", database.value("select StartDate from KVPeriod where PeriodID = 2")},
        {"", "S", "EndDate", database.value("select EndDate from KVPeriod where PeriodID = 2")},
        {"", "S", "Period", "earlier"},
        {"", "X", "1", "earlier"},
        {"Date", "U", "738000", "2021-07-29"},
        {"", "U", "1 + 1", "1 + 1"},
        {"Date", "E", "738000 + 1", "2021-07-30"},
        {"String", "E", "GLO:CCY1 & 1", "USD1"},
        {"", "E", "'007'", "7", "007"},
        {"String", "E", "GLO:DSN", ""},
    };
    // The report is nothing but its parameter, so the whole html can be compared. Seeing "default"
    // would mean that no value arrived.
    useReport(R"(<parameter name="P">default</parameter>{{P}})");
    GLO.CURRENTPERIOD = 2;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.value);
        database.execute("delete from KV_PrintButtonParameter");
        // The row under test has sequence 2 and so overrides "earlier", which has sequence 1
        // although it is inserted after it. The third row belongs to another button and must not
        // show up.
        database.connection().execute("insert into KV_PrintButtonParameter values ('7000001', 2, 'P', $1, $2, $3),"
                                      "('7000001', 1, 'P', '', 'U', 'earlier'), ('7000002', 3, 'P', '', 'U', 'other')",
                                      {row.type, row.kind, row.value});
        previewAddition(user, "Invoice 7731");
        EXPECT_EQ(user.screen().document->html, row.forTransaction);
        user.open([this] {
            REPORTENGINE.Folder = folder;
            PrintValueList("7000001", "Values");
        });
        EXPECT_EQ(user.screen().document->html, row.forValueList);
    }
}

TEST_F(Printing, AReportThatDoesNotLoadShowsNothingAndOneThatFailsSaysWhy) {
    // The template cannot be parsed, so the procedure ends at once, with neither a message nor a
    // document.
    useReport("{{#unclosed}}");
    previewAddition(user, "Invoice 7731");
    EXPECT_TRUE(user.finished());
    EXPECT_FALSE(user.screen().document);

    // This one loads, and fails only when its query runs. The database's message is then shown
    // under the caption given to PrintTransaction.
    useReport(R"(<query name="rows">select 1 / 0</query>)");
    previewAddition(user, "Invoice 7731");
    EXPECT_EQ(user.answer(), (Box{"The report cannot be shown.|division by zero", "FA Addition", IconError}));
    EXPECT_FALSE(user.screen().document);
}

TEST_F(Printing, AValueListPrintsAllItsValuesAndNoTransaction) {
    user.open(TFAHEADER2, RequestSelect);
    user.press("?PRINT");
    EXPECT_EQ(user.screen().document->title, "Master GL Header Extra Field 2");
    EXPECT_THAT(user.screen().document->html, HasSubstr("State grant"));
    // The same reply that counts a print for a transaction must leave FA_Trans untouched here.
    user.reply("printed");
    EXPECT_THAT(printed(), IsEmpty());
}

} // namespace
} // namespace kestrova::test
