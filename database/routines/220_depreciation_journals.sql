-- The journals of a depreciation run.

-- Where the assets that later transfers have moved stood when the period ended; null for what did not move.
-- A month is usually depreciated when the next has begun, and must not be charged to the new department.
CREATE OR REPLACE FUNCTION dba.former_places(p_period integer)
RETURNS TABLE (FA_ID dba.id30, DeptID dba.id10, LocationID dba.id10)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT line.FA_ID,
         (array_agg(t.OldFADept ORDER BY t.ApprovalOrder) FILTER (WHERE t.XferDept_ = 1))[1],
         (array_agg(t.OldFALoc ORDER BY t.ApprovalOrder) FILTER (WHERE t.XferLoc_ = 1))[1]
  FROM dba.FA_Trans t JOIN dba.FA_TransDtl line USING (SiteID, Sys)
  WHERE t.PeriodID > p_period AND t.TransCode = dba.transfer_kind() AND t.Approved = 1
  GROUP BY line.FA_ID
$$;

-- A run's commercial depreciation, summed by entity, account and cost centers, debits positive.
CREATE OR REPLACE FUNCTION dba.depreciation_entries(p_totals dba.depreciation_total[])
RETURNS TABLE (EntityID bpchar, COAID integer, Account text, Amount1 numeric, Amount2 numeric,
               CategoryCCID dba.id10, GroupCCID dba.id10, DeptCCID dba.id10, LocationCCID dba.id10)
LANGUAGE sql STABLE AS $$
  SELECT t.EntityID, entry.COAID, entry.Account, sum(entry.sign * t.Depr1), sum(entry.sign * t.Depr2), centers.*
  FROM unnest(p_totals) t
  JOIN dba.FA_GLGroupDtl g ON g.ID = t.GLGroupID AND g.EntityID = t.EntityID
  CROSS JOIN dba.cost_centers(t.CategoryID, t.GroupID, t.DeptID, t.LocationID) centers
  CROSS JOIN LATERAL (SELECT 'FA_DeprExpense', g.DeprExp_Acc, 1 UNION ALL
                      SELECT 'FA_AccDepr', g.AccDepr_Acc, -1) AS entry(Account, COAID, sign)
  WHERE t.Depr1 <> 0 OR t.Depr2 <> 0
  GROUP BY 1, 2, 3, 6, 7, 8, 9
$$;

CREATE OR REPLACE VIEW dba.depreciation_journals AS
SELECT JournalNo, PeriodID, EntityID, Posted FROM dba.GLTRHdr WHERE Remarks = '*FA-Depreciation';

-- One journal for each entity that has none, with the header p_journal and the run's p_totals. No transaction's
-- number begins with '*'.
CREATE OR REPLACE PROCEDURE dba.write_depreciation_journals(p_journal dba.GLTRHdr, p_totals dba.depreciation_total[])
LANGUAGE plpgsql AS $$
DECLARE
  last_number integer := (SELECT coalesce(max(substring(JournalNo FROM '^\*DEPR-\d+-(\d+)$')::integer), 0)
                          FROM dba.depreciation_journals WHERE PeriodID = p_journal.PeriodID);
  blocked_code bpchar;
BEGIN
  WITH entries AS (
    SELECT format('*DEPR-%s-%s', p_journal.PeriodID, last_number + dense_rank() OVER (ORDER BY EntityID)) AS JournalNo,
           *
    FROM dba.depreciation_entries(p_totals)
    WHERE EntityID NOT IN (SELECT EntityID FROM dba.depreciation_journals WHERE PeriodID = p_journal.PeriodID)
  ), headers AS (
    INSERT INTO dba.GLTRHdr (JournalNo, EntityID, PeriodID, SiteID, JournalDate, JournalType, BatchID, XRPeriod,
                             Remarks)
    SELECT DISTINCT JournalNo, EntityID, p_journal.PeriodID, p_journal.SiteID, p_journal.JournalDate,
           p_journal.JournalType, p_journal.BatchID, p_journal.XRPeriod, '*FA-Depreciation'
    FROM entries
  ), lines AS (
    INSERT INTO dba.GLTRDtl (JournalNo, LineNo, COAID, Account, DC, Amount1, Amount2,
                             CategoryCCID, GroupCCID, DeptCCID, LocationCCID)
    SELECT JournalNo, row_number() OVER (PARTITION BY JournalNo ORDER BY side.DC DESC, COAID,
                                         CategoryCCID, GroupCCID, DeptCCID, LocationCCID),
           COAID, Account, side.*, CategoryCCID, GroupCCID, DeptCCID, LocationCCID
    FROM entries e CROSS JOIN dba.journal_sides(e.Amount1, e.Amount2) side
  )
  SELECT min(Code) INTO blocked_code FROM dba.GLCOA WHERE Blocked = 1 AND COAID IN (SELECT COAID FROM entries);

  IF blocked_code IS NOT NULL THEN
    RAISE EXCEPTION 'Depreciation cannot be booked while account % is blocked.', blocked_code;
  END IF;
END $$;

CREATE OR REPLACE FUNCTION dba.checked_journal_header(p_site bpchar, p_period integer, p_date date, p_type bpchar,
                                                      p_batch bpchar, p_rate_id integer) RETURNS dba.GLTRHdr
LANGUAGE plpgsql AS $$
DECLARE
  journal dba.GLTRHdr;
BEGIN
  CALL dba.require_date_in_period('journal date', p_date, p_period);
  IF NOT EXISTS (SELECT FROM dba.KVSite WHERE SiteID = p_site) THEN
    RAISE EXCEPTION 'There is no site "%".', p_site::text;
  ELSIF NOT EXISTS (SELECT FROM dba.GLJournalType WHERE JournalType = p_type) THEN
    RAISE EXCEPTION 'There is no journal type "%".', p_type::text;
  ELSIF p_rate_id <> 0 AND NOT EXISTS (SELECT FROM dba.KVXRPeriod WHERE XRPeriod = p_rate_id) THEN
    RAISE EXCEPTION 'There is no rate ID %.', p_rate_id;
  END IF;
  SELECT p_site::text, p_period, p_date, p_type::text, p_batch::text, nullif(p_rate_id, 0)
  INTO journal.SiteID, journal.PeriodID, journal.JournalDate, journal.JournalType, journal.BatchID, journal.XRPeriod;
  RETURN journal;
END $$;
