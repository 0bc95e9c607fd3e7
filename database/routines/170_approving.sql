-- Approving and unapproving. Both are an UPDATE of FA_TransApproval.Approved; the triggers do the rest.

CREATE OR REPLACE TRIGGER guard_list BEFORE INSERT OR DELETE OR UPDATE OF SiteID, Sys, ApproverNo, ApproverID, GroupNo
ON dba.FA_TransApproval FOR EACH STATEMENT WHEN (dba.sent_by_client())
EXECUTE FUNCTION dba.refuse_write('The approvers of a transaction are chosen by FA_CreateApproval.');

CREATE OR REPLACE FUNCTION dba.date_approval() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  NEW.ApprovedDate := CASE WHEN NEW.Approved = 0 THEN NULL
                           WHEN OLD.Approved = 1 THEN OLD.ApprovedDate
                           ELSE coalesce(NEW.ApprovedDate, current_date) END;
  RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER date_approval BEFORE UPDATE ON dba.FA_TransApproval FOR EACH ROW
WHEN (dba.sent_by_client()) EXECUTE FUNCTION dba.date_approval();

CREATE OR REPLACE PROCEDURE dba.take_approval(t dba.FA_Trans, a dba.FA_TransApproval)
LANGUAGE plpgsql AS $$
BEGIN
  IF t.Void_ = 1 THEN
    RAISE EXCEPTION 'Transaction % is void, so it cannot be approved.', t.TrNo;
  ELSIF t.Draft = 1 OR t.TrNo LIKE ':%' THEN
    RAISE EXCEPTION 'Transaction % must be saved under its final number before it is approved.', t.TrNo;
  ELSIF dba.KV_AllowedToApprove(a.SiteID, a.Sys, 'FA', a.ApproverNo, a.GroupNo) = 0 THEN
    RAISE EXCEPTION 'Another approver must approve transaction % before %.', t.TrNo, a.ApproverID;
  END IF;

  IF t.Approved = 0 THEN
    -- Asked at every approval, so that the first approver hears of it and not only the last.
    CALL dba.refuse(dba.entry_refusal(t));
    IF dba.has_enough_approvals(t) THEN
      CALL dba.enter_in_register(t);
    END IF;
  END IF;
END $$;

CREATE OR REPLACE PROCEDURE dba.take_unapproval(t dba.FA_Trans, a dba.FA_TransApproval)
LANGUAGE plpgsql AS $$
BEGIN
  IF t.Posted = 1 THEN
    RAISE EXCEPTION 'Transaction % must be unposted before it is unapproved.', t.TrNo;
  ELSIF dba.later_turn_approved(a.SiteID, a.Sys, a.ApproverNo, a.GroupNo) THEN
    RAISE EXCEPTION 'Another approver must unapprove transaction % before %.', t.TrNo, a.ApproverID;
  END IF;

  IF t.Approved = 1 AND NOT dba.has_enough_approvals(t) THEN
    CALL dba.refuse(dba.withdrawal_refusal(t));
    CALL dba.withdraw_from_register(t);
  END IF;
END $$;

-- An AFTER trigger, so that one statement may approve several rows of a transaction in any order.
CREATE OR REPLACE FUNCTION dba.follow_approval() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
DECLARE
  t dba.FA_Trans := dba.existing_transaction(NEW.SiteID, NEW.Sys);
BEGIN
  CALL dba.require_writable(t);
  IF NEW.Approved = 1 THEN
    CALL dba.take_approval(t, NEW);
  ELSE
    CALL dba.take_unapproval(t, NEW);
  END IF;
  RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER follow_approval AFTER UPDATE OF Approved ON dba.FA_TransApproval FOR EACH ROW
WHEN (NEW.Approved <> OLD.Approved AND dba.sent_by_client()) EXECUTE FUNCTION dba.follow_approval();

-- As a list's locator matches: from the beginning, ignoring case, and with % for any text.
CREATE OR REPLACE FUNCTION dba.matches_search(p_value text, p_search text) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
  SELECT upper(p_value COLLATE "default") LIKE upper(regexp_replace(p_search, '[\\_]', '\\\&', 'g')) || '%'
$$;

CREATE OR REPLACE PROCEDURE dba.approve_or_log(t dba.FA_Trans, p_login bpchar)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE dba.FA_TransApproval SET Approved = 1 WHERE SiteID = t.SiteID AND Sys = t.Sys AND ApproverID = p_login;
EXCEPTION WHEN raise_exception OR numeric_value_out_of_range THEN
  CALL dba.log_event(1, 'Transaction', 'Approve All', p_login, format('%s was not approved. %s', t.TrNo, SQLERRM));
END $$;

-- The search is on the pending list's sort column: 1 the date, 2 the number, 3 the manual reference.
-- A search for less than a whole date, such as 2026-03, comes without p_date. p_kinds names the
-- TransCodes that the login may approve, such as '1,3,20'; without it, all.
DROP PROCEDURE IF EXISTS dba.FA_ApproveAll(bpchar, bpchar, bpchar, bpchar, integer, bpchar, date, bpchar, integer);
CREATE OR REPLACE PROCEDURE dba.FA_ApproveAll(p_site1 bpchar, p_site2 bpchar, p_entity1 bpchar, p_entity2 bpchar,
                                              p_period integer, p_login bpchar,
                                              p_date date, p_search bpchar, p_sort_column integer,
                                              p_kinds text DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
  pending dba.FA_Trans;
BEGIN
  CALL dba.lock_books();
  CALL dba.require_open_period(p_period);
  FOR pending IN
    SELECT t.* FROM dba.FA_Trans t JOIN dba.FA_TransApproval a USING (SiteID, Sys)
    WHERE t.PeriodID = p_period AND t.Approved = 0 AND t.Void_ = 0 AND a.ApproverID = p_login AND a.Approved = 0
      AND SiteID BETWEEN p_site1 AND p_site2 AND t.EntityID BETWEEN p_entity1 AND p_entity2
      AND dba.KV_AllowedToApprove(SiteID, Sys, 'FA', a.ApproverNo, a.GroupNo) = 1
      AND (p_kinds IS NULL OR t.TransCode = ANY (string_to_array(p_kinds, ',')::smallint[]))
      AND (p_search = '' OR CASE p_sort_column WHEN 1 THEN coalesce(t.TrDate = p_date, dba.matches_search(
                                                                    to_char(t.TrDate, 'YYYY-MM-DD'), p_search))
                                               WHEN 2 THEN dba.matches_search(t.TrNo, p_search)
                                               WHEN 3 THEN dba.matches_search(t.TrManualRef, p_search) END)
    ORDER BY t.TrDate, t.EntryTime
  LOOP
    CALL dba.approve_or_log(pending, p_login);
  END LOOP;
END $$;
COMMENT ON PROCEDURE dba.FA_ApproveAll
  IS 'Approves the rows that wait for the login and match the search, and logs those that are refused.';
