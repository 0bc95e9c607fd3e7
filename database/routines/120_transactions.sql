-- Storing, changing, voiding and deleting transactions.
-- The row triggers of FA_Trans fire in the order of their names: claim, complete, guard.

CREATE OR REPLACE FUNCTION dba.existing_transaction(p_site bpchar, p_sys integer) RETURNS dba.FA_Trans
LANGUAGE plpgsql STABLE AS $$
DECLARE
  t dba.FA_Trans;
BEGIN
  SELECT * INTO t FROM dba.FA_Trans WHERE SiteID = p_site AND Sys = p_sys;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'There is no transaction % at site %: it may have been deleted.', p_sys, p_site::text;
  END IF;
  RETURN t;
END $$;

CREATE OR REPLACE FUNCTION dba.GetDetailApproved(p_site bpchar, p_sys integer, p_app bpchar) RETURNS integer
LANGUAGE plpgsql STABLE AS $$
BEGIN
  PERFORM FROM dba.FA_TransApproval WHERE SiteID = p_site AND Sys = p_sys AND Approved = 1 AND p_app = 'FA';
  RETURN FOUND::integer;
END $$;
COMMENT ON FUNCTION dba.GetDetailApproved IS '1 as soon as one approver has approved the transaction.';

-- Nothing at all may be written to a transaction of a closed period, or to somebody else's draft.
CREATE OR REPLACE PROCEDURE dba.require_writable(t dba.FA_Trans)
LANGUAGE plpgsql AS $$
BEGIN
  CALL dba.refuse(dba.closed_period_refusal(t.PeriodID));
  IF t.Draft = 1 AND t.DraftOwner <> pg_backend_pid() THEN
    RAISE EXCEPTION 'Transaction % is still being entered in another window.', t.TrNo;
  END IF;
END $$;

-- p_action completes "so it cannot be".
CREATE OR REPLACE PROCEDURE dba.require_unapproved(t dba.FA_Trans, p_action text)
LANGUAGE plpgsql AS $$
BEGIN
  IF t.Approved = 1 OR dba.GetDetailApproved(t.SiteID, t.Sys, 'FA') = 1 THEN
    RAISE EXCEPTION 'Transaction % has been approved, so it cannot be %.', t.TrNo, p_action;
  END IF;
END $$;

-- For what hangs on a transaction and is part of what the approvers approve.
CREATE OR REPLACE PROCEDURE dba.require_open_for_change(t dba.FA_Trans)
LANGUAGE plpgsql AS $$
BEGIN
  CALL dba.require_writable(t);
  CALL dba.require_unapproved(t, 'changed');
  IF t.Void_ = 1 THEN
    RAISE EXCEPTION 'Transaction % is void, so it cannot be changed.', t.TrNo;
  END IF;
END $$;

CREATE OR REPLACE PROCEDURE dba.require_fit_to_save(t dba.FA_Trans)
LANGUAGE plpgsql AS $$
DECLARE
  tr_type dba.FA_TRType := dba.existing_type(t.TrType);
BEGIN
  CALL dba.require_date_in_period('transaction date', t.TrDate, t.PeriodID);
  IF tr_type.TransCode <> t.TransCode THEN
    RAISE EXCEPTION 'Transaction type % is for another kind of transaction.', t.TrType;
  ELSIF tr_type.EntityID <> t.EntityID THEN
    RAISE EXCEPTION 'Transaction type % belongs to entity %, not to %.', t.TrType, tr_type.EntityID, t.EntityID;
  END IF;
END $$;

