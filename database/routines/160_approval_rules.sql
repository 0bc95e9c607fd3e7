-- Who approves a transaction, in which order, and when that is enough.

CREATE OR REPLACE FUNCTION dba.KVApproval_PK(p_set bpchar, p_amount numeric) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT PK FROM dba.KVApprovalSetDtl WHERE AppSetID = p_set AND MinAmount <= abs(p_amount)
                   ORDER BY MinAmount DESC LIMIT 1), 0)
$$;
COMMENT ON FUNCTION dba.KVApproval_PK IS 'The rule of the set that holds for an amount of this size, or 0.';

CREATE OR REPLACE FUNCTION dba.GetPK_Approval(p_site bpchar, p_sys integer, p_app bpchar) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT ApprovalPK FROM dba.FA_Trans WHERE SiteID = p_site AND Sys = p_sys AND p_app = 'FA'), 0)
$$;
COMMENT ON FUNCTION dba.GetPK_Approval IS 'The rule that the approvers of the transaction were chosen by, or 0.';

-- What the rule is chosen by. The database works it out, so that no caller can choose a lesser rule: a disposal goes
-- by the book value of the whole asset, however much of it goes, and a transfer by that of its line assets.
CREATE OR REPLACE FUNCTION dba.approval_amount(t dba.FA_Trans) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE t.TransCode
    WHEN dba.disposal_kind() THEN coalesce((SELECT NetBookValue1 FROM dba.FA_AssetBalance(t.FA_ID, t.PeriodID)), 0)
    WHEN dba.transfer_kind() THEN coalesce((SELECT sum(b.NetBookValue1)
                           FROM dba.FA_TransDtl line, dba.FA_AssetBalance(line.FA_ID, t.PeriodID) b
                           WHERE line.SiteID = t.SiteID AND line.Sys = t.Sys), 0)
    ELSE t.NetAmt1
  END
$$;

CREATE OR REPLACE PROCEDURE dba.choose_approvers(t dba.FA_Trans, p_type dba.FA_TRType)
LANGUAGE plpgsql AS $$
DECLARE
  rule_key integer := nullif(dba.KVApproval_PK(p_type.AppSetID, dba.approval_amount(t)), 0);
BEGIN
  UPDATE dba.FA_Trans SET ApprovalPK = rule_key
  WHERE SiteID = t.SiteID AND Sys = t.Sys AND ApprovalPK IS DISTINCT FROM rule_key;

  DELETE FROM dba.FA_TransApproval WHERE SiteID = t.SiteID AND Sys = t.Sys;
  INSERT INTO dba.FA_TransApproval (SiteID, Sys, ApproverNo, ApproverID, GroupNo)
  SELECT t.SiteID, t.Sys, row_number() OVER (ORDER BY ApproverNo), ApproverID, GroupNo
  FROM dba.KVApprovalSetUser WHERE PK = rule_key
  UNION ALL
  SELECT t.SiteID, t.Sys, row_number() OVER (ORDER BY LoginID), LoginID, 0
  FROM dba.FA_TRTypeUsers WHERE TrType = p_type.TrType AND rule_key IS NULL;

  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nobody could approve this transaction: %.',
      CASE WHEN rule_key IS NULL THEN format('type %s needs users', p_type.TrType)
           ELSE format('the rule of approval set %s for this amount needs approvers', p_type.AppSetID) END;
  END IF;
END $$;

