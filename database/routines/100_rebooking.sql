-- Working out one asset's balance rows from its approved transactions.
--
-- Approving and unapproving do not patch balances. Both change the transaction's state and then replay
-- the asset from that period on: in each period first the transactions, in the order of their approval,
-- then the depreciation that was booked. Later rows and later disposals follow by themselves.

CREATE OR REPLACE FUNCTION dba.share_of(p_value numeric, p_part numeric, p_whole numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN p_part = p_whole THEN p_value ELSE round(p_value * p_part / p_whole, 4) END
$$;

CREATE OR REPLACE PROCEDURE dba.book_addition(t dba.FA_Trans)
LANGUAGE plpgsql AS $$
BEGIN
  IF (SELECT OpenBal_ FROM dba.FA_Item WHERE FA_ID = t.FA_ID) = 1 THEN
    INSERT INTO dba.FA_Balance (FA_ID, PeriodID, Qty, BeginValue1, BeginValue2, BeginValueTax1, BeginValueTax2,
                                AccDepr1, AccDepr2, AccDeprTax1, AccDeprTax2)
    VALUES (t.FA_ID, t.PeriodID, t.Qty, t.NetAmt1, t.NetAmt2, t.NetAmt1Tax, t.NetAmt2Tax,
            t.AccDepr1, t.AccDepr2, t.AccDeprTax1, t.AccDeprTax2);
  ELSE
    INSERT INTO dba.FA_Balance (FA_ID, PeriodID, Qty, Addition1, Addition2, AdditionTax1, AdditionTax2)
    VALUES (t.FA_ID, t.PeriodID, t.Qty, t.NetAmt1, t.NetAmt2, t.NetAmt1Tax, t.NetAmt2Tax);
  END IF;
END $$;

CREATE OR REPLACE PROCEDURE dba.book_adjustment(t dba.FA_Trans)
LANGUAGE plpgsql AS $$
BEGIN
  IF t.TransCode = dba.debit_adjustment_kind() THEN
    UPDATE dba.FA_Balance
    SET AdjDB1 = AdjDB1 + t.NetAmt1, AdjDBTax1 = AdjDBTax1 + t.NetAmt1Tax,
        AdjDB2 = AdjDB2 + t.NetAmt2, AdjDBTax2 = AdjDBTax2 + t.NetAmt2Tax
    WHERE FA_ID = t.FA_ID AND PeriodID = t.PeriodID;
  ELSE
    UPDATE dba.FA_Balance
    SET AdjCR1 = AdjCR1 + t.NetAmt1, AdjCRTax1 = AdjCRTax1 + t.NetAmt1Tax,
        AdjCR2 = AdjCR2 + t.NetAmt2, AdjCRTax2 = AdjCRTax2 + t.NetAmt2Tax
    WHERE FA_ID = t.FA_ID AND PeriodID = t.PeriodID;
  END IF;
END $$;

-- Records in a disposal its share of what the asset holds at this point of the replay.
CREATE OR REPLACE FUNCTION dba.measure_disposal(t dba.FA_Trans) RETURNS dba.FA_Trans
LANGUAGE plpgsql AS $$
DECLARE
  held dba.closing_balances;
  measured dba.FA_Trans;
BEGIN
  SELECT * INTO held FROM dba.closing_balances WHERE FA_ID = t.FA_ID AND PeriodID = t.PeriodID;
  UPDATE dba.FA_Trans
  SET TakenCost1    = dba.share_of(held.Cost1, Qty, held.Qty),
      TakenCost2    = dba.share_of(held.Cost2, Qty, held.Qty),
      TakenCostTax1 = dba.share_of(held.CostTax1, Qty, held.Qty),
      TakenCostTax2 = dba.share_of(held.CostTax2, Qty, held.Qty),
      TakenDepr1    = dba.share_of(held.AccDepr1, Qty, held.Qty),
      TakenDepr2    = dba.share_of(held.AccDepr2, Qty, held.Qty),
      TakenDeprTax1 = dba.share_of(held.AccDeprTax1, Qty, held.Qty),
      TakenDeprTax2 = dba.share_of(held.AccDeprTax2, Qty, held.Qty)
  WHERE SiteID = t.SiteID AND Sys = t.Sys
  RETURNING * INTO measured;

  IF t.Posted = 1 AND measured IS DISTINCT FROM t THEN
    RAISE EXCEPTION 'This would change what the posted disposal % took from asset %: unpost it first.',
      t.TrNo, t.FA_ID;
  END IF;
  RETURN measured;
END $$;

CREATE OR REPLACE PROCEDURE dba.book_disposal(p_disposal dba.FA_Trans)
LANGUAGE plpgsql AS $$
DECLARE
  t dba.FA_Trans := dba.measure_disposal(p_disposal);
BEGIN
  UPDATE dba.FA_Balance
  SET Qty = Qty - t.Qty,
      Disposal1    = Disposal1 + t.TakenCost1 - t.TakenDepr1,
      Disposal2    = Disposal2 + t.TakenCost2 - t.TakenDepr2,
      DisposalTax1 = DisposalTax1 + t.TakenCostTax1 - t.TakenDeprTax1,
      DisposalTax2 = DisposalTax2 + t.TakenCostTax2 - t.TakenDeprTax2,
      TakenDepr1 = TakenDepr1 + t.TakenDepr1, TakenDeprTax1 = TakenDeprTax1 + t.TakenDeprTax1,
      TakenDepr2 = TakenDepr2 + t.TakenDepr2, TakenDeprTax2 = TakenDeprTax2 + t.TakenDeprTax2
  WHERE FA_ID = t.FA_ID AND PeriodID = t.PeriodID;
END $$;

CREATE OR REPLACE PROCEDURE dba.require_sound_balance(p_asset bpchar, p_period integer)
LANGUAGE plpgsql AS $$
DECLARE
  negative boolean;
  below_salvage boolean;
BEGIN
  SELECT bool_or(book_value < 0), bool_or(depr > 0 AND book_value < dba.share_of(salvage, b.Qty, i.AddedQty))
  INTO negative, below_salvage
  FROM dba.VFA_Balance b
  JOIN dba.FA_Item i USING (FA_ID)
  CROSS JOIN LATERAL (VALUES (b.NetBookValue1, b.Depr1, i.FV_Comm1), (b.NetBookValueTax1, b.DeprTax1, i.FV_Tax1),
                             (b.NetBookValue2, b.Depr2, i.FV_Comm2), (b.NetBookValueTax2, b.DeprTax2, i.FV_Tax2))
                     AS book(book_value, depr, salvage)
  WHERE FA_ID = p_asset AND b.PeriodID = p_period;

  IF negative THEN
    RAISE EXCEPTION 'This would make the book value of asset % negative in period %.', p_asset, p_period;
  ELSIF below_salvage THEN
    RAISE EXCEPTION 'This would leave asset % below its salvage value: cancel the depreciation of period % first.',
      p_asset, p_period;
  ELSIF (SELECT greatest(Cost1, Cost2, CostTax1, CostTax2) FROM dba.closing_balances
         WHERE FA_ID = p_asset AND PeriodID = p_period) >= 1e15 THEN
    -- No column could hold it, and the next balance transfer would fail for all assets.
    RAISE EXCEPTION 'This would make the cost of asset % too large to be kept.', p_asset;
  END IF;
END $$;

CREATE OR REPLACE PROCEDURE dba.book_transaction(t dba.FA_Trans)
LANGUAGE plpgsql AS $$
BEGIN
  IF t.TransCode = dba.addition_kind() THEN
    CALL dba.book_addition(t);
  ELSIF NOT EXISTS (SELECT FROM dba.FA_Balance WHERE FA_ID = t.FA_ID AND PeriodID = t.PeriodID AND Qty > 0) THEN
    RAISE EXCEPTION 'Asset % would be disposed of before its transaction %: unapprove that first.', t.FA_ID, t.TrNo;
  ELSIF t.TransCode = dba.disposal_kind() THEN
    CALL dba.book_disposal(t);
  ELSE
    CALL dba.book_adjustment(t);
  END IF;
  CALL dba.require_sound_balance(t.FA_ID, t.PeriodID);
END $$;

-- p_former holds the asset's rows as they were, for their depreciation.
CREATE OR REPLACE PROCEDURE dba.replay_period(p_asset bpchar, p_period integer, p_former dba.FA_Balance[])
LANGUAGE plpgsql AS $$
DECLARE
  t dba.FA_Trans;
  restored dba.FA_PeriodDepreciation[];
BEGIN
  INSERT INTO dba.FA_Balance (FA_ID, PeriodID, Qty, BeginValue1, BeginValue2, BeginValueTax1, BeginValueTax2,
                              AccDepr1, AccDepr2, AccDeprTax1, AccDeprTax2)
  SELECT FA_ID, p_period, Qty, Cost1, Cost2, CostTax1, CostTax2, AccDepr1, AccDepr2, AccDeprTax1, AccDeprTax2
  FROM dba.closing_balances WHERE FA_ID = p_asset AND PeriodID = p_period - 1 AND Qty > 0;

  FOR t IN SELECT * FROM dba.FA_Trans
           WHERE FA_ID = p_asset AND PeriodID = p_period AND Approved = 1 AND TransCode <> dba.transfer_kind()
           ORDER BY ApprovalOrder LOOP
    CALL dba.book_transaction(t);
  END LOOP;

  -- The row is new, and without depreciation until now.
  CALL dba.begin_depreciation_writes();
  WITH written AS (
    UPDATE dba.FA_Balance balance
    SET Depr1 = former.Depr1, Depr2 = former.Depr2, DeprTax1 = former.DeprTax1, DeprTax2 = former.DeprTax2
    FROM unnest(p_former) former
    WHERE balance.FA_ID = p_asset AND balance.PeriodID = p_period AND former.PeriodID = p_period
      AND (former.Depr1, former.Depr2, former.DeprTax1, former.DeprTax2) <> (0, 0, 0, 0)
    RETURNING balance.*
  )
  SELECT ARRAY(SELECT (PeriodID, Depr1, Depr2, DeprTax1, DeprTax2)::dba.FA_PeriodDepreciation FROM written)
  INTO restored;
  CALL dba.end_depreciation_writes(restored);
  IF restored <> '{}' THEN
    CALL dba.require_sound_balance(p_asset, p_period);
  END IF;
END $$;

CREATE OR REPLACE PROCEDURE dba.rebook_asset(p_asset bpchar, p_period integer, p_horizon integer)
LANGUAGE plpgsql AS $$
DECLARE
  last_period integer := greatest(p_horizon, (SELECT max(PeriodID) FROM dba.booked_transactions WHERE FA_ID = p_asset));
  -- Earlier than p_period when the asset's rows do not reach that far yet, or must no longer.
  first_period integer := least(p_period, last_period + 1,
                                (SELECT max(PeriodID) + 1 FROM dba.FA_Balance WHERE FA_ID = p_asset));
  former dba.FA_Balance[];
BEGIN
  WITH removed AS (DELETE FROM dba.FA_Balance balance WHERE FA_ID = p_asset AND PeriodID >= first_period
                   RETURNING balance)
  SELECT array_agg(balance) INTO former FROM removed;

  FOR period IN first_period .. last_period LOOP
    CALL dba.replay_period(p_asset, period, former);
  END LOOP;
END $$;
