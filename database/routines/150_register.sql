-- What a transaction does to the register when its approval becomes complete, and how that is undone.

CREATE OR REPLACE FUNCTION dba.addition_refusal(t dba.FA_Trans, i dba.FA_Item) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  opening boolean := (dba.existing_type(t.TrType)).OpenBal_ = 1;
BEGIN
  RETURN CASE
    WHEN i.EntityID <> t.EntityID THEN dba.asset_in_service_refusal(t, i)
    WHEN i.Added = 1 THEN format('Asset %s has been added by another transaction.', i.FA_ID)
    WHEN t.Qty <= 0 THEN format('The quantity of addition %s must be above 0.', t.TrNo)
    WHEN opening AND t.Date_Acquired IS NULL THEN format('Opening balance %s needs the date acquired.', t.TrNo)
    WHEN opening AND least(t.AccDepr1, t.AccDepr2, t.AccDeprTax1, t.AccDeprTax2) < 0
      THEN format('The accumulated depreciation of opening balance %s must not be negative.', t.TrNo)
    ELSE dba.acquisition_refusal(t, dba.existing_type(t.TrType))
  END;
END $$;

CREATE OR REPLACE FUNCTION dba.disposal_refusal(t dba.FA_Trans, i dba.FA_Item) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN CASE
    WHEN t.Qty <= 0 OR t.Qty > i.Qty
      THEN format('The quantity of disposal %s must be above 0 and at most the %s that asset %s holds.',
                  t.TrNo, trim_scale(i.Qty), i.FA_ID)
    WHEN t.NetAmt <> 0 AND (t.CurrencyID IS NULL OR t.XRPeriod IS NULL)
      THEN format('The dispose value of disposal %s needs a currency and a rate ID.', t.TrNo)
    ELSE (SELECT format('Asset %s cannot be disposed of before its depreciation of period %s is cancelled.',
                        FA_ID, PeriodID)
          FROM dba.depreciated_balances WHERE FA_ID = i.FA_ID AND PeriodID >= t.PeriodID
          ORDER BY PeriodID LIMIT 1)
  END;
END $$;

-- Whether the run of a period after the transaction's went without what the transaction gives its asset: a run that
-- could have depreciated it, since the asset's life had begun under either rule of a run and no run skips it, but
-- that left it out or charged it nothing in a book in which the transaction leaves something to depreciate (for an
-- addition, above the salvage value). That figure would stay when the transaction comes or goes.
CREATE OR REPLACE FUNCTION dba.later_run_went_without(t dba.FA_Trans, p_period integer) RETURNS boolean
LANGUAGE plpgsql STABLE AS $$
DECLARE
  i dba.FA_Item;
  g dba.FA_GLGroup;
  b dba.FA_Balance;
  addition boolean := t.TransCode = dba.addition_kind();
  opening integer;
  acquired date;
  added date;
BEGIN
  SELECT * INTO i FROM dba.FA_Item WHERE FA_ID = t.FA_ID;
  SELECT * INTO g FROM dba.FA_GLGroup WHERE ID = i.GLGroupID;
  SELECT * INTO b FROM dba.FA_Balance WHERE FA_ID = t.FA_ID AND PeriodID = p_period;
  -- An addition that is not yet approved gives the asset the dates that it will have.
  opening := CASE WHEN i.Added = 1 OR NOT addition THEN i.OpenBal_ ELSE (dba.existing_type(t.TrType)).OpenBal_ END;
  acquired := CASE WHEN i.Added = 1 OR NOT addition THEN i.Date_Acquired WHEN opening = 1 THEN t.Date_Acquired
                   ELSE t.TrDate END;
  added := CASE WHEN i.Added = 1 OR NOT addition THEN coalesce(i.Date_Added, t.TrDate) ELSE t.TrDate END;
  RETURN i.Depreciate = 1 AND i.UnderCons = 0
     AND least(dba.life_start(dba.first_day_of_life(true, opening, acquired, i.Date_Released, i.Date_To_FA, added),
                              g.CalcOption, g.CutOffDate),
               dba.life_start(dba.first_day_of_life(false, opening, acquired, i.Date_Released, i.Date_To_FA, added),
                              g.CalcOption, g.CutOffDate))
         <= (dba.existing_period(p_period)).EndDate
     AND ((dba.leaves_to_depreciate(t.NetAmt1 - t.AccDepr1, i.FV_Comm1, addition) AND coalesce(b.Depr1, 0) = 0)
          OR (dba.leaves_to_depreciate(t.NetAmt2 - t.AccDepr2, i.FV_Comm2, addition) AND coalesce(b.Depr2, 0) = 0)
          OR (dba.leaves_to_depreciate(t.NetAmt1Tax - t.AccDeprTax1, i.FV_Tax1, addition)
              AND coalesce(b.DeprTax1, 0) = 0)
          OR (dba.leaves_to_depreciate(t.NetAmt2Tax - t.AccDeprTax2, i.FV_Tax2, addition)
              AND coalesce(b.DeprTax2, 0) = 0));
