/*
 * Builds the company that the period tests share and wraps the usual steps of its users. The
 * constructor lays out the calendar and the master data, buy() writes a purchase straight into the
 * database, and the other steps go through the windows as a user would. post() and calculate()
 * each build on an opening helper that stops before the start button, so a test can also step in
 * between. The last functions damage a table or read back results.
 */
#include "small_company.h"

#include "sql/literal.h"

namespace kestrova::test {

SmallCompany::SmallCompany() : WindowTest(Contents::Suite) {
    // Period 1 becomes 2021-01-01 to 2021-01-31, and period 13 falls in 2022, as 2021 + 12 / 12.
    // Rates 1 and 101 both take the dates of period 1 through the remainder by 100. Accounts are
    // found for each entity by the end of their code. BENS is granted to BEN and the other
    // transaction types to ADMIN.
    database.execute(R"(
        update KVPeriod set Year = 2021 + (PeriodID - 1) / 12, Month = (PeriodID - 1) % 12 + 1,
                            StartDate = date '2020-12-01' + PeriodID * interval '1 month',
                            EndDate = date '2021-01-01' + PeriodID * interval '1 month' - interval '1 day';
        update KVXRPeriod set Date1 = StartDate, Date2 = EndDate from KVPeriod where PeriodID = XRPeriod % 100;

        insert into FA_ParentCategory (ParentID) values ('P');
        insert into FA_ParentGroup (ParentID) values ('P');
        insert into FA_ParentLocation (ParentID) values ('P');
        insert into FA_Category (CategoryID, ParentID) values ('C', 'P');
        insert into FA_Group (GroupID, ParentID) values ('G', 'P');
        insert into FA_Location (LocationID, ParentID) values ('L', 'P');
        insert into FA_Department (DeptID) values ('D');
        insert into FA_GLGroup (ID) values ('GL');
        insert into FA_GLGroupDtl (ID, EntityID, FA_Acc, AccDepr_Acc, DeprExp_Acc, FA_Temp_Acc)
        select 'GL', EntityID, max(COAID) filter (where Code like '%1520'), max(COAID) filter (where Code like '%1620'),
               max(COAID) filter (where Code like '%6100'), max(COAID) filter (where Code like '%1490')
        from GLCOA group by EntityID;

        insert into FA_TRType (TrType, TransCode, EntityID, SiteID, Numbering, XRType, XRTypeTax)
        select *, 'HQ', '1', 'COMM', 'TAX'
        from (values ('ADD', 1, 'MFG'), ('BENS', 1, 'MFG'), ('GIFT', 1, 'MFG'), ('SHOP', 1, 'TRD'), ('TRF', 20, 'MFG')) t;
        insert into FA_TRTypeUsers (TrType, LoginID)
        select TrType, case TrType when 'BENS' then 'BEN' else 'ADMIN' end from FA_TRType)");
    GLO.CURRENTPERIOD = 1;
}

void SmallCompany::buy(const Purchase& purchase) {
    // A do block takes no parameters, so the values are written into its text. The date must lie
    // within a period, as the rates come from there, for January 1 and 101; otherwise no
    // transaction is inserted. The entity comes from the transaction type. An unapproved purchase
    // still gets its approval rows, which a test can approve later.
    database.execute(sql::format(R"(
        do $$ declare t FA_Trans; begin
          insert into FA_Item (FA_ID, EntityID, CategoryID, GroupID, GLGroupID, DeptID, LocationID, Depreciate,
                               AgeInMo, AgeInMoTax, DeprMtd, DeprMtdTax)
          select {0}, EntityID, 'C', 'G', 'GL', 'D', 'L', 1, 60, 48, {3}, '1' from FA_TRType where TrType = {2};
          insert into FA_Trans (TrNo, FA_ID, TrDate, TrType, Qty, XRPeriod, XRPeriodTax, CurrencyID,
                                NetAmt, NetAmt1, NetAmt2, NetAmt1Tax, NetAmt2Tax)
          select {0}, {0}, {1}, {2}, 1, PeriodID, PeriodID + 100, 'USD', 12000, 12000, 9600, 12000, 9375
          from KVPeriod where {1} between StartDate and EndDate returning * into t;
          call FA_CreateApproval(t.SiteID, t.Sys, t.TrType, t.NetAmt1);
          update FA_TransApproval set Approved = 1 where Sys = t.Sys and {4} = 1;
        end $$)",
                                 purchase.number, purchase.date, purchase.type, purchase.method, purchase.approved));
}

void SmallCompany::openPosting() {
    user.open(FFABATCHPOST);
    user.choose("?BATCHDESC", "Asset transactions");
}

void SmallCompany::openCalculation() {
    user.open(FFACALCULATEDEPR);
    // Choosing the type also brings up the rate for the journal date, so none is entered here.
    user.choose("?JOURNALTYPEDESC", "Depreciation journal");
    user.choose("?BATCHDESC", "Depreciation");
}

Box SmallCompany::post() {
    openPosting();
    user.press("?OK");
    return user.answer();
}

Box SmallCompany::calculate() {
    openCalculation();
    user.press("?PROCESS");
    return user.answer();
}

Box SmallCompany::run(void (*procedure)(), const std::string& button) {
    // For windows that need no input before the button. It reads one box and leaves the window as
    // it is, so a test can still ask whether it has finished.
    user.open(procedure);
    user.press(button);
    return user.answer();
}

void SmallCompany::breakColumn(const std::string& table, const std::string& column) {
    // A table can take this once, since a second column would get the same name.
    database.execute(fmt::format("alter table {} rename {} to Broken", table, column));
}

std::string SmallCompany::statuses() {
    return database.value("select string_agg(FA_Status::text, '' order by PeriodID) from KVPeriod where PeriodID <= 3");
}

std::vector<std::string> SmallCompany::progress(const std::string& label) const {
    std::vector<std::string> texts;
    // Repeated texts are merged while they follow each other, so A, A, B, A gives A, B, A. Frames
    // in which the label is hidden are passed over.
    for (const Frame& frame : user.screen().shownMeanwhile)
        for (const ControlState& control : frame.controls)
            if (control.name == label && control.visible && (texts.empty() || texts.back() != control.text))
                texts.push_back(control.text);
    return texts;
}

} // namespace kestrova::test
