-- Posting and unposting. Both work on a set of transaction numbers; one transaction is a set of one.

CREATE OR REPLACE FUNCTION dba.posting_refusals(p_numbers bpchar[]) RETURNS TABLE (refused bpchar, reason text)
LANGUAGE plpgsql STABLE SET jit = off AS $$
BEGIN
  RETURN QUERY
  WITH chosen AS (
    SELECT TrNo, PeriodID, TransCode, Approved, Posted, Void_, CounterCOAID
    FROM unnest(p_numbers) wanted JOIN dba.FA_Trans ON TrNo = wanted
  ), periods AS MATERIALIZED (
    SELECT PeriodID, dba.closed_period_refusal(PeriodID) AS closed,
           dba.first_depreciated_period(PeriodID) = PeriodID AS depreciated
    FROM chosen GROUP BY PeriodID
  ), faults AS (
    SELECT TrNo, 1 AS rank, CASE
      WHEN TransCode = dba.transfer_kind()
        THEN format('Transaction %s is a transfer, and transfers are not posted.', TrNo)
      WHEN Void_ = 1 THEN format('Transaction %s is void, so it cannot be posted.', TrNo)
      WHEN Posted = 1 THEN format('Transaction %s has been posted already.', TrNo)
      WHEN closed IS NOT NULL THEN closed
      WHEN Approved = 0 THEN format('Transaction %s must be approved before it is posted.', TrNo)
      WHEN depreciated THEN format('The depreciation of period %s must be cancelled before transaction %s is posted.',
                                   PeriodID, TrNo)
      WHEN (SELECT true FROM dba.GLTRHdr WHERE JournalNo = TrNo)
        THEN format('The ledger has another journal %s, so the transaction needs another number.', TrNo)
      END AS fault
    FROM chosen JOIN periods USING (PeriodID)
    UNION ALL
    SELECT e.TrNo, 2, CASE
      WHEN a.Blocked = 1 THEN format('Transaction %s cannot be posted while account %s is blocked.', e.TrNo, a.Code)
      WHEN e.Account = 'FA_Contra' THEN format('Transaction %s needs a contra account.', e.TrNo)
      ELSE format('GL group %s needs its %s account for entity %s before transaction %s is posted.',
                  e.GLGroupID, e.Account, e.EntityID, e.TrNo) END
    FROM unnest(p_numbers) wanted
    JOIN dba.transaction_entries e ON e.TrNo = wanted
    LEFT JOIN dba.GLCOA a USING (COAID)
    WHERE a.Blocked IS DISTINCT FROM 0
    UNION ALL
    -- Such a line would move the ledger and not the register.
    SELECT TrNo, 3, format('Transaction %s needs another contra account than one that the register keeps.', TrNo)
    FROM chosen
    WHERE TransCode IN (dba.debit_adjustment_kind(), dba.credit_adjustment_kind())
      AND CounterCOAID IN (SELECT unnest(ARRAY[FA_Acc, AccDepr_Acc]) FROM dba.FA_GLGroupDtl)
  )
  SELECT DISTINCT ON (TrNo) TrNo, fault FROM faults WHERE fault IS NOT NULL ORDER BY TrNo, rank, fault;
END $$;

CREATE OR REPLACE PROCEDURE dba.post_transactions(p_numbers bpchar[], p_batch bpchar)
LANGUAGE plpgsql SET jit = off AS $$
BEGIN
  INSERT INTO dba.GLTRHdr (JournalNo, PeriodID, EntityID, SiteID, JournalDate, BatchID, XRPeriod, Remarks)
  SELECT TrNo, PeriodID, EntityID, SiteID, TrDate, p_batch::text, XRPeriod, dba.kind_name(TransCode) || ' of ' || FA_ID
  FROM unnest(p_numbers) wanted JOIN dba.FA_Trans ON TrNo = wanted;

  INSERT INTO dba.GLTRDtl (JournalNo, LineNo, COAID, Account, DC, Amount1, Amount2,
                           CategoryCCID, GroupCCID, DeptCCID, LocationCCID)
  SELECT e.TrNo, row_number() OVER (PARTITION BY e.TrNo ORDER BY side.DC DESC, e.Account), e.COAID, e.Account,
         side.*, centers.*
  FROM unnest(p_numbers) wanted
  JOIN dba.transaction_entries e ON e.TrNo = wanted
  CROSS JOIN dba.cost_centers(e.CategoryID, e.GroupID, e.DeptID, e.LocationID) centers
  CROSS JOIN dba.journal_sides(e.Amount1, e.Amount2) side;

  UPDATE dba.FA_Trans SET Posted = 1 FROM unnest(p_numbers) wanted WHERE TrNo = wanted;
END $$;

CREATE OR REPLACE FUNCTION dba.unposting_refusals(p_numbers bpchar[]) RETURNS TABLE (refused bpchar, reason text)
LANGUAGE sql STABLE AS $$
  SELECT t.TrNo, fault
  FROM unnest(p_numbers) wanted
  JOIN dba.FA_Trans t ON t.TrNo = wanted
  LEFT JOIN dba.GLTRHdr journal ON journal.JournalNo = t.TrNo
  CROSS JOIN coalesce(
    CASE WHEN t.Posted = 0 THEN format('Transaction %s is not posted.', t.TrNo) END,
    dba.closed_period_refusal(t.PeriodID),
    CASE WHEN journal.Posted = 1 THEN format('Journal %s must be unposted in the general ledger first.', t.TrNo) END
  ) fault
  WHERE fault IS NOT NULL
$$;

CREATE OR REPLACE PROCEDURE dba.unpost_transactions(p_numbers bpchar[])
LANGUAGE sql AS $$
  DELETE FROM dba.GLTRHdr USING unnest(p_numbers) wanted WHERE JournalNo = wanted;
  UPDATE dba.FA_Trans SET Posted = 0 FROM unnest(p_numbers) wanted WHERE TrNo = wanted;
$$;

-- The last argument, the legacy flag, changes no journal.
CREATE OR REPLACE PROCEDURE dba.FA_Post(p_site bpchar, p_sys integer, p_login bpchar, p_batch bpchar, integer)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
DECLARE
  numbers bpchar[];
  refusal text;
BEGIN
  CALL dba.begin_own_writes();
  numbers := ARRAY[(dba.existing_transaction(p_site, p_sys)).TrNo];
  CALL dba.require_batch_of(p_login, p_batch);
  SELECT reason INTO refusal FROM dba.posting_refusals(numbers);
  CALL dba.refuse(refusal);
  CALL dba.post_transactions(numbers, p_batch);
  CALL dba.end_own_writes();
END $$;
COMMENT ON PROCEDURE dba.FA_Post IS 'Writes the journal of an approved transaction into a batch.';

CREATE OR REPLACE PROCEDURE dba.FA_UNPost(p_site bpchar, p_sys integer, p_login bpchar)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
DECLARE
  numbers bpchar[];
  refusal text;
BEGIN
  CALL dba.begin_own_writes();
  numbers := ARRAY[(dba.existing_transaction(p_site, p_sys)).TrNo];
  SELECT reason INTO refusal FROM dba.unposting_refusals(numbers);
  CALL dba.refuse(refusal);
  CALL dba.unpost_transactions(numbers);
  CALL dba.log_event(0, 'Transaction', 'Unpost', p_login, format('%s unposted by %s', numbers[1], p_login::text));
  CALL dba.end_own_writes();
END $$;
COMMENT ON PROCEDURE dba.FA_UNPost IS 'Takes back the journal of a transaction, unless the ledger has posted it.';
