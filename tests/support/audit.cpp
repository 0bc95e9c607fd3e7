#include "support/audit.h"

#include <limits>

namespace kestrova::test {
namespace {

// It reads tables only, and none of the views and routines whose work it checks.
constexpr auto Audit = R"(
with books as (
    select b.FA_ID, b.PeriodID, b.Qty, i.EntityID, v.*,
           opening + addition + debit - credit - disposal - taken as cost, accumulated + depr - taken as depreciated,
           round(salvage * b.Qty / nullif(i.AddedQty, 0), 4) as salvage_held
    from dba.FA_Balance b join dba.FA_Item i using (FA_ID), lateral (values
        ('1', BeginValue1, AccDepr1, Addition1, AdjDB1, AdjCR1, Depr1, Disposal1, TakenDepr1, FV_Comm1),
        ('2', BeginValue2, AccDepr2, Addition2, AdjDB2, AdjCR2, Depr2, Disposal2, TakenDepr2, FV_Comm2),
        ('tax 1', BeginValueTax1, AccDeprTax1, AdditionTax1, AdjDBTax1, AdjCRTax1, DeprTax1, DisposalTax1,
         TakenDeprTax1, FV_Tax1),
        ('tax 2', BeginValueTax2, AccDeprTax2, AdditionTax2, AdjDBTax2, AdjCRTax2, DeprTax2, DisposalTax2,
         TakenDeprTax2, FV_Tax2)
    ) v(book, opening, accumulated, addition, debit, credit, depr, disposal, taken, salvage)
), chain as (
    select *, lag(PeriodID) over asset as last_period, lag(cost) over asset as last_cost,
           lag(depreciated) over asset as last_depreciated, lag(Qty) over asset as last_qty
    from books window asset as (partition by FA_ID, book order by PeriodID)
), register_moves as (
    select FA_ID, EntityID, PeriodID, book, depr, cost - coalesce(last_cost, 0) as cost,
           depreciated - coalesce(last_depreciated, 0) as depreciated
    from chain
), approved_moves as (
    select t.FA_ID, t.EntityID, t.PeriodID, t.Posted, book,
           case TransCode when 3 then -taken_cost when 6 then -amount else amount end as cost,
           case TransCode when 3 then -taken_depr when 1 then brought * i.OpenBal_ else 0 end as depreciated
    from dba.FA_Trans t join dba.FA_Item i using (FA_ID), lateral (values
        ('1', NetAmt1, AccDepr1, TakenCost1, TakenDepr1), ('2', NetAmt2, AccDepr2, TakenCost2, TakenDepr2),
        ('tax 1', NetAmt1Tax, AccDeprTax1, TakenCostTax1, TakenDeprTax1),
        ('tax 2', NetAmt2Tax, AccDeprTax2, TakenCostTax2, TakenDeprTax2)
    ) v(book, amount, brought, taken_cost, taken_depr)
    where Approved = 1 and TransCode <> 20
), ledger as (
    select JournalNo, EntityID, PeriodID, Account, book, case DC when 'D' then amount else -amount end as debit
    from dba.GLTRHdr join dba.GLTRDtl using (JournalNo), lateral (values ('1', Amount1), ('2', Amount2)) v(book, amount)
)
select format('Journal %s does not balance in currency %s', JournalNo, book)
from ledger group by JournalNo, book having sum(debit) <> 0
union all
select format('%s does not open period %s as it closed the one before, in book %s', FA_ID, PeriodID, book)
from chain where (PeriodID, opening, accumulated) <> (last_period + 1, last_cost, last_depreciated) or last_qty = 0
union all
select format('%s is below 0 or depreciated below its salvage value in period %s, book %s', FA_ID, PeriodID, book)
from books
where least(cost - depreciated, depreciated, depr, Qty) < 0 or (depr > 0 and cost - depreciated < salvage_held)
union all
select format('%s is gone but still has a value in book %s', FA_ID, book)
from books where Qty = 0 and (cost, depreciated) <> (0, 0)
union all
select format('%s does not move as its approved transactions say in period %s, book %s', FA_ID, PeriodID, book)
from (select FA_ID, PeriodID, book, cost, depreciated - depr as depreciated from register_moves
      union all select FA_ID, PeriodID, book, -cost, -depreciated from approved_moves) moves
group by FA_ID, PeriodID, book having (sum(cost), sum(depreciated)) <> (0, 0)
union all
select format('The ledger of %s differs from the register in period %s, currency %s', EntityID, PeriodID, book)
from (select EntityID, PeriodID, book, cost, depreciated, depr from register_moves
      union all select EntityID, PeriodID, book, -cost, -depreciated, 0 from approved_moves where Posted = 0
      union all select EntityID, PeriodID, book, -debit, 0, 0 from ledger where Account = 'FA_Asset'
      union all select EntityID, PeriodID, book, 0, debit, 0 from ledger where Account = 'FA_AccDepr'
      union all select EntityID, PeriodID, book, 0, 0, -debit from ledger where Account = 'FA_DeprExpense') moves
where book in ('1', '2')
group by EntityID, PeriodID, book having (sum(cost), sum(depreciated), sum(depr)) <> (0, 0, 0)
union all
select format('The depreciation kept for period %s is not what its balances add up to', PeriodID)
from (select PeriodID, Depr1, Depr2, DeprTax1, DeprTax2 from dba.FA_PeriodDepreciation
      union all select PeriodID, -Depr1, -Depr2, -DeprTax1, -DeprTax2 from dba.FA_Balance) sums
group by PeriodID having (sum(Depr1), sum(Depr2), sum(DeprTax1), sum(DeprTax2)) <> (0, 0, 0, 0)
union all
select format('The state or quantity of %s does not agree with its approved additions and disposals', FA_ID)
from dba.FA_Item i, lateral (
    select count(*) filter (where TransCode = 1) as additions,
           coalesce(sum(case TransCode when 1 then Qty when 3 then -Qty end), 0) as held
    from dba.FA_Trans where FA_ID = i.FA_ID and Approved = 1) t
where (Added, i.Qty, Disposed = 1, Date_Disposed is not null)
      <> (additions, held, additions = 1 and held = 0, Disposed = 1)
   or i.Qty <> coalesce((select Qty from dba.FA_Balance where FA_ID = i.FA_ID order by PeriodID desc limit 1), 0)
union all
select format('%s is in service but was not carried to period %s', FA_ID, max(PeriodID) + 1)
from books group by FA_ID
having min(Qty) > 0 and max(PeriodID) < greatest((select max(PeriodID) from dba.FA_OpenedPeriod),
                                                 (select max(PeriodID) from books where depr <> 0))
union all
select format('%s holds a value in period %s, which was depreciated without it in book %s', FA_ID, PeriodID, book)
from books b join dba.FA_Item i using (FA_ID) join dba.KVPeriod p using (PeriodID)
where b.Qty > 0 and depr = 0
  -- Enough for a charge of at least a cent in any month of the life.
  and cost - depreciated - salvage_held >= case when book like 'tax%' then i.AgeInMoTax else i.AgeInMo end
  and i.Depreciate = 1 and i.UnderCons = 0 and coalesce(i.Date_To_FA, i.Date_Added) + interval '1 month' <= p.StartDate
  and exists (select from dba.FA_GLGroupDtl g where g.ID = i.GLGroupID and g.EntityID = i.EntityID
                and g.DeprExp_Acc is not null and g.AccDepr_Acc is not null)
  and exists (select from dba.FA_Balance d
              where d.PeriodID = b.PeriodID and (d.Depr1 > 0 or d.Depr2 > 0 or d.DeprTax1 > 0 or d.DeprTax2 > 0))
  -- Until it is posted, which needs the run cancelled, an approval may come after the run.
  and not exists (select from dba.FA_Trans t
                  where t.FA_ID = b.FA_ID and t.PeriodID <= b.PeriodID and t.Approved = 1 and t.Posted = 0)
union all
select format('The state of transaction %s does not agree with its journal, its approvers or its period', TrNo)
from dba.FA_Trans t join dba.KVPeriod using (PeriodID), lateral (
    select coalesce(max(Approved), 0) as anyone, coalesce(min(Approved), 0) as everyone
    from dba.FA_TransApproval where SiteID = t.SiteID and Sys = t.Sys) a
where (Posted = 1) <> exists (select from dba.GLTRHdr where JournalNo = TrNo)
   or Approved not between everyone and anyone or Void_ + anyone = 2
   or (FA_Status <> 0 and Void_ = 0 and case TransCode when 20 then Approved else Posted end = 0)
)";

// Where an asset stood when a period ended is where the first transfer that was approved after it took it from.
constexpr auto MisplacedDepreciation = R"(
select format('The depreciation journal of %s in period %s charges cost centers %s and %s otherwise than the assets '
              'that stood there when the period ended', EntityID, PeriodID, DeptCCID, LocationCCID)
from (select h.EntityID, h.PeriodID, l.DeptCCID, l.LocationCCID,
             case l.DC when 'D' then l.Amount1 else -l.Amount1 end as charged, 0 as depreciated
      from dba.GLTRHdr h join dba.GLTRDtl l using (JournalNo)
      where h.Remarks = '*FA-Depreciation' and l.Account = 'FA_DeprExpense'
      union all
      select i.EntityID, b.PeriodID, d.CCID, l.CCID, 0, b.Depr1
      from dba.FA_Balance b join dba.FA_Item i using (FA_ID) cross join lateral (
          select (array_agg(OldFADept order by ApprovalOrder) filter (where XferDept_ = 1))[1] as DeptID,
                 (array_agg(OldFALoc order by ApprovalOrder) filter (where XferLoc_ = 1))[1] as LocationID
          from dba.FA_TransDtl line join dba.FA_Trans t using (SiteID, Sys)
          where line.FA_ID = b.FA_ID and t.PeriodID > b.PeriodID and t.Approved = 1) later
      join dba.FA_Department d on d.DeptID = coalesce(later.DeptID, i.DeptID)
      join dba.FA_Location l on l.LocationID = coalesce(later.LocationID, i.LocationID)
      where b.Depr1 <> 0) charges
where (EntityID, PeriodID) in (select EntityID, PeriodID from dba.GLTRHdr where Remarks = '*FA-Depreciation')
group by EntityID, PeriodID, DeptCCID, LocationCCID having sum(charged) <> sum(depreciated)
)";

