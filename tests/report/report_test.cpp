/*
 * Writes small report files into a scratch folder, loads them and renders them against a database
 * of the test's own. What is checked is the finished HTML, or the error by its type and a part of
 * its message. Mistakes in the text and in its includes have to show on loading, before any
 * database is involved, while a query that writes fails only on rendering.
 */
#include "report/report.h"

#include "support/scratch_folder.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace kestrova::test {
namespace {

using report::Report;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Reports : testing::Test {
    // The reports' folder lies one level below the scratch folder, which leaves room for files
    // outside it that a report must not reach.
    Report load(const std::string& text) const {
        folder.write("reports/a.html", text);
        return {folder.path / "reports", "a.html"};
    }

    ScratchFolder folder;
    TestDatabase database{Contents::Nothing};
};

// A parameter's name may hold any letter, those at the ends of the alphabet too.
TEST_F(Reports, BindParametersAndShowDataAsPlainText) {
    // Neither the cast's "::text", the quoted ':Typed' nor the :Unknown in the comment is a
    // parameter, and the apostrophe in "it's" opens no string. The amount is 7 + 1233.505 =
    // 1240.505, shown as 1,240.51.
    Report report = load(R"(<parameter name="Typed"></parameter><parameter name="Kept_AZaz">7</parameter>)"
                         R"(<query name="rows">select :Typed::text as typed, ':Typed' as quoted, -- it's :Unknown
                              :Kept_AZaz + 1233.505 as amount, null as nothing</query>)"
                         "{{#rows}}{{typed}}|{{{typed}}}|{{quoted}}|{{amount @n-21.2}}|{{^nothing}}none{{/nothing}}"
                         "{{/rows}}");
    report.set("Typed", "'; <b>{{Kept_AZaz}}\n&");
    const std::string escaped = "&apos;; &lt;b&gt;{{Kept_AZaz}}<br>&amp;";
    EXPECT_EQ(report.render(database.connection()), escaped + "|" + escaped + "|:Typed|1,240.51|none");
}

TEST_F(Reports, TakeInTheFilesTheyInclude) {
    // The inner include names its file from the reports' folder, not from the folder of head.html.
    folder.write("reports/shared/head.html", "<h1>{{> shared/title.html}}</h1>");
    folder.write("reports/shared/title.html", "Voucher");
    EXPECT_EQ(load("{{> shared/head.html}}<p>{{>shared/title.html }}</p>").render(database.connection()),
              "<h1>Voucher</h1><p>Voucher</p>");
}

TEST_F(Reports, CannotWrite) {
    database.execute("create table public.books as select 1 as amount");
    // "returning" makes the delete yield rows as a select would, so it is refused for writing and
    // not for a lack of rows.
    const Report report = load(R"(<query name="rows">delete from public.books returning amount</query>)");
    EXPECT_THAT([&] { report.render(database.connection()); }, ThrowsMessage<sql::Error>(HasSubstr("read-only")));
    EXPECT_EQ(database.value("select amount from public.books"), "1");
}

TEST_F(Reports, ThatAreWronglyWrittenOrLeaveTheirFolderDoNotLoad) {
    // The file exists, so the first three cases fail for their path and not because nothing is
    // there.
    folder.write("secret.html", "secret");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{{> ../secret.html}}", "names no file"},
        {"{{> shared/../../secret.html}}", "names no file"},
        {"{{> " + (folder.path / "secret.html").string() + "}}", "names no file"},
        {"{{> missing.html}}", "cannot be read"},
        {"{{> .}}", "cannot be read"},
        {"{{> a.html}}", "includes itself"},
        {"{{#rows}}", "Unclosed section"},
        {R"(<query name="a">select 1 <query name="b">select 2</query>)", "not closed"},
        {R"(<query name="rows">select :Misspelt</query>)", ":Misspelt"},
    };
    for (const auto& wrong : cases)
        EXPECT_THAT([&] { load(wrong.first); }, ThrowsMessage<report::Error>(HasSubstr(wrong.second))) << wrong.first;
}

} // namespace
} // namespace kestrova::test
