/*
 * Two windows, one for posting vouchers to GL and one for unposting them, share a base that holds
 * the ranges, the notices and the buttons. Each derived constructor hands the base a caption, a
 * verb and control names, then calls arrangeWith() from its own body to lay everything out.
 */
#pragma once

#include "ruzol/windows/period_end.h"

namespace kestrova::ruzol {

/// The ranges of transactions that are posted or unposted in one run.
struct BatchWindow : ProcessWindow {
    // The same three controls are named differently in the two uses: ?STRING1 is the purpose line
    // when posting, but the period prompt when unposting.
    struct UseNames {
        std::string purpose, periodPrompt, advice;
    };

    Label purpose;
    Display period;
    Label advice;
    Local<Entry, Date> fromDate{"?FROMDATE", "From Date:", "@d6-", {.promptName = "?PROMPT1"}};
    Local<Entry, Date> toDate{"?TODATE", "To Date:", "@d6-"};
    Local<Drop> fromType{"?FROMTRTYPE", "From Type:", "@s5", {.width = 10}};
    Local<Drop> toType{"?TOTRTYPE", "To Type:", "@s5", {.width = 10}};
    Local<Drop> fromEntity{"?FROMENTITY", "From Entity:", "@s10", {.promptName = "?PROMPT8"}};
    Local<Drop> toEntity{"?TOENTITY", "To Entity:", "@s10", {.promptName = "?PROMPT9"}};
    Local<Entry> fromNo{"?FROMNO", "From No:", "@s15", {.promptName = "?PROMPT5"}};
    Local<Entry> toNo{"?TONO", "To No:", "@s15", {.promptName = "?PROMPT6"}};
    Label progress{"?MESSAGE_STR", "Backend processing.....please wait!", {.hidden = true}};
    Button ok{"?OK", "OK"};

protected:
    // The verb is put into the sentence as it stands: "post" gives "This procedure will post every
    // voucher in the following accounting period:".
    BatchWindow(std::string caption, const std::string& verb, const UseNames& names)
        : ProcessWindow(std::move(caption)),
          purpose(names.purpose, "This procedure will " + verb + " every voucher in the following accounting period:"),
          period(GLO.CURRENTPERIOD, "Period", "@n-6", {.promptName = names.periodPrompt}),
          advice(names.advice, "Advise other users to refrain from accessing this period's vouchers") {}

    // Kept out of the constructor because a derived window's fields, such as batch, do not exist
    // until the base has been built.
    void arrangeWith(const std::vector<Item>& furtherFields) {
        arrange(column(purpose, form(period), advice,
                       form(fromDate, toDate, fromType, toType, fromEntity, toEntity, fromNo, toNo, furtherFields),
                       progress, buttons(ok, cancel)));
    }
};

struct BatchPostWindow : BatchWindow {
    Local<Drop> batch{"?BATCHDESC", "Destination Batch ID:", "@s50", {.promptName = "?BATCH:PROMPT", .width = 40}};

    BatchPostWindow() : BatchWindow("FA Post to GL", "post", {"?STRING1", "?STRING2", "?STRING4"}) {
        arrangeWith({batch});
    }
};

struct BatchUnpostWindow : BatchWindow {
    BatchUnpostWindow() : BatchWindow("FA Unpost from GL", "unpost", {"?PROMPT7", "?STRING1", "?STRING3"}) {
        arrangeWith({});
    }
};

} // namespace kestrova::ruzol
