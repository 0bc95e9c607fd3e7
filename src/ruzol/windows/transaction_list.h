/*
 * Declares the list window for transactions and the small window that asks for a batch when
 * posting.
 */
#pragma once

#include "ruzol/transactions/kinds.h"
#include "ruzol/windows/list_window.h"

namespace kestrova::ruzol {

struct TransactionListWindow : ListWindow {
    explicit TransactionListWindow(const TransactionKind& kind);

    Sheet sheet;
    Tab generalTab;
    // Exists for every kind, but is placed in the sheet only when the kind has a system tab.
    Tab systemTab{"?SYSTEM:TAB", "&System Generated"};
    Group reprintGroup{"?GROUPREPRINT"};
    Button voidButton{"?VOID", "&Void"};
    Button post{"?POST", "Post"};
    Group printGroup{"?GROUP1"};
    Button print{"?PRINT", "&Print"};
    Button approve{"?APPROVE", "&Approve"};
};

// Post is the default button here, unlike in the period-end windows, so Enter can start the
// posting. Batch is a Local choice and is not bound to a table field.
struct PostWindow : Window {
    Group group{"?GROUP1"};
    Local<Drop> batch{"?BATCH", "Batch:", "@s50", {.promptName = "?GLB2:BATCHID:PROMPT", .width = 30}};
    Button post{"?POST", "&Post"};
    Button cancel{"?CANCEL", "Cancel"};

    PostWindow() : Window("Post Transaction") {
        defaultButton = &post;
        cancelButton = &cancel;
        arrange(column(form(group(batch)), buttons(post, cancel)));
    }
};

} // namespace kestrova::ruzol