constexpr auto PeriodRows = R"(
select line from (
              select PeriodID, 'balance ' || b::text from dba.FA_Balance b
    union all select PeriodID, 'transaction ' || (to_jsonb(t) - '{changeuser, printed}'::text[])::text
              from dba.FA_Trans t
    union all select PeriodID, 'line ' || d::text from dba.FA_TransDtl d join dba.FA_Trans using (SiteID, Sys)
    union all select PeriodID, 'approver ' || a::text from dba.FA_TransApproval a join dba.FA_Trans using (SiteID, Sys)
    union all select PeriodID, 'journal ' || h::text from dba.GLTRHdr h
    union all select PeriodID, 'journal line ' || l::text from dba.GLTRDtl l join dba.GLTRHdr using (JournalNo)
) lines(PeriodID, line) where PeriodID <= $1 order by line collate "C"
)";

constexpr auto AssetRows = "select 'asset ' || (to_jsonb(i) - 'changeuser')::text from dba.FA_Item i order by FA_ID";

std::vector<std::string> linesOf(const sql::Result& result) {
    std::vector<std::string> lines;
    lines.reserve(result.rows());
    for (int row = 0; row < result.rows(); ++row)
        lines.push_back(result.text(row, 0));
    return lines;
}

} // namespace

std::vector<std::string> auditBooks(sql::Connection& connection) {
    // Without statistics the query looks costly enough to be compiled, which takes seconds.
    connection.execute("set jit = off");
    return linesOf(connection.execute(Audit));
}

std::vector<std::string> misplacedDepreciation(sql::Connection& connection) {
    return linesOf(connection.execute(MisplacedDepreciation));
}

std::vector<std::string> snapshotOfBooks(sql::Connection& connection) {
    std::vector<std::string> lines = snapshotOfPeriods(connection, std::numeric_limits<int>::max());
    for (std::string& line : linesOf(connection.execute(AssetRows)))
        lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> snapshotOfPeriods(sql::Connection& connection, int lastPeriod) {
    return linesOf(connection.execute(PeriodRows, {std::to_string(lastPeriod)}));
}

} // namespace kestrova::test
