-- Balances, and how they pass from one period to the next.
--
-- An asset has a row in every period from its addition to the horizon, the last period that the whole
-- register has been carried to. Its rows end earlier when it is disposed of, and later when it has an
-- approved transaction beyond the horizon. Which rows exist thus follows from the state of the books
-- and not from the road that led there, and so every undo gives back the same rows.

CREATE OR REPLACE TRIGGER guard_write BEFORE INSERT OR UPDATE OR DELETE ON dba.FA_Balance
FOR EACH STATEMENT WHEN (dba.sent_by_client())
EXECUTE FUNCTION dba.refuse_write('Balances change only through transactions and the period-end runs.');

CREATE OR REPLACE TRIGGER guard_write BEFORE INSERT OR UPDATE OR DELETE ON dba.FA_OpenedPeriod
FOR EACH STATEMENT WHEN (dba.sent_by_client())
EXECUTE FUNCTION dba.refuse_write('A period is opened only by a balance transfer.');

-- The sums of each period's depreciation follow every write to the balances, so that closing need not add them up.
-- They follow in three ways, since none of them serves where another does:
-- - an insert or a delete adds what its own rows bring or take. Deleting any asset deletes its balances too (the
--   foreign key's cascade), and adding all periods up anew each time would read every balance;
-- - the routines that write depreciation add what they wrote: keeping the old and the new rows of a million balances,
--   as an insert's or a delete's are kept, costs more than writing them;
-- - any other update of depreciation, which only a repair makes, has all periods added up anew.

-- Adds changes to the sums of their periods. Most statements, such as those of an approval, leave depreciation alone,
-- and need not write. A sum of nothing but nulls adds nothing.
CREATE OR REPLACE PROCEDURE dba.add_period_depreciation(p_changes dba.FA_PeriodDepreciation[])
LANGUAGE sql AS $$
  INSERT INTO dba.FA_PeriodDepreciation AS total
  SELECT PeriodID, coalesce(Depr1, 0), coalesce(Depr2, 0), coalesce(DeprTax1, 0), coalesce(DeprTax2, 0)
  FROM unnest(p_changes)
  WHERE (coalesce(Depr1, 0), coalesce(Depr2, 0), coalesce(DeprTax1, 0), coalesce(DeprTax2, 0)) <> (0, 0, 0, 0)
  ON CONFLICT (PeriodID) DO UPDATE
  SET Depr1 = total.Depr1 + excluded.Depr1, Depr2 = total.Depr2 + excluded.Depr2,
      DeprTax1 = total.DeprTax1 + excluded.DeprTax1, DeprTax2 = total.DeprTax2 + excluded.DeprTax2
$$;

-- An insert or a delete adds what it wrote, once a statement.
CREATE OR REPLACE FUNCTION dba.follow_period_depreciation() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
DECLARE
  changes dba.FA_PeriodDepreciation[];
BEGIN
  IF TG_OP = 'INSERT' THEN
    changes := ARRAY(SELECT (PeriodID, sum(Depr1), sum(Depr2), sum(DeprTax1), sum(DeprTax2))::dba.FA_PeriodDepreciation
                     FROM new_rows GROUP BY PeriodID);
  ELSE
    changes := ARRAY(SELECT (PeriodID, -sum(Depr1), -sum(Depr2), -sum(DeprTax1), -sum(DeprTax2))
                              ::dba.FA_PeriodDepreciation
                     FROM old_rows GROUP BY PeriodID);
  END IF;
  CALL dba.add_period_depreciation(changes);
  RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER follow_insert AFTER INSERT ON dba.FA_Balance REFERENCING NEW TABLE AS new_rows
FOR EACH STATEMENT EXECUTE FUNCTION dba.follow_period_depreciation();
CREATE OR REPLACE TRIGGER follow_delete AFTER DELETE ON dba.FA_Balance REFERENCING OLD TABLE AS old_rows
FOR EACH STATEMENT EXECUTE FUNCTION dba.follow_period_depreciation();

-- An update is not captured so: keeping the old and the new rows of a million balances costs more than writing them.
-- The routines that write depreciation add what they wrote themselves, between these two calls.
-- Only the routines, which run as the owner, add their writes to the sums themselves; a repair that sets this too
-- still has all periods added up anew. Worked out in the client's search path, in a WHEN clause, so it names
-- pg_catalog.
CREATE OR REPLACE FUNCTION dba.in_depreciation_writes() RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT coalesce(pg_catalog.current_setting('dba.depreciation_writes', true), '') OPERATOR(pg_catalog.=) 'on'
     AND pg_catalog.has_schema_privilege('dba', 'CREATE')
$$;

CREATE OR REPLACE PROCEDURE dba.begin_depreciation_writes()
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('dba.depreciation_writes', 'on', true);
END $$;

CREATE OR REPLACE PROCEDURE dba.end_depreciation_writes(p_changes dba.FA_PeriodDepreciation[])
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('dba.depreciation_writes', 'off', true);
  CALL dba.add_period_depreciation(p_changes);
END $$;

-- Any other update of depreciation has all periods added up anew. Clients cannot write balances at all, so that is a
-- repair under dba.own_writes.
CREATE OR REPLACE FUNCTION dba.sum_period_depreciation() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  DELETE FROM dba.FA_PeriodDepreciation;
  INSERT INTO dba.FA_PeriodDepreciation
  SELECT PeriodID, coalesce(sum(Depr1), 0), coalesce(sum(Depr2), 0),
         coalesce(sum(DeprTax1), 0), coalesce(sum(DeprTax2), 0)
  FROM dba.FA_Balance GROUP BY PeriodID;
  RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER follow_update AFTER UPDATE OF Depr1, Depr2, DeprTax1, DeprTax2, PeriodID ON dba.FA_Balance
FOR EACH STATEMENT WHEN (NOT dba.in_depreciation_writes()) EXECUTE FUNCTION dba.sum_period_depreciation();

CREATE OR REPLACE TRIGGER guard_write BEFORE INSERT OR UPDATE OR DELETE ON dba.FA_PeriodDepreciation
FOR EACH STATEMENT WHEN (dba.sent_by_client())
EXECUTE FUNCTION dba.refuse_write('The depreciation of a period follows its balances.');

CREATE OR REPLACE FUNCTION dba.keep_period_with_balances() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  IF NEW.PeriodID IS DISTINCT FROM OLD.PeriodID
     AND EXISTS (SELECT FROM dba.FA_Balance WHERE PeriodID = OLD.PeriodID) THEN
    RAISE EXCEPTION 'Period % has balances, so it cannot be deleted or renumbered.', OLD.PeriodID;
  END IF;
  RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER keep_balances AFTER DELETE OR UPDATE OF PeriodID ON dba.KVPeriod FOR EACH ROW
EXECUTE FUNCTION dba.keep_period_with_balances();

CREATE OR REPLACE VIEW dba.VFA_Balance AS
SELECT FA_ID, PeriodID,
       BeginValue1, BeginValue2, BeginValueTax1, BeginValueTax2, AccDepr1, AccDepr2, AccDeprTax1, AccDeprTax2,
       Addition1, Addition2, AdditionTax1, AdditionTax2, Depr1, Depr2, DeprTax1, DeprTax2,
       AdjDB1, AdjDB2, AdjCR1, AdjCR2, AdjDBTax1, AdjDBTax2, AdjCRTax1, AdjCRTax2,
       Disposal1, Disposal2, DisposalTax1, DisposalTax2,
       BeginValue1 - AccDepr1 + Addition1 + AdjDB1 - AdjCR1 - Depr1 - Disposal1 AS NetBookValue1,
       BeginValue2 - AccDepr2 + Addition2 + AdjDB2 - AdjCR2 - Depr2 - Disposal2 AS NetBookValue2,
       BeginValueTax1 - AccDeprTax1 + AdditionTax1 + AdjDBTax1 - AdjCRTax1 - DeprTax1 - DisposalTax1
         AS NetBookValueTax1,
       BeginValueTax2 - AccDeprTax2 + AdditionTax2 + AdjDBTax2 - AdjCRTax2 - DeprTax2 - DisposalTax2
         AS NetBookValueTax2,
       Qty
FROM dba.FA_Balance;
COMMENT ON VIEW dba.VFA_Balance IS 'balances: with their net book values.';

-- The cost and the accumulated depreciation that each row closes with.
CREATE OR REPLACE VIEW dba.closing_balances AS
SELECT FA_ID, PeriodID, Qty,
       BeginValue1 + Addition1 + AdjDB1 - AdjCR1 - Disposal1 - TakenDepr1 AS Cost1,
       BeginValue2 + Addition2 + AdjDB2 - AdjCR2 - Disposal2 - TakenDepr2 AS Cost2,
       BeginValueTax1 + AdditionTax1 + AdjDBTax1 - AdjCRTax1 - DisposalTax1 - TakenDeprTax1 AS CostTax1,
       BeginValueTax2 + AdditionTax2 + AdjDBTax2 - AdjCRTax2 - DisposalTax2 - TakenDeprTax2 AS CostTax2,
       AccDepr1 + Depr1 - TakenDepr1 AS AccDepr1,
       AccDepr2 + Depr2 - TakenDepr2 AS AccDepr2,
       AccDeprTax1 + DeprTax1 - TakenDeprTax1 AS AccDeprTax1,
       AccDeprTax2 + DeprTax2 - TakenDeprTax2 AS AccDeprTax2
FROM dba.FA_Balance;

-- An asset's balance in a period, with its net book values, also where the register has not been carried there yet.
-- Carrying changes no value: a period opens with what the one before closed with, and only with an asset that still
-- holds a quantity (carry_register, replay_period). So the last row up to the period tells it, and whoever only
-- reads need not take the books' lock. No row for an asset that is not in service in that period.
CREATE OR REPLACE FUNCTION dba.FA_AssetBalance(p_asset bpchar, p_period integer) RETURNS SETOF dba.VFA_Balance
LANGUAGE sql STABLE AS $$
  WITH last AS (SELECT * FROM dba.VFA_Balance WHERE FA_ID = p_asset AND PeriodID <= p_period
                ORDER BY PeriodID DESC LIMIT 1)
  SELECT * FROM last WHERE PeriodID = p_period
  UNION ALL
  SELECT FA_ID, p_period, Cost1, Cost2, CostTax1, CostTax2,
         closing.AccDepr1, closing.AccDepr2, closing.AccDeprTax1, closing.AccDeprTax2,
         0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  -- nothing has moved there yet
         NetBookValue1, NetBookValue2, NetBookValueTax1, NetBookValueTax2, last.Qty
  FROM last JOIN dba.closing_balances closing USING (FA_ID, PeriodID)
  WHERE PeriodID < p_period AND last.Qty > 0
$$;
COMMENT ON FUNCTION dba.FA_AssetBalance
  IS 'The balance of the asset in the period, as a balance transfer carries it there; no row when it holds nothing.';

-- The approved transactions that move an asset's values.
CREATE OR REPLACE VIEW dba.booked_transactions AS
SELECT FA_ID, PeriodID, TransCode FROM dba.FA_Trans WHERE Approved = 1 AND TransCode <> dba.transfer_kind();

-- 0 until the first balance transfer or depreciation.
CREATE OR REPLACE FUNCTION dba.horizon() RETURNS integer
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN greatest((SELECT max(PeriodID) FROM dba.FA_OpenedPeriod),
                  (SELECT max(PeriodID) FROM dba.depreciated_periods), 0);
END $$;

-- Statements over a whole period forbid nested loops: the statistics know nothing of a period that has
-- only just been filled, and a loop planned for no rows never ends over a million. With statistics that know the
-- period, the planner takes the same plans without the ban, so it costs nothing; bench/run analyses the books
-- between its steps and so cannot show it.

-- Gives every asset in service the rows that it lacks, up to and including p_period.
CREATE OR REPLACE PROCEDURE dba.carry_register(p_period integer)
LANGUAGE plpgsql SET enable_nestloop = off AS $$
DECLARE
  first_period integer := greatest(least(dba.horizon() + 1, p_period), (SELECT min(PeriodID) FROM dba.KVPeriod));
BEGIN
  FOR period IN first_period .. p_period LOOP
    INSERT INTO dba.FA_Balance (FA_ID, PeriodID, Qty, BeginValue1, BeginValue2, BeginValueTax1, BeginValueTax2,
                                AccDepr1, AccDepr2, AccDeprTax1, AccDeprTax2)
    SELECT FA_ID, period, Qty, Cost1, Cost2, CostTax1, CostTax2, AccDepr1, AccDepr2, AccDeprTax1, AccDeprTax2
    FROM dba.closing_balances closing
    WHERE PeriodID = period - 1 AND Qty > 0
      AND NOT EXISTS (SELECT FROM dba.FA_Balance WHERE FA_ID = closing.FA_ID AND PeriodID = period);
  END LOOP;
END $$;

-- Takes back the rows that were carried for a depreciation that is gone.
CREATE OR REPLACE PROCEDURE dba.trim_register(p_horizon integer)
LANGUAGE plpgsql SET enable_nestloop = off AS $$
BEGIN
  IF (SELECT max(PeriodID) FROM dba.FA_Balance) > p_horizon THEN
    DELETE FROM dba.FA_Balance balance
    WHERE PeriodID > p_horizon
      AND NOT EXISTS (SELECT FROM dba.booked_transactions
                      WHERE FA_ID = balance.FA_ID AND PeriodID >= balance.PeriodID AND PeriodID > p_horizon);
  END IF;
END $$;

-- Hands a change in the depreciation of p_period on to the later periods' opening values.
-- work_mem: the closing balances of a period are hashed in one batch, not in sixteen (67 MB at 1,000,000 assets); a
--   run of the period before the last took 8.4 to 8.8 s for it, against 9.4 to 9.7 s.
CREATE OR REPLACE PROCEDURE dba.hand_on_depreciation(p_period integer)
LANGUAGE plpgsql SET enable_nestloop = off SET work_mem = '128MB' AS $$
BEGIN
  FOR period IN p_period + 1 .. coalesce((SELECT max(PeriodID) FROM dba.FA_Balance), 0) LOOP
    UPDATE dba.FA_Balance later
    SET AccDepr1 = closing.AccDepr1, AccDeprTax1 = closing.AccDeprTax1,
        AccDepr2 = closing.AccDepr2, AccDeprTax2 = closing.AccDeprTax2
    FROM dba.closing_balances closing
    WHERE later.PeriodID = period AND closing.PeriodID = period - 1 AND closing.FA_ID = later.FA_ID
      AND (later.AccDepr1, later.AccDepr2, later.AccDeprTax1, later.AccDeprTax2)
          <> (closing.AccDepr1, closing.AccDepr2, closing.AccDeprTax1, closing.AccDeprTax2);
  END LOOP;
END $$;
