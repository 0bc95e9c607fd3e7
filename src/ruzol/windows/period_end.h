/*
 * Lays out the windows for period-end work: calculating and cancelling depreciation, transferring
 * balances, and closing and reopening a period. ProcessWindow takes the caption and provides the
 * Cancel button; the derived windows add their texts, fields and starting buttons. The base is
 * built first, so `cancel` exists by the time a derived constructor places it. The constructors
 * set up layout and run no process.
 */
#pragma once

#include "ruzol/windows/structure.h"

// The process windows. None has a default button, so that Enter in a field starts nothing.
namespace kestrova::ruzol {

struct ProcessWindow : Window {
    Button cancel;

    // `cancelName` changes the control's name but not its caption. Closing and reopening pass
    // "?CANCELBUTTON", and the other three windows take the default. Nothing is arranged here, so
    // a derived window has to call `arrange` itself.
    explicit ProcessWindow(std::string caption, const std::string& cancelName = "?CANCEL")
        : Window(std::move(caption)), cancel(cancelName, "Cancel") {
        cancelButton = &cancel;
    }
};

struct CalculateDepreciationWindow : ProcessWindow {
    Group purpose{"?GROUP1"};
    Label line1{"?STRING1", "This process will calculate this period\"s depreciation"};
    Label line2{"?STRING2", " for all eligible fixed-assets items"};
    // The date, journal type, rate and batch are Local: they are choices for this run and are not
    // bound to a table field.
    Local<Entry, Date> date{"?JOURNALDATE", "Date:", "@d6-", {.promptName = "?DATE:PROMPT"}};
    Local<Drop> journalType{"?JOURNALTYPEDESC", "Journal Type:", "@s40", {.promptName = "?JOURNALTYPE:PROMPT"}};
    Local<Entry, int> rateId{"?XRPERIOD", "Rate ID:", "@n-14"};
    // Takes `rateId` in its initializer, so it must be declared after it.
    LookupButton rateLookup{rateId, {.name = "?CALLLOOKUP"}};
    Local<Drop> batch{"?BATCHDESC", "Batch:", "@s50", {.promptName = "?BATCH:PROMPT", .width = 40}};
    Label progress{"?STRING3", "Click Process to continue"};
    Button process{"?PROCESS", "Process"};

    CalculateDepreciationWindow() : ProcessWindow("Calculate Depreciations") {
        arrange(column(purpose(line1, line2), form(date, journalType, row(rateId, rateLookup), batch), progress,
                       buttons(process, cancel)));
    }
};

// Asks for no input. The texts name the current period as the one affected, but the window has no
// control that shows it.
struct CancelDepreciationWindow : ProcessWindow {
    Group purpose{"?GROUP1"};
    Label line1{"?STRING1", "This process will delete depreciation journals and"};
    Label line2{"?STRING2", "reset depreciation amounts in FA Balance for this period."};
    Label progress{"?STRING3", "Click Process to continue"};
    Button process{"?PROCESS", "&Process"};

    CancelDepreciationWindow() : ProcessWindow("Cancel Depreciation") {
        arrange(column(purpose(line1, line2), progress, buttons(process, cancel)));
    }
};

struct TransferBalanceWindow : ProcessWindow {
    Label line1{"?STRING1", "Transfer balance is a process to transfer"};
    Label line2{"?PROMPT1", "ending balances from current period to the next period."};
    // A display of the global current period, so the period can be read here but not chosen.
    Display period{GLO.CURRENTPERIOD, "Current Period:", "@n_4", {.promptName = "?PROMPT2"}};
    // The caption is "&OK", yet the name is "?PROCESS" as in the depreciation windows. Code that
    // finds the button by name depends on the latter.
    Button process{"?PROCESS", "&OK"};

    TransferBalanceWindow() : ProcessWindow("FA Transfer Balance") {
        arrange(column(line1, line2, form(period), buttons(process, cancel)));
    }
};

// Offers two outcomes, and the button pressed is what tells them apart, as there is no field for
// the status.
struct ClosePeriodWindow : ProcessWindow {
    Label line1{"?STRING1", "This process will set the status of the current period to CLOSED or PERMANENTLY CLOSED."};
    Label line2{"?STRING2", "All transactions in a CLOSED or PERMANENTLY CLOSED period cannot be updated."};
    Label line3{"?STRING5", "Choose CLOSED status if you want to reopen again or"};
    Label line4{"?STRING6", "choose PERMANENTLY CLOSED to prevent it to be reopened again."};
    Display period{GLO.CURRENTPERIOD, "Current Period :", "@n4", {.promptName = "?STRING3"}};
    // Starts hidden, whereas the progress labels of the depreciation windows show a prompt from
    // the start. It has to be unhidden before its text can be seen.
    Label progress{"?STRING7", "Checking FA journals is on progress...", {.hidden = true}};
    Button closeButton{"?CLOSE", "Close"};
    Button permanent{"?PERMANENT", "Close Permanently"};

    ClosePeriodWindow() : ProcessWindow("FA Closing Accounting Period", "?CANCELBUTTON") {
        arrange(column(line1, line2, line3, line4, form(period), progress, buttons(closeButton, permanent, cancel)));
    }
};

struct ReopenPeriodWindow : ProcessWindow {
    Label line1{"?STRING1", "This process will set the status of current period to OPENED."};
    Label line2{"?STRING2", "This is possible only if this period is not permanently closed."};
    Display period{GLO.CURRENTPERIOD, "Current Period :", "@n4", {.promptName = "?STRING3"}};
    // Declared here because ProcessWindow, unlike FormWindow, has no OK button to inherit.
    Button ok{"?OK", "OK"};

    ReopenPeriodWindow() : ProcessWindow("FA Reopen Accounting Period", "?CANCELBUTTON") {
        arrange(column(line1, line2, form(period), buttons(ok, cancel)));
    }
};

} // namespace kestrova::ruzol