CREATE OR REPLACE PROCEDURE dba.FA_CreateApproval(p_site bpchar, p_sys integer, p_type bpchar, p_amount numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
DECLARE
  t dba.FA_Trans;
  tr_type dba.FA_TRType := dba.existing_type(p_type);
BEGIN
  CALL dba.begin_own_writes();
  t := dba.existing_transaction(p_site, p_sys);
  CALL dba.require_open_for_change(t);
  IF t.TrType <> p_type THEN
    RAISE EXCEPTION 'Transaction % is of type %, not %.', t.TrNo, t.TrType, p_type::text;
  END IF;
  CALL dba.choose_approvers(t, tr_type);
  CALL dba.end_own_writes();
END $$;
COMMENT ON PROCEDURE dba.FA_CreateApproval
  IS 'Builds the approver rows anew, by the rule for the size of the transaction; the amount given is not read.';

-- Otherwise a transaction could grow after its approvers were chosen, and pass under the lesser rule.
CREATE OR REPLACE FUNCTION dba.follow_amount_with_approvers() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  IF EXISTS (SELECT FROM dba.FA_TransApproval WHERE SiteID = NEW.SiteID AND Sys = NEW.Sys) THEN
    CALL dba.choose_approvers(NEW, dba.existing_type(NEW.TrType));
  END IF;
  RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER follow_amount AFTER UPDATE OF NetAmt1, TrType, FA_ID, Qty ON dba.FA_Trans FOR EACH ROW
WHEN (dba.sent_by_client() AND NEW.Draft = 0 AND NEW.Void_ = 0
      AND (NEW.NetAmt1, NEW.TrType, NEW.FA_ID, NEW.Qty) IS DISTINCT FROM (OLD.NetAmt1, OLD.TrType, OLD.FA_ID, OLD.Qty))
EXECUTE FUNCTION dba.follow_amount_with_approvers();

-- A transfer's size is that of its lines.
CREATE OR REPLACE FUNCTION dba.follow_lines_with_approvers() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
DECLARE
  line dba.FA_TransDtl := coalesce(NEW, OLD);
  t dba.FA_Trans;
BEGIN
  IF TG_OP = 'UPDATE' AND NEW.FA_ID = OLD.FA_ID THEN
    RETURN NULL;
  END IF;
  SELECT * INTO t FROM dba.FA_Trans WHERE SiteID = line.SiteID AND Sys = line.Sys;
  IF t.TrType IS NOT NULL AND EXISTS (SELECT FROM dba.FA_TransApproval WHERE SiteID = t.SiteID AND Sys = t.Sys) THEN
    CALL dba.choose_approvers(t, dba.existing_type(t.TrType));
  END IF;
  RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER follow_lines AFTER INSERT OR DELETE OR UPDATE OF FA_ID ON dba.FA_TransDtl FOR EACH ROW
WHEN (dba.sent_by_client()) EXECUTE FUNCTION dba.follow_lines_with_approvers();

-- The approvers of transactions under a sequential rule. They take turns by their own number, or by that
-- of their group.
CREATE OR REPLACE VIEW dba.approval_turns AS
SELECT SiteID, Sys, a.ApproverNo, a.Approved, r.Group_, r.Partial,
       CASE WHEN r.Group_ = 1 THEN a.GroupNo ELSE a.ApproverNo END AS turn
FROM dba.FA_TransApproval a
JOIN dba.FA_Trans t USING (SiteID, Sys)
JOIN dba.KVApprovalSetDtl r ON r.PK = t.ApprovalPK AND r.Sequential = 1;

CREATE OR REPLACE FUNCTION dba.KV_AllowedToApprove(p_site bpchar, p_sys integer, p_app bpchar, p_approver integer,
                                                   p_group integer) RETURNS integer
LANGUAGE plpgsql STABLE PARALLEL SAFE AS $$
BEGIN
  -- An earlier turn that is not over. Under Partial one approval ends a turn.
  PERFORM FROM dba.approval_turns
  WHERE SiteID = p_site AND Sys = p_sys AND turn < CASE WHEN Group_ = 1 THEN p_group ELSE p_approver END
  GROUP BY turn, Partial
  HAVING CASE WHEN Partial = 1 THEN max(Approved) ELSE min(Approved) END = 0;
  RETURN (p_app = 'FA' AND NOT FOUND)::integer;
END $$;
COMMENT ON FUNCTION dba.KV_AllowedToApprove IS '1 when all whom the rule puts before this approver have approved.';

CREATE OR REPLACE FUNCTION dba.later_turn_approved(p_site bpchar, p_sys integer, p_approver integer, p_group integer)
RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT EXISTS (SELECT FROM dba.approval_turns
                 WHERE SiteID = p_site AND Sys = p_sys AND Approved = 1
                   AND turn > CASE WHEN Group_ = 1 THEN p_group ELSE p_approver END)
$$;

CREATE OR REPLACE FUNCTION dba.KV_AllowedToUnapprove(p_site bpchar, p_sys integer, p_app bpchar, p_group integer)
RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT (p_app = 'FA' AND NOT dba.later_turn_approved(p_site, p_sys, NULL, p_group))::integer
$$;
COMMENT ON FUNCTION dba.KV_AllowedToUnapprove IS '1 when no group that the rule puts after this one has approved.';

CREATE OR REPLACE FUNCTION dba.has_enough_approvals(t dba.FA_Trans) RETURNS boolean
LANGUAGE plpgsql STABLE AS $$
DECLARE
  -- Null stands for all.
  needed integer := CASE WHEN t.ApprovalPK IS NULL THEN 1
                         ELSE (SELECT greatest(Minimal, 1) FROM dba.KVApprovalSetDtl
                               WHERE PK = t.ApprovalPK AND Partial = 1) END;
BEGIN
  RETURN (SELECT sum(Approved) >= least(needed, count(*))
          FROM dba.FA_TransApproval WHERE SiteID = t.SiteID AND Sys = t.Sys);
END $$;

-- A waiting disposal or transfer is as large as its assets' book values, which the approval of another transaction,
-- its undo, or a depreciation run may change later. True when such a one no longer has the rule that its book values
-- call for; the callers ask first whether it waits, since this is costly.
CREATE OR REPLACE FUNCTION dba.needs_other_approvers(t dba.FA_Trans) RETURNS boolean
LANGUAGE plpgsql STABLE AS $$
BEGIN
  -- In PL/pgSQL, which keeps the plan of the book values from one call to the next.
  RETURN EXISTS (SELECT FROM dba.FA_TransApproval a WHERE a.SiteID = t.SiteID AND a.Sys = t.Sys)
         AND t.ApprovalPK IS DISTINCT FROM
             nullif(dba.KVApproval_PK((SELECT AppSetID FROM dba.FA_TRType WHERE TrType = t.TrType),
                                      dba.approval_amount(t)), 0);
END $$;

-- Choosing again drops the approvals that such a transaction already has, since they were given under the other
-- rule.
CREATE OR REPLACE PROCEDURE dba.choose_approvers_again_if_needed(t dba.FA_Trans)
LANGUAGE plpgsql AS $$
BEGIN
  IF dba.needs_other_approvers(t) THEN
    CALL dba.choose_approvers(t, dba.existing_type(t.TrType));
  END IF;
END $$;

-- A waiting disposal stores the book values of its asset, which the windows show and an approval is checked
-- against; they follow the asset, so that they are those that the rule is chosen by.
CREATE OR REPLACE PROCEDURE dba.store_book_values(t dba.FA_Trans)
LANGUAGE plpgsql AS $$
BEGIN
  -- Nothing while the asset is not in service in the disposal's period, as for the rule.
  WITH held AS (SELECT coalesce(max(NetBookValue1), 0) AS value1, coalesce(max(NetBookValue2), 0) AS value2,
                       coalesce(max(NetBookValueTax1), 0) AS tax1, coalesce(max(NetBookValueTax2), 0) AS tax2
                FROM dba.FA_AssetBalance(t.FA_ID, t.PeriodID))
  UPDATE dba.FA_Trans disposal
  SET NetAmt1 = value1, NetAmt2 = value2, NetAmt1Tax = tax1, NetAmt2Tax = tax2
  FROM held
  WHERE disposal.SiteID = t.SiteID AND disposal.Sys = t.Sys AND t.TransCode = dba.disposal_kind()
    AND (disposal.NetAmt1, disposal.NetAmt2, disposal.NetAmt1Tax, disposal.NetAmt2Tax) <> (value1, value2, tax1, tax2);
END $$;

CREATE OR REPLACE PROCEDURE dba.follow_book_values(t dba.FA_Trans)
LANGUAGE plpgsql AS $$
BEGIN
  CALL dba.store_book_values(t);
  CALL dba.choose_approvers_again_if_needed(t);
END $$;

-- p_asset null stands for every asset; p_site and p_sys name the transaction that is being approved or unapproved,
-- which keeps its own. Each search is a plain one, whose plan is kept from one approval to the next.
CREATE OR REPLACE PROCEDURE dba.follow_book_values_with_approvers(p_asset bpchar, p_period integer,
                                                                  p_site bpchar DEFAULT NULL,
                                                                  p_sys integer DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
  t dba.FA_Trans;
BEGIN
  IF p_asset IS NULL THEN
    FOR t IN SELECT * FROM dba.FA_Trans
             WHERE Approved = 0 AND Void_ = 0 AND Draft = 0 AND PeriodID >= p_period
               AND TransCode IN (dba.disposal_kind(), dba.transfer_kind()) LOOP
      CALL dba.follow_book_values(t);
    END LOOP;
    RETURN;
  END IF;
  FOR t IN SELECT * FROM dba.FA_Trans
           WHERE FA_ID = p_asset AND TransCode = dba.disposal_kind() AND Approved = 0 AND Void_ = 0 AND Draft = 0
             AND PeriodID >= p_period AND (SiteID, Sys) IS DISTINCT FROM (p_site, p_sys) LOOP
    CALL dba.follow_book_values(t);
  END LOOP;
  FOR t IN SELECT w.* FROM dba.FA_TransDtl line JOIN dba.FA_Trans w USING (SiteID, Sys)
           WHERE line.FA_ID = p_asset AND w.Approved = 0 AND w.Void_ = 0 AND w.Draft = 0
             AND w.PeriodID >= p_period AND (w.SiteID, w.Sys) IS DISTINCT FROM (p_site, p_sys) LOOP
    CALL dba.choose_approvers_again_if_needed(t);
  END LOOP;
END $$;
