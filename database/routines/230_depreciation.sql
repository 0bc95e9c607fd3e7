-- The depreciation run of a period, and its cancellation.

-- The assets that are depreciated in any period in which they hold a quantity.
CREATE OR REPLACE VIEW dba.depreciable_assets AS
SELECT i.FA_ID, i.GLGroupID, i.EntityID, i.AddedQty, i.FV_Comm1, i.FV_Comm2, i.FV_Tax1, i.FV_Tax2,
       i.Annualized, i.DeprMtd, i.DeprMtdTax, i.AgeInMo, i.AgeInMoTax, g.CalcOption, g.CutOffDate,
       dba.first_day_of_life(false, i.OpenBal_, i.Date_Acquired, i.Date_Released, i.Date_To_FA, i.Date_Added)
         AS start_day,
       dba.first_day_of_life(true, i.OpenBal_, i.Date_Acquired, i.Date_Released, i.Date_To_FA, i.Date_Added)
         AS legacy_start_day,
       accounts.DeprExp_Acc IS NOT NULL AND accounts.AccDepr_Acc IS NOT NULL AS has_accounts,
       i.CategoryID, i.GroupID, i.DeptID, i.LocationID
FROM dba.FA_Item i
JOIN dba.FA_GLGroup g ON g.ID = i.GLGroupID
LEFT JOIN dba.FA_GLGroupDtl accounts ON accounts.ID = i.GLGroupID AND accounts.EntityID = i.EntityID
WHERE i.Added = 1 AND i.UnderCons = 0 AND i.Depreciate = 1;

-- Keeps the subquery whose output holds it apart from the query around it. The planner merges a subquery before it
-- inlines functions, and does not merge one that yields something volatile; the two apart, each of the subquery's
-- columns is worked out once a row, not anew wherever the query around uses it. Inlined then, the function costs
-- nothing. OFFSET 0 keeps a subquery apart too, but leaves the work of the query around it to the one process that
-- gathers the rows of the workers.
CREATE OR REPLACE FUNCTION dba.planner_fence(p_value anyelement) RETURNS anyelement
LANGUAGE sql VOLATILE PARALLEL SAFE AS $$
  SELECT p_value
$$;