END $$;

-- Whether a transaction's net value in a book leaves its asset something to depreciate there. An addition brings
-- the whole salvage value with it, so it leaves only what lies above.
CREATE OR REPLACE FUNCTION dba.leaves_to_depreciate(p_net numeric, p_salvage numeric, p_addition boolean)
RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_addition THEN p_net > p_salvage ELSE p_net <> 0 END
$$;

-- An addition or an adjustment gives its asset a quantity or a value from its period on, so it waits for the
-- cancellation of a later run that went without it; the run of its own period must be cancelled before it is posted
-- anyway.
CREATE OR REPLACE FUNCTION dba.later_run_refusal(t dba.FA_Trans) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT format('Transaction %s cannot be approved before the depreciation of period %s is cancelled.',
                t.TrNo, PeriodID)
  FROM dba.depreciated_periods
  WHERE PeriodID > t.PeriodID AND dba.later_run_went_without(t, PeriodID)
  ORDER BY PeriodID LIMIT 1
$$;

-- A disposal or an adjustment that goes gives its asset back a quantity or a value from its period on. Unposted, it
-- leaves nothing for closing to wait for, so it waits itself for the cancellation of its own period's run, of any
-- later one for a disposal, and of a later one that went without the asset for an adjustment. Later depreciation of
-- an adjustment's asset stays.
CREATE OR REPLACE FUNCTION dba.undepreciated_period_refusal(t dba.FA_Trans) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT format('Transaction %s cannot be unapproved before the depreciation of period %s is cancelled.',
                t.TrNo, PeriodID)
  FROM dba.depreciated_periods
  WHERE t.TransCode IN (dba.disposal_kind(), dba.debit_adjustment_kind(), dba.credit_adjustment_kind())
    AND PeriodID >= t.PeriodID
    AND (PeriodID = t.PeriodID OR t.TransCode = dba.disposal_kind() OR dba.later_run_went_without(t, PeriodID))
  ORDER BY PeriodID LIMIT 1
$$;

-- Why the register cannot take the transaction as things stand, if so.
CREATE OR REPLACE FUNCTION dba.entry_refusal(t dba.FA_Trans) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  i dba.FA_Item;
BEGIN
  SELECT * INTO i FROM dba.FA_Item WHERE FA_ID = t.FA_ID;
  RETURN CASE
    WHEN t.TransCode = dba.transfer_kind() THEN dba.transfer_approval_refusal(t)
    WHEN t.FA_ID IS NULL THEN format('Transaction %s must name an asset.', t.TrNo)
    WHEN t.TransCode = dba.addition_kind() THEN coalesce(dba.addition_refusal(t, i), dba.later_run_refusal(t))
    WHEN t.TransCode = dba.disposal_kind() THEN coalesce(dba.asset_in_service_refusal(t, i), dba.disposal_refusal(t, i))
    ELSE coalesce(dba.asset_in_service_refusal(t, i), dba.later_run_refusal(t))
  END;
END $$;

-- Why the register cannot give the transaction back, if so.
CREATE OR REPLACE FUNCTION dba.withdrawal_refusal(t dba.FA_Trans) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF t.TransCode = dba.transfer_kind() THEN
    RETURN dba.transfer_unapproval_refusal(t);
  END IF;
  RETURN coalesce(
    (SELECT format('Transaction %s cannot be unapproved before the depreciation of period %s is cancelled.',
                   t.TrNo, PeriodID)
     FROM dba.depreciated_balances WHERE FA_ID = t.FA_ID AND t.TransCode = dba.addition_kind()
     ORDER BY PeriodID LIMIT 1),
    dba.undepreciated_period_refusal(t),
    (SELECT format('Addition %s cannot be unapproved while transaction %s of its asset is approved.', t.TrNo, TrNo)
     FROM (SELECT TrNo, Approved FROM dba.FA_Trans WHERE FA_ID = t.FA_ID AND TransCode <> dba.addition_kind()
           UNION ALL
           SELECT TrNo, Approved FROM dba.FA_TransDtl line JOIN dba.FA_Trans USING (SiteID, Sys)
           WHERE line.FA_ID = t.FA_ID) other
     WHERE t.TransCode = dba.addition_kind() AND Approved = 1 LIMIT 1));
