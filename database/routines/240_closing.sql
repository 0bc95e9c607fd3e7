-- Transferring the balances, and closing and reopening a period.

CREATE OR REPLACE PROCEDURE dba.open_next_period(p_period integer)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM dba.existing_period(p_period), dba.existing_period(p_period + 1);
  CALL dba.carry_register(p_period + 1);
  INSERT INTO dba.FA_OpenedPeriod VALUES (p_period + 1) ON CONFLICT DO NOTHING;
END $$;

CREATE OR REPLACE PROCEDURE dba.FA_TransferBalance(p_period integer)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  CALL dba.begin_own_writes();
  IF dba.first_depreciated_period(p_period + 1) = p_period + 1 THEN
    RAISE EXCEPTION 'The depreciation of period % must be cancelled before balances are transferred to it.',
      p_period + 1;
  END IF;
  CALL dba.open_next_period(p_period);
  CALL dba.end_own_writes();
END $$;
COMMENT ON PROCEDURE dba.FA_TransferBalance IS 'Opens the next period with the closing balances of this one.';

CREATE OR REPLACE PROCEDURE dba.FA_UpdateBalanceB4Closing(p_period integer)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  CALL dba.begin_own_writes();
  CALL dba.open_next_period(p_period);
  CALL dba.end_own_writes();
END $$;
COMMENT ON PROCEDURE dba.FA_UpdateBalanceB4Closing
  IS 'Gives every asset in service its balance in this period and in the next.';

-- Names the first of them, so that nobody has to hunt for it.
CREATE OR REPLACE FUNCTION dba.unapproved_refusal(p_period integer) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT format('There are some transactions that have not been approved. Transaction %s of period %s '
                                 'must be approved or voided first.', TrNo, PeriodID)
                   FROM dba.FA_Trans
                   WHERE PeriodID = p_period AND Approved = 0 AND Void_ = 0 AND Draft = 0
                   ORDER BY SiteID, Sys
                   LIMIT 1), '')
$$;
COMMENT ON FUNCTION dba.unapproved_refusal
  IS 'Why the period cannot be closed while it has unapproved transactions, or blank.';

CREATE OR REPLACE FUNCTION dba.closing_refusal(p_period dba.KVPeriod, p_status integer) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT CASE
    WHEN p_status NOT IN (1, 2) THEN 'A period is closed with the status 1, or permanently with 2.'
    WHEN p_period.FA_Status >= p_status THEN format('Period %s is %s already.', p_period.PeriodID, closed)
    WHEN p_period.IN_Status < p_status
      THEN format('Period %s must be %s in the inventory first.', p_period.PeriodID, closed)
    WHEN (SELECT FA_Status FROM dba.KVPeriod WHERE PeriodID = p_period.PeriodID - 1) < p_status
      THEN format('Period %s must be %s first.', p_period.PeriodID - 1, closed)
    ELSE coalesce(nullif(dba.unapproved_refusal(p_period.PeriodID), ''),
                  dba.pending_transaction_refusal(p_period.PeriodID, p_transfers_too => true))
  END
  FROM (SELECT CASE p_status WHEN 2 THEN 'closed permanently' ELSE 'closed' END) AS wording(closed)
$$;

-- The posted transactions of the period whose journal the ledger has deleted or emptied of its lines; a
-- transaction that books nothing has a journal without lines of its own. Planned for the period, as the closing
-- window's query is: the range of its numbers lets the server walk them beside the lines' index instead of looking
-- each one up there. The few without lines are then looked at one by one, from an array, of which the planner
-- expects few: a guess from the range would have it plan for thousands, and compile the query.
CREATE OR REPLACE FUNCTION dba.unjournalled_postings(p_period integer) RETURNS bigint
LANGUAGE plpgsql STABLE AS $$
DECLARE
  missing bigint;