-- Fills in what the type and the date imply, and a provisional number.
CREATE OR REPLACE FUNCTION dba.complete_transaction() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  IF coalesce(NEW.TrNo, '') = '' THEN
    NEW.TrNo := CASE WHEN OLD.TrNo LIKE ':%' THEN OLD.TrNo ELSE ':' || nextval('dba.provisional_numbers') END;
  END IF;
  IF NEW.TrType IS NOT NULL THEN
    SELECT coalesce(NEW.SiteID, SiteID), coalesce(NEW.EntityID, EntityID), coalesce(NEW.TransCode, TransCode)
    INTO NEW.SiteID, NEW.EntityID, NEW.TransCode FROM dba.existing_type(NEW.TrType);
  END IF;
  IF NEW.PeriodID IS NULL THEN
    NEW.PeriodID := (SELECT PeriodID FROM dba.KVPeriod WHERE NEW.TrDate BETWEEN StartDate AND EndDate);
  END IF;
  -- The voucher names who entered it, and ChangeUser passes on to whoever writes next.
  IF NEW.EntryUser = '' AND (TG_OP = 'INSERT' OR OLD.Draft = 1) THEN
    NEW.EntryUser := NEW.ChangeUser;
  END IF;
  IF NEW.Draft = 0 THEN
    NEW.DraftOwner := NULL;
  END IF;
  RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER complete_row BEFORE INSERT OR UPDATE OF TrNo, TrType, EntityID, Draft ON dba.FA_Trans
FOR EACH ROW EXECUTE FUNCTION dba.complete_transaction();

CREATE OR REPLACE FUNCTION dba.guard_new_transaction() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  IF NEW.Approved = 1 OR NEW.Posted = 1 THEN
    RAISE EXCEPTION 'A new transaction is approved by its approvers and posted by FA_Post, not by its INSERT.';
  ELSIF NEW.PeriodID IS NULL THEN
    RAISE EXCEPTION 'A new transaction needs a date that lies in an accounting period.';
  END IF;
  CALL dba.require_open_period(NEW.PeriodID);
  IF NEW.Draft = 0 THEN
    CALL dba.require_fit_to_save(NEW);
  END IF;
  RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER guard_insert BEFORE INSERT ON dba.FA_Trans FOR EACH ROW
WHEN (dba.sent_by_client()) EXECUTE FUNCTION dba.guard_new_transaction();

CREATE OR REPLACE FUNCTION dba.guard_transaction_change() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, dba, pg_temp AS $$
DECLARE
  changed text[] := dba.changed_columns(to_jsonb(OLD), to_jsonb(NEW));
  always_free constant text[] := '{printed, entryuser, changeuser, remarks}'::text[];
BEGIN
  IF changed <@ '{printed}' THEN
    RETURN NEW;
  END IF;
  CALL dba.require_writable(OLD);
  IF changed && '{siteid, sys, periodid, transcode, entrytime, approved, posted, approvalpk, approvalorder,
                  proceeds1, proceeds2, takencost1, takencost2, takencosttax1, takencosttax2,
                  takendepr1, takendepr2, takendeprtax1, takendeprtax2}' OR NEW.Draft > OLD.Draft THEN
    RAISE EXCEPTION 'The site, period, kind and state of transaction % cannot be written directly.', OLD.TrNo;
  ELSIF NEW.Void_ < OLD.Void_ THEN
    RAISE EXCEPTION 'Transaction % is void and cannot be restored.', OLD.TrNo;
  ELSIF changed <@ always_free THEN
    RETURN NEW;
  ELSIF OLD.Void_ = 1 THEN
    RAISE EXCEPTION 'Transaction % is void, so it cannot be changed.', OLD.TrNo;
  ELSIF changed <@ (always_free || 'countercoaid'::text) AND OLD.Posted = 0 THEN
    RETURN NEW;
  END IF;
  CALL dba.require_unapproved(OLD, CASE WHEN NEW.Void_ > OLD.Void_ THEN 'voided' ELSE 'changed' END);
  IF NEW.Draft = 0 THEN
    CALL dba.require_fit_to_save(NEW);
  END IF;
  RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER guard_change BEFORE UPDATE ON dba.FA_Trans FOR EACH ROW
WHEN (dba.sent_by_client()) EXECUTE FUNCTION dba.guard_transaction_change();

CREATE OR REPLACE FUNCTION dba.guard_transaction_delete() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  CALL dba.require_writable(OLD);
  CALL dba.require_unapproved(OLD, 'deleted');
  RETURN OLD;
END $$;

CREATE OR REPLACE TRIGGER guard_delete BEFORE DELETE ON dba.FA_Trans FOR EACH ROW
WHEN (dba.sent_by_client()) EXECUTE FUNCTION dba.guard_transaction_delete();