-- The rates of the period's first month, for all settings of the assets to depreciate. Of the settings, only the day
-- that a life starts from may be null (a repair's), and then there are no rates: the asset is not depreciated.
--
-- Measured at 1,000,000 assets, in 0.75 s with these settings:
-- max_parallel_workers_per_gather: the server gives a statement two workers; eight find the settings sooner.
-- parallel_tuple_cost: the planner reckons each asset's row costly to gather, and reads all in one process (1.5 s).
-- enable_sort: it expects hundreds of thousands of settings where there are some thousands, and sorts them instead
--   of telling them apart by a hash (1.0 s).
CREATE OR REPLACE FUNCTION dba.period_rates(p_period integer, p_legacy boolean) RETURNS dba.depreciation_rate[]
LANGUAGE plpgsql SET max_parallel_workers_per_gather = 8 SET parallel_tuple_cost = 0 SET enable_sort = off AS $$
DECLARE
  first_day date := (dba.existing_period(p_period)).StartDate;
  rates dba.depreciation_rate[];
BEGIN
  -- Found by parallel workers, which only CREATE TABLE AS takes, not an assignment or SELECT INTO. The days first,
  -- since far fewer of them than of assets start a life.
  CREATE TEMP TABLE depreciation_settings ON COMMIT DROP AS
  SELECT DISTINCT (dba.life_start(day, CalcOption, CutOffDate), Annualized, DeprMtd, AgeInMo, DeprMtdTax, AgeInMoTax)
                  ::dba.depreciation_settings AS settings
  FROM (SELECT DISTINCT CASE WHEN p_legacy THEN legacy_start_day ELSE start_day END AS day, CalcOption, CutOffDate,
               Annualized, DeprMtd, AgeInMo, DeprMtdTax, AgeInMoTax
        FROM dba.depreciable_assets WHERE has_accounts) asset
  WHERE day IS NOT NULL;
  PERFORM 'pragma:table: depreciation_settings (settings dba.depreciation_settings)';  -- for plpgsql_check
  rates := ARRAY(
    SELECT (settings, commercial.*, tax.*)::dba.depreciation_rate
    FROM pg_temp.depreciation_settings,
         dba.depreciation_rates((settings).DeprMtd, (settings).Annualized = 1, (settings).AgeInMo,
                                (settings).life_start, first_day) commercial,
         dba.depreciation_rates((settings).DeprMtdTax, (settings).Annualized = 1, (settings).AgeInMoTax,
                                (settings).life_start, first_day) tax);
  DROP TABLE pg_temp.depreciation_settings;
  RETURN rates;
END $$;

-- Writes the figures of the run's table (depreciate_balances) to their balances, and says how many it wrote. A nested
-- loop that finds each balance by its row is the cheapest join here; the planner prices each of those finds as a read
-- at random, and would rather hash, or sort and merge, the balances of every period: measured at the second period of
-- 1,000,000 assets, the hash took 0.15 s longer, and it grows with each period. Unlike the statements over a whole
-- period in 090_balances.sql, this loop is planned from the run's table, which has just been analysed.
CREATE OR REPLACE PROCEDURE dba.write_depreciation_figures(OUT p_written bigint)
LANGUAGE plpgsql SET enable_hashjoin = off SET enable_mergejoin = off AS $$
BEGIN
  PERFORM 'pragma:disable:check';  -- the checker of the routines cannot know a table that is made as they run
  UPDATE dba.FA_Balance b SET Depr1 = run.Depr1, Depr2 = run.Depr2, DeprTax1 = run.DeprTax1, DeprTax2 = run.DeprTax2
  FROM pg_temp.depreciation_run run WHERE b.ctid = run.balance_row AND run.has_accounts;
  GET DIAGNOSTICS p_written = ROW_COUNT;
END $$;

-- Depreciates the period's balances, and logs the assets that it leaves out for want of accounts. p_totals is what
-- the journals book, summed from the figures that it writes.
--
-- Parallel workers work the figures out into a table of the session, and one UPDATE writes them after: PostgreSQL
-- writes in one process only. Under the books' lock, nothing else writes the assets, their GL groups or the balances
-- meanwhile, so the rates found first and the rows found next still hold when they are written.
--
-- Measured at 1,000,000 assets, the figures take 2.1 s with these settings:
-- max_parallel_workers_per_gather: the server gives a statement two workers, and the table's eight (016) work the
--   figures out in half the time of three or four.
-- jit: compiling the statement took each of the eight processes 2.6 s (5.4 s).
-- enable_mergejoin: the planner would sort each worker's assets by their settings to join them to their rates (3.1 s).
CREATE OR REPLACE PROCEDURE dba.depreciate_balances(p_period integer, p_legacy boolean, p_login bpchar,
                                                    OUT p_totals dba.depreciation_total[])
LANGUAGE plpgsql SET max_parallel_workers_per_gather = 8 SET jit = off SET enable_mergejoin = off AS $$
DECLARE
  rates dba.depreciation_rate[] := dba.period_rates(p_period, p_legacy);
  gained dba.FA_PeriodDepreciation[];
  to_write bigint;
  written bigint;
  left_out text[];
  message text;
BEGIN
  -- An asset is charged to where it stood when the period ended. Only a balance without depreciation is written, so
  -- what the rows bring is what the sums gain; those of an entity that a second run keeps are the only ones that have
  -- any. An asset without its accounts is kept only to be logged, and one whose settings found no rates is left out.
  -- The test for depreciation is column by column, which the statistics can judge: when the planner expected only a
  -- few rows, it worked the figures out in the one process that gathers the workers' rows (5.1 s in place of 2.1 s).
  CREATE TEMP TABLE depreciation_run ON COMMIT DROP AS
  SELECT balance_row, FA_ID, has_accounts, EntityID, GLGroupID, CategoryID, GroupID, DeptID, LocationID,
         CASE WHEN has_accounts THEN dba.depreciation(book1, book1 - salvage1, on_rest, on_book)::dba.amount
              END AS Depr1,
         CASE WHEN has_accounts THEN dba.depreciation(book2, book2 - salvage2, on_rest, on_book)::dba.amount
              END AS Depr2,
         CASE WHEN has_accounts THEN dba.depreciation(tax_book1, tax_book1 - tax_salvage1, tax_on_rest, tax_on_book)
                                       ::dba.amount END AS DeprTax1,
         CASE WHEN has_accounts THEN dba.depreciation(tax_book2, tax_book2 - tax_salvage2, tax_on_rest, tax_on_book)
                                       ::dba.amount END AS DeprTax2
  FROM (SELECT dba.planner_fence(b.ctid) AS balance_row, asset.*,
               b.BeginValue1 - b.AccDepr1 + b.Addition1 + b.AdjDB1 - b.AdjCR1 - b.Depr1 - b.Disposal1 AS book1,
               b.BeginValue2 - b.AccDepr2 + b.Addition2 + b.AdjDB2 - b.AdjCR2 - b.Depr2 - b.Disposal2 AS book2,
               b.BeginValueTax1 - b.AccDeprTax1 + b.AdditionTax1 + b.AdjDBTax1 - b.AdjCRTax1 - b.DeprTax1
                 - b.DisposalTax1 AS tax_book1,
               b.BeginValueTax2 - b.AccDeprTax2 + b.AdditionTax2 + b.AdjDBTax2 - b.AdjCRTax2 - b.DeprTax2
                 - b.DisposalTax2 AS tax_book2,
               CASE WHEN has_accounts THEN dba.share_of(FV_Comm1, b.Qty, AddedQty) END AS salvage1,
               CASE WHEN has_accounts THEN dba.share_of(FV_Comm2, b.Qty, AddedQty) END AS salvage2,
               CASE WHEN has_accounts THEN dba.share_of(FV_Tax1, b.Qty, AddedQty) END AS tax_salvage1,
               CASE WHEN has_accounts THEN dba.share_of(FV_Tax2, b.Qty, AddedQty) END AS tax_salvage2
        FROM (SELECT FA_ID, has_accounts, rate.on_rest IS NOT NULL AS rated, EntityID, GLGroupID, CategoryID, GroupID,
                     coalesce(former.DeptID, asset.DeptID) AS DeptID,
                     coalesce(former.LocationID, asset.LocationID) AS LocationID,
                     AddedQty, FV_Comm1, FV_Comm2, FV_Tax1, FV_Tax2, on_rest, on_book, tax_on_rest, tax_on_book
              FROM dba.depreciable_assets asset
              LEFT JOIN dba.former_places(p_period) former USING (FA_ID)
              LEFT JOIN pg_catalog.unnest(rates) rate
                ON has_accounts
                   AND rate.settings OPERATOR(pg_catalog.=)
                       (dba.life_start(CASE WHEN p_legacy THEN legacy_start_day ELSE start_day END, CalcOption,
                                       CutOffDate),
                        Annualized, DeprMtd, AgeInMo, DeprMtdTax, AgeInMoTax)::dba.depreciation_settings
             ) asset
        JOIN dba.FA_Balance b USING (FA_ID)
        WHERE b.PeriodID = p_period AND b.Qty > 0 AND (rated OR NOT has_accounts)
          AND (NOT has_accounts OR ((b.Depr1 = 0 OR b.Depr1 IS NULL) AND (b.Depr2 = 0 OR b.Depr2 IS NULL)
                                    AND (b.DeprTax1 = 0 OR b.DeprTax1 IS NULL)
                                    AND (b.DeprTax2 = 0 OR b.DeprTax2 IS NULL)))) held;
  ANALYZE pg_temp.depreciation_run;
  PERFORM 'pragma:disable:check';  -- the checker of the routines cannot know a table that is made as they run

  p_totals := ARRAY(SELECT total::dba.depreciation_total
                    FROM (SELECT EntityID, GLGroupID, CategoryID, GroupID, DeptID, LocationID,
                                 sum(Depr1), sum(Depr2), sum(DeprTax1), sum(DeprTax2)
                          FROM pg_temp.depreciation_run WHERE has_accounts GROUP BY 1, 2, 3, 4, 5, 6) total);
  gained := ARRAY(SELECT (p_period, sum(Depr1), sum(Depr2), sum(DeprTax1), sum(DeprTax2))::dba.FA_PeriodDepreciation
                  FROM unnest(p_totals));
  to_write := (SELECT count(*) FROM pg_temp.depreciation_run WHERE has_accounts);
  left_out := ARRAY(SELECT format('Asset %s was left out of period %s: GL group %s lacks its depreciation accounts for '
                                  'entity %s.', FA_ID, p_period, GLGroupID, EntityID)
                    FROM pg_temp.depreciation_run WHERE NOT has_accounts ORDER BY FA_ID);
  PERFORM 'pragma:enable:check';

  CALL dba.begin_depreciation_writes();
  CALL dba.write_depreciation_figures(written);
  IF written <> to_write THEN
    RAISE EXCEPTION 'The balances of period % changed while they were depreciated. Please try again.', p_period;
  END IF;
  CALL dba.end_depreciation_writes(gained);
  DROP TABLE pg_temp.depreciation_run;

  FOREACH message IN ARRAY left_out LOOP
    CALL dba.log_event(1, 'Process', 'Calculate Depreciation', p_login, message);
  END LOOP;
END $$;

-- The entities whose journal the ledger has posted, and that have nothing to depreciate any more. They do not
-- stand in the way of a second run, which leaves them as they are.
CREATE OR REPLACE FUNCTION dba.settled_entities(p_period integer) RETURNS bpchar[]
LANGUAGE sql STABLE AS $$
  SELECT ARRAY(
    SELECT EntityID::bpchar FROM dba.depreciation_journals journal JOIN dba.KVPeriod USING (PeriodID)
    WHERE PeriodID = p_period AND Posted = 1
      AND NOT EXISTS (SELECT FROM dba.depreciable_assets asset JOIN dba.FA_Item USING (FA_ID)
                      WHERE asset.EntityID = journal.EntityID AND has_accounts
                        AND (Disposed = 0 OR Date_Disposed > EndDate)))
$$;

-- Removes the period's depreciation with its journals, but for the entities p_kept. The later periods do not
-- follow yet.
-- Over a whole period, so without nested loops (090_balances.sql).
CREATE OR REPLACE PROCEDURE dba.clear_depreciation(p_period integer, p_kept bpchar[])
LANGUAGE plpgsql SET enable_nestloop = off AS $$
DECLARE
  later_period integer := dba.first_depreciated_period(p_period + 1);
  lost dba.FA_PeriodDepreciation[];
BEGIN
  IF later_period IS NOT NULL THEN
    RAISE EXCEPTION 'The depreciation of period % must be cancelled before that of period % can change.',
      later_period, p_period;
  ELSIF EXISTS (SELECT FROM dba.depreciation_journals
                WHERE PeriodID = p_period AND Posted = 1 AND EntityID <> ALL (p_kept)) THEN
    RAISE EXCEPTION 'The depreciation journals of period % must be unposted in the general ledger first.', p_period;
  END IF;

  DELETE FROM dba.depreciation_journals WHERE PeriodID = p_period AND EntityID <> ALL (p_kept);
  IF dba.first_depreciated_period(p_period) IS NOT NULL THEN
    CALL dba.begin_depreciation_writes();
    -- The sums lose what the rows held, which the join gives as it was read before the write.
    WITH cleared AS (
      SELECT FA_ID, Depr1, Depr2, DeprTax1, DeprTax2 FROM dba.FA_Balance balance
      WHERE PeriodID = p_period AND (Depr1 <> 0 OR Depr2 <> 0 OR DeprTax1 <> 0 OR DeprTax2 <> 0)
        AND (p_kept = '{}' OR (SELECT EntityID FROM dba.FA_Item WHERE FA_ID = balance.FA_ID) <> ALL (p_kept))
    ), written AS (
      UPDATE dba.FA_Balance balance SET Depr1 = 0, Depr2 = 0, DeprTax1 = 0, DeprTax2 = 0
      FROM cleared WHERE balance.FA_ID = cleared.FA_ID AND balance.PeriodID = p_period
      RETURNING cleared.*
    )
    SELECT ARRAY(SELECT (p_period, -sum(Depr1), -sum(Depr2), -sum(DeprTax1), -sum(DeprTax2))::dba.FA_PeriodDepreciation
                 FROM written)
    INTO lost;
    CALL dba.end_depreciation_writes(lost);
  END IF;
END $$;

-- Most assets only open their later periods with other values. Those with later transactions are
-- replayed, since a disposal may now take another share, and a credit adjustment too much.
CREATE OR REPLACE PROCEDURE dba.follow_depreciation(p_period integer)
LANGUAGE plpgsql AS $$
DECLARE
  horizon integer := dba.horizon();
  asset bpchar;
BEGIN
  CALL dba.trim_register(horizon);
  CALL dba.hand_on_depreciation(p_period);
  FOR asset IN SELECT DISTINCT FA_ID FROM dba.booked_transactions
               WHERE PeriodID > p_period AND TransCode <> dba.addition_kind() LOOP
    CALL dba.rebook_asset(asset, p_period + 1, horizon);
  END LOOP;
  CALL dba.follow_book_values_with_approvers(NULL, p_period);
END $$;

CREATE OR REPLACE PROCEDURE dba.FA_CalculateDepr(p_site bpchar, p_period integer, p_date date, p_journal_type bpchar,
                                                 p_batch bpchar, p_rate_id integer, p_login bpchar, p_legacy integer)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
DECLARE
  journal dba.GLTRHdr;
  totals dba.depreciation_total[];
BEGIN
  CALL dba.FA_RemoveOrphanDrafts();
  CALL dba.begin_own_writes();
  CALL dba.require_open_period(p_period);
  CALL dba.require_batch_of(p_login, p_batch);
  journal := dba.checked_journal_header(p_site, p_period, p_date, p_journal_type, p_batch, p_rate_id);
  CALL dba.refuse(dba.pending_transaction_refusal(p_period, p_transfers_too => false));

  CALL dba.clear_depreciation(p_period, p_kept => dba.settled_entities(p_period));
  IF dba.horizon() < p_period THEN
    CALL dba.carry_register(p_period);
  END IF;
  CALL dba.depreciate_balances(p_period, p_legacy = 1, p_login, totals);
  CALL dba.write_depreciation_journals(journal, totals);
  CALL dba.follow_depreciation(p_period);
  -- The closing window finds the run by this submenu, and by the number between "period" and "(".
  CALL dba.log_event(0, 'Process', 'Calculate Depreciation', p_login,
    format('Depreciation calculated for period %s (%s) by %s', p_period, to_char(p_date, 'DD-MM-YYYY'), p_login::text));
  CALL dba.end_own_writes();
END $$;
COMMENT ON PROCEDURE dba.FA_CalculateDepr(bpchar, integer, date, bpchar, bpchar, integer, bpchar, integer)
  IS 'Depreciates all eligible assets in the period and writes the journals, in place of an earlier run.';

-- A quoted date arrives here, so that a blank one is refused in words and not as bad syntax.
CREATE OR REPLACE PROCEDURE dba.FA_CalculateDepr(p_site bpchar, p_period integer, p_date text, p_journal_type bpchar,
                                                 p_batch bpchar, p_rate_id integer, p_login bpchar, p_legacy integer)
LANGUAGE plpgsql AS $$
BEGIN
  CALL dba.FA_CalculateDepr(p_site, p_period, CASE WHEN p_date ~ '[1-9]' THEN p_date::date END, p_journal_type,
                            p_batch, p_rate_id, p_login, p_legacy);
END $$;

CREATE OR REPLACE PROCEDURE dba.FA_CancelDepr(p_period integer)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  CALL dba.begin_own_writes();
  CALL dba.require_open_period(p_period);
  CALL dba.clear_depreciation(p_period, p_kept => '{}');
  CALL dba.follow_depreciation(p_period);
  CALL dba.log_event(0, 'Process', 'Cancel Depreciation', '', format('Depreciation cancelled for period %s', p_period));
  CALL dba.end_own_writes();
END $$;
COMMENT ON PROCEDURE dba.FA_CancelDepr IS 'Removes the depreciation of the period with its journals.';
