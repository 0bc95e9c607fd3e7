-- Transfers: their lines, their checks, and the move itself.

CREATE OR REPLACE FUNCTION dba.transfer_line_refusal(t dba.FA_Trans, p_line integer, p_asset bpchar) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN (other.SiteID, other.Sys) = (t.SiteID, t.Sys)
              THEN format('Asset %s is already on line %s of this transfer.', line.FA_ID, line.LineNo)
              ELSE format('Asset %s is already on transfer %s, which must be approved or voided first.',
                          line.FA_ID, other.TrNo) END
  FROM dba.FA_TransDtl line
  JOIN dba.FA_Trans other USING (SiteID, Sys)
  WHERE line.FA_ID = p_asset AND (line.SiteID, line.Sys, line.LineNo) <> (t.SiteID, t.Sys, p_line)
    AND other.Approved = 0 AND other.Void_ = 0
  LIMIT 1
$$;

-- Of the three things that a transfer can move: the first that it moves, and in which the asset is not
-- at the transfer's old (or new) value.
CREATE OR REPLACE FUNCTION dba.misplacement(t dba.FA_Trans, i dba.FA_Item, p_moved boolean) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE
    WHEN t.XferDept_ = 1 AND i.DeptID IS DISTINCT FROM CASE WHEN p_moved THEN t.NewFADept ELSE t.OldFADept END
      THEN 'department'
    WHEN t.XferLoc_ = 1 AND i.LocationID IS DISTINCT FROM CASE WHEN p_moved THEN t.NewFALoc ELSE t.OldFALoc END
      THEN 'location'
    WHEN t.XferCaretaker_ = 1
     AND i.CaretakerID IS DISTINCT FROM CASE WHEN p_moved THEN t.NewCaretakerID ELSE t.OldCaretakerID END
      THEN 'caretaker'
  END
$$;

-- The first depreciation of a line asset from the transfer's period on. Depreciation is charged to the cost centers
-- of where each asset stood when its period ended, so a move must not come or go under it.
CREATE OR REPLACE FUNCTION dba.depreciation_under_transfer(t dba.FA_Trans) RETURNS SETOF dba.depreciated_balances
LANGUAGE sql STABLE AS $$
  SELECT depreciated.*
  FROM dba.FA_TransDtl line
  JOIN dba.depreciated_balances depreciated USING (FA_ID)
  WHERE line.SiteID = t.SiteID AND line.Sys = t.Sys AND depreciated.PeriodID >= t.PeriodID
  ORDER BY depreciated.PeriodID, depreciated.FA_ID
  LIMIT 1
$$;

CREATE OR REPLACE FUNCTION dba.transfer_approval_refusal(t dba.FA_Trans) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF (t.XferDept_ = 1 AND t.NewFADept IS NULL) OR (t.XferLoc_ = 1 AND t.NewFALoc IS NULL)
     OR (t.XferCaretaker_ = 1 AND t.NewCaretakerID IS NULL) THEN
    RETURN format('Transfer %s must name the new department, location or caretaker.', t.TrNo);
  END IF;
  RETURN coalesce(
    (SELECT reason
     FROM dba.FA_TransDtl line
     JOIN dba.FA_Item i USING (FA_ID)
     CROSS JOIN coalesce(dba.asset_in_service_refusal(t, i),
                         'Asset ' || i.FA_ID || ' no longer has the old ' || dba.misplacement(t, i, false)
                         || ' of transfer ' || t.TrNo || '.') reason
     WHERE line.SiteID = t.SiteID AND line.Sys = t.Sys AND reason IS NOT NULL
     ORDER BY FA_ID LIMIT 1),
    (SELECT format('Asset %s cannot be transferred before its depreciation of period %s is cancelled.',
                   FA_ID, PeriodID)
     FROM dba.depreciation_under_transfer(t)));
END $$;

CREATE OR REPLACE FUNCTION dba.transfer_unapproval_refusal(t dba.FA_Trans) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT coalesce(
    (SELECT format('Transfer %s cannot be unapproved, because asset %s has since been %s.', t.TrNo, i.FA_ID,
                   CASE WHEN i.Disposed = 1 THEN 'disposed of' ELSE 'moved again' END)
     FROM dba.FA_TransDtl line
     JOIN dba.FA_Item i USING (FA_ID)
     WHERE t.Approved = 1 AND line.SiteID = t.SiteID AND line.Sys = t.Sys
       AND (i.Disposed = 1 OR dba.misplacement(t, i, true) IS NOT NULL
            OR EXISTS (SELECT FROM dba.FA_TransDtl later_line JOIN dba.FA_Trans later USING (SiteID, Sys)
                       WHERE later_line.FA_ID = i.FA_ID AND later.ApprovalOrder > t.ApprovalOrder))
     ORDER BY i.FA_ID
     LIMIT 1),
    (SELECT format('Transfer %s cannot be unapproved before the depreciation of period %s of asset %s is cancelled.',
                   t.TrNo, PeriodID, FA_ID)
     FROM dba.depreciation_under_transfer(t)
     WHERE t.Approved = 1))
