-- What goes into the journal of a transaction, and what all journals share.

CREATE OR REPLACE FUNCTION dba.cost_centers(p_category bpchar, p_group bpchar, p_department bpchar, p_location bpchar)
RETURNS TABLE (CategoryCCID dba.id10, GroupCCID dba.id10, DeptCCID dba.id10, LocationCCID dba.id10)
LANGUAGE sql STABLE AS $$
  SELECT c.CCID, g.CCID, d.CCID, l.CCID
  FROM dba.FA_Category c, dba.FA_Group g, dba.FA_Department d, dba.FA_Location l
  WHERE c.CategoryID = p_category AND g.GroupID = p_group AND d.DeptID = p_department AND l.LocationID = p_location
$$;

-- Turns a pair of amounts, debits positive, into journal lines: none for two zeros, and two when the
-- currencies fall on different sides.
CREATE OR REPLACE FUNCTION dba.journal_sides(p_amount1 numeric, p_amount2 numeric)
RETURNS TABLE (DC text, Amount1 numeric, Amount2 numeric)
LANGUAGE sql IMMUTABLE AS $$
  SELECT 'D', greatest(p_amount1, 0), greatest(p_amount2, 0) WHERE p_amount1 > 0 OR p_amount2 > 0
  UNION ALL
  SELECT 'C', greatest(-p_amount1, 0), greatest(-p_amount2, 0) WHERE p_amount1 < 0 OR p_amount2 < 0
$$;

-- What each transaction books, debits positive. COAID is null where the account is not set up.
CREATE OR REPLACE VIEW dba.transaction_entries AS
SELECT t.TrNo, i.GLGroupID, i.EntityID, i.CategoryID, i.GroupID, i.DeptID, i.LocationID, entry.*
FROM dba.FA_Trans t
JOIN dba.FA_Item i USING (FA_ID)
LEFT JOIN dba.FA_GLGroupDtl g ON g.ID = i.GLGroupID AND g.EntityID = i.EntityID
CROSS JOIN LATERAL (
            SELECT 'FA_Asset', g.FA_Acc, t.NetAmt1, t.NetAmt2
            WHERE t.TransCode IN (dba.addition_kind(), dba.debit_adjustment_kind())
  UNION ALL SELECT 'FA_Asset', g.FA_Acc, -t.NetAmt1, -t.NetAmt2 WHERE t.TransCode = dba.credit_adjustment_kind()
  UNION ALL SELECT 'FA_Contra', t.CounterCOAID, -t.NetAmt1, -t.NetAmt2 WHERE t.TransCode = dba.debit_adjustment_kind()
  UNION ALL SELECT 'FA_Contra', t.CounterCOAID, t.NetAmt1, t.NetAmt2 WHERE t.TransCode = dba.credit_adjustment_kind()

  UNION ALL SELECT 'FA_AccDepr', g.AccDepr_Acc, -t.AccDepr1, -t.AccDepr2
            WHERE t.TransCode = dba.addition_kind() AND i.OpenBal_ = 1
  UNION ALL SELECT 'FA_Temp', g.FA_Temp_Acc, t.AccDepr1 * i.OpenBal_ - t.NetAmt1,
                                             t.AccDepr2 * i.OpenBal_ - t.NetAmt2 WHERE t.TransCode = dba.addition_kind()

  UNION ALL SELECT 'FA_Asset', g.FA_Acc, -t.TakenCost1, -t.TakenCost2 WHERE t.TransCode = dba.disposal_kind()
  UNION ALL SELECT 'FA_AccDepr', g.AccDepr_Acc, t.TakenDepr1, t.TakenDepr2 WHERE t.TransCode = dba.disposal_kind()
  UNION ALL SELECT 'FA_Sales', g.FA_Sales_Acc, t.Proceeds1, t.Proceeds2 WHERE t.TransCode = dba.disposal_kind()
  UNION ALL SELECT 'FA_GainLoss', g.GainLoss_Acc, t.TakenCost1 - t.TakenDepr1 - t.Proceeds1,
                                                  t.TakenCost2 - t.TakenDepr2 - t.Proceeds2
            WHERE t.TransCode = dba.disposal_kind()
) AS entry(Account, COAID, Amount1, Amount2)
WHERE entry.Amount1 <> 0 OR entry.Amount2 <> 0;

CREATE OR REPLACE PROCEDURE dba.require_batch_of(p_login bpchar, p_batch bpchar)
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT FROM dba.GLBatchUsers WHERE BatchID = p_batch AND LoginID = p_login) THEN
    RAISE EXCEPTION 'Choose a batch that % may use: "%" is not one.', p_login::text, p_batch::text;
  END IF;
END $$;

-- The ledger's tables are the ledger's to write. So closing checks the asset module's journals, and from then
-- on only their Posted may change.
CREATE OR REPLACE FUNCTION dba.guard_journal() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, dba, pg_temp AS $$
DECLARE
  period integer := (SELECT min(PeriodID) FROM dba.GLTRHdr journal
                     WHERE JournalNo IN (OLD.JournalNo, NEW.JournalNo)
                       AND (Remarks = '*FA-Depreciation'
                            OR EXISTS (SELECT FROM dba.FA_Trans WHERE TrNo = journal.JournalNo AND Posted = 1)));
BEGIN
  IF TG_OP <> 'UPDATE' OR NOT dba.changed_columns(to_jsonb(OLD), to_jsonb(NEW)) <@ '{posted}' THEN
    CALL dba.refuse(dba.closed_period_refusal(period));
  END IF;
  RETURN coalesce(NEW, OLD);
END $$;

CREATE OR REPLACE TRIGGER guard_write BEFORE UPDATE OR DELETE ON dba.GLTRHdr FOR EACH ROW
WHEN (dba.sent_by_client()) EXECUTE FUNCTION dba.guard_journal();

CREATE OR REPLACE TRIGGER guard_write BEFORE INSERT OR UPDATE OR DELETE ON dba.GLTRDtl FOR EACH ROW
WHEN (dba.sent_by_client()) EXECUTE FUNCTION dba.guard_journal();
