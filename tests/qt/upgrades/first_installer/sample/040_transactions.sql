-- Two months in the sample company's books, entered as any other module would: an INSERT, a number,
-- FA_CreateApproval and an UPDATE of the approver rows. Last month is closed; this month is under way.

-- Enters a transaction as the forms do, and gives its Sys. Days after today become today.
CREATE FUNCTION pg_temp.enter(p_period integer, p_day integer, p_type bpchar, p_asset bpchar, p_qty numeric,
                              p_currency bpchar, p_amount numeric, p_reference text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
  t dba.FA_Trans;
BEGIN
  INSERT INTO dba.FA_Trans (TrType, TrNo, TrDate, FA_ID, Qty, XRPeriod, XRPeriodTax, CurrencyID, NetAmt,
                            NetAmt1, NetAmt2, NetAmt1Tax, NetAmt2Tax, TrManualRef, ChangeUser)
  VALUES (p_type, dba.GetNewFANo(p_type, p_period),
          least((dba.existing_period(p_period)).StartDate + p_day - 1, current_date),
          p_asset, p_qty, p_period, p_period + 100, p_currency, p_amount,
          dba.Curr_Conv(p_period, p_currency, 'USD', p_amount), dba.Curr_Conv(p_period, p_currency, 'EUR', p_amount),
          dba.Curr_Conv(p_period + 100, p_currency, 'USD', p_amount),
          dba.Curr_Conv(p_period + 100, p_currency, 'EUR', p_amount), p_reference, 'ANNA')
  RETURNING * INTO t;

  UPDATE dba.FA_Trans
  SET (NetAmt1, NetAmt2, NetAmt1Tax, NetAmt2Tax) = (NetBookValue1, NetBookValue2, NetBookValueTax1, NetBookValueTax2)
  FROM dba.VFA_Balance b
  WHERE Sys = t.Sys AND TransCode = 3 AND b.FA_ID = p_asset AND b.PeriodID = p_period;

  SELECT * INTO t FROM dba.FA_Trans WHERE Sys = t.Sys;
  CALL dba.FA_CreateApproval(t.SiteID, t.Sys, t.TrType, t.NetAmt1);
  RETURN t.Sys;
END $$;

-- An asset taken over from the former books, which depreciated it in a straight line.
CREATE PROCEDURE pg_temp.take_over(p_asset bpchar, p_qty numeric, p_cost numeric, p_months_ago integer)
LANGUAGE plpgsql AS $$
DECLARE
  i dba.FA_Item := (SELECT item FROM dba.FA_Item item WHERE FA_ID = p_asset);
  entered integer := pg_temp.enter(1, 1, CASE i.EntityID WHEN 'MFG' THEN 'OPEN' ELSE 'OPENT' END, p_asset, p_qty,
                                   'USD', p_cost, 'Former register');
BEGIN
  UPDATE dba.FA_Trans
  SET Date_Acquired = TrDate - p_months_ago * interval '1 month',
      AccDepr1 = round((NetAmt1 - i.FV_Comm1) * i.Depreciate * p_months_ago / i.AgeInMo, 2),
      AccDepr2 = round((NetAmt2 - i.FV_Comm2) * i.Depreciate * p_months_ago / i.AgeInMo, 2),
      AccDeprTax1 = round(NetAmt1Tax * i.Depreciate * p_months_ago / i.AgeInMoTax, 2),
      AccDeprTax2 = round(NetAmt2Tax * i.Depreciate * p_months_ago / i.AgeInMoTax, 2)
  WHERE Sys = entered;
END $$;

CREATE PROCEDURE pg_temp.adjust(p_period integer, p_day integer, p_type bpchar, p_asset bpchar, p_amount numeric,
                                p_account bpchar, p_reference text)
LANGUAGE plpgsql AS $$
DECLARE
  entered integer := pg_temp.enter(p_period, p_day, p_type, p_asset, 1, 'USD', p_amount, p_reference);
BEGIN
  UPDATE dba.FA_Trans SET CounterCOAID = (SELECT COAID FROM dba.GLCOA WHERE Code = p_account) WHERE Sys = entered;
END $$;

-- Moves assets that stand together to another department and location.
CREATE PROCEDURE pg_temp.move(p_period integer, p_day integer, p_assets bpchar[], p_department bpchar,
                              p_location bpchar, p_reference text)
LANGUAGE plpgsql AS $$
DECLARE
  entered integer := pg_temp.enter(p_period, p_day, 'TRF', NULL, 0, NULL, 0, p_reference);
  book_value numeric := (SELECT sum(NetBookValue1) FROM dba.VFA_Balance
                         WHERE FA_ID = ANY (p_assets) AND PeriodID = p_period);
BEGIN
  UPDATE dba.FA_Trans
  SET XferDept_ = 1, OldFADept = i.DeptID, NewFADept = p_department,
      XferLoc_ = 1, OldFALoc = i.LocationID, NewFALoc = p_location
  FROM dba.FA_Item i WHERE Sys = entered AND i.FA_ID = p_assets[1];
  INSERT INTO dba.FA_TransDtl (SiteID, Sys, FA_ID) SELECT 'HQ', entered, unnest(p_assets);
  CALL dba.FA_CreateApproval('HQ', entered, 'TRF', book_value);
END $$;

-- Everybody approves what waits, in an order that suits every approval set.
CREATE PROCEDURE pg_temp.approve_all(p_period integer)
LANGUAGE plpgsql AS $$
DECLARE
  approver bpchar;
BEGIN
  FOREACH approver IN ARRAY ARRAY['ANNA', 'BEN', 'ADMIN'] LOOP
    CALL dba.FA_ApproveAll('A', 'Z', 'A', 'Z', p_period, approver, current_date, '', 1);
  END LOOP;
END $$;

CREATE PROCEDURE pg_temp.post_all(p_period integer)
LANGUAGE plpgsql AS $$
DECLARE
  period dba.KVPeriod := dba.existing_period(p_period);
BEGIN
  CALL dba.FA_BatchPost(period.StartDate, period.EndDate, 'A', 'Z', '0', 'Z', 'ANNA', 'FA', 1, 'A', 'Z');
END $$;

-- Last month: the former register is taken over, a few things happen, and the month is closed.
DO $$
DECLARE
  asset record;
BEGIN
  FOR asset IN SELECT * FROM (VALUES
    ('LND0001', 1, 420000, 96), ('BLD0001', 1, 1350000, 84), ('BLD0002', 1, 960000, 72),
    ('MCH0001', 1, 184000, 30), ('MCH0002', 1, 76000, 54), ('MCH0003', 1, 128000, 18), ('MCH0004', 1, 21600, 18),
    ('MCH0005', 1, 9600, 18), ('MCH0006', 1, 12400, 80), ('VEH0001', 1, 58000, 22), ('VEH0002', 1, 26000, 14),
    ('VEH0003', 1, 27000, 40), ('VEH0005', 1, 33500, 10), ('IT0001', 1, 14400, 12), ('IT0002', 8, 11520, 20),
    ('IT0003', 4, 5400, 9), ('IT0004', 1, 4320, 33), ('IT0008', 6, 8640, 6), ('FUR0001', 24, 14400, 36),
    ('FUR0002', 30, 10800, 36), ('FUR0003', 40, 28800, 48), ('FUR0004', 1, 19200, 15)
  ) AS former(id, qty, cost, months_ago) LOOP
    CALL pg_temp.take_over(asset.id, asset.qty, asset.cost, asset.months_ago);
  END LOOP;
  PERFORM pg_temp.enter(1, 4, 'ADDP', 'MCH0007', 1, 'EUR', 96000, 'Invoice 55102'),
          pg_temp.enter(1, 9, 'ADD', 'IT0005', 3, 'USD', 8100, 'Invoice 7731'),
          pg_temp.enter(1, 16, 'ADD', 'VEH0004', 1, 'USD', 38500, 'Invoice N-2209'),
          pg_temp.enter(1, 20, 'ADD', 'BLD0003', 1, 'USD', 145000, 'First instalment');
  CALL pg_temp.approve_all(1);

  PERFORM pg_temp.enter(1, 22, 'DSP', 'IT0004', 1, 'USD', 150, 'Sold to a dealer');
  CALL pg_temp.adjust(1, 23, 'DBA', 'MCH0002', 6400, 'MFG-2100', 'New control unit');
  CALL pg_temp.adjust(1, 24, 'CRA', 'MCH0007', 2400, 'MFG-2100', 'Rebate from the maker');
  CALL pg_temp.move(1, 25, '{IT0003}', 'PROD', 'HALL', 'Network for the hall');
  CALL pg_temp.approve_all(1);

  CALL pg_temp.post_all(1);
  CALL dba.FA_CalculateDepr('HQ', 1, (dba.existing_period(1)).EndDate, 'DEP', 'DEPR', 1, 'ANNA', 1);
  CALL dba.FA_TransferBalance(1);
  CALL dba.FACreate_ClosePeriod(1, 1, 'ADMIN');
END $$;

-- This month: some transactions are posted, some approved, some wait for approval, and one is void.
DO $$
DECLARE
  entered integer;
BEGIN
  entered := pg_temp.enter(2, 1, 'ADD', 'IT0006', 12, 'USD', 5400, 'Invoice 7802');
  UPDATE dba.FA_Trans SET String1 = 'RENEW', String2 = 'CASH', String3 = 'BRIGHT', String4 = 'WORN', Numeric1 = 6000
  WHERE Sys = entered;
  INSERT INTO dba.KVAdditionalRemarks (SiteID, Sys, App, Remarks)
  VALUES ('HQ', entered, 'FA', 'The price includes the charging cradles.');
  PERFORM pg_temp.enter(2, 2, 'DSP', 'FUR0002', 6, 'USD', 1500, 'Sold to staff');
  CALL pg_temp.approve_all(2);
  CALL pg_temp.post_all(2);

  PERFORM pg_temp.enter(2, 3, 'ADDT', 'VEH0006', 1, 'GBP', 21000, 'Invoice UK-310');
  CALL pg_temp.adjust(2, 4, 'DBA', 'BLD0002', 18000, 'MFG-2100', 'Roof insulation');
  CALL pg_temp.approve_all(2);

  entered := pg_temp.enter(2, 5, 'ADD', 'FUR0005', 1, 'USD', 3900, 'Order withdrawn');
  UPDATE dba.FA_Trans SET Void_ = 1 WHERE Sys = entered;

  entered := pg_temp.enter(2, 6, 'ADD', 'MCH0008', 1, 'EUR', 112000, 'Invoice 55377');
  UPDATE dba.FA_TransApproval SET Approved = 1 WHERE Sys = entered AND ApproverID = 'ANNA';
  PERFORM pg_temp.enter(2, 7, 'ADDP', 'MCH0009', 1, 'USD', 46000, 'Invoice 90114'),
          pg_temp.enter(2, 8, 'RCV', 'IT0007', 1, 'USD', 7200, 'Goods receipt 418'),
          pg_temp.enter(2, 9, 'DSP', 'VEH0003', 1, 'USD', 12500, 'Trade-in');
  CALL pg_temp.adjust(2, 10, 'CRA', 'VEH0002', 1800, 'MFG-6200', 'Damaged mast');
  CALL pg_temp.move(2, 11, '{FUR0001, FUR0002}', 'FIN', 'HQ-2', 'Move to the second floor');
END $$;

DROP ROUTINE pg_temp.enter, pg_temp.take_over, pg_temp.adjust, pg_temp.move, pg_temp.approve_all, pg_temp.post_all;