END $$;

CREATE OR REPLACE PROCEDURE dba.add_asset(t dba.FA_Trans)
LANGUAGE plpgsql AS $$
DECLARE
  opening dba.flag := (dba.existing_type(t.TrType)).OpenBal_;
BEGIN
  UPDATE dba.FA_Item
  SET Added = 1, Qty = t.Qty, AddedQty = t.Qty, OriginalPrice = t.NetAmt, OrgCurrencyID = t.CurrencyID,
      OpenBal_ = opening, Date_Added = t.TrDate,
      Date_Acquired = CASE WHEN opening = 1 THEN t.Date_Acquired ELSE t.TrDate END
  WHERE FA_ID = t.FA_ID;
END $$;

CREATE OR REPLACE PROCEDURE dba.dispose_of_asset(t dba.FA_Trans)
LANGUAGE plpgsql AS $$
BEGIN
  -- Converted now, so that the journal holds what was approved whatever becomes of the rates.
  UPDATE dba.FA_Trans
  SET Proceeds1 = dba.Curr_Conv(XRPeriod, CurrencyID, dba.company_currency(1), NetAmt),
      Proceeds2 = dba.Curr_Conv(XRPeriod, CurrencyID, dba.company_currency(2), NetAmt)
  WHERE SiteID = t.SiteID AND Sys = t.Sys;

  UPDATE dba.FA_Item
  SET Qty = Qty - t.Qty, Disposed = (Qty = t.Qty)::integer,
      -- Disposals need not be approved in the order of their dates.
      Date_Disposed = CASE WHEN Qty = t.Qty THEN (SELECT max(TrDate) FROM dba.FA_Trans
                                                  WHERE FA_ID = t.FA_ID AND TransCode = dba.disposal_kind()
                                                    AND Approved = 1) END
  WHERE FA_ID = t.FA_ID;
END $$;

CREATE OR REPLACE PROCEDURE dba.enter_in_register(t dba.FA_Trans)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE dba.FA_Trans SET Approved = 1, ApprovalOrder = nextval('dba.approval_order')
  WHERE SiteID = t.SiteID AND Sys = t.Sys;

  IF t.TransCode = dba.transfer_kind() THEN
    CALL dba.move_assets(t, p_forward => true);
    RETURN;
  ELSIF t.TransCode = dba.addition_kind() THEN
    CALL dba.add_asset(t);
  ELSIF t.TransCode = dba.disposal_kind() THEN
    CALL dba.dispose_of_asset(t);
  END IF;
  CALL dba.rebook_asset(t.FA_ID, t.PeriodID, dba.horizon());
  CALL dba.follow_book_values_with_approvers(t.FA_ID, t.PeriodID, t.SiteID, t.Sys);
END $$;

CREATE OR REPLACE PROCEDURE dba.withdraw_from_register(t dba.FA_Trans)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE dba.FA_Trans
  SET Approved = 0, ApprovalOrder = NULL, Proceeds1 = 0, Proceeds2 = 0,
      TakenCost1 = 0, TakenCost2 = 0, TakenCostTax1 = 0, TakenCostTax2 = 0,
      TakenDepr1 = 0, TakenDepr2 = 0, TakenDeprTax1 = 0, TakenDeprTax2 = 0
  WHERE SiteID = t.SiteID AND Sys = t.Sys;

  IF t.TransCode = dba.transfer_kind() THEN
    CALL dba.move_assets(t, p_forward => false);
    RETURN;
  ELSIF t.TransCode = dba.addition_kind() THEN
    UPDATE dba.FA_Item
    SET Added = 0, Qty = 0, AddedQty = 0, OriginalPrice = 0, OrgCurrencyID = NULL, OpenBal_ = 0,
        Date_Added = NULL, Date_Acquired = NULL
    WHERE FA_ID = t.FA_ID;
  ELSIF t.TransCode = dba.disposal_kind() THEN
    UPDATE dba.FA_Item SET Qty = Qty + t.Qty, Disposed = 0, Date_Disposed = NULL WHERE FA_ID = t.FA_ID;
  END IF;
  CALL dba.rebook_asset(t.FA_ID, t.PeriodID, dba.horizon());
  -- A disposal waits again, with the book values of today: others may have moved them while it was approved.
  CALL dba.store_book_values(t);
  CALL dba.follow_book_values_with_approvers(t.FA_ID, t.PeriodID, t.SiteID, t.Sys);
END $$;