$$;

CREATE OR REPLACE FUNCTION dba.FA_TransferCheckError(p_site bpchar, p_sys integer, p_line integer, p_asset bpchar,
                                                     p_mode integer) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  t dba.FA_Trans := dba.existing_transaction(p_site, p_sys);
  reason text;
BEGIN
  CASE p_mode
    WHEN 1 THEN reason := dba.transfer_line_refusal(t, p_line, p_asset);
    WHEN 3 THEN reason := CASE WHEN t.Void_ = 1 THEN format('Transfer %s is void already.', t.TrNo)
                               ELSE dba.closed_period_refusal(t.PeriodID) END;
    WHEN 4 THEN reason := dba.transfer_unapproval_refusal(t);
    ELSE RAISE EXCEPTION 'The transfer check has the modes 1, 3 and 4, but not %.', p_mode;
  END CASE;
  RETURN coalesce(reason, '');
END $$;
COMMENT ON FUNCTION dba.FA_TransferCheckError
  IS 'Blank, or why the asset cannot go on the line (mode 1), or the transfer be voided (3) or unapproved (4).';

-- Sets the line assets to the transfer's new values, or back to its old ones.
CREATE OR REPLACE PROCEDURE dba.move_assets(t dba.FA_Trans, p_forward boolean)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE dba.FA_Item
  SET DeptID = CASE WHEN t.XferDept_ = 0 THEN DeptID WHEN p_forward THEN t.NewFADept ELSE t.OldFADept END,
      LocationID = CASE WHEN t.XferLoc_ = 0 THEN LocationID WHEN p_forward THEN t.NewFALoc ELSE t.OldFALoc END,
      CaretakerID = CASE WHEN t.XferCaretaker_ = 0 THEN CaretakerID
                         WHEN p_forward THEN t.NewCaretakerID ELSE t.OldCaretakerID END
  WHERE FA_ID IN (SELECT FA_ID FROM dba.FA_TransDtl WHERE SiteID = t.SiteID AND Sys = t.Sys);
END $$;

CREATE OR REPLACE FUNCTION dba.complete_transfer_line() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  IF coalesce(NEW.LineNo, 0) = 0 THEN
    SELECT coalesce(max(LineNo), 0) + 1 INTO NEW.LineNo
    FROM dba.FA_TransDtl WHERE SiteID = NEW.SiteID AND Sys = NEW.Sys;
  END IF;
  IF NEW.Qty = 0 THEN
    NEW.Qty := coalesce((SELECT Qty FROM dba.FA_Item WHERE FA_ID = NEW.FA_ID), 0);
  END IF;
  RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER complete_row BEFORE INSERT ON dba.FA_TransDtl FOR EACH ROW
EXECUTE FUNCTION dba.complete_transfer_line();

CREATE OR REPLACE FUNCTION dba.guard_transfer_line() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, dba, pg_temp AS $$
DECLARE
  line dba.FA_TransDtl := coalesce(NEW, OLD);
  t dba.FA_Trans := dba.existing_transaction(line.SiteID, line.Sys);
BEGIN
  CALL dba.require_open_for_change(t);
  IF t.TransCode <> dba.transfer_kind() THEN
    RAISE EXCEPTION 'Transaction % is not a transfer, so it has no lines.', t.TrNo;
  ELSIF line.FA_ID IS NULL THEN
    RAISE EXCEPTION 'A transfer line must name an asset.';
  ELSIF TG_OP = 'UPDATE' AND (NEW.SiteID, NEW.Sys, NEW.LineNo) <> (OLD.SiteID, OLD.Sys, OLD.LineNo) THEN
    RAISE EXCEPTION 'A transfer line keeps its transfer and its number.';
  ELSIF TG_OP <> 'DELETE' AND NEW.FA_ID IS DISTINCT FROM OLD.FA_ID THEN
    CALL dba.refuse(dba.transfer_line_refusal(t, NEW.LineNo, NEW.FA_ID));
  END IF;
  RETURN line;
END $$;

CREATE OR REPLACE TRIGGER guard_write BEFORE INSERT OR UPDATE OR DELETE ON dba.FA_TransDtl FOR EACH ROW
WHEN (dba.sent_by_client()) EXECUTE FUNCTION dba.guard_transfer_line();
