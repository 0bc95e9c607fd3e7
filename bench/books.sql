-- What bench/books.sh times. "Bare" statements write the same rows with no guard or trigger in their way. Each is
-- rolled back.

-- What depreciation is measured against: a copy of the balances without triggers, with the indexes that the balances
-- had before depreciation was written in place. They stay, so that the reference does not move with the real table.
CREATE PROCEDURE bench.copy_balances()
LANGUAGE sql AS $$
  CREATE TABLE bench.balances AS SELECT * FROM dba.FA_Balance;
  ALTER TABLE bench.balances ADD PRIMARY KEY (FA_ID, PeriodID);
  CREATE INDEX ON bench.balances (PeriodID);
  CREATE INDEX ON bench.balances (PeriodID) WHERE Depr1 <> 0 OR Depr2 <> 0 OR DeprTax1 <> 0 OR DeprTax2 <> 0;
$$;

-- The same four columns of the same rows as depreciation writes.
CREATE FUNCTION bench.bare_update(p_period integer) RETURNS double precision
LANGUAGE sql AS $$
  SELECT bench.seconds(format('UPDATE bench.balances
                               SET Depr1 = 16.67, Depr2 = 13.33, DeprTax1 = 33.33, DeprTax2 = 26.04
                               WHERE PeriodID = %s', p_period));
$$;

CREATE FUNCTION bench.depreciation(p_period integer) RETURNS double precision
LANGUAGE sql AS $$
  SELECT bench.seconds(format($call$CALL dba.FA_CalculateDepr('HQ', %s, %L, 'DEP', 'DEPR', %1$s, 'ANNA', 1)$call$,
                              PeriodID, EndDate))
  FROM dba.existing_period(p_period)
$$;

CREATE FUNCTION bench.batch_posting() RETURNS double precision
LANGUAGE sql AS $$
  SELECT bench.seconds(format($call$CALL dba.FA_BatchPost(%L, %L, 'A', 'Z', '0', 'Z', 'ANNA', 'FA', 1, 'A', 'Z')$call$,
                              StartDate, EndDate))
  FROM dba.existing_period(3)
$$;

-- Posts period 3 once, to learn which rows that writes, and takes it back.
CREATE PROCEDURE bench.record_batch()
LANGUAGE plpgsql AS $$
DECLARE
  period dba.KVPeriod := dba.existing_period(3);
BEGIN
  PERFORM bench.batch_posting();
  CREATE TABLE bench.headers AS SELECT * FROM dba.GLTRHdr WHERE PeriodID = 3;
  CREATE TABLE bench.lines AS SELECT line.* FROM dba.GLTRDtl line JOIN bench.headers USING (JournalNo);
  ASSERT (SELECT count(*) FROM bench.headers) = (SELECT count(*) FROM dba.FA_Trans WHERE PeriodID = 3);
  CALL dba.FA_BatchUnpost(period.StartDate, period.EndDate, 'A', 'Z', '0', 'Z', 'ANNA', 'A', 'Z');
END $$;

CREATE FUNCTION bench.bare_posting() RETURNS double precision
LANGUAGE sql AS $$
  CALL dba.begin_own_writes();
  SELECT bench.seconds('INSERT INTO dba.GLTRHdr SELECT * FROM bench.headers;
                        INSERT INTO dba.GLTRDtl SELECT * FROM bench.lines;
                        UPDATE dba.FA_Trans SET Posted = 1 WHERE PeriodID = 3');
$$;

-- The median time to approve and post a disposal in period 3, with the program's search path. Its assets are spread
-- over the first 6,000, whose book values stay below the rule that asks for more than one approver, so that every
-- size measures the same work: ANNA alone approves it.
CREATE FUNCTION bench.one_transaction(p_assets integer) RETURNS double precision
LANGUAGE plpgsql SET search_path = pg_catalog, dba, pg_temp AS $$
DECLARE
  t dba.FA_Trans;
  times double precision[];
BEGIN
  FOR n IN 0 .. 199 LOOP
    INSERT INTO dba.FA_Trans (TrType, TrNo, TrDate, FA_ID, Qty, XRPeriod, CurrencyID, NetAmt)
    VALUES ('DSP', dba.GetNewFANo('DSP', 3), (dba.existing_period(3)).StartDate,
            'A' || lpad((3 + n * (least(p_assets, 6000) / 600) * 3)::text, 8, '0'), 1, 3, 'USD', 500)
    RETURNING * INTO t;
    CALL dba.FA_CreateApproval(t.SiteID, t.Sys, t.TrType, 0);
    times := times || bench.seconds(format(
      $sql$UPDATE dba.FA_TransApproval SET Approved = 1 WHERE SiteID = 'HQ' AND Sys = %s AND ApproverID = 'ANNA';
           CALL dba.FA_Post('HQ', %1$s, 'ANNA', 'FA', 1)$sql$, t.Sys));
  END LOOP;
  RETURN (SELECT percentile_cont(0.5) WITHIN GROUP (ORDER BY time) FROM unnest(times) time);
END $$;
