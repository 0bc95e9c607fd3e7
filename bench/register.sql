-- Fills a register of any size. It writes what approving would, without the triggers, which would take an hour.

CREATE SCHEMA bench;

-- Assets p_first and on, each with an approved addition in the period. They are spread over both entities, all
-- categories, methods and GL groups, and five years of starting days.
CREATE PROCEDURE bench.add_assets(p_first integer, p_count integer, p_period integer)
LANGUAGE sql SET session_replication_role = replica SET work_mem = '256MB' AS $$
  WITH items AS (
    INSERT INTO dba.FA_Item (FA_ID, AlternateID, Description, EntityID, CategoryID, GLGroupID, GroupID, DeptID,
                             LocationID, UnitID, AgeInMo, AgeInMoTax, DeprMtd, DeprMtdTax, Annualized, Depreciate,
                             FV_Comm1, FV_Comm2, Date_To_FA, Added, Qty, AddedQty, Date_Added, Date_Acquired,
                             OrgCurrencyID, OriginalPrice)
    SELECT 'A' || lpad(n::text, 8, '0'), 'TAG-' || n, 'Asset ' || left(md5(n::text), 12),
           (ARRAY['MFG', 'MFG', 'TRD'])[n % 3 + 1],
           (ARRAY['BUILD', 'FURN', 'IT', 'MACHINE', 'VEHICLE'])[n % 5 + 1],
           (ARRAY['BUILD', 'OFFICE', 'OFFICE', 'MACHINE', 'VEHICLE'])[n % 5 + 1],
           (ARRAY['FACIL', 'LINE', 'LOGIS', 'OFFICE'])[n % 4 + 1],
           (ARRAY['ADMIN', 'FIN', 'PROD', 'SALES', 'SHIP'])[n / 7 % 5 + 1],
           (ARRAY['HALL', 'HQ-1', 'HQ-2', 'STORE'])[n / 11 % 4 + 1], 'PCS',
           (ARRAY[360, 96, 72, 120, 84])[n % 5 + 1], (ARRAY[240, 72, 72, 96, 72])[n % 5 + 1],
           (ARRAY['1', '1', '1', '2', '3'])[n % 5 + 1], (ARRAY['1', '1', '2', '2', '2'])[n % 5 + 1], n / 13 % 2, 1,
           n % 2 * 100, n % 2 * 80, StartDate - n % 1823, 1, 1, 1, StartDate, StartDate, 'USD', 1000 + n % 99991 * 1.37
    FROM generate_series(p_first, p_first + p_count - 1) n, dba.existing_period(p_period)
    RETURNING FA_ID, EntityID, Date_Added, OriginalPrice AS price
  ), additions AS (
    INSERT INTO dba.FA_Trans (SiteID, PeriodID, EntityID, TransCode, TrType, TrNo, TrDate, XRPeriod, XRPeriodTax, FA_ID,
                              Qty, CurrencyID, NetAmt, NetAmt1, NetAmt2, NetAmt1Tax, NetAmt2Tax,
                              Approved, ApprovalOrder)
    SELECT 'HQ', p_period, EntityID, 1, CASE EntityID WHEN 'MFG' THEN 'ADD' ELSE 'ADDT' END, FA_ID, Date_Added,
           p_period, p_period + 100, FA_ID, 1, 'USD', price, price, price / 1.25, price, price / 1.28,
           1, nextval('dba.approval_order')
    FROM items
    RETURNING *
  ), approvers AS (
    INSERT INTO dba.FA_TransApproval (SiteID, Sys, ApproverNo, ApproverID, Approved, ApprovedDate)
    SELECT SiteID, Sys, 1, 'ADMIN', 1, TrDate FROM additions
  )
  INSERT INTO dba.FA_Balance (FA_ID, PeriodID, Qty, Addition1, Addition2, AdditionTax1, AdditionTax2)
  SELECT FA_ID, PeriodID, Qty, NetAmt1, NetAmt2, NetAmt1Tax, NetAmt2Tax FROM additions
$$;

-- Assets that have no addition yet.
CREATE PROCEDURE bench.register_assets(p_count integer)
LANGUAGE sql AS $$
  INSERT INTO dba.FA_Item (FA_ID, Description, EntityID, CategoryID, GLGroupID, GroupID, DeptID, LocationID,
                           AgeInMo, AgeInMoTax, DeprMtd, DeprMtdTax)
  SELECT 'N' || lpad(n::text, 8, '0'), 'New asset', 'MFG', 'IT', 'OFFICE', 'OFFICE', 'FIN', 'HQ-1', 36, 36, '1', '1'
  FROM generate_series(1, p_count) n
$$;

CREATE PROCEDURE bench.post_unchecked(p_period integer)
LANGUAGE plpgsql SET session_replication_role = replica SET work_mem = '256MB' AS $$
DECLARE
  numbers bpchar[] := ARRAY(SELECT TrNo FROM dba.FA_Trans WHERE PeriodID = p_period AND Posted = 0);
BEGIN
  ANALYZE;
  CALL dba.post_transactions(numbers, 'FA');
END $$;

CREATE FUNCTION bench.seconds(p_statement text) RETURNS double precision
LANGUAGE plpgsql AS $$
DECLARE
  began timestamptz := clock_timestamp();
BEGIN
  EXECUTE p_statement;
  RETURN extract(epoch FROM clock_timestamp() - began);
END $$;