BEGIN
  EXECUTE format('SELECT count(*)
                  FROM (SELECT array_agg(a.TrNo) AS numbers FROM dba.FA_Trans a
                        WHERE a.PeriodID = %1$s AND a.Posted = 1
                          AND NOT EXISTS (SELECT FROM dba.GLTRDtl j WHERE j.JournalNo = a.TrNo
                                            AND j.JournalNo BETWEEN (SELECT min(TrNo) FROM dba.FA_Trans
                                                                     WHERE PeriodID = %1$s AND Posted = 1)
                                                                AND (SELECT max(TrNo) FROM dba.FA_Trans
                                                                     WHERE PeriodID = %1$s AND Posted = 1))
                       ) lineless, unnest(lineless.numbers) n(TrNo)
                  WHERE NOT EXISTS (SELECT FROM dba.GLTRHdr h WHERE h.JournalNo = n.TrNo)
                     OR EXISTS (SELECT FROM dba.transaction_entries e WHERE e.TrNo = n.TrNo)', p_period)
  INTO missing;
  RETURN missing;
END $$;

-- Both sides of the period's depreciation journals, the expense as debits and the accumulated depreciation as
-- credits, each beside the sums of the balances.
CREATE OR REPLACE FUNCTION dba.depreciation_differs(p_period integer) RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT EXISTS (
    SELECT coalesce(sum(CASE WHEN d.DC = 'D' THEN d.Amount1 ELSE -d.Amount1 END), 0),
           coalesce(sum(CASE WHEN d.DC = 'D' THEN d.Amount2 ELSE -d.Amount2 END), 0)
    FROM dba.GLTRHdr h JOIN dba.GLTRDtl d USING (JournalNo)
    WHERE h.PeriodID = p_period AND h.Remarks = '*FA-Depreciation' AND d.Account = 'FA_DeprExpense'
    UNION ALL
    SELECT coalesce(sum(CASE WHEN d.DC = 'C' THEN d.Amount1 ELSE -d.Amount1 END), 0),
           coalesce(sum(CASE WHEN d.DC = 'C' THEN d.Amount2 ELSE -d.Amount2 END), 0)
    FROM dba.GLTRHdr h JOIN dba.GLTRDtl d USING (JournalNo)
    WHERE h.PeriodID = p_period AND h.Remarks = '*FA-Depreciation' AND d.Account = 'FA_AccDepr'
    EXCEPT
    SELECT coalesce(sum(Depr1), 0), coalesce(sum(Depr2), 0)
    FROM dba.FA_PeriodDepreciation WHERE PeriodID = p_period)
$$;

-- The ledger may alter our journals while their period is open, so closing compares them with the books.
CREATE OR REPLACE FUNCTION dba.closing_journal_refusal(p_period integer) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT CASE
    WHEN dba.depreciation_differs(p_period)
      THEN 'Depreciation is not calculated properly, please cancel and calculate depreciation for this period'
    WHEN dba.unjournalled_postings(p_period) > 0
      THEN 'Some journals of posted FA Transaction is not created. Please cancel and create FA journals'
    ELSE ''
  END
$$;

CREATE OR REPLACE PROCEDURE dba.FACreate_ClosePeriod(p_period integer, p_status integer, p_login bpchar)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  CALL dba.FA_RemoveOrphanDrafts();
  CALL dba.begin_own_writes();
  CALL dba.refuse(dba.closing_refusal(dba.existing_period(p_period), p_status));
  CALL dba.refuse(dba.closing_journal_refusal(p_period));
  -- Once the period is closed, nothing could give it the rows that it lacks.
  IF NOT EXISTS (SELECT FROM dba.FA_OpenedPeriod WHERE PeriodID = p_period + 1) THEN
    CALL dba.open_next_period(p_period);
  END IF;
  UPDATE dba.KVPeriod SET FA_Status = p_status WHERE PeriodID = p_period;
  CALL dba.log_event(0, 'Process', 'Close Period', p_login,
    format('Period %s closed%s by %s', p_period, CASE p_status WHEN 2 THEN ' permanently' END, p_login::text));
  CALL dba.end_own_writes();
END $$;
COMMENT ON PROCEDURE dba.FACreate_ClosePeriod IS 'Closes the period (status 1), or closes it permanently (2).';

CREATE OR REPLACE PROCEDURE dba.FACreate_ReopenPeriod(p_period integer, p_login bpchar)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
DECLARE
  status integer;
BEGIN
  CALL dba.begin_own_writes();
  status := (dba.existing_period(p_period)).FA_Status;
  IF status = 0 THEN
    RAISE EXCEPTION 'Period % is open already.', p_period;
  ELSIF status = 2 THEN
    RAISE EXCEPTION 'Period % is closed permanently, so it cannot be reopened.', p_period;
  ELSIF (SELECT FA_Status FROM dba.KVPeriod WHERE PeriodID = p_period + 1) <> 0 THEN
    RAISE EXCEPTION 'Period % must be reopened first.', p_period + 1;
  END IF;
  UPDATE dba.KVPeriod SET FA_Status = 0 WHERE PeriodID = p_period;
  CALL dba.log_event(0, 'Process', 'Reopen Period', p_login,
    format('Period %s reopened by %s', p_period, p_login::text));
  CALL dba.end_own_writes();
END $$;
COMMENT ON PROCEDURE dba.FACreate_ReopenPeriod IS 'Opens a closed period again, if the next one is open.';

-- An administrator sets up periods with any status, such as the closed months of the books that a company brings;
-- the status of the asset module changes from then on only by the routines above, or by a repair.
CREATE OR REPLACE TRIGGER guard_status BEFORE UPDATE OF FA_Status ON dba.KVPeriod FOR EACH ROW
WHEN (OLD.FA_Status IS DISTINCT FROM NEW.FA_Status AND dba.sent_by_client())
EXECUTE FUNCTION dba.refuse_write('The status of a period changes only by closing or reopening it.');
